#pragma once

#include <vost/Reference.hxx>

#include <cstddef>
#include <cstdint>

namespace workbench {

/// `nIndex` as a position below `nLimit`; raises IllegalArgumentException naming the index
/// (with `xSource` as its context) when it is negative or not below the limit.
std::size_t checkedIndex(std::int32_t nIndex, std::size_t nLimit,
                         const vost::Reference<vost::XInterface>& xSource);

} // namespace workbench
