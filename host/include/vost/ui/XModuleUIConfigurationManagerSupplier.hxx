// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/ui/XUIConfigurationManager.hxx>

namespace vost {

struct XModuleUIConfigurationManagerSupplier : public XInterface {
    VOST_INTERFACE(XModuleUIConfigurationManagerSupplier, XInterface,
                   "com.qir.vost.ui.XModuleUIConfigurationManagerSupplier")

    /// The one manager of the module, shared by all its windows. Raises
    /// NoSuchElementException for a module identifier the host does not know.
    virtual Reference<XUIConfigurationManager>
    getUIConfigurationManager(const OUString& ModuleIdentifier) = 0;
};

} // namespace vost
