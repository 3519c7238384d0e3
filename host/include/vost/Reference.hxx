// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Any.hxx"
#include "XInterface.hxx"

#include <type_traits>
#include <utility>

namespace vost {

/// Owning reference to an interface of a reference-counted object.
template <class X> class Reference {
public:
    using interface_type = X;

    Reference() noexcept = default;
    Reference(X* p) noexcept : m_p(p) {
        if (m_p)
            m_p->acquire();
    }
    /// Adopts a reference the caller already owns.
    Reference(X* p, UnoReference_NoAcquire) noexcept : m_p(p) {}
    // A copy counts as one more owner, because the delegated pointer constructor acquires.
    Reference(const Reference& other) noexcept : Reference(other.m_p) {}
    // Takes over the source's count without acquire or release and leaves the source empty.
    Reference(Reference&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    // Accepts only pointer conversions C++ makes implicitly, such as derived to base interface;
    // other directions need a query form.
    template <class Y, class = std::enable_if_t<std::is_convertible_v<Y*, X*>>>
    Reference(const Reference<Y>& other) noexcept : Reference(static_cast<X*>(other.get())) {}

    /// Query forms: empty when the object lacks X.
    Reference(XInterface* p, UnoReference_Query) : m_p(query(p)) {}
    template <class Y>
    Reference(const Reference<Y>& other, UnoReference_Query)
        : m_p(query(asInterface(other.get()))) {}
    Reference(const Any& any, UnoReference_Query) : m_p(query(any.interfacePointer())) {}

    /// Throwing forms: raise RuntimeException when the object lacks X.
    Reference(XInterface* p, UnoReference_QueryThrow) : m_p(queryThrow(p)) {}
    template <class Y>
    Reference(const Reference<Y>& other, UnoReference_QueryThrow)
        : m_p(queryThrow(asInterface(other.get()))) {}
    Reference(const Any& any, UnoReference_QueryThrow) : m_p(queryThrow(any.interfacePointer())) {}

    ~Reference() {
        if (m_p)
            m_p->release();
    }

    Reference& operator=(const Reference& other) noexcept {
        // The temporary acquires the new object before the swap and releases the old one as it
        // dies, so self-assignment never drops the last count.
        Reference(other).swap(*this);
        return *this;
    }
    Reference& operator=(Reference&& other) noexcept {
        Reference(std::move(other)).swap(*this);
        return *this;
    }
    Reference& operator=(X* p) noexcept {
        Reference(p).swap(*this);
        return *this;
    }

    void swap(Reference& other) noexcept { std::swap(m_p, other.m_p); }
    void clear() noexcept { Reference().swap(*this); }
    // Replaces the old reference even when the query fails, leaving this one empty and returning
    // false.
    bool set(XInterface* p, UnoReference_Query) {
        Reference(p, UNO_QUERY).swap(*this);
        return is();
    }
    template <class Y> bool set(const Reference<Y>& other, UnoReference_Query) {
        Reference(other, UNO_QUERY).swap(*this);
        return is();
    }

    X* get() const noexcept { return m_p; }
    X* operator->() const noexcept { return m_p; }
    bool is() const noexcept { return m_p != nullptr; }
    explicit operator bool() const noexcept { return is(); }

    /// Identity: two references are equal when they lead to the same object.
    template <class Y> bool operator==(const Reference<Y>& other) const {
        if (!m_p || !other.get())
            return !m_p && !other.get();
        // An object with several interfaces has an XInterface subobject in each chain, at
        // different addresses, so both sides are asked for XInterface and those answers compared.
        return canonical(asInterface(m_p)) == canonical(asInterface(other.get()));
    }

    static X* query(XInterface* p) {
        if (!p)
            return nullptr;
        const Type type = typeOf<X>();
        Any any = p->queryInterface(type);
        XInterface* pFound = any.interfacePointer();
        // The downcast below is valid only if the pointer belongs to X's chain, so an answer of
        // another type, even a base of X, counts as not found.
        if (!pFound || !(any.getValueType() == type))
            return nullptr;
        X* pX = static_cast<X*>(pFound);
        // This count is the caller's; the one held by the Any ends with this function.
        pX->acquire();
        return pX;
    }

private:
    template <class Y> static XInterface* asInterface(Y* p) { return static_cast<XInterface*>(p); }
    static X* queryThrow(XInterface* p) {
        X* pX = query(p);
        // A null argument raises too, since query returns null for it.
        if (!pX)
            throwRuntimeException(X::typeName());
        return pX;
    }
    // The result carries no count, as the Any gives its own up on return; use it only to compare
    // addresses.
    static XInterface* canonical(XInterface* p) {
        Any any = p->queryInterface(typeOf<XInterface>());
        return any.interfacePointer();
    }

    // Must stay the sole data member: TypeTraits asserts that a Reference is the size of one
    // pointer.
    X* m_p = nullptr;
};

/// In an Any or a Sequence, a Reference<X> is the pointer to the object's XInterface
/// subobject, which the runtime acquires and releases.
template <class X> struct TypeTraits<Reference<X>> {
    static_assert(sizeof(Reference<X>) == sizeof(XInterface*));
    static Type get() { return typeOf<X>(); }
};

} // namespace vost
