// SPDX-License-Identifier: Apache-2.0
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <services/configuration/ConfigValue.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace testing_support;

namespace {

// Checks what happens to configuration changes when they are committed: who sees them and when,
// which values are refused, and what the user layer file in the profile holds afterwards. A test
// changes a key through an access from openForUpdate and commits it, or does both with
// commitValue. It then reads the key back through a fresh access, or through another host started
// on the same profile, which knows only what reached the file. Search starts as "SearchWeb" and
// vmLocale as "en-US", so any other value read back comes from a commit. The last part repeats
// this with the user layer behind a symbolic link.
void commit(const Reference<XNameReplace>& access) {
    Reference<XChangesBatch>(access, UNO_QUERY_THROW)->commitChanges();
}

// Opens a new access on each call, so it returns what is committed in that host and not what
// another access still holds as pending.
std::string searchIn(const Reference<XMultiServiceFactory>& factory) {
    return readString(openNode(factory, ACCESS, OPTIONS_TOOLBAR), "Search");
}

} // namespace

TEST(ConfigurationCommit, ChangesAreSeenByOthersOnlyOnceCommitted) {
    TestHost host;
    Reference<XNameReplace> access = openForUpdate(host.factory(), OPTIONS_TOOLBAR);
    access->replaceByName(OUString("Search"), Any(OUString("SearchDocument")));
    EXPECT_TRUE(Reference<XChangesBatch>(access, UNO_QUERY_THROW)->hasPendingChanges());
    // The access that made the change reads its own pending value, while a fresh access of the
    // same host and one of a second host on the profile still read "SearchWeb".
    EXPECT_EQ(readString(access, "Search"), "SearchDocument");
    EXPECT_EQ(searchIn(host.factory()), "SearchWeb");
    EXPECT_EQ(searchIn(host.reopen().factory()), "SearchWeb");

    commit(access);
    EXPECT_FALSE(Reference<XChangesBatch>(access, UNO_QUERY_THROW)->hasPendingChanges());
    EXPECT_EQ(searchIn(host.factory()), "SearchDocument");
    EXPECT_EQ(searchIn(host.reopen().factory()), "SearchDocument");
}

TEST(ConfigurationCommit, StoresTextsExactlyAsGiven) {
    // Each text holds something that XML could alter on the way: nothing at all, outer spaces,
    // markup characters, line ends (a parser turns a literal "\r\n" into "\n"), characters of
    // several bytes with one outside the 16-bit range, and the marks that end a CDATA section or
    // open a comment.
    const char* texts[] = {"",
                           " leading and trailing ",
                           "<tag attr=\"x\">&amp; 'q'</tag>",
                           "two\nlines\r\nand\ttab\r",
                           "ü € 😀 \xe4\xb8\xad",
                           "]]> -- <!-- $(2)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TestHost host;
        commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString::fromUtf8(text)));
        // For the empty text this expects "" and not "SearchWeb": an empty value is stored as a
        // value and does not fall back to the default.
        EXPECT_EQ(searchIn(host.reopen().factory()), text);
        EXPECT_EQ(host.reopen().context->journal.count("Configuration.problem"), 0u);
    }
}

TEST(ConfigurationCommit, RefusesWhatTheKeyCannotHold) {
    TestHost host;
    Reference<XNameReplace> access = openForUpdate(host.factory(), OPTIONS_TOOLBAR);
    // In this test the refusal comes from replaceByName itself, before any commit: first for an
    // unknown key, then for a number in a text key, then for an Any without a value.
    EXPECT_THROW(access->replaceByName(OUString("NoSuchKey"), Any(OUString("x"))),
                 NoSuchElementException);
    EXPECT_THROW(access->replaceByName(OUString("Search"), Any(std::int32_t(2))),
                 IllegalArgumentException);
    EXPECT_THROW(access->replaceByName(OUString("Search"), Any()), IllegalArgumentException);
    // XML 1.0 has no way to write U+0001, not even as a character reference. The array has no
    // terminator, so its length is passed along.
    const char16_t control[] = {u'a', 0x0001, u'b'};
    EXPECT_THROW(access->replaceByName(OUString("Search"), Any(OUString(control, 3))),
                 IllegalArgumentException);
    // 0xD800 is the first half of a surrogate pair; without a second half it stands for no
    // character and has no valid UTF-8 form.
    const char16_t loneSurrogate[] = {u'a', 0xD800};
    EXPECT_THROW(access->replaceByName(OUString("Search"), Any(OUString(loneSurrogate, 2))),
                 IllegalArgumentException);
    // A refused value must leave no trace: nothing is pending, and the access still reads the
    // default.
    EXPECT_FALSE(Reference<XChangesBatch>(access, UNO_QUERY_THROW)->hasPendingChanges());
    EXPECT_EQ(readString(access, "Search"), "SearchWeb");
}

TEST(ConfigurationCommit, ATextTooLongToReadBackIsRefusedAndEveryUserSettingStays) {
    TestHost host;
    // These two settings are in the file before the long text is tried, so the reopened host can
    // show that the refusal cost neither of them.
    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de")));
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    Reference<XNameReplace> access = openForUpdate(host.factory(), OPTIONS_TOOLBAR);
    const std::u16string huge(11'000'000, u'x');
    // Both steps stand inside the check, so it holds whether the text is refused on replacing or
    // on committing.
    EXPECT_THROW(
        {
            access->replaceByName(OUString("Search"), Any(OUString(huge)));
            commit(access);
        },
        IllegalArgumentException);
    workbench::StandInHost next = host.reopen();
    EXPECT_EQ(next.context->journal.count("Configuration.problem"), 0u);
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, L10N), "vmLocale"), "de");
    EXPECT_EQ(searchIn(next.factory()), "SearchDocument");
}

TEST(ConfigurationCommit, TheLongestTextInTheWidestCharactersIsReadBack) {
    TestHost host;
    // Three bytes of UTF-8 each, the most a UTF-16 unit takes.
    const std::u16string longest(workbench::MAX_TEXT_LENGTH, u'\u20AC');
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString(longest)));
    workbench::StandInHost next = host.reopen();
    EXPECT_EQ(next.context->journal.count("Configuration.problem"), 0u);
    OUString stored;
    ASSERT_TRUE(openNode(next.factory(), ACCESS, OPTIONS_TOOLBAR)->getByName(OUString("Search")) >>=
                stored);
    EXPECT_TRUE(stored.view() == longest);

    // One unit above the limit is refused on replacing. The added "x" takes a single byte in UTF-8
    // but counts as much as a euro sign, as the limit is in UTF-16 units.
    const std::u16string tooLong = longest + u'x';
    EXPECT_THROW(openForUpdate(host.factory(), OPTIONS_TOOLBAR)
                     ->replaceByName(OUString("Search"), Any(OUString(tooLong))),
                 IllegalArgumentException);
}

TEST(ConfigurationCommit, AFailedCommitKeepsTheOldValueAndReportsTheFailure) {
    TempDir folder;
    // A plain file stands where the parent of the profile folder should be, so the folder cannot
    // be created, whatever rights the test runs with.
    writeTextFile(folder.path() / "not-a-folder", "x");
    workbench::HostSetup setup = installedSetup(folder.path() / "not-a-folder" / "profile");
    workbench::StandInHost host = workbench::createStandInHost(setup);
    Reference<XNameReplace> access = openForUpdate(host.factory(), OPTIONS_TOOLBAR);
    access->replaceByName(OUString("Search"), Any(OUString("SearchDocument")));
    EXPECT_THROW(commit(access), WrappedTargetException);
    // After the failure the change is still pending in its access, and other accesses go on
    // reading the old value.
    EXPECT_TRUE(Reference<XChangesBatch>(access, UNO_QUERY_THROW)->hasPendingChanges());
    EXPECT_EQ(searchIn(host.factory()), "SearchWeb");
}

TEST(ConfigurationCommit, WritesOnlyWhatChangedAndKeepsEarlierChanges) {
    TestHost host;
    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de")));
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    workbench::StandInHost again = host.reopen();
    EXPECT_EQ(readString(openNode(again.factory(), ACCESS, L10N), "vmLocale"), "de");
    EXPECT_EQ(searchIn(again.factory()), "SearchDocument");
    const std::string userLayer = readTextFile(host.profileDir() / "user-configuration.xml");
    // Nothing here sets "SearchWebPage", so finding it would mean that a commit wrote out settings
    // nobody had changed.
    EXPECT_EQ(userLayer.find("SearchWebPage"), std::string::npos) << userLayer;
}

TEST(ConfigurationCommit, KeepsWhatAnotherProcessCommittedMeanwhile) {
    TestHost first;
    // The second host starts before the first one commits. Its own commit must therefore merge
    // with the file as it is by then; writing only what it knew at its start would lose
    // "SearchDocument".
    workbench::StandInHost second = first.reopen();
    commitValue(first.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    commitValue(second.factory(), L10N, "vmLocale", Any(OUString("de")));
    // The second host took the first one's change in with its own commit.
    EXPECT_EQ(searchIn(second.factory()), "SearchDocument");
    workbench::StandInHost third = first.reopen();
    EXPECT_EQ(searchIn(third.factory()), "SearchDocument");
    EXPECT_EQ(readString(openNode(third.factory(), ACCESS, L10N), "vmLocale"), "de");
}

TEST(ConfigurationCommit, AUserLayerDamagedWhileRunningIsKeptAsideAtTheNextCommit) {
    TestHost host;
    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de")));
    const std::filesystem::path userLayer = host.profileDir() / "user-configuration.xml";
    // Overwrites the file with XML that breaks off in the middle, while the host is running and
    // already holds "de".
    writeTextFile(userLayer, "<user-layer><value");
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    EXPECT_EQ(readTextFile(host.profileDir() / "user-configuration.unreadable-1.xml"),
              "<user-layer><value");
    workbench::StandInHost next = host.reopen();
    EXPECT_EQ(next.context->journal.count("Configuration.problem"), 0u);
    EXPECT_EQ(searchIn(next.factory()), "SearchDocument");
    // The damaged file no longer contained "de", so the value can only have come from what the
    // running host still held when it wrote the new file.
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, L10N), "vmLocale"), "de");
}

namespace {

enum class LinkKind { Absolute, Relative, ThroughASecondLink };

// One way of linking the user layer. The name becomes part of the test's name, where GoogleTest
// accepts only letters, digits and underscores.
struct LinkCase {
    const char* name;
    LinkKind kind;
    /// What the file the link leads to holds before the host starts; null: no file yet.
    const char* targetContent;
};

constexpr char LOCALE_DE_LAYER[] =
    "<user-layer><value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" "
    "type=\"string\">de</value></user-layer>";

// In the last case the link dangles at first: the commit has to create the file it leads to.
const LinkCase LINK_CASES[] = {
    {"absolute", LinkKind::Absolute, LOCALE_DE_LAYER},
    {"relative", LinkKind::Relative, LOCALE_DE_LAYER},
    {"through_a_second_link", LinkKind::ThroughASecondLink, LOCALE_DE_LAYER},
    {"to_a_file_not_there_yet", LinkKind::Absolute, nullptr},
};

/// A profile whose user layer is a symbolic link to a file in another folder.
class LinkedUserLayer {
public:
    explicit LinkedUserLayer(const LinkCase& c) {
        if (c.targetContent)
            writeTextFile(target(), c.targetContent);
        std::filesystem::path leadsTo = target();
        // A relative link is resolved from the folder that holds it, so the path is worked out
        // from the profile folder and not from the current one.
        if (c.kind == LinkKind::Relative)
            leadsTo = std::filesystem::relative(target(), m_aProfile.path());
        if (c.kind == LinkKind::ThroughASecondLink) {
            leadsTo = m_aElsewhere.path() / "second-link.xml";
            // The second link holds just the file name and resolves in its own folder, giving the
            // chain user-configuration.xml, second-link.xml, settings.xml.
            std::filesystem::create_symlink(target().filename(), leadsTo);
        }
        std::filesystem::create_symlink(leadsTo, link());
        m_aLinkText = std::filesystem::read_symlink(link());
    }
    std::filesystem::path link() const { return m_aProfile.path() / "user-configuration.xml"; }
    std::filesystem::path target() const { return m_aElsewhere.path() / "settings.xml"; }
    const std::filesystem::path& linkText() const { return m_aLinkText; }
    const std::filesystem::path& elsewhere() const { return m_aElsewhere.path(); }
    // Each call creates another host on the same profile, so a later one sees what an earlier one
    // left in the files.
    workbench::StandInHost start() const {
        return workbench::createStandInHost(installedSetup(m_aProfile.path()));
    }

private:
    TempDir m_aProfile;
    TempDir m_aElsewhere;
    std::filesystem::path m_aLinkText;
};

// Counts the entries of the folder itself; a symbolic link counts as one, wherever it leads.
std::size_t filesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

} // namespace

class ConfigurationCommitThroughALink : public testing::TestWithParam<LinkCase> {};

TEST_P(ConfigurationCommitThroughALink, WritesTheFileTheLinkLeadsToAndKeepsTheLink) {
    const LinkCase& c = GetParam();
    LinkedUserLayer files(c);
    // The host is a temporary that is gone after this statement, so the checks below look at the
    // files it left.
    commitValue(files.start().factory(), OPTIONS_TOOLBAR, "Search",
                Any(OUString("SearchDocument")));

    // Moving a new file over the link's path would leave a plain file there and the target
    // unchanged; the link must survive with the same text.
    ASSERT_TRUE(std::filesystem::is_symlink(files.link()));
    EXPECT_EQ(std::filesystem::read_symlink(files.link()), files.linkText());
    EXPECT_NE(readTextFile(files.target()).find("SearchDocument"), std::string::npos);
    // The target, the second link if any, and no temporary file left beside them.
    EXPECT_EQ(filesIn(files.elsewhere()), c.kind == LinkKind::ThroughASecondLink ? 2u : 1u);
    workbench::StandInHost next = files.start();
    EXPECT_EQ(next.context->journal.count("Configuration.problem"), 0u);
    EXPECT_EQ(searchIn(next.factory()), "SearchDocument");
    // "de" was in the target before the host started, so it shows that the commit kept the file's
    // earlier content. Without a file the default "en-US" remains.
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, L10N), "vmLocale"),
              c.targetContent ? "de" : "en-US");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigurationCommitThroughALink, testing::ValuesIn(LINK_CASES),
                         [](const testing::TestParamInfo<LinkCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

TEST(ConfigurationCommitThroughALink, ADamagedFileBehindTheLinkIsKeptAsideBesideIt) {
    LinkedUserLayer files({"absolute", LinkKind::Absolute, "<user-layer><value"});
    commitValue(files.start().factory(), OPTIONS_TOOLBAR, "Search",
                Any(OUString("SearchDocument")));
    ASSERT_TRUE(std::filesystem::is_symlink(files.link()));
    // The copy takes its folder and name from the target, not from the link: settings.xml becomes
    // settings.unreadable-1.xml beside it.
    EXPECT_EQ(readTextFile(files.elsewhere() / "settings.unreadable-1.xml"), "<user-layer><value");
    EXPECT_EQ(searchIn(files.start().factory()), "SearchDocument");
}
