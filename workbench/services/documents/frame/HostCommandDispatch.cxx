// SPDX-License-Identifier: Apache-2.0
#include "HostCommandDispatch.hxx"

namespace workbench {

using namespace vost;

// Binds host commands to one view: the URL's path names the command, so one object can serve any
// command of that view. It holds the view by reference and may outlast its closing, which is why
// calls test isDisposed first.
HostCommandDispatch::HostCommandDispatch(std::shared_ptr<HostContext> context,
                                         Reference<DocumentController> xController)
    : m_pContext(std::move(context)), m_xController(std::move(xController)) {}

void HostCommandDispatch::dispatch(const URL& aURL, const Sequence<PropertyValue>& lArgs) {
    m_pContext->enter("HostCommand.dispatch", aURL.Complete);
    // The call is journaled above even when the view is closed and nothing is executed.
    if (!m_xController->isDisposed())
        m_xController->executeCommand(aURL.Path, lArgs);
}

void HostCommandDispatch::addStatusListener(const Reference<XStatusListener>& xControl,
                                            const URL& aURL) {
    m_pContext->enter("HostCommand.addStatusListener", aURL.Complete);
    if (!xControl.is())
        return;
    FeatureStateEvent event;
    event.Source = Reference<XInterface>(static_cast<XDispatch*>(this));
    event.FeatureURL = aURL;
    // The disposed test comes first, so a closed view is not asked and the command shows as
    // disabled.
    event.IsEnabled = !m_xController->isDisposed() && m_xController->isCommandEnabled(aURL.Path);
    xControl->statusChanged(event);
}

void HostCommandDispatch::removeStatusListener(const Reference<XStatusListener>&, const URL& aURL) {
    m_pContext->enter("HostCommand.removeStatusListener", aURL.Complete);
}

} // namespace workbench
