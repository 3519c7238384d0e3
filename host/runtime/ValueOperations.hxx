// SPDX-License-Identifier: Apache-2.0
#pragma once

// Every value that crosses the library boundary is made, copied and destroyed here, by its
// type's description, so that no code of the library that made a value is needed to drop it.
#include "TypeDescription.hxx"

namespace vost {

/// Makes the type's default value at `pTarget`.
void constructValue(const TypeDescription& type, void* pTarget);
/// Makes a copy of `*pSource` at `pTarget`.
void copyValue(const TypeDescription& type, void* pTarget, const void* pSource);
void destroyValue(const TypeDescription& type, void* pValue) noexcept;

/// The `index`th of an array of values of `type` that starts at `pFirst`.
inline void* valueAt(const TypeDescription& type, void* pFirst, std::size_t index) {
    return static_cast<unsigned char*>(pFirst) + index * type.nSize;
}
inline const void* valueAt(const TypeDescription& type, const void* pFirst, std::size_t index) {
    return static_cast<const unsigned char*>(pFirst) + index * type.nSize;
}

} // namespace vost
