// SPDX-License-Identifier: Apache-2.0
#include "MyListener.hxx"

#include "AppListener.hxx"
#include "FrameLayoutListener.hxx"
#include "IdentifyModule.hxx"
#include "JobServiceNames.hxx"
#include "SharedService.hxx"
#include "ToolbarImages.hxx"

#include <menu/MyContextMenuInterceptor.hxx>
#include <toolbar/DynamicToolbarButton.hxx>

#include <vost/Exceptions.hxx>
#include <vost/Mutex.hxx>
#include <vost/document/XEventBroadcaster.hxx>
#include <vost/frame/XModuleManager.hxx>
#include <vost/ui/XContextMenuInterception.hxx>
#include <vost/ui/XModuleUIConfigurationManagerSupplier.hxx>

using namespace vost;

std::unordered_map<OUString, bool, OUStringHash> MyListener::m_aServiceRegistered;

namespace {

// The first entry of that name, or nothing; later entries of the same name are not read.
template <class T> T lcl_FirstValueNamed(const Sequence<NamedValue>& lValues, const char* pName) {
    T aValue{};
    for (const NamedValue& rValue : lValues)
        if (rValue.Name.equalsAscii(pName)) {
            rValue.Value >>= aValue;
            break;
        }
    return aValue;
}

bool lcl_IsRegistered(const OUString& rModuleIdentifier) {
    MutexGuard aGuard(getGlobalMutex());
    return MyListener::m_aServiceRegistered.count(rModuleIdentifier) != 0;
}

void lcl_MarkRegistered(const OUString& rModuleIdentifier) {
    MutexGuard aGuard(getGlobalMutex());
    MyListener::m_aServiceRegistered.emplace(rModuleIdentifier, true);
}

} // namespace

MyListener::MyListener(const Reference<XMultiServiceFactory>& xSMGR) : m_xSMGR(xSMGR) {}

Any MyListener::execute(const Sequence<NamedValue>& lArguments) {
    const auto lEnv = lcl_FirstValueNamed<Sequence<NamedValue>>(lArguments, "Environment");
    const auto xModel = lcl_FirstValueNamed<Reference<XModel>>(lEnv, "Model");
    if (!xModel.is())
        return Any();

    // Without a controller there is no frame; the module manager is still asked about it.
    Reference<XFrame> xFrame;
    const Reference<XController> xController = xModel->getCurrentController();
    if (xController.is()) {
        registerContextMenuInterceptor(xController);
        xFrame = xController->getFrame();
    }

    const OUString aModuleIdentifier = identifyModule(xFrame);
    if (!IsSupportedModule(aModuleIdentifier))
        return Any();

    addDocumentEventListener(xModel);
    installImagesOnce(aModuleIdentifier);
    // The frame and the module's configuration hold the listener from here on.
    const Reference<FrameLayoutListener> xFrameLayoutListener(new FrameLayoutListener(m_xSMGR));
    xFrameLayoutListener->setFrameToListen(xFrame);
    DynamicToolbarButton::InsertTrevikButton(xFrame);
    return Any();
}

void MyListener::registerContextMenuInterceptor(const Reference<XController>& xController) {
    const Reference<XContextMenuInterception> xInterception(xController, UNO_QUERY);
    if (!xInterception.is())
        return;
    // The view holds it; whatever the module, the menu offers a search of the selected text.
    xInterception->registerContextMenuInterceptor(new MyContextMenuInterceptor(m_xSMGR));
}

OUString MyListener::identifyModule(const Reference<XFrame>& xFrame) {
    // Shared by every run and never keeping the module manager alive.
    static WeakReference<XModuleManager> s_xModuleMgr;
    const Reference<XModuleManager> xModuleMgr = GetOrCreateSharedService(
        s_xModuleMgr, m_xSMGR, OUString("com.qir.vost.frame.ModuleManager"));
    return IdentifyModule(xModuleMgr, xFrame);
}

void MyListener::addDocumentEventListener(const Reference<XModel>& xModel) {
    const Reference<document::XEventBroadcaster> xBroadcaster(xModel, UNO_QUERY);
    // A document that tells no events has nothing to listen to.
    if (xBroadcaster.is())
        xBroadcaster->addEventListener(new AppListener(m_xSMGR));
}

void MyListener::installImagesOnce(const OUString& rModuleIdentifier) {
    if (lcl_IsRegistered(rModuleIdentifier))
        return;
    // Unlocked: two first runs for one module may both install; the map still gets one entry.
    installImages(rModuleIdentifier);
    lcl_MarkRegistered(rModuleIdentifier);
}

void MyListener::installImages(const OUString& rModuleIdentifier) {
    const Reference<XModuleUIConfigurationManagerSupplier> xSupplier(
        m_xSMGR->createInstance("com.qir.vost.ui.ModuleUIConfigurationManagerSupplier"), UNO_QUERY);
    if (!xSupplier.is())
        return;
    try {
        const Reference<XUIConfigurationManager> xUIConfigurationManager =
            xSupplier->getUIConfigurationManager(rModuleIdentifier);
        if (xUIConfigurationManager.is())
            InsertToolbarImageToImageManager(
                m_xSMGR,
                Reference<XImageManager>(xUIConfigurationManager->getImageManager(), UNO_QUERY));
    } catch (const Exception&) {
        // The button then shows whatever image the host has for it; no second attempt is made.
    }
}

OUString MyListener::getImplementationName() { return JOB_IMPLEMENTATION_NAME; }

bool MyListener::supportsService(const OUString& rServiceName) {
    return rServiceName.equalsAscii(JOB_SERVICE_NAME) ||
           rServiceName.equalsAscii(HOST_JOB_SERVICE_NAME);
}

Sequence<OUString> MyListener::getSupportedServiceNames() {
    return Sequence<OUString>{OUString(JOB_SERVICE_NAME)};
}

Reference<XInterface> MyListener::st_createInstance(const Reference<XMultiServiceFactory>& xSMGR) {
    const Reference<XJob> xJob(new MyListener(xSMGR));
    return Reference<XInterface>(xJob, UNO_QUERY);
}
