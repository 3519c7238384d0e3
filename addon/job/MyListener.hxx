// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/NamedValue.hxx>
#include <vost/OUString.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/frame/XController.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XModel.hxx>
#include <vost/task/XJob.hxx>

#include <unordered_map>

/// The job the host runs on document events. Each run sets up the add-on in the document's
/// window: the context menu interceptor for any document, and for one of a supported module a
/// document event listener, the toggle command's images (once per module and process), a
/// frame layout listener and the toggle button.
///
/// The host may run the job on any thread. Its process-wide data (the modules that have their
/// images, the shared module manager and graphic provider) is read and written under the host's
/// global mutex, which is never held while the host is called: two first runs for one module
/// may both install the images, and the module is still entered once.
class MyListener : public vost::WeakImplHelper2<vost::XJob, vost::XServiceInfo> {
public:
    explicit MyListener(const vost::Reference<vost::XMultiServiceFactory>& xSMGR);

    /// Takes the document from the "Model" of the arguments' "Environment"; the result is
    /// always void. Failures that only leave a feature out are dropped, the others pass on to
    /// the host, and what was set up before them stays.
    vost::Any execute(const vost::Sequence<vost::NamedValue>& lArguments) override;

    vost::OUString getImplementationName() override;
    bool supportsService(const vost::OUString& rServiceName) override;
    vost::Sequence<vost::OUString> getSupportedServiceNames() override;

    /// Whether `rModuleIdentifier` is exactly one of SUPPORTED_MODULES (case-sensitive).
    static bool IsSupportedModule(const vost::OUString& rModuleIdentifier);

    /// The create function the host's factory for the job calls: a new job each time.
    static vost::Reference<vost::XInterface>
    st_createInstance(const vost::Reference<vost::XMultiServiceFactory>& xSMGR);

    /// The modules whose image manager has had its one attempt at the toggle command's images
    /// in this process. Read and written only under the host's global mutex.
    static std::unordered_map<vost::OUString, bool, vost::OUStringHash> m_aServiceRegistered;

private:
    void registerContextMenuInterceptor(const vost::Reference<vost::XController>& xController);
    vost::OUString identifyModule(const vost::Reference<vost::XFrame>& xFrame);
    void addDocumentEventListener(const vost::Reference<vost::XModel>& xModel);
    void installImagesOnce(const vost::OUString& rModuleIdentifier);
    void installImages(const vost::OUString& rModuleIdentifier);

    vost::Reference<vost::XMultiServiceFactory> m_xSMGR;
};
