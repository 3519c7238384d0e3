// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Type.hxx"

#include <type_traits>

namespace vost {

class Any;

/// Tags that choose how a Reference is made from something that may not offer its interface.
enum UnoReference_Query { UNO_QUERY };
enum UnoReference_QueryThrow { UNO_QUERY_THROW };
enum UnoReference_NoAcquire { NO_ACQUIRE };

/// Gives an interface its model name and its base interface. Interfaces form single chains, so
/// each has exactly one XInterface subobject and a static_cast from it is always sound.
#define VOST_INTERFACE(Name, Base, TypeName)                                                       \
public:                                                                                            \
    using BaseInterface = Base;                                                                    \
    static constexpr const char* typeName() { return TypeName; }                                   \
                                                                                                   \
protected:                                                                                         \
    ~Name() = default;                                                                             \
                                                                                                   \
public:

/// The root of every interface. Objects are reference counted and die on their last release.
struct XInterface {
    static constexpr const char* typeName() { return "com.qir.vost.lang.XInterface"; }

    /// An Any holding a reference of the asked type, or a void Any when the object lacks it.
    virtual Any queryInterface(const Type& type) = 0;
    virtual void acquire() noexcept = 0;
    virtual void release() noexcept = 0;

protected:
    ~XInterface() = default;
};

template <class T> struct TypeTraits<T, std::enable_if_t<std::is_base_of_v<XInterface, T>>> {
    static Type get() { return Type(TypeClass::Interface, T::typeName()); }
};

} // namespace vost
