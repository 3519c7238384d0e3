// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "RecordType.hxx"
#include "Reference.hxx"

namespace vost {

struct EventObject {
    Reference<XInterface> Source;
};
// The runtime copies and destroys an event by this list, so it must name each member.
VOST_STRUCT_TYPE(EventObject, "com.qir.vost.lang.EventObject", &EventObject::Source);

} // namespace vost
