// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/NamedValue.hxx>
#include <vost/RecordType.hxx>
#include <vost/Sequence.hxx>

namespace vost {

/// A command for a toolbar control, carried in the State of a FeatureStateEvent.
struct ControlCommand {
    OUString Command;
    Sequence<NamedValue> Arguments;
};
VOST_STRUCT_TYPE(ControlCommand, "com.qir.vost.frame.ControlCommand", &ControlCommand::Command,
                 &ControlCommand::Arguments);

} // namespace vost
