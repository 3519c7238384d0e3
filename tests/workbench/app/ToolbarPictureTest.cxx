// SPDX-License-Identifier: Apache-2.0
// A toolbar as the workbench draws it: a control whose command nobody serves is marked greyed
// out, and the drawing says so, where the host's own commands are not marked.
#include <DocumentKinds.hxx>
#include <ToolbarPicture.hxx>
#include <WindowPicture.hxx>

#include <TestHost.hxx>

#include <services/core/HostContext.hxx>
#include <services/ui/layout/LayoutManager.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace wb = workbench;
using vost::OUString;

vost::Sequence<vost::PropertyValue> item(const char* pUrl, const char* pLabel,
                                         const char* pControlType) {
    const auto ascii = [](const char* p) { return OUString::createFromAscii(p); };
    return {{ascii("CommandURL"), 0, vost::Any(ascii(pUrl))},
            {ascii("Type"), 0, vost::Any(std::int16_t(0))},
            {ascii("Label"), 0, vost::Any(ascii(pLabel))},
            {ascii("ControlType"), 0, vost::Any(ascii(pControlType))}};
}

/// Whether drawing a toolbar of `items` on no window, where no command is served, said that
/// something is greyed out; `drawn` takes the drawing.
bool drawsGreyedOut(const wb::ToolbarItems& items, std::string& drawn) {
    const vost::Reference<wb::Toolbar> xToolbar(new wb::Toolbar(
        std::make_shared<wb::HostContext>(wb::HostSetup{}), OUString("private:resource/toolbar/t"),
        OUString("m"), vost::Reference<vost::XFrame>(), items));
    std::ostringstream out;
    const bool bGreyedOut = workbench_app::drawToolbar(*xToolbar.get(), {}, "", "  ", 80, out);
    drawn = out.str();
    return bGreyedOut;
}

TEST(ToolbarPictureTest, AControlNobodyServesIsMarkedGreyedOut) {
    std::string drawn;
    EXPECT_TRUE(
        drawsGreyedOut({item("vnd.qir.search:SearchText", "Search term", "Combobox")}, drawn));
    EXPECT_EQ(drawn, "[Search term: \"\" v]~\n");
}

TEST(ToolbarPictureTest, TheHostsOwnCommandsAreNotMarked) {
    std::string drawn;
    EXPECT_FALSE(drawsGreyedOut({item(".kiv:Zoom", "Zoom", "ToggleButton")}, drawn));
    EXPECT_EQ(drawn.find('~'), std::string::npos) << drawn;
}

TEST(ToolbarPictureTest, AWindowWithAGreyedOutControlExplainsTheMarkOnce) {
    testing_support::TestHost host;
    const OUString url(workbench_app::SEARCH_TOOLBAR);
    // The host has the add-on's toolbar, but no add-on to serve its commands.
    workbench_app::WorkbenchWindow window = workbench_app::openNewDocument(
        host.host().context, *workbench_app::findDocumentKind("text"), "text");
    ownLayoutManager(window.frame)->createElement(url);
    ownLayoutManager(window.frame)->showElement(url);
    std::ostringstream out;
    workbench_app::drawWindow(window, {}, out);
    window.close();
    const std::string drawn = out.str();
    EXPECT_NE(drawn.find("[Search term: \"\" v]~"), std::string::npos) << drawn;
    const std::string legend = "  (~ after a control: it is greyed out, nothing serves its "
                               "command now)\n";
    ASSERT_NE(drawn.find(legend), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find(legend, drawn.find(legend) + 1), std::string::npos) << drawn;
}

} // namespace
