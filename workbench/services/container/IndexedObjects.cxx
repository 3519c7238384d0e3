/*
 * Serves the elements handed over at construction by position. Both calls enter the shared host
 * context before they look at the list.
 */
#include "IndexedObjects.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

IndexedObjects::IndexedObjects(std::shared_ptr<HostContext> context, std::vector<Any> elements)
    : m_pContext(std::move(context)), m_aElements(std::move(elements)) {}

std::int32_t IndexedObjects::getCount() {
    m_pContext->enter("IndexAccess.getCount");
    return static_cast<std::int32_t>(m_aElements.size());
}

Any IndexedObjects::getByIndex(std::int32_t nIndex) {
    m_pContext->enter("IndexAccess.getByIndex", std::to_string(nIndex));
    // With three elements, 0 to 2 pass while -1 and 3 raise; an empty list refuses every index.
    // Testing the sign first keeps negative values out of the cast.
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_aElements.size())
        throw IllegalArgumentException(
            OUString::fromUtf8("no element at index " + std::to_string(nIndex)),
            Reference<XInterface>(static_cast<XIndexAccess*>(this)), 0);
    return m_aElements[static_cast<std::size_t>(nIndex)];
}

} // namespace workbench
