// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace workbench {

/// What the journal says of a call besides its name, kept as the call gave it (a host string, a
/// number, text) and made into UTF-8 text only when the journal is read: a host call pays for
/// keeping a reference or two, not for formatting. At most three pieces, joined as they are.
class JournalDetail {
public:
    /// One piece of a detail: text, a host string or a number, whichever it was made from.
    class Piece {
    public:
        Piece() : m_eKind(Kind::Nothing), m_nNumber(0) {}
        Piece(const char* pText) : m_eKind(Kind::Text), m_aText(pText), m_nNumber(0) {}
        Piece(std::string aText) : m_eKind(Kind::Text), m_aText(std::move(aText)), m_nNumber(0) {}
        Piece(vost::OUString aText)
            : m_eKind(Kind::HostText), m_aHostText(std::move(aText)), m_nNumber(0) {}
        template <std::integral Number>
        Piece(Number nNumber)
            : m_eKind(Kind::Number), m_nNumber(static_cast<std::int64_t>(nNumber)) {}

        void appendTo(std::string& rText) const;

    private:
        enum class Kind { Nothing, Text, HostText, Number };

        // Side by side rather than in a variant: an empty string and an empty host string
        // allocate nothing.
        Kind m_eKind;
        std::string m_aText;
        vost::OUString m_aHostText;
        std::int64_t m_nNumber;
    };

    JournalDetail() = default;
    /// Any one piece, so that a call site passes its value as it is.
    template <class Value>
    requires std::constructible_from<Piece, Value> JournalDetail(Value&& value)
        : m_aPieces{Piece(std::forward<Value>(value))} {}
    JournalDetail(Piece aFirst, Piece aSecond, Piece aThird = {})
        : m_aPieces{std::move(aFirst), std::move(aSecond), std::move(aThird)} {}

    std::string text() const;

private:
    std::array<Piece, 3> m_aPieces;
};

} // namespace workbench
