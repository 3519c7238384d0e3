#pragma once

#include "XInterface.hxx"

#include <memory>
#include <type_traits>

namespace vost {

template <class X> class Reference;

template <class T> struct IsReference : std::false_type {};
template <class X> struct IsReference<Reference<X>> : std::true_type {};

[[noreturn]] VOST_RT_API void throwRuntimeException(const char* message);

/// A typed value. Extraction succeeds only for the exact type held; an interface held in an
/// Any is reached by query, so any interface of the held object can be taken out.
class VOST_RT_API Any {
public:
    Any() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Any>>>
    Any(const T& value) {
        if constexpr (IsReference<T>::value) {
            setInterface(typeOf<typename T::interface_type>(), value.get());
        } else {
            m_aType = typeOf<T>();
            m_pValue = std::make_shared<const T>(value);
        }
    }

    const Type& getValueType() const { return m_aType; }
    bool hasValue() const { return m_aType.getTypeClass() != TypeClass::Void; }
    bool isInterface() const { return m_aType.getTypeClass() == TypeClass::Interface; }
    /// The held object's interface of the held type (not acquired); null for other values.
    XInterface* interfacePointer() const {
        return isInterface() ? static_cast<XInterface*>(const_cast<void*>(m_pValue.get()))
                             : nullptr;
    }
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
            out = *static_cast<const T*>(m_pValue.get());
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

private:
    void setInterface(Type type, XInterface* pInterface);

    Type m_aType;
    std::shared_ptr<const void> m_pValue;
};

template <class T> bool operator>>=(const Any& any, T& out) { return any.extract(out); }

template <> struct TypeTraits<Any> {
    static Type get() { return Type(TypeClass::Any, "any"); }
};

template <class T> Any makeAny(const T& value) { return Any(value); }

} // namespace vost
