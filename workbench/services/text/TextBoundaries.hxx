#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

/// Where characters and words begin and end in a text, as ICU's break iterators find them for
/// the text's language: a character is a grapheme cluster (a letter with its accents, an emoji),
/// a word is a run of letters, digits, kana or ideographs (punctuation and spaces are none).
/// Built once per state of the text; all queries take UTF-16 offsets.
class TextBoundaries {
public:
    /// `rLocale` is an ICU locale name such as "en_US", "de_DE" or "ja_JP". Raises
    /// vost::RuntimeException when ICU cannot segment the text.
    TextBoundaries(std::u16string_view aText, const std::string& rLocale);

    /// The character boundary before `nPos` (0 at the start).
    std::int32_t previousCharacter(std::int32_t nPos) const;
    /// The character boundary after `nPos` (the text's length at the end).
    std::int32_t nextCharacter(std::int32_t nPos) const;

    /// Whether a word begins at `nPos`.
    bool isStartOfWord(std::int32_t nPos) const;
    /// Whether a word ends at `nPos`.
    bool isEndOfWord(std::int32_t nPos) const;
    /// The start of the word that `nPos` is in, begins or ends; none outside words.
    std::optional<std::int32_t> startOfWord(std::int32_t nPos) const;
    /// The end of the word that `nPos` is in, begins or ends; none outside words.
    std::optional<std::int32_t> endOfWord(std::int32_t nPos) const;

private:
    struct Segment {
        std::int32_t start;
        std::int32_t end;
        bool isWord;
    };
    /// The word that holds `nPos` inside, else the one that begins there, else the one that
    /// ends there. Where two words touch (as in Japanese), the one that begins there wins.
    const Segment* wordAround(std::int32_t nPos) const;
    /// The segment with start <= nPos < end.
    const Segment* segmentAt(std::int32_t nPos) const;
    const Segment* segmentStartingAt(std::int32_t nPos) const;
    const Segment* segmentEndingAt(std::int32_t nPos) const;

    std::vector<std::int32_t> m_aCharacterStops;
    std::vector<Segment> m_aSegments;
};

} // namespace workbench
