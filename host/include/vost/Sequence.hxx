// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Type.hxx"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vost {

/// The block a sequence's elements share: this header, then the elements. Only the runtime
/// allocates, copies and frees it, by the element type's description, so a sequence that a
/// library made stays valid after that library is unloaded.
struct alignas(std::max_align_t) SequenceData {
    std::atomic<std::int32_t> refCount;
    std::int32_t length;
    const TypeDescription* pElementType;

    void* elements() noexcept { return this + 1; }
};

namespace detail {
/// A block of `length` elements, copied from `pSource` or, when it is null, default ones;
/// null for no elements.
VOST_RT_API SequenceData* createSequence(const Type& element, std::int32_t length,
                                         const void* pSource);
VOST_RT_API void releaseSequence(SequenceData* pData) noexcept;
/// Gives `rpData` a block of its own when others share it.
VOST_RT_API void detachSequence(SequenceData*& rpData);
/// Resizes to `length`: the first elements kept, new ones default.
VOST_RT_API void reallocSequence(SequenceData*& rpData, const Type& element, std::int32_t length);
} // namespace detail

/// Reference-counted array: copies share the elements until one of them is changed.
template <class T> class Sequence {
public:
    Sequence() noexcept = default;
    explicit Sequence(std::int32_t length)
        : m_pData(detail::createSequence(typeOf<T>(), length, nullptr)) {}
    Sequence(std::initializer_list<T> elements)
        : m_pData(detail::createSequence(typeOf<T>(), static_cast<std::int32_t>(elements.size()),
                                         elements.begin())) {}
    Sequence(const T* pElements, std::int32_t length)
        : m_pData(detail::createSequence(typeOf<T>(), length, pElements)) {}
    Sequence(const Sequence& other) noexcept : m_pData(other.m_pData) {
        if (m_pData)
            m_pData->refCount.fetch_add(1, std::memory_order_relaxed);
    }
    Sequence(Sequence&& other) noexcept : m_pData(std::exchange(other.m_pData, nullptr)) {}
    Sequence& operator=(const Sequence& other) noexcept {
        Sequence(other).swap(*this);
        return *this;
    }
    Sequence& operator=(Sequence&& other) noexcept {
        Sequence(std::move(other)).swap(*this);
        return *this;
    }
    ~Sequence() {
        if (m_pData)
            detail::releaseSequence(m_pData);
    }
    void swap(Sequence& other) noexcept { std::swap(m_pData, other.m_pData); }

    std::int32_t getLength() const { return m_pData ? m_pData->length : 0; }
    bool hasElements() const { return getLength() > 0; }

    const T& operator[](std::int32_t index) const { return getConstArray()[index]; }
    T& operator[](std::int32_t index) { return getArray()[index]; }

    const T* getConstArray() const {
        return m_pData ? static_cast<const T*>(m_pData->elements()) : nullptr;
    }
    /// Writable elements; detaches this sequence from the copies that share them.
    T* getArray() {
        detail::detachSequence(m_pData);
        return m_pData ? static_cast<T*>(m_pData->elements()) : nullptr;
    }
    void realloc(std::int32_t length) { detail::reallocSequence(m_pData, typeOf<T>(), length); }

    const T* begin() const { return getConstArray(); }
    const T* end() const { return getConstArray() + getLength(); }

    friend bool operator==(const Sequence& a, const Sequence& b) {
        if (a.getLength() != b.getLength())
            return false;
        for (std::int32_t i = 0; i < a.getLength(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }

private:
    SequenceData* m_pData = nullptr; // null for no elements
};

template <class T> struct TypeTraits<Sequence<T>> {
    static_assert(sizeof(Sequence<T>) == sizeof(SequenceData*));
    static Type get() { return Type::sequenceOf(typeOf<T>()); }
};

} // namespace vost
