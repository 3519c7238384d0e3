// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../toolbars/ToolbarItems.hxx"

#include <cstdint>
#include <string>

namespace workbench {

/// What a toolbar item's record of properties says ("CommandURL", "Type", "Label",
/// "ControlType"). What the record leaves out stays empty; an item without "Type" is a button.
struct ToolbarItemFields {
    vost::OUString commandUrl;
    std::int16_t type = ITEM_TYPE_BUTTON;
    vost::OUString label;
    vost::OUString controlType;
    /// The first property that holds a value of the wrong type, in words; empty when none.
    std::string problem;
};

ToolbarItemFields readToolbarItemFields(const ToolbarItem& record);

} // namespace workbench
