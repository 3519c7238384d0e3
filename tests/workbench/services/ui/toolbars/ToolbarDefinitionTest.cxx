// SPDX-License-Identifier: Apache-2.0
// The add-on toolbar's definition file: the installed one, and what a broken one gives.
#include <LayoutHelpers.hxx>

#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/toolbars/ToolbarDefinitionReader.hxx>

#include <gtest/gtest.h>

#include <fstream>

using namespace vost;
using namespace workbench;
using namespace testing_support;

namespace {

std::string textOf(const ToolbarItem& rItem, const char* pName) {
    for (std::int32_t i = 0; i < rItem.getLength(); ++i)
        if (rItem[i].Name.equalsAscii(pName))
            return rItem[i].Value.has<OUString>() ? rItem[i].Value.get<OUString>().toUtf8()
                                                  : "<not a string>";
    return "<none>";
}

TEST(ToolbarDefinition, TheInstalledSearchToolbarListsItsFourControlsAndIsShownAtStart) {
    TestHost host;
    const std::optional<ToolbarItems> items =
        workbench::ModuleToolbarStore::of(host.context())
            .storedItems(TEXT_DOCUMENT_MODULE, SEARCH_TOOLBAR);
    ASSERT_TRUE(items);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"vnd.qir.search:SearchLogo", "ImageButton"},
        {"vnd.qir.search:SearchText", "Combobox"},
        {"vnd.qir.search:SearchExecute", "DropdownButton"},
        {"vnd.qir.search:ToggleTrevikBar", "ToggleButton"}};
    // The loop indexes the items by the positions of `expected`, so the sizes must agree first;
    // the order of the controls is checked along with their names.
    ASSERT_EQ(items->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(textOf((*items)[i], "CommandURL"), expected[i].first);
        EXPECT_EQ(textOf((*items)[i], "ControlType"), expected[i].second);
        EXPECT_NE(textOf((*items)[i], "Label"), "<none>");
    }
    const std::vector<OUString> shown = workbench::ModuleToolbarStore::of(host.context())
                                            .toolbarsShownAtStart(TEXT_DOCUMENT_MODULE);
    EXPECT_NE(std::find(shown.begin(), shown.end(), SEARCH_TOOLBAR), shown.end());
    // Problems with definition files are journaled under this name, as the broken cases below
    // show, so none may have come up while the host read its own.
    EXPECT_EQ(host.context().journal.count("Configuration.problem"), 0u);
}

TEST(ToolbarDefinition, SeparatorsPlainButtonsAndAToolbarHiddenAtStartAreRead) {
    TempDir folder;
    const std::filesystem::path file = folder.path() / "mine.xml";
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before the reader opens it.
    std::ofstream(file) << "<toolbar name=\"my_bar2\" visible=\"false\">\n"
                           "  <item command=\".kiv:Open\" label=\"Open\"/>\n"
                           "  <separator/>\n"
                           "  <item command=\".kiv:Zoom\"/>\n"
                           "</toolbar>\n";
    std::vector<std::string> problems;
    const std::optional<ToolbarDefinition> definition =
        readToolbarDefinition(file, [&](const std::string& m) { problems.push_back(m); });
    ASSERT_TRUE(definition);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(definition->resourceURL.toUtf8(), "private:resource/toolbar/my_bar2");
    EXPECT_FALSE(definition->visibleAtStart);
    // Without the attribute the optional stays empty, which is different from an empty list of
    // modules.
    EXPECT_FALSE(definition->modules) << "made in every module";
    ASSERT_EQ(definition->items.size(), 3u);
    EXPECT_EQ(textOf(definition->items[0], "ControlType"), "<none>") << "a plain button";
    EXPECT_EQ(textOf(definition->items[1], "CommandURL"), "");
    EXPECT_EQ(definition->items[1][1].Value.get<std::int16_t>(), ITEM_TYPE_SEPARATOR);
    EXPECT_EQ(textOf(definition->items[2], "Label"), "");
}

TEST(ToolbarDefinition, TheModulesAreTheBlankSeparatedIdentifiersOfModules) {
    // Runs of blanks count as one separator, and those at either end give no empty names: "
    // a.b\n\tcom.x_1.Y2  " reads as two identifiers. The last case writes tab, line feed and
    // carriage return as character references, because an XML parser turns literal ones in an
    // attribute into spaces but keeps those given by reference.
    const struct {
        const char* modules;
        std::vector<std::string> read;
    } cases[] = {
        {"com.qir.vost.text.TextDocument", {"com.qir.vost.text.TextDocument"}},
        {"  a.b\n\tcom.x_1.Y2  ", {"a.b", "com.x_1.Y2"}},
        {"&#9;a.b&#10;c.d&#13;", {"a.b", "c.d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modules);
        TempDir folder;
        const std::filesystem::path file = folder.path() / "mine.xml";
        std::ofstream(file) << "<toolbar name=\"t\" modules=\"" << c.modules << "\"/>";
        std::vector<std::string> problems;
        const std::optional<ToolbarDefinition> definition =
            readToolbarDefinition(file, [&](const std::string& m) { problems.push_back(m); });
        ASSERT_TRUE(definition);
        EXPECT_TRUE(problems.empty());
        ASSERT_TRUE(definition->modules);
        std::vector<std::string> read;
        for (const OUString& rModule : *definition->modules)
            read.push_back(rModule.toUtf8());
        EXPECT_EQ(read, c.read);
    }
}

// `line` counts from 1 and must be matched exactly, while `message` is just a fragment that has to
// occur somewhere in the report.
struct BrokenCase {
    const char* what;
    const char* content;
    int line;
    const char* message;
};

const BrokenCase BROKEN[] = {
    {"not well-formed", "<toolbar name=\"a\">\n<item command=\"x\">\n</toolbar>\n", 3,
     "not well-formed XML"},
    {"another root", "<menu name=\"a\"/>\n", 1, "not <toolbar>"},
    {"no name", "<toolbar>\n</toolbar>\n", 1, "\"name\""},
    {"a name that is no name", "<toolbar name=\"a/b\"/>\n", 1, "\"a/b\""},
    {"visible neither true nor false", "<toolbar name=\"a\" visible=\"yes\"/>\n", 1, "\"yes\""},
    {"an item without a command", "<toolbar name=\"a\">\n\n  <item label=\"x\"/>\n</toolbar>\n", 3,
     "\"command\""},
    {"an unknown control",
     "<toolbar name=\"a\">\n<item command=\"x\" control=\"Slider\"/>\n</toolbar>", 2, "\"Slider\""},
    {"an unknown element", "<toolbar name=\"a\">\n<button command=\"x\"/>\n</toolbar>", 2,
     "<button>"},
    {"modules naming none", "<toolbar name=\"a\" modules=\"\"/>\n", 1, "names no module"},
    // The line is where the start tag ends, as for the toolbar's other attributes.
    {"modules of blanks only", "\n<toolbar name=\"a\"\n modules=\" \n\t \"/>\n", 4,
     "names no module"},
    {"a module without a dot", "<toolbar name=\"a\" modules=\"a.b text\"/>\n", 1,
     "\"text\", not a module identifier"},
    {"a module with an empty part", "<toolbar name=\"a\" modules=\"com..b\"/>\n", 1, "\"com..b\""},
    {"a module ending in a dot", "<toolbar name=\"a\" modules=\"com.b.\"/>\n", 1, "\"com.b.\""},
    {"a module with a slash", "<toolbar name=\"a\" modules=\"com/x.b\"/>\n", 1, "\"com/x.b\""},
    {"modules separated by commas", "<toolbar name=\"a\" modules=\"a.b,c.d\"/>\n", 1,
     "\"a.b,c.d\""},
};

TEST(ToolbarDefinition, ABrokenFileIsReportedWithFileAndLineAndGivesNoToolbar) {
    for (const BrokenCase& c : BROKEN) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        const std::filesystem::path file = folder.path() / SEARCH_TOOLBAR_FILE;
        std::ofstream(file) << c.content;
        HostSetup setup = installedSetup(folder.path());
        // The list is replaced rather than added to, so this folder with its broken file is the
        // one place named for installed toolbars.
        setup.installedToolbarDirs = {folder.path()};
        StandInHost host = createStandInHost(setup);

        const std::vector<Journal::Entry> problems =
            host.context->journal.entries("Configuration.problem");
        // One broken file gives one report, and `problems[0]` below needs it to be there.
        ASSERT_EQ(problems.size(), 1u);
        const std::string& message = problems[0].detail;
        // Searching backwards from position 0 can match at the very start alone, so the result 0
        // means that the report begins with file, line and colon.
        EXPECT_EQ(message.rfind(file.string() + ":" + std::to_string(c.line) + ": ", 0), 0u)
            << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;

        // Windows open as ever, only without the toolbar.
        TextWindow window = openText(host, {"text"});
        EXPECT_FALSE(ownLayoutManager(window.frame)->getElement(SEARCH_TOOLBAR).is());
        EXPECT_TRUE(ownLayoutManager(window.frame)->getElement(STANDARD_BAR).is());
        window.frame->dispose();
    }
}

} // namespace
