// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

namespace vost {

/// Changes collected by an object until they are committed together.
struct XChangesBatch : public XInterface {
    VOST_INTERFACE(XChangesBatch, XInterface, "com.qir.vost.util.XChangesBatch")

    /// Makes the pending changes durable before it returns; raises WrappedTargetException when
    /// they cannot be stored, and the changes then stay pending.
    virtual void commitChanges() = 0;
    virtual bool hasPendingChanges() = 0;
};

} // namespace vost
