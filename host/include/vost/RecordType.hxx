// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Type.hxx"

#include <cstddef>
#include <type_traits>

namespace vost {

/// Describes record T to the runtime from pointers to all its members (those of its base
/// included), so that the runtime can copy and destroy T member by member on its own.
template <class T, class... Members>
Type describeRecord(std::string_view name, Members... members) {
    static_assert(!std::is_polymorphic_v<T>, "a record has no virtual functions");
    static_assert(alignof(T) <= alignof(std::max_align_t), "a record is at most max-aligned");
    const T aDefault{};
    const auto* pStart = reinterpret_cast<const unsigned char*>(&aDefault);
    const RecordMember aMembers[] = {
        {static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(aDefault.*members)) -
                                  pStart),
         typeOf<std::remove_cvref_t<decltype(aDefault.*members)>>()}...};
    return Type::record(name, sizeof(T), alignof(T), &aDefault, aMembers, sizeof...(Members));
}

/// Declares a record type's model name and members; use at namespace vost scope, as in
/// VOST_STRUCT_TYPE(NamedValue, "com.qir.vost.beans.NamedValue", &NamedValue::Name,
/// &NamedValue::Value).
#define VOST_STRUCT_TYPE(CppType, Name, ...)                                                       \
    template <> struct TypeTraits<CppType> {                                                       \
        static Type get() { return describeRecord<CppType>(Name, __VA_ARGS__); }                   \
    }

} // namespace vost
