#pragma once

#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>

#include <cstdint>
#include <string>

namespace workbench {

/// The item types of a toolbar's item list ("Type").
inline constexpr std::int16_t TOOLBAR_ITEM_BUTTON = 0;
inline constexpr std::int16_t TOOLBAR_ITEM_SEPARATOR = 1;

/// One entry of a toolbar's item list, read from its record of properties ("CommandURL",
/// "Type", "Label", "ControlType"). What the record leaves out stays empty; an item without
/// "Type" is a button.
struct ToolbarItem {
    vost::OUString commandUrl;
    std::int16_t type = TOOLBAR_ITEM_BUTTON;
    vost::OUString label;
    vost::OUString controlType;
    /// The first property that holds a value of the wrong type, in words; empty when none.
    std::string problem;
};

ToolbarItem readToolbarItem(const vost::Sequence<vost::PropertyValue>& record);

} // namespace workbench
