#pragma once

#include <vost/OUString.hxx>

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace workbench {

/// What the journal says of a call besides its name, kept as the call gave it (a host string, a
/// number, text) and made into UTF-8 text only when the journal is read: a host call pays for
/// keeping a reference or two, not for formatting. At most three pieces, joined as they are.
class JournalDetail {
public:
    /// One piece of a detail.
    class Piece {
    public:
        Piece() = default;
        Piece(const char* pText) : m_aValue(std::string(pText)) {}
        Piece(std::string aText) : m_aValue(std::move(aText)) {}
        Piece(vost::OUString aText) : m_aValue(std::move(aText)) {}
        template <std::integral Number>
        Piece(Number nNumber) : m_aValue(static_cast<std::int64_t>(nNumber)) {}

        void appendTo(std::string& rText) const;

    private:
        std::variant<std::monostate, std::string, vost::OUString, std::int64_t> m_aValue;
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
