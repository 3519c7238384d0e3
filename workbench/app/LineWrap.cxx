// SPDX-License-Identifier: Apache-2.0
#include "LineWrap.hxx"

#include "ColumnWidth.hxx"

#include <algorithm>

namespace workbench_app {

std::vector<PieceLine> wrapPieces(const std::vector<Piece>& pieces, std::size_t nWidth) {
    std::vector<PieceLine> lines;
    std::size_t nFirst = 0;
    std::size_t nColumns = 0;
    std::size_t nLastBreak = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // A break at the line's own first piece is not recorded: it would make an empty line.
        if (piece.breakBefore && i > nFirst)
            nLastBreak = i;
        // A blank may pass the width because textOf drops it at a break. The first piece is taken
        // whatever its width, so each line holds at least one piece and the loop moves on.
        if (piece.isBlank || i == nFirst || nColumns + piece.columns <= nWidth) {
            nColumns += piece.columns;
            continue;
        }
        // A break at or before nFirst belongs to an earlier line and no longer counts; without a
        // newer one the line ends before piece i.
        const std::size_t nEnd = nLastBreak > nFirst ? nLastBreak : i;
        lines.push_back({nFirst, nEnd});
        nFirst = nEnd;
        nColumns = 0;
        // The pieces from the break through i have moved to the new line and are counted again.
        // With width 5, "ab", " ", "cde" needs 6 columns: the line {0, 2} is stored and the next
        // starts with 3.
        for (std::size_t j = nFirst; j <= i; ++j)
            nColumns += pieces[j].columns;
    }
    lines.push_back({nFirst, pieces.size()});
    return lines;
}

std::string textOf(const std::vector<Piece>& pieces, const PieceLine& line, bool bBrokenAfter) {
    std::size_t nEnd = line.end;
    // The last line of a text is not broken, so it keeps its trailing blanks.
    while (bBrokenAfter && nEnd > line.first && pieces[nEnd - 1].isBlank)
        --nEnd;
    std::string text;
    for (std::size_t i = line.first; i < nEnd; ++i)
        text += pieces[i].text;
    return text;
}

std::string wrapAfter(const std::vector<Piece>& pieces, const std::string& firstIndent,
                      const std::string& indent, std::size_t nWidth) {
    // The indents are blanks, one column each.
    const std::size_t nIndent = std::max(firstIndent.size(), indent.size());
    // The wider indent sets the width for all lines. The sizes are unsigned, so an indent as wide
    // as the line gives 1 instead of a wrapped-around difference.
    const std::vector<PieceLine> lines =
        wrapPieces(pieces, nWidth > nIndent ? nWidth - nIndent : 1);
    std::string wrapped;
    for (std::size_t i = 0; i < lines.size(); ++i)
        wrapped +=
            (i == 0 ? firstIndent : indent) + textOf(pieces, lines[i], i + 1 < lines.size()) + "\n";
    return wrapped;
}

std::string wrapItems(const std::vector<std::string>& items, std::size_t nGap,
                      const std::string& firstIndent, const std::string& indent,
                      std::size_t nWidth) {
    std::vector<Piece> pieces;
    for (const std::string& item : items) {
        // No break is allowed before the gap, only before the item after it, so a gap never starts
        // a line.
        if (!pieces.empty())
            pieces.push_back({std::string(nGap, ' '), nGap, false, true});
        pieces.push_back({item, columnsOf(item), true, false});
    }
    return wrapAfter(pieces, firstIndent, indent, nWidth);
}

std::string wrapWords(std::string_view text, const std::string& firstIndent,
                      const std::string& indent, std::size_t nWidth) {
    std::vector<Piece> pieces;
    for (std::size_t nAt = 0; nAt < text.size();) {
        const bool bBlank = text[nAt] == ' ';
        // Each space is a piece of its own, so a run of spaces keeps its length inside a line.
        std::size_t nEnd = bBlank ? nAt + 1 : text.find(' ', nAt);
        if (nEnd == std::string_view::npos)
            nEnd = text.size();
        const std::string_view word = text.substr(nAt, nEnd - nAt);
        pieces.push_back({std::string(word), columnsOf(word), !bBlank, bBlank});
        nAt = nEnd;
    }
    return wrapAfter(pieces, firstIndent, indent, nWidth);
}

} // namespace workbench_app
