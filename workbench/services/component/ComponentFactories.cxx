// SPDX-License-Identifier: Apache-2.0
#include "ComponentFactories.hxx"

#include "EntryPointCall.hxx"

namespace workbench {

using namespace vost;

ComponentFactories::ComponentFactories(Reference<ServiceManager> serviceManager,
                                       component_getFactoryFunc pGetFactory)
    : m_xServiceManager(std::move(serviceManager)), m_pGetFactory(pGetFactory) {}

bool ComponentFactories::adoptImplementation(const std::string& implementationName,
                                             const Reference<XRegistryKey>& xImplementationKey) {
    // The cast by way of XMultiServiceFactory gives the library the same XInterface pointer that
    // ComponentLibrary::install passes to component_writeInfo.
    XInterface* pServiceManager = static_cast<XMultiServiceFactory*>(m_xServiceManager.get());
    XInterface* pKey = xImplementationKey.get();
    // The library hands over one reference, which this one takes.
    const Reference<XSingleServiceFactory> xFactory(
        static_cast<XSingleServiceFactory*>(callEntryPoint(
            GET_FACTORY_SYMBOL,
            [&] { return m_pGetFactory(implementationName.c_str(), pServiceManager, pKey); })),
        NO_ACQUIRE);
    if (!xFactory.is())
        return false;
    // Locked only now, so the library's code above ran without the mutex. A second adoption under
    // the same name replaces the earlier factory.
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aFactories[implementationName] = xFactory;
    return true;
}

void ComponentFactories::offerService(const OUString& serviceName,
                                      const std::string& implementationName) {
    // The creator lambda holds a weak pointer because this object holds the service manager: a
    // strong one would keep both alive through each other. Needs an owning shared_ptr, as
    // install() makes; otherwise shared_from_this() throws.
    const std::weak_ptr<ComponentFactories> weakThis = shared_from_this();
    const ServiceRegistration registration = m_xServiceManager->registerService(
        serviceName, [weakThis, implementationName](const Sequence<Any>& arguments) {
            const std::shared_ptr<ComponentFactories> pThis = weakThis.lock();
            return pThis ? pThis->createInstance(implementationName, arguments)
                         : Reference<XInterface>();
        });
    // The registration is kept beside the name so that forget() withdraws exactly this one.
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aServices.emplace_back(serviceName, registration);
}

Reference<XInterface> ComponentFactories::createInstance(const std::string& implementationName,
                                                         const Sequence<Any>& arguments) {
    Reference<XSingleServiceFactory> xFactory;
    {
        std::lock_guard<std::mutex> guard(m_aMutex);
        const auto it = m_aFactories.find(implementationName);
        // After forget() the map is empty, so a creator that is still called yields an empty
        // reference.
        if (it == m_aFactories.end())
            return {};
        // The copied reference keeps the factory alive for the call below, even if forget()
        // empties the map on another thread meanwhile.
        xFactory = it->second;
    }
    // What a component's factory lets out that is not the host's would end the host.
    const std::string what = "the factory of " + implementationName;
    try {
        return callEntryPoint(what.c_str(), [&] {
            return arguments.getLength() == 0 ? xFactory->createInstance()
                                              : xFactory->createInstanceWithArguments(arguments);
        });
    } catch (const EntryPointThrew& error) {
        // If the factory of "X" throws a std::runtime_error("bad"), the message reads "the factory
        // of X threw a C++ exception: bad". Host exceptions are not caught here and reach the
        // caller unchanged.
        throw RuntimeException(OUString::fromUtf8(error.what()), Reference<XInterface>());
    }
}

void ComponentFactories::forget() {
    std::vector<std::pair<OUString, ServiceRegistration>> services;
    std::map<std::string, Reference<XSingleServiceFactory>> factories;
    {
        // Swapping under the lock leaves both members empty, so a second call finds nothing to do.
        // The services are withdrawn before the factories go.
        std::lock_guard<std::mutex> guard(m_aMutex);
        services.swap(m_aServices);
        factories.swap(m_aFactories);
    }
    for (const auto& [service, registration] : services)
        m_xServiceManager->withdrawService(service, registration);
    // The factories are released here, outside the lock: what they let go may call back.
}

} // namespace workbench
