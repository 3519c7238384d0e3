/*
 * Joins the pieces of a detail into one UTF-8 string, in order and without separators; an unset
 * piece adds nothing.
 */
#include "JournalDetail.hxx"

namespace workbench {

namespace {
// Merges several lambdas into one visitor, so std::visit picks by the piece's type and an
// alternative without a matching lambda fails to compile.
template <class... Ways> struct Overloaded : Ways... { using Ways::operator()...; };
template <class... Ways> Overloaded(Ways...) -> Overloaded<Ways...>;
} // namespace

void JournalDetail::Piece::appendTo(std::string& rText) const {
    std::visit(Overloaded{[](std::monostate) {},
                          [&](const std::string& rPiece) { rText += rPiece; },
                          [&](const vost::OUString& rPiece) { rText += rPiece.toUtf8(); },
                          [&](std::int64_t nPiece) { rText += std::to_string(nPiece); }},
               m_aValue);
}

std::string JournalDetail::text() const {
    std::string aText;
    for (const Piece& rPiece : m_aPieces)
        rPiece.appendTo(aText);
    return aText;
}

} // namespace workbench
