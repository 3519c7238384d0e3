#pragma once

#include "Any.hxx"
#include "OUString.hxx"

namespace vost {

struct NamedValue {
    OUString Name;
    Any Value;
};
VOST_STRUCT_TYPE(NamedValue, "com.qir.vost.beans.NamedValue");

} // namespace vost
