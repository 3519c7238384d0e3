// SPDX-License-Identifier: Apache-2.0
#include "ServiceManager.hxx"

namespace workbench {

using namespace vost;

// Keeps a table from service name to creator function and makes instances by running the creator
// found there. The number handed out at registration is needed again to withdraw the entry. One
// mutex covers both the table and the counter, while creators run outside it.
ServiceManager::ServiceManager(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

ServiceRegistration ServiceManager::registerService(const OUString& serviceName,
                                                    ServiceCreator create) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    const ServiceRegistration registration = ++m_nLastRegistration;
    m_aCreators[serviceName] = Registered{std::move(create), registration};
    return registration;
}

void ServiceManager::withdrawService(const OUString& serviceName,
                                     ServiceRegistration registration) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    const auto it = m_aCreators.find(serviceName);
    // If a name was registered as 1 and again as 2, withdrawing it with 1 changes nothing, because
    // the entry now holds 2.
    if (it != m_aCreators.end() && it->second.registration == registration)
        m_aCreators.erase(it);
}

ServiceCreator ServiceManager::findCreator(const OUString& serviceName) {
    std::lock_guard<std::mutex> guard(m_aMutex);
    auto it = m_aCreators.find(serviceName);
    // Hands back a copy, so replacing or erasing the entry afterwards does not affect a creator
    // already fetched.
    return it == m_aCreators.end() ? ServiceCreator() : it->second.create;
}

Reference<XInterface> ServiceManager::createInstance(const OUString& serviceName) {
    return createInstanceWithArguments(serviceName, Sequence<Any>());
}

Reference<XInterface> ServiceManager::createInstanceWithArguments(const OUString& serviceName,
                                                                  const Sequence<Any>& arguments) {
    const std::string name = serviceName.toUtf8();
    m_pContext->enter("ServiceManager.createInstance", name, name);
    // The lock is released before the creator runs; a creator that calls back into this manager
    // would otherwise block on the non-recursive mutex.
    ServiceCreator create = findCreator(serviceName);
    return create ? create(arguments) : Reference<XInterface>();
}

Sequence<OUString> ServiceManager::getAvailableServiceNames() {
    m_pContext->enter("ServiceManager.getAvailableServiceNames");
    std::lock_guard<std::mutex> guard(m_aMutex);
    Sequence<OUString> names(static_cast<std::int32_t>(m_aCreators.size()));
    std::int32_t i = 0;
    for (const auto& entry : m_aCreators)
        names[i++] = entry.first;
    return names;
}

} // namespace workbench
