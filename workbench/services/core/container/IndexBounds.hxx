// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace workbench {

/// `nIndex` as a position below `nLimit`; raises IllegalArgumentException naming the index
/// (with `xSource` as its context) when it is negative or not below the limit.
std::size_t checkedIndex(std::int32_t nIndex, std::size_t nLimit,
                         const vost::Reference<vost::XInterface>& xSource);

/// Inserts `element` before position `nIndex` of `rElements` (at the count: appends), as
/// XIndexContainer::insertByIndex does; IllegalArgumentException for any other index.
template <class T>
void insertAtIndex(std::vector<T>& rElements, std::int32_t nIndex, T element,
                   const vost::Reference<vost::XInterface>& xSource) {
    const std::size_t nPosition = checkedIndex(nIndex, rElements.size() + 1, xSource);
    rElements.insert(std::next(rElements.begin(), static_cast<std::ptrdiff_t>(nPosition)),
                     std::move(element));
}

/// Removes the element at `nIndex`, as XIndexContainer::removeByIndex does.
template <class T>
void removeAtIndex(std::vector<T>& rElements, std::int32_t nIndex,
                   const vost::Reference<vost::XInterface>& xSource) {
    const std::size_t nPosition = checkedIndex(nIndex, rElements.size(), xSource);
    rElements.erase(std::next(rElements.begin(), static_cast<std::ptrdiff_t>(nPosition)));
}

} // namespace workbench
