// SPDX-License-Identifier: Apache-2.0
#include "IndexedObjects.hxx"

#include "IndexBounds.hxx"

#include <string>

namespace workbench {

using namespace vost;

// Serves a list of values that is set at construction and has no method to change it. Both calls
// enter the host context before they read the list.
IndexedObjects::IndexedObjects(std::shared_ptr<HostContext> context, std::vector<Any> elements)
    : m_pContext(std::move(context)), m_aElements(std::move(elements)) {}

std::int32_t IndexedObjects::getCount() {
    m_pContext->enter("IndexAccess.getCount");
    return static_cast<std::int32_t>(m_aElements.size());
}

Any IndexedObjects::getByIndex(std::int32_t nIndex) {
    m_pContext->enter("IndexAccess.getByIndex", nIndex);
    // The check runs before the subscript, so a bad index throws instead of reading outside the
    // vector.
    return m_aElements[checkedIndex(nIndex, m_aElements.size(),
                                    Reference<XInterface>(static_cast<XIndexAccess*>(this)))];
}

} // namespace workbench
