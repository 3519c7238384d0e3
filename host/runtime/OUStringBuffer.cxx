// SPDX-License-Identifier: Apache-2.0
#include <vost/OUStringBuffer.hxx>

namespace vost {

// Gathers text in a growing buffer and copies it out as an OUString; the modifying calls return
// the buffer, so they can be chained.
OUStringBuffer::OUStringBuffer(std::int32_t initialCapacity) {
    m_aBuffer.reserve(initialCapacity > 0 ? static_cast<std::size_t>(initialCapacity) : 0);
}

OUStringBuffer& OUStringBuffer::append(const OUString& text) { return append(text.view()); }

OUStringBuffer& OUStringBuffer::append(std::u16string_view text) {
    m_aBuffer.append(text);
    return *this;
}

OUStringBuffer& OUStringBuffer::append(char16_t ch) {
    m_aBuffer += ch;
    return *this;
}

OUStringBuffer& OUStringBuffer::appendAscii(std::string_view ascii) {
    for (char c : ascii)
        m_aBuffer += static_cast<char16_t>(static_cast<unsigned char>(c));
    return *this;
}

OUStringBuffer& OUStringBuffer::insert(std::int32_t index, const OUString& text) {
    // Clamped at both ends: with three characters held, -1 inserts at 0 and 8 at the end.
    const auto at = std::min(static_cast<std::size_t>(std::max(index, 0)), m_aBuffer.size());
    m_aBuffer.insert(at, text.view());
    return *this;
}

OUString OUStringBuffer::toString() const { return OUString(std::u16string_view(m_aBuffer)); }

OUString OUStringBuffer::makeStringAndClear() {
    OUString result(std::move(m_aBuffer));
    // This is what empties the buffer: OUString's constructor copies the text and leaves its
    // source full.
    m_aBuffer.clear();
    return result;
}

} // namespace vost
