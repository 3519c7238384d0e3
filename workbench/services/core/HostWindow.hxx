// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>

#include <string>

namespace workbench {

/// What the host's toolkit knows of a window it drew itself: its title. A peer that lacks this
/// interface came from elsewhere. Asked for by its name, like every interface, never by cast.
struct HostWindow : public vost::XInterface {
    VOST_INTERFACE(HostWindow, vost::XInterface, "com.qir.workbench.awt.HostWindow")

    virtual vost::OUString title() = 0;
};

/// How the journal names `xWindow`: "\"<title>\"" for a window of the host, "none", or "a
/// window of another toolkit".
std::string describeWindow(const vost::Reference<vost::XInterface>& xWindow);

} // namespace workbench
