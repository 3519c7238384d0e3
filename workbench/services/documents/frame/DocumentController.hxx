// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "ComponentListeners.hxx"
#include "ContextMenuInterceptors.hxx"
#include "SelectionListeners.hxx"

#include <vost/PropertyValue.hxx>
#include <vost/Sequence.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/datatransfer/XTransferableSupplier.hxx>
#include <vost/frame/XController.hxx>
#include <vost/ui/XContextMenuInterception.hxx>
#include <vost/view/XSelectionSupplier.hxx>

#include <memory>

namespace workbench {

class Frame;

/// The host's find command (".kiv:ExecuteSearch") and its one argument, the term to find.
inline constexpr char EXECUTE_SEARCH_COMMAND[] = "ExecuteSearch";
inline constexpr char SEARCH_STRING_ARGUMENT[] = "SearchItem.SearchString";

/// The view of a document in a frame: it owns the selection, tells the selection's listeners
/// about every change, copies the selection as text and executes the host's own commands.
/// Each document kind derives its view from this class.
///
/// Every view takes the find command; this one searches nothing and journals the call as
/// "View.ExecuteSearch <module> <term>". Views of documents that have text to search override
/// it.
///
/// The view holds its model; it holds its frame only weakly (the frame holds the view).
/// Operations: "Controller.<operation>" for XComponent and XController, and
/// "SelectionSupplier.<operation>", "TransferableSupplier.getTransferable", and
/// "Controller.<operation>" for XContextMenuInterception. Like its window, it belongs to the
/// host's user-interface thread (ThreadAffinity).
class DocumentController
    : public vost::WeakImplHelper<vost::XController, vost::XSelectionSupplier,
                                  vost::XTransferableSupplier, vost::XContextMenuInterception> {
public:
    DocumentController(std::shared_ptr<HostContext> context, vost::Reference<vost::XModel> xModel);

    /// Called by the frame that shows this view; only a host Frame shows views.
    void attachFrame(Frame& rFrame);
    bool isDisposed() const { return m_bDisposed; }
    /// The host's own look at the model shown (empty once disposed), not through the seam.
    const vost::Reference<vost::XModel>& model() const { return m_xModel; }
    std::size_t selectionListenerCount() const { return m_aSelectionListeners.size(); }
    const std::shared_ptr<HostContext>& sharedContext() const { return m_pContext; }
    /// The frame that shows this view, without a call through the seam; empty once it is gone.
    vost::Reference<Frame> frame() const;
    /// The interceptors of this view's context menu, the one to ask first first.
    std::vector<ContextMenuInterceptors::Interceptor> contextMenuInterceptors() const {
        return m_aInterceptors.inAskingOrder();
    }

    /// Whether this view executes the host command with path `rPath` (".kiv:<path>").
    virtual bool supportsCommand(const vost::OUString& rPath) const;
    /// Whether the command can be executed now, as its menu entry and toolbar button show it;
    /// by default whenever the view supports it.
    virtual bool isCommandEnabled(const vost::OUString& rPath) const;
    virtual void executeCommand(const vost::OUString& rPath,
                                const vost::Sequence<vost::PropertyValue>& lArgs);

    // XComponent: tells the component's and the selection's listeners, then drops them, the
    // context menu interceptors and the model.
    void dispose() override;
    void addEventListener(const vost::Reference<vost::XEventListener>& xListener) override;
    void removeEventListener(const vost::Reference<vost::XEventListener>& xListener) override;

    // XController
    vost::Reference<vost::XFrame> getFrame() override;
    vost::Reference<vost::XModel> getModel() override;

    // XSelectionSupplier
    bool select(const vost::Any& aSelection) override;
    vost::Any getSelection() override;
    void addSelectionChangeListener(
        const vost::Reference<vost::XSelectionChangeListener>& xListener) override;
    void removeSelectionChangeListener(
        const vost::Reference<vost::XSelectionChangeListener>& xListener) override;

    // XTransferableSupplier: an empty reference when nothing is selected.
    vost::Reference<vost::XTransferable> getTransferable() override;

    // XContextMenuInterception. A disposed view takes no interceptor.
    void registerContextMenuInterceptor(
        const vost::Reference<vost::XContextMenuInterceptor>& xInterceptor) override;
    void releaseContextMenuInterceptor(
        const vost::Reference<vost::XContextMenuInterceptor>& xInterceptor) override;

protected:
    /// The selection as getSelection hands it out.
    virtual vost::Any currentSelection() = 0;
    /// Selects what `aSelection` names, if it is something of this view's document.
    virtual bool selectObject(const vost::Any& aSelection) = 0;
    /// The selection as text, or an empty reference when nothing is selected.
    virtual vost::Reference<vost::XTransferable> transferSelection() = 0;
    /// Tells the selection's listeners; every change of the selection ends with this call.
    void selectionChanged();
    /// Called by dispose before the listeners are told, so the view can let go of its data.
    virtual void releaseDocument() {}

    HostContext& context() const { return *m_pContext; }

private:
    std::shared_ptr<HostContext> m_pContext;
    const ThreadAffinity m_aOwningThread;
    vost::Reference<vost::XModel> m_xModel;
    vost::WeakReference<vost::XFrame> m_aFrame;
    ComponentListeners m_aListeners;
    SelectionListeners m_aSelectionListeners;
    ContextMenuInterceptors m_aInterceptors;
    bool m_bDisposed = false;
};

} // namespace workbench
