// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

namespace vost {

/// The user-interface configuration of one module: its stored toolbars and its images. The
/// same object also offers XUIConfiguration.
struct XUIConfigurationManager : public XInterface {
    VOST_INTERFACE(XUIConfigurationManager, XInterface, "com.qir.vost.ui.XUIConfigurationManager")

    /// The module's image manager (an XImageManager).
    virtual Reference<XInterface> getImageManager() = 0;
};

} // namespace vost
