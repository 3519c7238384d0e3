// SPDX-License-Identifier: Apache-2.0
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <thread>

using namespace vost;
using namespace testing_support;

namespace {

// Starts hosts on files that are broken or do not fit their schema, and checks that each problem
// is reported once, at its file and line, while the other settings keep working. A small schema
// and data file for test.Probe form the sound layer below the bad one. A bad installed file is
// left out. In the user layer the outcome depends on the fault: a file that could not be read in
// full is set aside at the next commit, and a value the schemas do not accept stays in the file.
// Tables of cases drive most tests, and expectOneProblem checks the report.
constexpr char PROBE_SCHEMA[] = R"(<schema root="test.Probe">
  <group name="Values"><prop name="Count" type="int"/><prop name="Text" type="string"/></group>
</schema>)";
constexpr char PROBE_DATA[] = R"(<data root="test.Probe"><group name="Values">
  <value name="Count">1</value><value name="Text">one</value></group></data>)";

std::vector<std::string> problems(const workbench::StandInHost& host) {
    std::vector<std::string> details;
    for (const auto& entry : host.context->journal.entries("Configuration.problem"))
        details.push_back(entry.detail);
    return details;
}

/// Expects exactly one problem, at `file`:`line`, that says `what`.
void expectOneProblem(const workbench::StandInHost& host, const std::filesystem::path& file,
                      int line, const std::string& what) {
    const std::vector<std::string> found = problems(host);
    // Stops this helper if there is not exactly one problem, since found[0] may not exist then. It
    // returns from the helper alone, and the calling test goes on.
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    const std::string where = file.string() + ":" + std::to_string(line) + ": ";
    // rfind with position 0 matches at the start of the text only, so the report has to begin with
    // the path and line, as in "<path>:3: ". The wording may stand anywhere after that.
    EXPECT_EQ(found[0].rfind(where, 0), 0u) << found[0];
    EXPECT_NE(found[0].find(what), std::string::npos) << found[0];
}

// Turns "not XML" into "not_XML", as googletest takes no blanks or hyphens in test names. Names
// within one table must still differ after this.
std::string caseName(const char* name) {
    std::string text = name;
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return text;
}

struct InstalledCase {
    const char* name;
    const char* file;
    const char* content;
    // Counted from 1 by the line breaks in `content`, so moving a "\n" in a case changes this
    // number too.
    int line;
    const char* what;
};

const InstalledCase INSTALLED_CASES[] = {
    {"not XML", "B.data.xml", "just some text", 1, "not well-formed XML"},
    {"truncated", "B.data.xml",
     "<data root=\"test.Probe\">\n<group name=\"Values\">\n<value name=\"Text\">two</va", 3,
     "not well-formed XML"},
    {"empty", "B.data.xml", "", 1, "not well-formed XML"},
    {"the first of several errors", "B.data.xml",
     "<data root=\"test.Probe\">\n<group name=\"Values\">&undefined;\n\n</data>", 2,
     "not well-formed XML"},
    {"wrong type", "B.data.xml",
     "<data root=\"test.Probe\"><group name=\"Values\">\n<value name=\"Count\">many</value>"
     "</group></data>",
     2, "value 'many' of key 'Count' of /test.Probe/Values is not a valid int"},
    {"number too large", "B.data.xml",
     "<data root=\"test.Probe\"><group name=\"Values\">\n\n<value name=\"Count\">99999999999"
     "</value></group></data>",
     3, "is not a valid int"},
    {"unknown node", "B.data.xml",
     "<data root=\"test.Probe\">\n<group name=\"Nope\"><value name=\"Text\">two</value>"
     "</group></data>",
     2, "no node /test.Probe/Nope is declared"},
    {"unknown key", "B.data.xml",
     "<data root=\"test.Probe\"><group name=\"Values\">\n<value name=\"Txt\">two</value>"
     "</group></data>",
     2, "key 'Txt' of /test.Probe/Values is not declared"},
    {"unknown element", "B.data.xml",
     "<data root=\"test.Probe\"><group name=\"Values\">\n<val name=\"Text\">two</val>"
     "</group></data>",
     2, "unknown element <val> in /test.Probe/Values"},
    {"undeclared root", "B.data.xml", "<data root=\"test.Other\"/>", 1,
     "no node /test.Other is declared"},
    {"wrong root element", "B.data.xml", "\n<schema root=\"test.Probe\"/>", 2,
     "the root element is <schema>, expected <data>"},
    {"no root path", "B.data.xml", "<data/>", 1, "needs a node path in its attribute 'root'"},
    {"language on a plain key", "B.data.xml",
     "<data root=\"test.Probe\"><group name=\"Values\">\n<value name=\"Text\" lang=\"de\">zwei"
     "</value></group></data>",
     2, "key 'Text' of /test.Probe/Values is not localized"},
    {"schema not well-formed", "B.schema.xml",
     "<schema root=\"test.Probe\">\n<group name=\"Values\"><prop name=\"Extra\" type=\"int\">"
     "</group></schema>",
     2, "not well-formed XML"},
    {"unknown type", "B.schema.xml",
     "<schema root=\"test.Probe\"><group name=\"More\">\n<prop name=\"Hue\" type=\"colour\"/>"
     "</group></schema>",
     2, "key 'Hue' of /test.Probe/More has the unknown type 'colour'"},
    {"key declared twice", "B.schema.xml",
     "<schema root=\"test.Probe\"><group name=\"Values\">\n<prop name=\"Count\" "
     "type=\"string\"/></group></schema>",
     2, "key 'Count' of /test.Probe/Values is declared already"},
};

} // namespace

class MalformedInstalledFile : public testing::TestWithParam<InstalledCase> {};

TEST_P(MalformedInstalledFile, IsReportedAndLeavesTheLayersBelow) {
    const InstalledCase& c = GetParam();
    HostWithExtraLayer files;
    files.writeLayerFile("A.schema.xml", PROBE_SCHEMA);
    files.writeLayerFile("A.data.xml", PROBE_DATA);
    // The bad file has to be read after the sound one: the key declared twice is expected to be
    // reported in B, not in A.
    files.writeLayerFile(c.file, c.content);
    workbench::StandInHost host = files.start();
    expectOneProblem(host, files.layerDir() / c.file, c.line, c.what);
    Reference<XNameAccess> values = openNode(host.factory(), ACCESS, "/test.Probe/Values");
    // A file may contain good parts before its fault, but none of them may show: the values are
    // still those of A.data.xml.
    EXPECT_EQ(values->getByName(OUString("Count")).get<std::int32_t>(), 1);
    EXPECT_EQ(readString(values, "Text"), "one");
    // Still Count and Text alone. The schema that is not well-formed would have added the key
    // Extra if its beginning had been used.
    EXPECT_EQ(values->getElementNames().getLength(), 2);
    // A bad file in one layer does not disturb the settings of other components.
    EXPECT_EQ(readString(openNode(host.factory(), ACCESS, OPTIONS_TOOLBAR), "Search"), "SearchWeb");
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedInstalledFile, testing::ValuesIn(INSTALLED_CASES),
                         [](const testing::TestParamInfo<InstalledCase>& paramInfo) {
                             return caseName(paramInfo.param.name);
                         });

// libxml2 reports an I/O error from errno when a file's bytes end inside what it takes for a
// character; errno left set by an earlier call, such as a file removed just before, then made
// a readable file look missing.
TEST(MalformedInstalledFile, AFileThatEndsInsideACharacterIsNotWellFormedWhateverErrnoHeld) {
    HostWithExtraLayer files;
    // The length is given because the text starts with a zero byte. Built from the literal alone,
    // the string would be empty and the test would repeat the case of an empty file.
    files.writeLayerFile("B.data.xml", std::string("\0\0\x01\0\0\0\x14\0\0\0\0\0\0", 13));
    for (const int nStaleErrno : {0, ENOENT, EACCES}) {
        SCOPED_TRACE(nStaleErrno);
        // Set directly before the start, so that no call in between can change it. The 0 in the
        // list is the run without a leftover error, and the report has to be the same for all
        // three.
        errno = nStaleErrno;
        const workbench::StandInHost host = files.start();
        expectOneProblem(host, files.layerDir() / "B.data.xml", 1, "not well-formed XML");
    }
}

TEST(MalformedInstalledFile, AMissingInstalledFolderIsReported) {
    TempDir profile;
    workbench::HostSetup setup = installedSetup(profile.path());
    // The folder is named in the setup but never created. The installed folders before it stay in
    // use, as the locale read at the end shows.
    setup.installedConfigDirs.push_back(profile.path() / "no-such-folder");
    workbench::StandInHost host = workbench::createStandInHost(setup);
    expectOneProblem(host, profile.path() / "no-such-folder", 0, "does not exist");
    EXPECT_EQ(readString(openNode(host.factory(), ACCESS, L10N), "vmLocale"), "en-US");
}

namespace {

struct UserCase {
    const char* name;
    const char* content;
    int line;
    const char* what;
    /// The locale read from the layer: what could be read of it is used and kept.
    const char* locale = "en-US";
};

/// User layers that cannot be read in full: the next commit keeps them aside.
const UserCase DAMAGED_USER_LAYERS[] = {
    {"truncated",
     "<user-layer>\n<value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" "
     "type=\"string\">de</value>\n<value node=\"/org.vel",
     3, "not well-formed XML"},
    {"not XML", "vmLocale=de\n", 1, "not well-formed XML"},
    {"empty", "", 1, "not well-formed XML"},
    {"wrong root element",
     "<changes><value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" "
     "type=\"string\">de</value></changes>",
     1, "the root element is <changes>, expected <user-layer>"},
    {"value without a name",
     "<user-layer>\n\n<value node=\"/org.velmoraine.Setup/L10N\" "
     "type=\"string\">de</value></user-layer>",
     3, "a <value> needs the attributes node, name and type"},
    {"unknown element",
     "<user-layer><value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" "
     "type=\"string\">de</value>\n<item/></user-layer>",
     2, "unknown element <item>", "de"},
};

/// User layers with values the installed schemas do not accept: they stay in the file.
const UserCase UNUSABLE_USER_VALUES[] = {
    {"wrong type",
     "<user-layer>\n<value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" "
     "type=\"int\">7</value></user-layer>",
     2,
     "value of key 'vmLocale' of /org.velmoraine.Setup/L10N has type 'int', declared is "
     "'string'"},
    {"unknown node",
     "<user-layer>\n<value node=\"/org.velmoraine.Setup/Gone\" name=\"vmLocale\" "
     "type=\"string\">de</value></user-layer>",
     2, "key 'vmLocale' of /org.velmoraine.Setup/Gone is not declared"},
    {"language on a plain key",
     "<user-layer>\n<value node=\"/org.velmoraine.Setup/L10N\" name=\"vmLocale\" lang=\"de\" "
     "type=\"string\">de</value></user-layer>",
     2, "is not localized but the value has a lang"},
    {"bad number",
     "<user-layer>\n<value node=\"/test.Probe/Values\" name=\"Count\" type=\"int\">1x"
     "</value></user-layer>",
     2, "value '1x' of key 'Count' of /test.Probe/Values is not a valid int"},
};

// Prepares the profile and the sound test.Probe layer, but starts nothing itself. A test can
// therefore change files first, and can call start() several times to see what a later run reads
// from the same folders. It is an ordinary class, not a googletest fixture, so a test can make
// several of them with different content.
class UserLayerFixture {
public:
    explicit UserLayerFixture(const std::string& content) {
        m_aFiles.writeLayerFile("A.schema.xml", PROBE_SCHEMA);
        m_aFiles.writeLayerFile("A.data.xml", PROBE_DATA);
        // The user layer has to be in place before the first start, since that is when it is read.
        writeTextFile(userLayer(), content);
    }
    std::filesystem::path userLayer() const {
        return m_aFiles.profileDir() / "user-configuration.xml";
    }
    const std::filesystem::path& layerDir() const { return m_aFiles.layerDir(); }
    void writeLayerFile(const std::string& name, const std::string& content) const {
        m_aFiles.writeLayerFile(name, content);
    }
    workbench::StandInHost start() const { return m_aFiles.start(); }

private:
    HostWithExtraLayer m_aFiles;
};

std::string localeOf(const workbench::StandInHost& host) {
    return readString(openNode(host.factory(), ACCESS, L10N), "vmLocale");
}

} // namespace

class DamagedUserLayer : public testing::TestWithParam<UserCase> {};

TEST_P(DamagedUserLayer, IsReportedAndKeptAsideBeforeTheNextCommit) {
    const UserCase& c = GetParam();
    UserLayerFixture files(c.content);
    workbench::StandInHost host = files.start();
    expectOneProblem(host, files.userLayer(), c.line, c.what);
    EXPECT_EQ(localeOf(host), c.locale);

    // The key has nothing to do with the damage. A commit writes the whole user file, so the
    // damaged one must be moved away first or its content would be lost.
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    const std::filesystem::path aside =
        files.userLayer().parent_path() / "user-configuration.unreadable-1.xml";
    EXPECT_EQ(readTextFile(aside), c.content);
    ASSERT_EQ(host.context->journal.count("Configuration.keptAside"), 1u);
    // The journal names the file that the content went to, so that the user can be told where to
    // find it.
    EXPECT_EQ(host.context->journal.entries("Configuration.keptAside")[0].detail, aside.string());

    workbench::StandInHost next = files.start();
    // The file written by the commit is sound, so the problem is reported in one run and not
    // again.
    EXPECT_EQ(problems(next), std::vector<std::string>{});
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, OPTIONS_TOOLBAR), "Search"),
              "SearchDocument");
    // What could be read of the damaged file has been written to the new one: the case with the
    // unknown element keeps "de" although this test never commits it.
    EXPECT_EQ(localeOf(next), c.locale);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedUserLayer, testing::ValuesIn(DAMAGED_USER_LAYERS),
                         [](const testing::TestParamInfo<UserCase>& paramInfo) {
                             return caseName(paramInfo.param.name);
                         });

TEST(DamagedUserLayer, AnEarlierKeptAsideFileIsNeverReplaced) {
    UserLayerFixture files("first damage");
    // The host is a temporary that lives until the end of the statement. Its commit moves the
    // damaged text to number 1 and leaves a sound file.
    commitValue(files.start().factory(), L10N, "vmLocale", Any(OUString("de")));
    // Overwrites that sound file, so the next start meets new damage while number 1 is already
    // taken.
    writeTextFile(files.userLayer(), "second damage");
    commitValue(files.start().factory(), L10N, "vmLocale", Any(OUString("de")));
    const std::filesystem::path folder = files.userLayer().parent_path();
    EXPECT_EQ(readTextFile(folder / "user-configuration.unreadable-1.xml"), "first damage");
    // The second copy takes the next free number, and the first keeps its text.
    EXPECT_EQ(readTextFile(folder / "user-configuration.unreadable-2.xml"), "second damage");
    EXPECT_EQ(localeOf(files.start()), "de");
}

TEST(DamagedUserLayer, AFolderInItsPlaceIsReportedOnceAndKeptAsideWhole) {
    TempDir profile;
    const std::filesystem::path userLayer = profile.path() / "user-configuration.xml";
    std::filesystem::create_directory(userLayer);
    // A file inside shows later that the folder was moved with its content, not emptied or
    // removed.
    writeTextFile(userLayer / "notes.txt", "the user's own");
    // An empty folder that rename() would replace.
    std::filesystem::create_directory(profile.path() / "user-configuration.unreadable-1.xml");
    workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile.path()));
    expectOneProblem(host, userLayer, 0, "cannot be read: it is a folder");

    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de")));
    // The first commit has already moved the folder and written a file in its place. The second
    // must find nothing left to report or set aside, which the counts of 1 below confirm.
    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    EXPECT_EQ(problems(host).size(), 1u);
    // Number 1 is taken by the empty folder made above, so the user's folder has to go to number
    // 2.
    const std::filesystem::path aside = profile.path() / "user-configuration.unreadable-2.xml";
    EXPECT_EQ(readTextFile(aside / "notes.txt"), "the user's own");
    ASSERT_EQ(host.context->journal.count("Configuration.keptAside"), 1u);
    EXPECT_EQ(host.context->journal.entries("Configuration.keptAside")[0].detail, aside.string());

    workbench::StandInHost next = workbench::createStandInHost(installedSetup(profile.path()));
    EXPECT_EQ(problems(next), std::vector<std::string>{});
    EXPECT_EQ(localeOf(next), "de");
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, OPTIONS_TOOLBAR), "Search"),
              "SearchDocument");
}

class UnusableUserValue : public testing::TestWithParam<UserCase> {};

TEST_P(UnusableUserValue, IsReportedAndKeptInTheFile) {
    const UserCase& c = GetParam();
    UserLayerFixture files(c.content);
    workbench::StandInHost host = files.start();
    expectOneProblem(host, files.userLayer(), c.line, c.what);
    // The unusable value counts as not set, so the installed locale shows. The same holds for
    // Count below, which keeps 1 although the case "bad number" gives it "1x".
    EXPECT_EQ(localeOf(host), "en-US");
    EXPECT_EQ(openNode(host.factory(), ACCESS, "/test.Probe/Values")
                  ->getByName(OUString("Count"))
                  .get<std::int32_t>(),
              1);

    commitValue(host.factory(), OPTIONS_TOOLBAR, "Search", Any(OUString("SearchDocument")));
    // The file could be read in full, so there is no reason to set it aside; the commit writes the
    // unusable value back with the rest.
    EXPECT_EQ(host.context->journal.count("Configuration.keptAside"), 0u);
    workbench::StandInHost next = files.start();
    // The same problem comes again because the value is still in the file. Its line is not
    // compared, since the commit has rewritten the file and the value may stand elsewhere.
    ASSERT_EQ(problems(next).size(), 1u);
    EXPECT_NE(problems(next)[0].find(c.what), std::string::npos) << problems(next)[0];
    EXPECT_EQ(readString(openNode(next.factory(), ACCESS, OPTIONS_TOOLBAR), "Search"),
              "SearchDocument");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableUserValue, testing::ValuesIn(UNUSABLE_USER_VALUES),
                         [](const testing::TestParamInfo<UserCase>& paramInfo) {
                             return caseName(paramInfo.param.name);
                         });

namespace {

/// libxml2 counts an element's line in 16 bits; these problems lie below line 65535.
struct FarDownCase {
    const char* name;
    /// "user" for the user layer, else a file of the extra installed layer.
    const char* file;
    const char* before;
    const char* after;
    const char* what;
};

// Above 65535 by a clear margin, so a line number held in 16 bits cannot give this result.
constexpr int FAR_DOWN_LINE = 70001;

const FarDownCase FAR_DOWN_CASES[] = {
    {"unknown key", "B.data.xml", "<data root=\"test.Probe\"><group name=\"Values\">",
     "<value name=\"Txt\">two</value></group></data>", "key 'Txt' of /test.Probe/Values"},
    {"unknown element in a group", "B.data.xml",
     "<data root=\"test.Probe\"><group name=\"Values\">", "<val/>\n\n</group></data>",
     "unknown element <val>"},
    {"not well-formed", "B.data.xml", "<data root=\"test.Probe\">", "<group></data>",
     "not well-formed XML"},
    {"unknown element in the user layer", "user", "<user-layer>", "<item/>\n</user-layer>",
     "unknown element <item>"},
    {"user value of the wrong type", "user", "<user-layer>",
     "<value node=\"/test.Probe/Values\" name=\"Count\" type=\"string\">\n1</value>"
     "</user-layer>",
     "has type 'string', declared is 'int'"},
};

} // namespace

class ProblemFarDownAFile : public testing::TestWithParam<FarDownCase> {};

TEST_P(ProblemFarDownAFile, IsReportedAtItsTrueLine) {
    const FarDownCase& c = GetParam();
    UserLayerFixture files("<user-layer/>");
    const std::string content = c.before + std::string(FAR_DOWN_LINE - 1, '\n') + c.after;
    // Compared through string_view, because == on two char pointers would compare addresses and
    // not the text.
    const bool inUserLayer = std::string_view(c.file) == "user";
    if (inUserLayer)
        writeTextFile(files.userLayer(), content);
    else
        files.writeLayerFile(c.file, content);
    workbench::StandInHost host = files.start();
    // The same number is expected for both kinds of file, though they may report their problems by
    // different routes.
    expectOneProblem(host, inUserLayer ? files.userLayer() : files.layerDir() / c.file,
                     FAR_DOWN_LINE, c.what);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProblemFarDownAFile, testing::ValuesIn(FAR_DOWN_CASES),
                         [](const testing::TestParamInfo<FarDownCase>& paramInfo) {
                             return caseName(paramInfo.param.name);
                         });

TEST(MalformedFile, OnlyTheHostsReportReachesStandardError) {
    // A text node longer than the reader takes, which libxml2 reports on its own channel.
    UserLayerFixture files("<user-layer><value node=\"/test.Probe/Values\" name=\"Text\" "
                           "type=\"string\">" +
                           std::string(11'000'000, 'x') + "</value></user-layer>");
    // A second fault, in an installed file, so that two problems from different files have to come
    // out in the expected form.
    files.writeLayerFile("B.data.xml", "<data root=\"test.Probe\">&undefined;</data>");
    // The capture has to begin before the start, since the files are read and the problems printed
    // there.
    testing::internal::CaptureStderr();
    workbench::StandInHost host = files.start();
    const std::string printed = testing::internal::GetCapturedStderr();

    const std::vector<std::string> found = problems(host);
    ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
    std::string expected;
    for (const std::string& problem : found)
        expected += "configuration: " + problem + "\n";
    // Compared as a whole and in the journal's order: a single extra line, such as one printed by
    // libxml2 itself, makes this fail.
    EXPECT_EQ(printed, expected);
}

TEST(MalformedFile, HostsStartingOnSeveralThreadsEachReportTheirOwnFirstError) {
    constexpr std::size_t HOSTS = 4;
    // Held by pointer, so that the vector can grow without moving a fixture.
    std::vector<std::unique_ptr<UserLayerFixture>> files;
    for (std::size_t i = 0; i < HOSTS; ++i)
        files.push_back(
            std::make_unique<UserLayerFixture>(std::string(i, '\n') + "<user-layer><value"));
    // Given its full size before the threads start. Each thread assigns to its own element, and
    // the vector never reallocates under them.
    std::vector<workbench::StandInHost> hosts(HOSTS);
    {
        // The block ends the lifetime of the threads, and a jthread joins when it is destroyed.
        // The checks below therefore read hosts that are completely started.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < HOSTS; ++i)
            threads.emplace_back([&, i] { hosts[i] = files[i]->start(); });
    }
    for (std::size_t i = 0; i < HOSTS; ++i)
        expectOneProblem(hosts[i], files[i]->userLayer(), static_cast<int>(i) + 1,
                         "not well-formed XML");
}
