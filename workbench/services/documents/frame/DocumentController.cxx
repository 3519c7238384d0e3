// SPDX-License-Identifier: Apache-2.0
#include "DocumentController.hxx"

#include "DocumentModel.hxx"
#include "Frame.hxx"
#include "StringArgument.hxx"

#include <string>

namespace workbench {

using namespace vost;

// Carries the public interfaces of a view and leaves the selection itself to the derived class.
// Each interface call first enters the context with the thread captured here, then checks the
// disposed flag where it needs the document, then goes to a listener list or a protected hook.
// Derived views report back through selectionChanged. The owning thread is read from m_pContext,
// which must therefore stay declared before it, as the parameter has been moved from by then.
DocumentController::DocumentController(std::shared_ptr<HostContext> context,
                                       Reference<XModel> xModel)
    : m_pContext(std::move(context)), m_aOwningThread(m_pContext->userInterface.affinity()),
      m_xModel(std::move(xModel)) {}

void DocumentController::attachFrame(Frame& rFrame) { m_aFrame = Reference<XFrame>(&rFrame); }

Reference<Frame> DocumentController::frame() const {
    // attachFrame keeps nothing but a Frame.
    const Reference<XFrame> xFrame = m_aFrame.get();
    // The downcast rests on attachFrame being the only writer of m_aFrame; if another kind of
    // XFrame were stored there, it would be undefined behaviour. A frame that is gone gives a null
    // pointer, which stays null.
    return Reference<Frame>(static_cast<Frame*>(xFrame.get()));
}

bool DocumentController::supportsCommand(const OUString& rPath) const {
    return rPath.equalsAscii(EXECUTE_SEARCH_COMMAND);
}

bool DocumentController::isCommandEnabled(const OUString& rPath) const {
    // Goes through the virtual call, so a view that overrides only supportsCommand has its added
    // commands enabled as well.
    return supportsCommand(rPath);
}

void DocumentController::executeCommand(const OUString& rPath,
                                        const Sequence<PropertyValue>& lArgs) {
    // Any other path is ignored without an entry, so an override can pass on what it does not
    // handle itself.
    if (!rPath.equalsAscii(EXECUTE_SEARCH_COMMAND))
        return;
    std::string aDetail = moduleIdentifierOf(m_xModel).toUtf8();
    aDetail.append(" ")
        .append(stringArgument(lArgs, SEARCH_STRING_ARGUMENT).value_or(OUString()).toUtf8())
        .append(": not searched in this kind of document");
    m_pContext->note("View.ExecuteSearch", aDetail);
}

void DocumentController::dispose() {
    m_pContext->enter(m_aOwningThread, "Controller.dispose");
    if (m_bDisposed)
        return;
    // Set before anyone is told: a listener that calls dispose again returns at the check above,
    // and a selection change during the teardown is not announced.
    m_bDisposed = true;
    // Keeps the view alive while listeners drop their references to it. The cast picks one of the
    // several XInterface bases, which would otherwise be ambiguous.
    const Reference<XInterface> xSelf(static_cast<XController*>(this));
    releaseDocument();
    m_aSelectionListeners.disposeAll(xSelf);
    m_aListeners.disposeAll(xSelf);
    m_aInterceptors.clear();
    // Cleared after the listeners were told, so they can still ask for the model while they handle
    // disposing.
    m_xModel.clear();
}

void DocumentController::addEventListener(const Reference<XEventListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "Controller.addEventListener");
    m_aListeners.add(xListener);
}

void DocumentController::removeEventListener(const Reference<XEventListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "Controller.removeEventListener");
    m_aListeners.remove(xListener);
}

Reference<XFrame> DocumentController::getFrame() {
    m_pContext->enter(m_aOwningThread, "Controller.getFrame");
    return m_aFrame.get();
}

Reference<XModel> DocumentController::getModel() {
    m_pContext->enter(m_aOwningThread, "Controller.getModel");
    return m_xModel;
}

bool DocumentController::select(const Any& aSelection) {
    m_pContext->enter(m_aOwningThread, "SelectionSupplier.select",
                      aSelection.getValueType().getName());
    // The flag is tested first, so selectObject never runs on a view whose document was already
    // released.
    return !m_bDisposed && selectObject(aSelection);
}

Any DocumentController::getSelection() {
    m_pContext->enter(m_aOwningThread, "SelectionSupplier.getSelection");
    return m_bDisposed ? Any() : currentSelection();
}

void DocumentController::addSelectionChangeListener(
    const Reference<XSelectionChangeListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "SelectionSupplier.addSelectionChangeListener");
    // The disposing round has already passed by then, so a listener added later would never hear
    // of the end.
    if (!m_bDisposed)
        m_aSelectionListeners.add(xListener);
}

void DocumentController::removeSelectionChangeListener(
    const Reference<XSelectionChangeListener>& xListener) {
    m_pContext->enter(m_aOwningThread, "SelectionSupplier.removeSelectionChangeListener");
    m_aSelectionListeners.remove(xListener);
}

Reference<XTransferable> DocumentController::getTransferable() {
    m_pContext->enter(m_aOwningThread, "TransferableSupplier.getTransferable");
    return m_bDisposed ? Reference<XTransferable>() : transferSelection();
}

void DocumentController::registerContextMenuInterceptor(
    const Reference<XContextMenuInterceptor>& xInterceptor) {
    m_pContext->enter(m_aOwningThread, "Controller.registerContextMenuInterceptor");
    if (!m_bDisposed)
        m_aInterceptors.add(xInterceptor);
}

void DocumentController::releaseContextMenuInterceptor(
    const Reference<XContextMenuInterceptor>& xInterceptor) {
    m_pContext->enter(m_aOwningThread, "Controller.releaseContextMenuInterceptor");
    m_aInterceptors.remove(xInterceptor);
}

void DocumentController::selectionChanged() {
    if (m_bDisposed)
        return;
    // Held for the whole round: a listener may close the window meanwhile.
    const Reference<XInterface> xSelf(static_cast<XController*>(this));
    // A result of zero rounds leaves no entry, so the journal shows only changes that were
    // announced.
    const int nRounds = m_aSelectionListeners.notifyChanged(xSelf);
    if (nRounds > 0)
        m_pContext->note("SelectionSupplier.selectionChanged",
                         std::to_string(nRounds) + " round(s)");
}

} // namespace workbench
