// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/awt/XToolkit.hxx>

#include <memory>

namespace workbench {

/// "com.qir.vost.awt.Toolkit": the stand-in host's toolkit. It makes one kind of window, the
/// modal "querybox" (a MessageBox with Yes and No); the host draws nothing else that a
/// component could ask for.
class Toolkit : public vost::WeakImplHelper1<vost::XToolkit> {
public:
    explicit Toolkit(std::shared_ptr<HostContext> context);

    /// Journaled as "Toolkit.createWindow" with the whole descriptor, its parent named (see
    /// describeWindow); a fault can be armed for one window service name. Any other service
    /// name gives an empty reference, as the host has no such window; a query box whose
    /// attributes are not those of a yes/no box raises IllegalArgumentException.
    vost::Reference<vost::XWindowPeer>
    createWindow(const vost::WindowDescriptor& rDescriptor) override;

private:
    std::shared_ptr<HostContext> m_pContext;
};

} // namespace workbench
