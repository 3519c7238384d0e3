// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>

namespace vost {

/// Names the module (text, spreadsheet, ...) of a frame, a controller or a model.
struct XModuleManager : public XInterface {
    VOST_INTERFACE(XModuleManager, XInterface, "com.qir.vost.frame.XModuleManager")

    /// The module identifier, such as "com.qir.vost.text.TextDocument". Raises
    /// IllegalArgumentException for an empty argument or one whose module cannot be told (a
    /// frame without a document).
    virtual OUString identify(const Reference<XInterface>& xModule) = 0;
};

} // namespace vost
