// SPDX-License-Identifier: Apache-2.0
// What a small file may stand for: the profile's files declare no entities, the installed
// ones' entities stand for a bounded text, and no value read is longer than a commit may write,
// so the next start always reads what a commit wrote.
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <services/configuration/ConfigValue.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace testing_support;

namespace {

// Writes XML files with entity declarations or very long texts by hand, starts a host on them, and
// checks the journal and the values read. Two parameterized suites share ExpandedCase: one for
// files of the profile, where a declaration alone gets the file refused, and one for an installed
// layer, where the amount of expanded text decides. The profile tests go on to a write and check
// that the refused content was kept under another name. The last tests probe the length limit of a
// value from both sides without entities.
constexpr char OPTIONS_ROOT[] = "org.velmoraine.Office.Custom.TrevikOptions";
constexpr char INSTALLED_START_PAGE[] = "https://duckduckgo.com/";

/// A DOCTYPE for `root` declaring `declarations`.
std::string doctype(const std::string& root, const std::string& declarations) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n" + declarations + "\n]>\n";
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

/// The user's settings, with `startPage` as the text of one more value.
std::string userLayerWith(const std::string& startPage) {
    return "<user-layer>\n"
           "<value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" type=\"string\">de"
           "</value>\n"
           "<value node=\"/org.velmoraine.Office.Custom.TrevikOptions/Toolbar\" name=\"Search\" "
           "type=\"string\">SearchDocument</value>\n"
           "<value node=\"/org.velmoraine.Office.Custom.TrevikOptions/Toolbar\" "
           "name=\"StartWebPage\" type=\"string\">" +
           startPage + "</value>\n</user-layer>\n";
}

// Collects the details in the journal's order, so that a test can check both how many there are
// and what they say.
std::vector<std::string> journaled(const workbench::StandInHost& host, const char* event) {
    std::vector<std::string> details;
    for (const auto& entry : host.context->journal.entries(event))
        details.push_back(entry.detail);
    return details;
}

std::string toolbarValue(const workbench::StandInHost& host, const char* name) {
    return readString(openNode(host.factory(), ACCESS, OPTIONS_TOOLBAR), name);
}

// One reference to e stands for 10,000 characters, and the counts in the case tables are multiples
// of that. It has to be defined above those tables, since objects in one source file are
// initialized in order and the tables copy it.
const std::string BIG_ENTITY = "<!ENTITY e \"" + std::string(10'000, 'x') + "\">";

/// A DOCTYPE's declarations, the text of the start page under them, and what is reported.
struct ExpandedCase {
    const char* name;
    std::string declarations;
    std::string startPage;
    const char* what;
};

// googletest finds this by the argument's type and prints the name alone. Otherwise a failure
// would print the whole parameter, with its thousands of characters.
void PrintTo(const ExpandedCase& c, std::ostream* out) { *out << c.name; }

// The first case expands to 1,000 × 10,000 = 10,000,000 characters, which is not over the bound
// for installed files: here the declaration is the reason, not the size. The other cases never
// refer to their entity, which shows that declaring it is enough.
const ExpandedCase PROFILE_CASES[] = {
    {"a_repeated_entity", BIG_ENTITY, repeated("&e;", 1'000), "it declares the entity 'e'"},
    {"an_unused_entity", "<!ENTITY e \"x\">", "plain", "it declares the entity 'e'"},
    {"a_parameter_entity", "<!ENTITY % p \"x\">", "plain", "it declares the entity 'p'"},
    {"an_unparsed_entity", "<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>", "plain",
     "it declares the entity 'u'"},
};

class ProfileFileWithEntities : public testing::TestWithParam<ExpandedCase> {};

TEST_P(ProfileFileWithEntities, TheUserLayerIsRefusedWholeAndKeptAsideAtTheNextCommit) {
    const ExpandedCase& c = GetParam();
    const HostWithExtraLayer files;
    const std::filesystem::path file = files.profileDir() / "user-configuration.xml";
    const std::string content = doctype("user-layer", c.declarations) + userLayerWith(c.startPage);
    // Written before the host starts, because the user layer is read at the start.
    writeTextFile(file, content);
    workbench::StandInHost host = files.start();
    const std::vector<std::string> problems = journaled(host, "Configuration.problem");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(file.string() + ":"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(std::string("refused: ") + c.what), std::string::npos)
        << problems[0];
    // Nothing is taken from a refused file, so the value of the installed layer shows.
    EXPECT_EQ(toolbarValue(host, "StartWebPage"), INSTALLED_START_PAGE);

    // Changing an unrelated key is enough to set the refused file aside, byte for byte, and to
    // write a new one in its place.
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDesktop")));
    EXPECT_EQ(readTextFile(files.profileDir() / "user-configuration.unreadable-1.xml"), content);
    // The new file holds little more than the one change. The repeated entity's file was over
    // 13,000 bytes before expansion, so neither its content nor the expanded text was carried
    // over.
    EXPECT_LT(std::filesystem::file_size(file), 1'000u);
    const workbench::StandInHost next = files.start();
    EXPECT_EQ(journaled(next, "Configuration.problem"), std::vector<std::string>{});
    EXPECT_EQ(toolbarValue(next, "Search"), "SearchDesktop");
}

TEST_P(ProfileFileWithEntities, TheRegistryIsRefusedAndKeptAside) {
    const ExpandedCase& c = GetParam();
    const TestHost host;
    const std::filesystem::path file = host.profileDir() / "services.rdb";
    const std::string content = doctype("registry", c.declarations) + "<registry><key name=\"" +
                                c.startPage + "\"/></registry>\n";
    writeTextFile(file, content);
    // Opens another host on the same profile folder, which reads the registry file just written.
    const workbench::StandInHost next = host.reopen();
    const std::vector<std::string> problems = journaled(next, "Registry.problem");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::string("refused: ") + c.what), std::string::npos)
        << problems[0];
    // Checked before anything is written: unlike the user layer, the registry is already set aside
    // when the host starts.
    EXPECT_EQ(readTextFile(host.profileDir() / "services.unreadable-1.rdb"), content);
    // Creating a key makes the registry write its file again. file_size throws if the file does
    // not exist, so the next line also shows that it was written.
    next.registry->rootKey()->createKey("impl");
    EXPECT_LT(std::filesystem::file_size(file), 1'000u);
    next.close();
}

// The generator supplies readable test names. googletest accepts letters, digits and underscores
// there, and the case names keep to that form.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileWithEntities, testing::ValuesIn(PROFILE_CASES),
                         [](const testing::TestParamInfo<ExpandedCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// 1,001 references make 10,010,000 characters, just over the bound of 10,000,000. The nested case
// reaches the same sum through a single reference to f, so expansions inside an entity have to be
// counted too. 101 references make 1,010,000, well within the entity bound but over the 1,000,000
// a value may hold, so the length check of the value reports it.
const ExpandedCase INSTALLED_CASES[] = {
    {"entities_standing_for_too_much", BIG_ENTITY, repeated("&e;", 1'001),
     "refused: its entities stand for more than 10000000 bytes of text (at the reference to "
     "'e')"},
    {"nested_entities_standing_for_too_much",
     BIG_ENTITY + "<!ENTITY f \"" + repeated("&e;", 1'001) + "\">", "&f;",
     "refused: its entities stand for more than 10000000 bytes"},
    {"a_value_longer_than_a_commit_may_write", BIG_ENTITY, repeated("&e;", 101),
     "the value of key 'StartWebPage' of /org.velmoraine.Office.Custom.TrevikOptions/Toolbar "
     "is longer than the 1000000 characters a configuration value may hold"},
};

class InstalledFileWithEntities : public testing::TestWithParam<ExpandedCase> {};

TEST_P(InstalledFileWithEntities, IsReportedAndLeavesTheLayersBelow) {
    const ExpandedCase& c = GetParam();
    HostWithExtraLayer files;
    // No schema file is needed, since the installed schema already declares StartWebPage. The
    // layer would replace the installed value if it were accepted.
    files.writeLayerFile("Z.data.xml", doctype("data", c.declarations) + "<data root=\"" +
                                           OPTIONS_ROOT + "\"><group name=\"Toolbar\">\n" +
                                           "<value name=\"StartWebPage\">" + c.startPage +
                                           "</value></group></data>\n");
    const workbench::StandInHost host = files.start();
    const std::vector<std::string> problems = journaled(host, "Configuration.problem");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.what), std::string::npos) << problems[0];
    EXPECT_EQ(toolbarValue(host, "StartWebPage"), INSTALLED_START_PAGE);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstalledFileWithEntities, testing::ValuesIn(INSTALLED_CASES),
                         [](const testing::TestParamInfo<ExpandedCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// A plain test may share its name with the parameterized suite because the instances of that one
// are registered under "Cases/". Without the prefix googletest would refuse two fixture classes in
// one suite.
TEST(InstalledFileWithEntities, EntitiesWithinTheBoundAreExpanded) {
    HostWithExtraLayer files;
    files.writeLayerFile("Z.data.xml", doctype("data", "<!ENTITY site \"example.org\">") +
                                           "<data root=\"" + OPTIONS_ROOT +
                                           "\"><group name=\"Toolbar\"><value "
                                           "name=\"StartWebPage\">https://&site;/?q=$(1)</value>"
                                           "</group></data>\n");
    const workbench::StandInHost host = files.start();
    EXPECT_EQ(journaled(host, "Configuration.problem"), std::vector<std::string>{});
    // The entity is replaced inside the text, while "$(1)" is ordinary text to the reader and
    // passes unchanged.
    EXPECT_EQ(toolbarValue(host, "StartWebPage"), "https://example.org/?q=$(1)");
}

TEST(UserLayerValueTooLong, IsRefusedAloneTheOtherSettingsHoldAndTheNextCommitWritesWhatIsRead) {
    const HostWithExtraLayer files;
    const std::filesystem::path file = files.profileDir() / "user-configuration.xml";
    // Two bytes of UTF-8 and one unit each: one unit more than a commit may write.
    const std::string tooLong = repeated("\xC3\xBC", workbench::MAX_TEXT_LENGTH + 1);
    const std::string content = userLayerWith(tooLong);
    writeTextFile(file, content);
    workbench::StandInHost host = files.start();
    const std::vector<std::string> problems = journaled(host, "Configuration.problem");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(file.string() +
                               ":4: the value of key 'StartWebPage' of "
                               "/org.velmoraine.Office.Custom.TrevikOptions/Toolbar is longer "
                               "than the 1000000 characters a configuration value may hold"),
              std::string::npos)
        << problems[0];
    // In contrast to a file with entities, a value that is too long costs just itself. The two
    // values before it in the file are used.
    EXPECT_EQ(toolbarValue(host, "Search"), "SearchDocument");
    EXPECT_EQ(readString(openNode(host.factory(), ACCESS, L10N), "vmLocale"), "de");
    EXPECT_EQ(toolbarValue(host, "StartWebPage"), INSTALLED_START_PAGE);

    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDesktop")));
    // The commit writes a file without the refused value, so the complete content survives in the
    // copy set aside.
    EXPECT_EQ(readTextFile(files.profileDir() / "user-configuration.unreadable-1.xml"), content);
    const workbench::StandInHost next = files.start();
    EXPECT_EQ(journaled(next, "Configuration.problem"), std::vector<std::string>{});
    EXPECT_EQ(toolbarValue(next, "Search"), "SearchDesktop");
    // The locale was not committed in this test. It came from the old file, so the commit has to
    // carry over the values that could be read.
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, L10N), "vmLocale"), "de");
}

TEST(UserLayerValueTooLong, TheLongestValueACommitMayWriteIsRead) {
    const HostWithExtraLayer files;
    // Four bytes of UTF-8 and two units each.
    writeTextFile(files.profileDir() / "user-configuration.xml",
                  userLayerWith(repeated("\xF0\x9F\x98\x80", workbench::MAX_TEXT_LENGTH / 2)));
    const workbench::StandInHost host = files.start();
    EXPECT_EQ(journaled(host, "Configuration.problem"), std::vector<std::string>{});
    OUString stored;
    // The extraction returns false if the value is not a string, and the length below would then
    // be that of an empty text.
    ASSERT_TRUE(
        openNode(host.factory(), ACCESS, OPTIONS_TOOLBAR)->getByName(OUString("StartWebPage")) >>=
        stored);
    // The size is counted in units, so a character outside the basic plane counts twice.
    EXPECT_EQ(stored.view().size(), workbench::MAX_TEXT_LENGTH);
}

} // namespace
