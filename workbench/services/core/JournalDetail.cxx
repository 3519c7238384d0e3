// SPDX-License-Identifier: Apache-2.0
#include "JournalDetail.hxx"

namespace workbench {

// Joins a detail's pieces only when asked: text() walks the three slots in order and each appends
// by its kind, so pieces "a" and 5 give "a5" and unused slots add nothing.
void JournalDetail::Piece::appendTo(std::string& rText) const {
    switch (m_eKind) {
    case Kind::Nothing:
        break;
    case Kind::Text:
        rText += m_aText;
        break;
    case Kind::HostText:
        rText += m_aHostText.toUtf8();
        break;
    case Kind::Number:
        rText += std::to_string(m_nNumber);
        break;
    }
}

std::string JournalDetail::text() const {
    std::string aText;
    for (const Piece& rPiece : m_aPieces)
        rPiece.appendTo(aText);
    return aText;
}

} // namespace workbench
