// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Any.hxx"
#include "OUString.hxx"
#include "RecordType.hxx"

namespace vost {

struct NamedValue {
    OUString Name;
    // Can itself hold a described record, such as another NamedValue, so these pairs can nest.
    Any Value;
};
VOST_STRUCT_TYPE(NamedValue, "com.qir.vost.beans.NamedValue", &NamedValue::Name,
                 &NamedValue::Value);

} // namespace vost
