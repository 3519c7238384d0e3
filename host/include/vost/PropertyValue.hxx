// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Any.hxx"
#include "OUString.hxx"
#include "RecordType.hxx"

namespace vost {

enum class PropertyState { DIRECT_VALUE, DEFAULT_VALUE, AMBIGUOUS_VALUE };
// Comes before the record's declaration below, which needs the type of State.
VOST_ENUM_TYPE(PropertyState, "com.qir.vost.beans.PropertyState");

struct PropertyValue {
    OUString Name;
    std::int32_t Handle = 0;
    Any Value;
    PropertyState State = PropertyState::DIRECT_VALUE;
};
// Offsets are measured on a default-made PropertyValue, so the order of the pointers does not set
// the layout.
VOST_STRUCT_TYPE(PropertyValue, "com.qir.vost.beans.PropertyValue", &PropertyValue::Name,
                 &PropertyValue::Handle, &PropertyValue::Value, &PropertyValue::State);

} // namespace vost
