#pragma once

#include "Type.hxx"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vost {

/// Reference-counted array: copies share the elements until one of them is changed.
template <class T> class Sequence {
public:
    Sequence() = default;
    explicit Sequence(std::int32_t length)
        : m_pElements(std::make_shared<std::vector<T>>(static_cast<std::size_t>(length))) {}
    Sequence(std::initializer_list<T> elements)
        : m_pElements(std::make_shared<std::vector<T>>(elements)) {}
    Sequence(const T* pElements, std::int32_t length)
        : m_pElements(std::make_shared<std::vector<T>>(pElements, pElements + length)) {}

    std::int32_t getLength() const {
        return m_pElements ? static_cast<std::int32_t>(m_pElements->size()) : 0;
    }
    bool hasElements() const { return getLength() > 0; }

    const T& operator[](std::int32_t index) const {
        return (*m_pElements)[static_cast<std::size_t>(index)];
    }
    T& operator[](std::int32_t index) { return getArray()[index]; }

    const T* getConstArray() const { return m_pElements ? m_pElements->data() : nullptr; }
    /// Writable elements; detaches this sequence from the copies that share them.
    T* getArray() {
        makeUnique();
        return m_pElements->data();
    }
    void realloc(std::int32_t length) {
        makeUnique();
        m_pElements->resize(static_cast<std::size_t>(length));
    }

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
    void makeUnique() {
        if (!m_pElements)
            m_pElements = std::make_shared<std::vector<T>>();
        else if (m_pElements.use_count() > 1)
            m_pElements = std::make_shared<std::vector<T>>(*m_pElements);
    }

    std::shared_ptr<std::vector<T>> m_pElements;
};

template <class T> struct TypeTraits<Sequence<T>> {
    static Type get() { return Type(TypeClass::Sequence, "[]" + typeOf<T>().getName()); }
};

} // namespace vost
