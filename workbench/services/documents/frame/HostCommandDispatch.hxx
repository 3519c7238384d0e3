// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "DocumentController.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XDispatch.hxx>

#include <memory>

namespace workbench {

/// Executes one of the host's own commands (".kiv:<command>") in a view. Operations
/// "HostCommand.<operation> <url>".
class HostCommandDispatch : public vost::WeakImplHelper1<vost::XDispatch> {
public:
    HostCommandDispatch(std::shared_ptr<HostContext> context,
                        vost::Reference<DocumentController> xController);

    /// Does nothing once the view is closed.
    void dispatch(const vost::URL& aURL, const vost::Sequence<vost::PropertyValue>& lArgs) override;
    /// Tells the listener once whether the view can execute the command now; nothing is kept,
    /// so a menu asks again each time it is shown.
    void addStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                           const vost::URL& aURL) override;
    void removeStatusListener(const vost::Reference<vost::XStatusListener>& xControl,
                              const vost::URL& aURL) override;

private:
    std::shared_ptr<HostContext> m_pContext;
    vost::Reference<DocumentController> m_xController;
};

} // namespace workbench
