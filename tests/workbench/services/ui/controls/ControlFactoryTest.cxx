// SPDX-License-Identifier: Apache-2.0
#include "ToolbarTesting.hxx"

#include <RecordBuilders.hxx>
#include <ToolbarResources.hxx>

#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/controls/ToolbarControlFactory.hxx>

#include <gmock/gmock.h>

using namespace controls_testing;
using namespace vost;
using namespace workbench;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::property;
using testing_support::SEARCH_TOOLBAR_URL;
using namespace std::string_literals;

namespace {

// Tests how item records are turned into toolbar controls. A table of records goes straight to
// makeToolbarControl, and the test checks whether a control comes back and what is journaled under
// the place name that was passed in. A final test sends a bad record through a whole toolbar
// update, to show that it costs only its own control.
struct ItemCase {
    const char* name;
    std::vector<PropertyValue> record;
    bool makesControl;
    const char* journaled; // after "<where>: "; nullptr when nothing is
};

// A separator yields no control and no complaint, a malformed record yields a complaint only, and
// an unknown ControlType yields both, since a plain button stands in. Types must match exactly:
// Type 0 makes a button as a short but is refused as a long, while a record without Type still
// counts as a button.
const ItemCase ITEM_CASES[] = {
    {"Separator",
     {property("CommandURL", Any(OUString())), property("Type", Any(std::int16_t(1)))},
     false,
     nullptr},
    {"ButtonWithoutType", {property("CommandURL", Any(ascii(ZOOM)))}, true, nullptr},
    {"CommandUrlOfANumber",
     {property("CommandURL", Any(5)), property("Type", Any(std::int16_t(0)))},
     false,
     "property \"CommandURL\" is not a string"},
    {"TypeOfALong",
     {property("CommandURL", Any(ascii(ZOOM))), property("Type", Any(std::int32_t(0)))},
     false,
     "property \"Type\" is not a short"},
    {"UnknownItemType",
     {property("CommandURL", Any(ascii(ZOOM))), property("Type", Any(std::int16_t(7)))},
     false,
     "unknown item type 7"},
    {"ButtonWithoutCommand",
     {property("Type", Any(std::int16_t(0)))},
     false,
     "a button without \"CommandURL\""},
    {"UnknownControlType",
     {property("CommandURL", Any(ascii(ZOOM))), property("ControlType", Any(ascii("Spinfield")))},
     true,
     "unknown \"ControlType\" Spinfield, shown as a plain button"},
};

class ToolbarItemTest : public ::testing::TestWithParam<ItemCase> {
protected:
    testing_support::TestHost host;
};

TEST_P(ToolbarItemTest, GetsTheControlItAsksForOrIsJournaledAsBad) {
    const ItemCase& c = GetParam();
    const Sequence<PropertyValue> record(c.record.data(),
                                         static_cast<std::int32_t>(c.record.size()));
    // The last argument is free text that the factory puts in front of its message, followed by a
    // colon and a blank.
    const Reference<ToolbarControl> xControl =
        makeToolbarControl(host.host().context, record, "toolbar item 3");

    EXPECT_EQ(xControl.is(), c.makesControl);
    if (xControl.is()) {
        const auto* pButton = dynamic_cast<const ToolbarButton*>(xControl.get());
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->kind(), ButtonKind::Plain);
        EXPECT_FALSE(xControl->isEnabled()) << "not bound yet";
    }
    std::vector<std::string> journaled;
    for (const auto& entry : host.context().journal.entries("ToolbarControl.badItem"))
        journaled.push_back(entry.detail);
    if (c.journaled)
        EXPECT_THAT(journaled, ElementsAre(std::string("toolbar item 3: ").append(c.journaled)));
    else
        EXPECT_THAT(journaled, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Controls, ToolbarItemTest, ::testing::ValuesIn(ITEM_CASES),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ToolbarTest, ABadItemIsJournaledWithItsToolbarAndPositionAndTheOthersStillBind) {
    auto items = searchToolbarItems();
    // Lands between the logo and the search box. The journal counts items from zero, so it is
    // reported as item 1, and the search box behind it moves to 2 but must still bind.
    items.insert(items.begin() + 1, Sequence<PropertyValue>{property("CommandURL", Any(1))});
    controls.update(items, frame);
    // Seven records went in; the separator and the bad one give no control.
    EXPECT_EQ(controls.size(), 5u);
    // The s suffix makes the literal a std::string, so that + can join the two texts.
    EXPECT_THAT(
        journaled("ToolbarControl.badItem"),
        ElementsAre(SEARCH_TOOLBAR_URL + " item 1: property \"CommandURL\" is not a string"s));
    EXPECT_TRUE(control<ToolbarControl>(SEARCH_TEXT).isBound());
}

} // namespace
