// SPDX-License-Identifier: Apache-2.0
// The context menu as the workbench draws it: separators a menu does not show are left out, and
// the numbers count what is shown.
#include <MenuPicture.hxx>
#include <ShownMenuEntries.hxx>

#include <services/core/HostContext.hxx>
#include <services/documents/frame/Frame.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace wb = workbench;

wb::MenuItem separator() {
    wb::MenuItem item;
    item.kind = wb::MenuItem::Kind::Separator;
    return item;
}

wb::MenuItem command(const char* pLabel) {
    wb::MenuItem item;
    item.label = vost::OUString::createFromAscii(pLabel);
    item.commandUrl = vost::OUString::createFromAscii(".kiv:Nothing");
    return item;
}

wb::MenuItem submenu(const char* pLabel, wb::MenuItems entries) {
    wb::MenuItem item = command(pLabel);
    item.kind = wb::MenuItem::Kind::Submenu;
    item.submenu = std::move(entries);
    return item;
}

/// A menu on no window: every command entry is disabled, which this test does not look at.
wb::ContextMenu menuOf(const wb::MenuItems& items) {
    return wb::ContextMenu(std::make_shared<wb::HostContext>(wb::HostSetup{}),
                           vost::Reference<wb::Frame>(), items);
}

TEST(MenuPictureTest, ASeparatorThatEndsAMenuOrFollowsAnotherIsNotDrawn) {
    wb::ContextMenu menu = menuOf({submenu("Search", {command("Web"), separator()}), separator(),
                                   separator(), command("Cut"), separator(), separator()});
    std::ostringstream out;
    workbench_app::drawMenu(menu, "", out);
    EXPECT_EQ(out.str(), "1 Search >\n"
                         "    1.1 Web (disabled)\n"
                         "2 ---\n"
                         "3 Cut (disabled)\n");
}

TEST(MenuPictureTest, TheShownEntriesAreThoseNumberedInTheDrawing) {
    const wb::ContextMenu menu = menuOf(
        {separator(), command("Cut"), separator(), separator(), command("Copy"), separator()});
    EXPECT_EQ(workbench_app::shownMenuEntries(menu), (std::vector<std::size_t>{1, 2, 4}));
    EXPECT_TRUE(workbench_app::shownMenuEntries(menuOf({separator(), separator()})).empty());
}

TEST(MenuPictureTest, AMenuOfSeparatorsOnlyIsDrawnAsHavingNoEntries) {
    wb::ContextMenu menu = menuOf({separator()});
    std::ostringstream out;
    workbench_app::drawMenu(menu, "  ", out);
    EXPECT_EQ(out.str(), "  (no entries)\n");
}

} // namespace
