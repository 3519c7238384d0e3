/*
 * Maps service names to creator functions under a mutex and makes instances by calling them.
 * Creation and listing are first reported to the host context, where an armed fault can stop them.
 */
#include "ServiceManager.hxx"

namespace workbench {

using namespace vost;

ServiceManager::ServiceManager(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

void ServiceManager::registerService(const OUString& serviceName, ServiceCreator create) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    // Registering a name again replaces its creator.
    m_aCreators[serviceName] = std::move(create);
}

void ServiceManager::unregisterService(const OUString& serviceName) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    m_aCreators.erase(serviceName);
}

ServiceCreator ServiceManager::findCreator(const OUString& serviceName) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    auto it = m_aCreators.find(serviceName);
    // Returns a copy, so the creator runs without the lock and may itself use this manager, and
    // unregistering meanwhile does not disturb it.
    return it == m_aCreators.end() ? ServiceCreator() : it->second;
}

Reference<XInterface> ServiceManager::createInstance(const OUString& serviceName) {
    return createInstanceWithArguments(serviceName, Sequence<Any>());
}

Reference<XInterface> ServiceManager::createInstanceWithArguments(const OUString& serviceName,
                                                                  const Sequence<Any>& arguments) {
    const std::string name = serviceName.toUtf8();
    m_pContext->enter("ServiceManager.createInstance", name, name);
    ServiceCreator create = findCreator(serviceName);
    // An unknown name gives a null reference, not an exception, though the call has been
    // journalled.
    return create ? create(arguments) : Reference<XInterface>();
}

Sequence<OUString> ServiceManager::getAvailableServiceNames() {
    m_pContext->enter("ServiceManager.getAvailableServiceNames");
    std::lock_guard<std::mutex> guard(m_aMutex);
    // Sized and filled under one lock, so the index cannot run past the end.
    Sequence<OUString> names(static_cast<std::int32_t>(m_aCreators.size()));
    std::int32_t i = 0;
    for (const auto& entry : m_aCreators)
        names[i++] = entry.first;
    return names;
}

} // namespace workbench
