// SPDX-License-Identifier: Apache-2.0
#include "DocumentObject.hxx"

namespace workbench {

using namespace vost;

// Answers what a selectable object is from one service name fixed at construction; each of the
// three service queries reports to the host context before it answers. indexOfObject leads back
// from an untyped value to a position by comparing interfaces.
DocumentObject::DocumentObject(std::shared_ptr<HostContext> context, OUString serviceName,
                               OUString text)
    : m_pContext(std::move(context)), m_aServiceName(std::move(serviceName)),
      m_aText(std::move(text)) {}

OUString DocumentObject::getImplementationName() {
    m_pContext->enter("DocumentObject.getImplementationName");
    return "com.qir.vost.workbench." + m_aServiceName;
}

bool DocumentObject::supportsService(const OUString& serviceName) {
    m_pContext->enter("DocumentObject.supportsService", serviceName);
    return serviceName == m_aServiceName;
}

Sequence<OUString> DocumentObject::getSupportedServiceNames() {
    m_pContext->enter("DocumentObject.getSupportedServiceNames");
    return {m_aServiceName};
}

std::optional<std::size_t> indexOfObject(const std::vector<Reference<DocumentObject>>& rObjects,
                                         const Any& aObject) {
    const Reference<XInterface> xObject(aObject, UNO_QUERY);
    // Testing xObject in the loop condition skips the search for a value without an interface. The
    // first match wins: an object listed at 1 and 3 gives 1.
    for (std::size_t i = 0; xObject.is() && i < rObjects.size(); ++i)
        if (xObject == Reference<XServiceInfo>(rObjects[i]))
            return i;
    return std::nullopt;
}

} // namespace workbench
