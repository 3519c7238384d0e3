// SPDX-License-Identifier: Apache-2.0
// Which module identifiers name a window the add-on sets up, and that the search toolbar the
// add-on installs is made in exactly those windows.
#include <job/MyListener.hxx>
#include <job/SupportedModules.hxx>

#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/ui/toolbars/ToolbarDefinitionReader.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vost;
using testing_support::SEARCH_TOOLBAR_FILE;

namespace {

TEST(SupportedModulesTest, OnlyAnExactIdentifierOfTheTableIsSupported) {
    const struct {
        const char* identifier;
        bool supported;
    } cases[] = {
        {"com.qir.vost.text.TextDocument", true},
        {"com.qir.vost.text.WebDocument", true},
        {"com.qir.vost.text.GlobalDocument", true},
        {"com.qir.vost.sheet.SpreadsheetDocument", true},
        {"com.qir.vost.drawing.DrawingDocument", true},
        {"com.qir.vost.presentation.PresentationDocument", true},
        // Its toggle button goes to another toolbar, but the window is supported.
        {"com.qir.vost.sdb.OfficeDatabaseDocument", true},
        {"com.qir.vost.sdb.FormDesign", true},
        {"com.qir.vost.sdb.TextReportDesign", true},
        {"com.qir.vost.xforms.XMLFormDocument", true},
        {"", false},
        {"com.qir.vost.text.textdocument", false},
        {"COM.QIR.VOST.TEXT.TEXTDOCUMENT", false},
        {"com.qir.vost.text.TextDocument ", false},
        {"com.qir.vost.text.TextDocumen", false},
        {"com.qir.vost.text.TextDocumentX", false},
        {"com.qir.vost.sdb.RelationDesign", false},
        {"com.qir.vost.frame.StartModule", false},
    };
    std::vector<std::string> casesSupported;
    for (const auto& c : cases) {
        EXPECT_EQ(MyListener::IsSupportedModule(OUString::createFromAscii(c.identifier)),
                  c.supported)
            << '"' << c.identifier << '"';
        if (c.supported)
            casesSupported.push_back(c.identifier);
    }
    // The table, up to its null entry, is exactly the cases supported: a module added to it or
    // left out of it fails here.
    std::vector<std::string> table;
    for (const char* const* ppModule = SUPPORTED_MODULES; *ppModule; ++ppModule)
        table.push_back(*ppModule);
    EXPECT_EQ(table, casesSupported);
}

TEST(SupportedModulesTest, ACharacterBeyondAsciiNeverMatches) {
    EXPECT_FALSE(MyListener::IsSupportedModule(
        OUString(std::u16string_view(u"com.qir.vost.text.TextDocum\u00E9nt"))));
    // The same text with a character whose low byte is that of the table's letter.
    EXPECT_FALSE(MyListener::IsSupportedModule(
        OUString(std::u16string_view(u"com.qir.vost.text.TextDocum\u0165nt"))));
}

// The toolbar's definition is data the host reads, the supported modules are code: read the
// installed file as the host does, so that neither can change without the other.
TEST(SupportedModulesTest, TheInstalledSearchToolbarIsMadeInExactlyTheSupportedModules) {
    testing_support::TempDir profile;
    const workbench::HostSetup setup = testing_support::installedSetup(profile.path());
    std::vector<std::string> problems;
    const std::optional<workbench::ToolbarDefinition> definition =
        workbench::readToolbarDefinition(setup.addonDataDir / "toolbar" / SEARCH_TOOLBAR_FILE,
                                         [&](const std::string& m) { problems.push_back(m); });
    ASSERT_TRUE(definition);
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(definition->modules) << "made in every module";
    std::vector<std::string> listed;
    for (const OUString& rModule : *definition->modules)
        listed.push_back(rModule.toUtf8());
    std::vector<std::string> supported;
    for (const char* const* ppModule = SUPPORTED_MODULES; *ppModule; ++ppModule)
        supported.push_back(*ppModule);
    EXPECT_EQ(listed, supported);
}

} // namespace
