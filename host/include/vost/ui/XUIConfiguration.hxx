// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/ui/XUIConfigurationListener.hxx>

namespace vost {

/// A stored user-interface configuration that tells its listeners of changes.
struct XUIConfiguration : public XInterface {
    VOST_INTERFACE(XUIConfiguration, XInterface, "com.qir.vost.ui.XUIConfiguration")

    virtual void addConfigurationListener(const Reference<XUIConfigurationListener>& xListener) = 0;
    virtual void
    removeConfigurationListener(const Reference<XUIConfigurationListener>& xListener) = 0;
};

} // namespace vost
