// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"
#include "../events/DocumentEventBroadcaster.hxx"
#include "ComponentListeners.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/document/XEventBroadcaster.hxx>
#include <vost/frame/XController.hxx>
#include <vost/frame/XModel.hxx>

#include <memory>

namespace workbench {

/// What every document model knows, whatever the document's kind.
class ModuleIdentity {
public:
    virtual ~ModuleIdentity() = default;
    /// The module the document belongs to, such as "com.qir.vost.text.TextDocument".
    virtual vost::OUString moduleIdentifier() const = 0;
};

/// What sends a model's document events: the host, as the document's life goes on.
class DocumentEventSource {
public:
    virtual ~DocumentEventSource() = default;
    virtual void fireDocumentEvent(const DocumentEvent& rEvent) = 0;
};

/// The module of a model of this host; empty for any other object.
vost::OUString moduleIdentifierOf(const vost::Reference<vost::XModel>& xModel);

/// Base of the document models over their model interface (XModel or one derived from it).
/// The model holds its view only weakly: the view holds the model. A model is the service its
/// module is named for (XServiceInfo) and tells its document events
/// (vost::document::XEventBroadcaster, whose operations are "EventBroadcaster.<operation>").
/// Operations "Model.<operation>".
///
/// Both XComponent and XEventBroadcaster have an addEventListener: the parameter's type picks
/// the one meant (vost::XEventListener or vost::document::XEventListener).
template <class ModelInterface>
class DocumentModel : public vost::WeakImplHelper3<ModelInterface, vost::XServiceInfo,
                                                   vost::document::XEventBroadcaster>,
                      public ModuleIdentity,
                      public DocumentEventSource {
public:
    DocumentModel(std::shared_ptr<HostContext> context, vost::OUString moduleIdentifier)
        : m_pContext(std::move(context)), m_aModuleIdentifier(std::move(moduleIdentifier)) {}

    vost::OUString moduleIdentifier() const override { return m_aModuleIdentifier; }
    void connectController(const vost::Reference<vost::XController>& xController) {
        m_aController = xController;
    }
    bool isDisposed() const { return m_bDisposed; }
    const std::shared_ptr<HostContext>& sharedContext() const { return m_pContext; }
    std::size_t documentEventListenerCount() const { return m_aDocumentEventListeners.size(); }
    void fireDocumentEvent(const DocumentEvent& rEvent) override {
        m_aDocumentEventListeners.fire(*m_pContext, rEvent);
    }

    void dispose() override {
        m_pContext->enter("Model.dispose");
        if (m_bDisposed)
            return;
        m_bDisposed = true;
        vost::Reference<vost::XInterface> xSelf(static_cast<ModelInterface*>(this));
        m_aListeners.disposeAll(xSelf);
        m_aDocumentEventListeners.disposeAll(xSelf);
        m_aController.clear();
    }
    void addEventListener(const vost::Reference<vost::XEventListener>& xListener) override {
        m_pContext->enter("Model.addEventListener");
        m_aListeners.add(xListener);
    }
    void removeEventListener(const vost::Reference<vost::XEventListener>& xListener) override {
        m_pContext->enter("Model.removeEventListener");
        m_aListeners.remove(xListener);
    }
    void
    addEventListener(const vost::Reference<vost::document::XEventListener>& xListener) override {
        m_pContext->enter("EventBroadcaster.addEventListener");
        m_aDocumentEventListeners.add(xListener);
    }
    void
    removeEventListener(const vost::Reference<vost::document::XEventListener>& xListener) override {
        m_pContext->enter("EventBroadcaster.removeEventListener");
        m_aDocumentEventListeners.remove(xListener);
    }
    vost::Reference<vost::XController> getCurrentController() override {
        m_pContext->enter("Model.getCurrentController");
        return m_aController.get();
    }

    vost::OUString getImplementationName() override {
        m_pContext->enter("Model.getImplementationName");
        return "com.qir.vost.workbench." + m_aModuleIdentifier;
    }
    bool supportsService(const vost::OUString& serviceName) override {
        m_pContext->enter("Model.supportsService", serviceName.toUtf8());
        return serviceName == m_aModuleIdentifier;
    }
    vost::Sequence<vost::OUString> getSupportedServiceNames() override {
        m_pContext->enter("Model.getSupportedServiceNames");
        return {m_aModuleIdentifier};
    }

protected:
    HostContext& context() const { return *m_pContext; }

private:
    std::shared_ptr<HostContext> m_pContext;
    vost::OUString m_aModuleIdentifier;
    ComponentListeners m_aListeners;
    DocumentEventBroadcaster m_aDocumentEventListeners;
    vost::WeakReference<vost::XController> m_aController;
    bool m_bDisposed = false;
};

} // namespace workbench
