// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>

#include <optional>

namespace workbench {

/// The value of the first argument named `pName` that holds a string; none when no argument
/// of that name holds one.
std::optional<vost::OUString> stringArgument(const vost::Sequence<vost::PropertyValue>& lArgs,
                                             const char* pName);

} // namespace workbench
