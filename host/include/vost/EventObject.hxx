#pragma once

#include "Reference.hxx"

namespace vost {

struct EventObject {
    Reference<XInterface> Source;
};
VOST_STRUCT_TYPE(EventObject, "com.qir.vost.lang.EventObject");

} // namespace vost
