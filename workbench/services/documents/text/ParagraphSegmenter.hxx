// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ParagraphBoundaries.hxx"

#include <memory>
#include <string>
#include <string_view>

namespace workbench {

/// Finds a paragraph's boundaries with ICU's break iterators for one language: a character is
/// a grapheme cluster (a letter with its accents, an emoji), a word is a run of letters,
/// digits, kana or ideographs (punctuation and spaces are none). The iterators are made for the
/// first paragraph asked for and then set on one paragraph after another.
class ParagraphSegmenter {
public:
    /// `locale` is an ICU locale name such as "en_US", "de_DE" or "ja_JP".
    explicit ParagraphSegmenter(std::string locale);
    ~ParagraphSegmenter();
    ParagraphSegmenter(const ParagraphSegmenter&) = delete;
    ParagraphSegmenter& operator=(const ParagraphSegmenter&) = delete;

    // Each raises vost::RuntimeException when ICU cannot segment text of the locale.

    ParagraphBoundaries segment(std::u16string_view aParagraph);

    // Asked of ICU around one offset of `aText`, which need not be one paragraph: a paragraph
    // break ends a character and a word everywhere, so the answers are those of segment() on
    // the paragraph, at a cost that does not grow with it.

    /// The word segment with start <= nPos < end, for 0 <= nPos < the text's length.
    ParagraphBoundaries::Segment segmentAround(std::u16string_view aText, std::int32_t nPos);
    /// The last character boundary before `nPos`, for 0 < nPos <= the text's length.
    std::int32_t previousCharacter(std::u16string_view aText, std::int32_t nPos);
    /// The first character boundary after `nPos`, for 0 <= nPos < the text's length.
    std::int32_t nextCharacter(std::u16string_view aText, std::int32_t nPos);

private:
    struct Iterators;

    Iterators& iterators();

    std::string m_sLocale;
    std::unique_ptr<Iterators> m_pIterators;
};

} // namespace workbench
