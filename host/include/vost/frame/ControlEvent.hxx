// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/NamedValue.hxx>
#include <vost/RecordType.hxx>
#include <vost/Sequence.hxx>
#include <vost/util/URL.hxx>

namespace vost {

/// What a toolbar control reports to its dispatch object, such as edited text.
struct ControlEvent {
    URL aURL;
    OUString Event;
    Sequence<NamedValue> aInformation;
};
VOST_STRUCT_TYPE(ControlEvent, "com.qir.vost.frame.ControlEvent", &ControlEvent::aURL,
                 &ControlEvent::Event, &ControlEvent::aInformation);

} // namespace vost
