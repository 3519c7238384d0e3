// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>
#include <vost/container/XIndexAccess.hxx>

#include <cstdint>
#include <vector>

namespace workbench {

/// One toolbar item: a record of properties, at least "CommandURL" (string) and "Type"
/// (16-bit: ITEM_TYPE_BUTTON or ITEM_TYPE_SEPARATOR); the add-on's items also carry "Label"
/// and "ControlType".
using ToolbarItem = vost::Sequence<vost::PropertyValue>;
/// A toolbar's items, in their order on the toolbar.
using ToolbarItems = std::vector<ToolbarItem>;

inline constexpr std::int16_t ITEM_TYPE_BUTTON = 0;
inline constexpr std::int16_t ITEM_TYPE_SEPARATOR = 1;

/// The resource URL of the toolbar named `name` ("private:resource/toolbar/<name>").
vost::OUString toolbarResourceUrl(const char* name);

/// A plain command button.
ToolbarItem commandButton(const vost::OUString& rCommandURL);
/// The item's "CommandURL", or empty when it has none that is a string.
vost::OUString commandOf(const ToolbarItem& rItem);
/// The commands of the items, in order, as a test or a person reads a toolbar.
std::vector<vost::OUString> commandsOf(const ToolbarItems& rItems);

/// The items of an item list that someone hands the host. Raises IllegalArgumentException,
/// naming the position, for an element that is not a record of properties, and for no list.
ToolbarItems toolbarItemsFrom(const vost::Reference<vost::XIndexAccess>& xItems);

} // namespace workbench
