// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace workbench_app {

/// Something drawn that a line break cannot split: a character as it is drawn, a mark, a word.
struct Piece {
    std::string text;
    std::size_t columns = 0;
    /// A line may break just before it.
    bool breakBefore = false;
    /// A blank, which may hang over the end of a line and is left out where the line breaks.
    bool isBlank = false;
    /// Where in the document it stands, for pieces of a document.
    std::int32_t offset = 0;
};

/// Where a line of pieces begins and ends (one past its last piece).
struct PieceLine {
    std::size_t first;
    std::size_t end;
};

/// Breaks `pieces` into lines of at most `nWidth` columns, each as long as it can be, at the
/// last place a break is allowed; a piece wider than a line on its own gets a line to itself,
/// and where no break is allowed the line breaks before the piece that does not fit. Always at
/// least one line, empty for no pieces.
std::vector<PieceLine> wrapPieces(const std::vector<Piece>& pieces, std::size_t nWidth);

/// The text of a line of pieces, without the blanks where it breaks.
std::string textOf(const std::vector<Piece>& pieces, const PieceLine& line, bool bBrokenAfter);

/// `pieces` wrapped into lines of at most `nWidth` columns: the first after `firstIndent`, the
/// others after `indent`; each line ends with '\n'.
std::string wrapAfter(const std::vector<Piece>& pieces, const std::string& firstIndent,
                      const std::string& indent, std::size_t nWidth);

/// Items side by side, `nGap` blanks apart, wrapped between them as wrapAfter does.
std::string wrapItems(const std::vector<std::string>& items, std::size_t nGap,
                      const std::string& firstIndent, const std::string& indent,
                      std::size_t nWidth);

/// Plain text (already visible) broken at its spaces into lines of at most `nWidth` columns:
/// the first after `firstIndent`, the others after `indent`; each line ends with '\n'.
std::string wrapWords(std::string_view text, const std::string& firstIndent,
                      const std::string& indent, std::size_t nWidth);

} // namespace workbench_app
