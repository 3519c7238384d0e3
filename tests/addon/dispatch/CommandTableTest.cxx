// SPDX-License-Identifier: Apache-2.0
// The command table against the data the host reads: the installed search toolbar and the
// options schema that labels the context menu's entries. Neither can gain or lose a command
// without the table.
#include <TestHost.hxx>
#include <ToolbarResources.hxx>
#include <dispatch/Commands.hxx>

#include <services/ui/toolbars/ToolbarDefinitionReader.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace vost;
using testing_support::SEARCH_TOOLBAR_FILE;

namespace {

// Compares sets of command URLs taken from the COMMANDS rows, the toolbar definition and the
// options schema. tableUrls() gives the expected set for one CommandPlace; the two fixture tests
// collect their own set from the installed files and ask for equality, so a missing command fails
// as well as an extra one. The tests without a fixture check that the lookups between command,
// path and URL agree with one another, and that near misses name no command.
std::set<std::string> tableUrls(CommandPlace ePlace) {
    std::set<std::string> urls;
    for (const CommandEntry& rEntry : COMMANDS)
        if (rEntry.ePlace == ePlace)
            urls.insert(commandUrl(rEntry.eCommand).toUtf8());
    return urls;
}

class CommandTableTest : public testing::Test {
protected:
    testing_support::TempDir m_aProfile;
    // Initialized from m_aProfile's path, so it has to stay declared after it.
    workbench::HostSetup m_aSetup = testing_support::installedSetup(m_aProfile.path());
};

TEST_F(CommandTableTest, TheSearchToolbarCarriesExactlyTheTablesToolbarCommands) {
    std::vector<std::string> problems;
    const std::optional<workbench::ToolbarDefinition> definition =
        workbench::readToolbarDefinition(m_aSetup.addonDataDir / "toolbar" / SEARCH_TOOLBAR_FILE,
                                         [&](const std::string& m) { problems.push_back(m); });
    // Stops the test here when the file gave no definition, since the loop below dereferences it.
    ASSERT_TRUE(definition);
    EXPECT_TRUE(problems.empty());
    // A set, so the order of the buttons plays no part in the comparison.
    std::set<std::string> carried;
    for (const workbench::ToolbarItem& rItem : definition->items)
        for (const PropertyValue& rProperty : rItem)
            if (rProperty.Name.equalsAscii("CommandURL"))
                carried.insert(rProperty.Value.get<OUString>().toUtf8());
    EXPECT_EQ(carried, tableUrls(CommandPlace::SearchToolbar));
}

// The context menu labels each entry with the options' text stored under its command URL.
TEST_F(CommandTableTest, TheOptionsSchemaLabelsExactlyTheTablesContextMenuCommands) {
    std::ifstream schema(m_aSetup.addonDataDir / "config" / "TrevikOptions.schema.xml");
    ASSERT_TRUE(schema);
    std::stringstream text;
    text << schema.rdbuf();
    const std::string content = text.str();
    std::set<std::string> labelled;
    // Includes the opening tag and quote, so the protocol appearing elsewhere in the schema is not
    // taken for a label.
    const std::string prefix = "<prop name=\"vnd.qir.search:";
    for (std::size_t at = content.find(prefix); at != std::string::npos;
         at = content.find(prefix, at + 1)) {
        // Steps back to where the URL starts. The prefix has 27 characters and the protocol 15, so
        // a match at 100 gives begin = 112, the first letter of the protocol; the substring then
        // runs up to the closing quote.
        const std::size_t begin = at + prefix.size() - std::string("vnd.qir.search:").size();
        labelled.insert(content.substr(begin, content.find('"', begin) - begin));
    }
    // The submenu entry is labelled too, but opens the submenu instead of running a command.
    EXPECT_EQ(labelled.erase("vnd.qir.search:SubMenu"), 1u);
    EXPECT_EQ(labelled, tableUrls(CommandPlace::ContextMenu));
}

TEST(CommandTable, EveryCommandIsFoundByItsPathAndSpelledOutAsOneUrl) {
    for (const CommandEntry& rEntry : COMMANDS) {
        SCOPED_TRACE(std::string(rEntry.aPath));
        // Compares addresses, not contents: if two rows had the same command, the lookup could
        // return just one of them and the other would fail.
        EXPECT_EQ(&commandEntry(rEntry.eCommand), &rEntry) << "one row per command";
        URL aURL;
        aURL.Protocol = SEARCH_PROTOCOL;
        aURL.Path = commandPath(rEntry.eCommand);
        EXPECT_EQ(commandOf(aURL), rEntry.eCommand);
        EXPECT_EQ(commandUrl(rEntry.eCommand).toUtf8(),
                  std::string(SEARCH_PROTOCOL) + std::string(rEntry.aPath));
        // The record is built from the path alone, and has to arrive at the same full URL as
        // commandUrl() does from the command.
        const URL aRecord = commandRecord(commandPath(rEntry.eCommand));
        EXPECT_EQ(aRecord.Protocol.toUtf8(), SEARCH_PROTOCOL);
        EXPECT_EQ(aRecord.Path.toUtf8(), std::string(rEntry.aPath));
        EXPECT_EQ(aRecord.Complete, commandUrl(rEntry.eCommand));
        EXPECT_EQ(aRecord.Main, aRecord.Complete);
    }
}

TEST(CommandTable, UrlsOutsideTheTableNameNoCommand) {
    struct Case {
        const char* pProtocol;
        const char* pPath;
    };
    // Near misses: the submenu's label, a path or protocol in other letter case, an empty part, a
    // trailing space, a foreign protocol. Matching is therefore exact and case-sensitive in both
    // parts.
    const Case aCases[] = {
        {"vnd.qir.search:", "SubMenu"},
        {"vnd.qir.search:", "searchonweb"},
        {"vnd.qir.search:", ""},
        {"vnd.qir.search:", "SearchOnWeb "},
        {"vnd.qir.Search:", "SearchOnWeb"},
        {".kiv:", "SearchOnWeb"},
        {"", "SearchOnWeb"},
    };
    for (const Case& rCase : aCases) {
        SCOPED_TRACE(std::string(rCase.pProtocol) + "|" + rCase.pPath);
        URL aURL;
        aURL.Protocol = OUString::createFromAscii(rCase.pProtocol);
        aURL.Path = OUString::createFromAscii(rCase.pPath);
        EXPECT_FALSE(commandOf(aURL));
    }
}

} // namespace
