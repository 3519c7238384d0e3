// SPDX-License-Identifier: Apache-2.0
#include "AllListeners.hxx"

using namespace vost;

// Keeps the items in a list and finds them through two hash maps of list positions, first by the
// reference passed in, then by the window's identity. Append and remove change the list and both
// maps together; list positions stay valid while other items come and go.
ListenerItem* AllListeners::find(const Reference<XFrame>& xFrame) {
    if (const auto pSame = m_aByReference.find(xFrame.get()); pSame != m_aByReference.end())
        return &*pSame->second;
    // One query for the window asked about; each item's identity was taken when it was made.
    const Reference<XInterface> xIdentity(xFrame, UNO_QUERY);
    if (!xIdentity.is())
        return nullptr;
    const auto pFound = m_aByIdentity.find(xIdentity.get());
    return pFound == m_aByIdentity.end() ? nullptr : &*pFound->second;
}

void AllListeners::append(ListenerItem aItem) {
    const Position pItem = m_aItems.insert(m_aItems.end(), std::move(aItem));
    m_aByReference.emplace(pItem->xFrame.get(), pItem);
    if (pItem->xFrameIdentity.is())
        m_aByIdentity.emplace(pItem->xFrameIdentity.get(), pItem);
}

ListenerItem AllListeners::remove(ListenerItem& rItem) {
    const auto pIndexed = m_aByReference.find(rItem.xFrame.get());
    const Position pItem = pIndexed->second;
    m_aByReference.erase(pIndexed);
    // Emplace keeps the first item stored under an identity, so the entry goes only if it points
    // at this very item.
    if (const auto pIdentity = m_aByIdentity.find(pItem->xFrameIdentity.get());
        pIdentity != m_aByIdentity.end() && pIdentity->second == pItem)
        m_aByIdentity.erase(pIdentity);
    ListenerItem aRemoved = std::move(*pItem);
    m_aItems.erase(pItem);
    return aRemoved;
}
