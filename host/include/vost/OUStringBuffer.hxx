// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "OUString.hxx"

#include <string>

namespace vost {

/// Builds an OUString piece by piece.
class VOST_RT_API OUStringBuffer {
public:
    explicit OUStringBuffer(std::int32_t initialCapacity = 16);

    OUStringBuffer& append(const OUString& text);
    OUStringBuffer& append(std::u16string_view text);
    OUStringBuffer& append(char16_t ch);
    OUStringBuffer& appendAscii(std::string_view ascii);
    OUStringBuffer& insert(std::int32_t index, const OUString& text);

    std::int32_t getLength() const { return static_cast<std::int32_t>(m_aBuffer.size()); }
    std::int32_t getCapacity() const { return static_cast<std::int32_t>(m_aBuffer.capacity()); }
    void setLength(std::int32_t length) { m_aBuffer.resize(static_cast<std::size_t>(length)); }

    OUString toString() const;
    /// Hands over the text and leaves the buffer empty.
    OUString makeStringAndClear();

private:
    std::u16string m_aBuffer;
};

} // namespace vost
