// SPDX-License-Identifier: Apache-2.0
#include "WriterDispatch.hxx"

#include "ListenerHelper.hxx"
#include "SearchCommands.hxx"
#include "WriterSelectionChangeListener.hxx"

#include <vost/Exceptions.hxx>
#include <vost/frame/XController.hxx>
#include <vost/text/XTextDocument.hxx>
#include <vost/view/XSelectionSupplier.hxx>

using namespace vost;

WriterDispatch::WriterDispatch(const Reference<XMultiServiceFactory>& rxMSF,
                               const Reference<XFrame>& xFrame)
    : BaseDispatch(rxMSF, xFrame) {
    AttachSelectionListener();
}

WriterDispatch::~WriterDispatch() {
    if (m_pSelectionChangeListener)
        m_pSelectionChangeListener->Invalidate();
}

void WriterDispatch::AttachSelectionListener() {
    const Reference<XController> xController = mxFrame->getController();
    if (!xController.is())
        return;
    const Reference<XTextDocument> xTextDocument(xController->getModel(), UNO_QUERY);
    const Reference<XSelectionSupplier> xSelectionSupplier(xController, UNO_QUERY);
    if (!xTextDocument.is() || !xSelectionSupplier.is())
        return;
    m_pSelectionChangeListener = new WriterSelectionChangeListener(*this);
    mxSelectionChangeListener = m_pSelectionChangeListener;
    try {
        xSelectionSupplier->addSelectionChangeListener(mxSelectionChangeListener);
    } catch (...) {
        // This object is never completed, so its destructor will not run: the view may
        // already hold the listener, which must not keep a pointer to it.
        m_pSelectionChangeListener->Invalidate();
        throw;
    }
}

void WriterDispatch::TextSelectionChanged(bool bHasTextSelection) {
    const Reference<XDispatch> xDispatch =
        aListenerHelper.GetDispatch(mxFrame, SEARCH_VIA_COMPONENT1);
    if (!xDispatch.is())
        return;
    // A listener told here may dispose the window, and the registry's reference to this
    // object with it.
    const Reference<XDispatch> xSelfHold(this);
    FeatureStateEvent aEvent =
        MakeCommandState(xDispatch, commandRecord(SEARCH_VIA_COMPONENT1), bHasTextSelection);
    aListenerHelper.Notify(mxFrame, SEARCH_VIA_COMPONENT1, aEvent);
}
