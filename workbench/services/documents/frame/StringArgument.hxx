// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>

#include <optional>

namespace workbench {

/// Reads a dispatched command's arguments (PropertyValues, as XDispatch::dispatch is handed
/// them): the value of the first argument named `pName` that holds a string; none when no
/// argument of that name holds one. (A control's command arguments, NamedValues with their own
/// rules, are read by ui/controls/CommandArguments.)
std::optional<vost::OUString> stringArgument(const vost::Sequence<vost::PropertyValue>& lArgs,
                                             const char* pName);

} // namespace workbench
