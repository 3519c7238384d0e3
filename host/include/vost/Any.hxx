// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "XInterface.hxx"

#include <type_traits>
#include <utility>

namespace vost {

template <class X> class Reference;

template <class T> struct IsReference : std::false_type {};
template <class X> struct IsReference<Reference<X>> : std::true_type {};

[[noreturn]] VOST_RT_API void throwRuntimeException(const char* message);

/// A typed value. Extraction succeeds only for the exact type held; an interface held in an
/// Any is reached by query, so any interface of the held object can be taken out.
///
/// The runtime makes, copies and destroys the value by its type's description, so an Any that
/// a library made stays valid after that library is unloaded. A value of pointer size or less
/// (numbers, strings, sequences, interfaces) lies inside the Any; a larger one in a block the
/// runtime allocates.
class VOST_RT_API Any {
public:
    Any() noexcept = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Any>>>
    Any(const T& value) {
        if constexpr (IsReference<T>::value) {
            XInterface* const pInterface = value.get();
            construct(typeOf<typename T::interface_type>(), &pInterface);
        } else {
            construct(typeOf<T>(), &value);
        }
    }
    Any(const Any& other);
    /// A held value moves by its bytes: none of the kinds the runtime implements minds where
    /// it lies.
    Any(Any&& other) noexcept : m_aType(other.m_aType), m_aStorage(other.m_aStorage) {
        other.m_aType = Type();
    }
    Any& operator=(const Any& other) {
        Any(other).swap(*this);
        return *this;
    }
    Any& operator=(Any&& other) noexcept {
        Any(std::move(other)).swap(*this);
        return *this;
    }
    ~Any() {
        if (hasValue())
            destroy();
    }
    void swap(Any& other) noexcept {
        std::swap(m_aType, other.m_aType);
        std::swap(m_aStorage, other.m_aStorage);
    }

    const Type& getValueType() const { return m_aType; }
    bool hasValue() const { return m_aType.getTypeClass() != TypeClass::Void; }
    bool isInterface() const { return m_aType.getTypeClass() == TypeClass::Interface; }
    /// The held object's interface of the held type (not acquired); null for other values.
    XInterface* interfacePointer() const { return isInterface() ? m_aStorage.pInterface : nullptr; }
    void clear() { *this = Any(); }

    /// Whether the value is exactly a T (for interfaces: whether the object offers T).
    template <class T> bool has() const {
        T probe;
        return extract(probe);
    }
    template <class T> bool extract(T& out) const {
        if constexpr (IsReference<T>::value) {
            if (!isInterface())
                return false;
            out = T(interfacePointer(), UNO_QUERY);
            return out.is();
        } else {
            if (!(m_aType == typeOf<T>()))
                return false;
            out = *static_cast<const T*>(storedInline(sizeof(T), alignof(T))
                                             ? static_cast<const void*>(m_aStorage.aBytes)
                                             : m_aStorage.pBlock);
            return true;
        }
    }
    /// The value as T; raises RuntimeException when it is not one.
    template <class T> T get() const {
        T out{};
        if (!extract(out))
            throwRuntimeException("Any does not hold a value of the asked type");
        return out;
    }

    /// Whether a value of that size and alignment lies inside the Any rather than in a block.
    static constexpr bool storedInline(std::size_t size, std::size_t alignment) {
        return size <= sizeof(void*) && alignment <= alignof(void*);
    }

private:
    /// Makes this void Any hold a copy of `*pValue`, of type `type`.
    void construct(const Type& type, const void* pValue);
    void destroy() noexcept;
    const void* valuePointer() const;

    Type m_aType;
    union Storage {
        XInterface* pInterface;
        void* pBlock;
        alignas(void*) unsigned char aBytes[sizeof(void*)];
    } m_aStorage{};
};

template <class T> bool operator>>=(const Any& any, T& out) { return any.extract(out); }

template <> struct TypeTraits<Any> {
    static Type get() { return Type(TypeClass::Any, "any"); }
};

template <class T> Any makeAny(const T& value) { return Any(value); }

} // namespace vost
