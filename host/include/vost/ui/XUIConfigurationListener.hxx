// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/XEventListener.hxx>
#include <vost/ui/ConfigurationEvent.hxx>

namespace vost {

// Hears changes to a stored configuration after registering through XUIConfiguration. A module's
// windows share one configuration manager, so an event concerns the module and not a single
// window; ResourceURL names the changed element.
struct XUIConfigurationListener : public XEventListener {
    VOST_INTERFACE(XUIConfigurationListener, XEventListener,
                   "com.qir.vost.ui.XUIConfigurationListener")

    virtual void elementInserted(const ui::ConfigurationEvent& Event) = 0;
    virtual void elementRemoved(const ui::ConfigurationEvent& Event) = 0;
    virtual void elementReplaced(const ui::ConfigurationEvent& Event) = 0;
};

} // namespace vost
