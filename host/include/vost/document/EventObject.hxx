// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/RecordType.hxx>
#include <vost/Reference.hxx>

namespace vost::document {

/// A document event ("OnNew", "OnLoad", "OnViewCreated", "OnUnload", ...).
struct EventObject {
    Reference<XInterface> Source;
    OUString EventName;
};

} // namespace vost::document

namespace vost {
VOST_STRUCT_TYPE(document::EventObject, "com.qir.vost.document.EventObject",
                 &document::EventObject::Source, &document::EventObject::EventName);
} // namespace vost
