// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vost {

/// Immutable, reference-counted UTF-16 string. Copies share one buffer, which holds the
/// reference count, the length and the text in one allocation.
class VOST_RT_API OUString {
public:
    OUString() = default;
    OUString(const OUString& other) noexcept : m_pData(other.m_pData) { acquire(m_pData); }
    OUString(OUString&& other) noexcept : m_pData(std::exchange(other.m_pData, nullptr)) {}
    OUString& operator=(const OUString& other) noexcept {
        OUString(other).swap(*this);
        return *this;
    }
    OUString& operator=(OUString&& other) noexcept {
        OUString(std::move(other)).swap(*this);
        return *this;
    }
    ~OUString() { release(m_pData); }
    void swap(OUString& other) noexcept { std::swap(m_pData, other.m_pData); }
    /// An ASCII literal; non-ASCII bytes are a programming error.
    template <std::size_t N> OUString(const char (&literal)[N]) : OUString(literal, N - 1, 0) {}
    explicit OUString(std::u16string_view text);
    OUString(const char16_t* text, std::int32_t length);

    static OUString createFromAscii(const char* ascii);
    /// Decodes UTF-8 strictly: overlong forms, encoded surrogates, values past U+10FFFF and
    /// broken sequences become U+FFFD, one for each maximal subpart of the bad bytes.
    static OUString fromUtf8(std::string_view utf8);

    std::int32_t getLength() const { return m_pData ? m_pData->length : 0; }
    bool isEmpty() const { return getLength() == 0; }
    const char16_t* getStr() const { return m_pData ? m_pData->text() : u""; }
    std::u16string_view view() const {
        return std::u16string_view(getStr(), static_cast<std::size_t>(getLength()));
    }
    char16_t operator[](std::int32_t index) const {
        return view()[static_cast<std::size_t>(index)];
    }

    bool equals(const OUString& other) const { return view() == other.view(); }
    bool equalsIgnoreAsciiCase(const OUString& other) const;
    bool equalsAscii(std::string_view ascii) const;
    std::int32_t compareTo(const OUString& other) const;
    std::int32_t hashCode() const;

    /// Index of the first occurrence of `search` at or after `fromIndex`, or -1.
    std::int32_t indexOf(const OUString& search, std::int32_t fromIndex = 0) const;
    std::int32_t indexOf(char16_t ch, std::int32_t fromIndex = 0) const;
    bool startsWith(const OUString& prefix) const;
    bool endsWith(const OUString& suffix) const;

    /// The part from `beginIndex` on, or of `count` characters; a part that is the whole
    /// string shares its buffer.
    OUString copy(std::int32_t beginIndex) const;
    OUString copy(std::int32_t beginIndex, std::int32_t count) const;
    /// The string with `count` code units at `index` replaced by `newText`.
    OUString replaceAt(std::int32_t index, std::int32_t count, const OUString& newText) const;
    OUString concat(const OUString& other) const;

    /// UTF-8 form; an unpaired surrogate becomes U+FFFD.
    std::string toUtf8() const;

    friend bool operator==(const OUString& a, const OUString& b) { return a.equals(b); }
    friend bool operator<(const OUString& a, const OUString& b) { return a.compareTo(b) < 0; }

private:
    explicit OUString(std::u16string&& text);
    OUString(const char* ascii, std::size_t length, int);
    /// Gives this empty string room for `length` code units (and the terminating zero), for
    /// the caller to fill before the string is shared.
    char16_t* allocate(std::size_t length);

    /// The shared buffer: this header, then the text and a terminating zero.
    struct Data {
        std::atomic<std::int32_t> refCount;
        std::int32_t length;
        char16_t* text() { return reinterpret_cast<char16_t*>(this + 1); }
    };
    static void acquire(Data* pData) noexcept {
        if (pData)
            pData->refCount.fetch_add(1, std::memory_order_relaxed);
    }
    static void release(Data* pData) noexcept {
        // A count of one means no other string holds the buffer, so none can take it up while
        // this one lets go: the sole owner frees it without the cost of a locked decrement.
        if (pData && (pData->refCount.load(std::memory_order_acquire) == 1 ||
                      pData->refCount.fetch_sub(1, std::memory_order_acq_rel) == 1))
            destroy(pData);
    }
    static void destroy(Data* pData) noexcept;

    Data* m_pData = nullptr; // null for the empty string

    friend class OUStringBuffer;
};

VOST_RT_API OUString operator+(const OUString& a, const OUString& b);

struct OUStringHash {
    std::size_t operator()(const OUString& s) const {
        return static_cast<std::size_t>(s.hashCode());
    }
};

} // namespace vost
