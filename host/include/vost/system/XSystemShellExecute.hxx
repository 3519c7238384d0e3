// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

#include <cstdint>

namespace vost {

/// Hands a URL to the desktop's handler for it; for a web address, the user's browser.
struct XSystemShellExecute : public XInterface {
    VOST_INTERFACE(XSystemShellExecute, XInterface, "com.qir.vost.system.XSystemShellExecute")

    /// Opens `aCommand`, an absolute URL with a scheme; anything else raises
    /// IllegalArgumentException. `nFlags` combines SystemShellExecuteFlags.
    virtual void execute(const OUString& aCommand, const OUString& aParameter,
                         std::int32_t nFlags) = 0;
};

} // namespace vost
