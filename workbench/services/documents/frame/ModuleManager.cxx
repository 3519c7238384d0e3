// SPDX-License-Identifier: Apache-2.0
#include "ModuleManager.hxx"

#include "DocumentModel.hxx"

#include <vost/Exceptions.hxx>
#include <vost/frame/XFrame.hxx>

namespace workbench {

using namespace vost;

namespace {

/// What the argument of identify is, for the journal and for error messages.
const char* kindOf(const Reference<XInterface>& xModule) {
    if (!xModule.is())
        return "an empty reference";
    // The queries run in the order frame, controller, model, so an object offering several of
    // these interfaces is named by the first that matches.
    if (Reference<XFrame>(xModule, UNO_QUERY).is())
        return "a frame";
    if (Reference<XController>(xModule, UNO_QUERY).is())
        return "a controller";
    if (Reference<XModel>(xModule, UNO_QUERY).is())
        return "a model";
    return "an object";
}

} // namespace

ModuleManager::ModuleManager(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

// Walks from the argument down to a model: a frame leads to its controller, a controller to its
// model, and a model is used as it stands. The call is entered in the context before the argument
// is checked, so refused calls are entered too.
OUString ModuleManager::identify(const Reference<XInterface>& xModule) {
    const char* pKind = kindOf(xModule);
    m_pContext->enter("ModuleManager.identify", pKind);
    if (!xModule.is())
        refuse("there is nothing to identify", pKind);

    Reference<XController> xController(xModule, UNO_QUERY);
    if (Reference<XFrame> xFrame{xModule, UNO_QUERY}; xFrame.is()) {
        xController = xFrame->getController();
        if (!xController.is())
            refuse("it shows no document", pKind);
    }
    Reference<XModel> xModel(xModule, UNO_QUERY);
    if (xController.is()) {
        xModel = xController->getModel();
        if (!xModel.is())
            refuse("it shows no document", pKind);
    }
    // xModel is still empty here when the argument offers none of the three interfaces; an empty
    // identifier is what leads to the refusal.
    const OUString aModule = moduleIdentifierOf(xModel);
    if (aModule.isEmpty())
        refuse("it is no frame, view or document of this host", pKind);
    return aModule;
}

// Builds one message from both parts, for example "cannot tell the module of a frame: it shows no
// document".
void ModuleManager::refuse(const char* pWhy, const char* pKind) {
    throw IllegalArgumentException(OUString::createFromAscii("cannot tell the module of ") +
                                       OUString::createFromAscii(pKind) + ": " +
                                       OUString::createFromAscii(pWhy),
                                   Reference<XInterface>(static_cast<XModuleManager*>(this)), 0);
}

} // namespace workbench
