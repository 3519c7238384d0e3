// SPDX-License-Identifier: Apache-2.0
#include "ToolbarItemContainer.hxx"

#include "../../core/container/IndexBounds.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

ToolbarItemContainer::ToolbarItemContainer(std::shared_ptr<HostContext> context, ToolbarItems items)
    : m_pContext(std::move(context)), m_aItems(std::move(items)) {}

std::int32_t ToolbarItemContainer::getCount() {
    m_pContext->enter("IndexAccess.getCount");
    return static_cast<std::int32_t>(m_aItems.size());
}

Any ToolbarItemContainer::getByIndex(std::int32_t nIndex) {
    m_pContext->enter("IndexAccess.getByIndex", nIndex);
    return Any(m_aItems[checkedIndex(nIndex, m_aItems.size(), self())]);
}

void ToolbarItemContainer::replaceByIndex(std::int32_t nIndex, const Any& aElement) {
    m_pContext->enter("IndexContainer.replaceByIndex", nIndex);
    m_aItems[checkedIndex(nIndex, m_aItems.size(), self())] = itemFrom(aElement);
}

void ToolbarItemContainer::insertByIndex(std::int32_t nIndex, const Any& aElement) {
    m_pContext->enter("IndexContainer.insertByIndex", nIndex);
    insertAtIndex(m_aItems, nIndex, itemFrom(aElement), self());
}

void ToolbarItemContainer::removeByIndex(std::int32_t nIndex) {
    m_pContext->enter("IndexContainer.removeByIndex", nIndex);
    removeAtIndex(m_aItems, nIndex, self());
}

Reference<XInterface> ToolbarItemContainer::self() {
    return Reference<XInterface>(static_cast<XIndexContainer*>(this));
}

ToolbarItem ToolbarItemContainer::itemFrom(const Any& aElement) {
    ToolbarItem item;
    if (!aElement.extract(item))
        throw IllegalArgumentException("a toolbar item is a record of properties", self(), 1);
    return item;
}

} // namespace workbench
