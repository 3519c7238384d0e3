// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ListenerItem.hxx"

#include <list>
#include <unordered_map>

/// The registry's items, one per window, in the order the windows were first seen, each found
/// through an index on its window, so finding one costs the same however many windows are open.
class AllListeners {
public:
    using const_iterator = std::list<ListenerItem>::const_iterator;

    const_iterator begin() const { return m_aItems.begin(); }
    const_iterator end() const { return m_aItems.end(); }
    std::size_t size() const { return m_aItems.size(); }
    bool empty() const { return m_aItems.empty(); }
    const ListenerItem& front() const { return m_aItems.front(); }

    /// The item of the window `xFrame` is, by identity; null when there is none.
    ListenerItem* find(const vost::Reference<vost::XFrame>& xFrame);
    /// Appends the item of a window that has none.
    void append(ListenerItem aItem);
    /// Takes `rItem` out of the list and hands it back, so that the caller releases what it
    /// holds only once the list is whole again.
    ListenerItem remove(ListenerItem& rItem);

private:
    using Position = std::list<ListenerItem>::iterator;

    std::list<ListenerItem> m_aItems;
    /// By the very reference each item was made with: the dispatch objects of a window pass
    /// that one, so most lookups need no query.
    std::unordered_map<const vost::XFrame*, Position> m_aByReference;
    /// By the window's own XInterface, for any other reference to the same window.
    std::unordered_map<const vost::XInterface*, Position> m_aByIdentity;
};
