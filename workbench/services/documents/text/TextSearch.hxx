// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "TextSpan.hxx"

#include <optional>
#include <string_view>

namespace workbench {

// How the host's find command matches, as a desktop suite's default find does: the term is
// plain text (no patterns, no whole-word rule), letter case does not count (Unicode simple
// case folding, one code point for one, so "ß" matches "ẞ" but not "ss", and offsets stay
// those of the document's text), and a match never runs over a paragraph break.

/// The first occurrence of `rTerm` in `rText` that starts at or after `nFrom`; none for an
/// empty term.
std::optional<TextSpan> findOccurrence(std::u16string_view rText, std::u16string_view rTerm,
                                       std::int32_t nFrom);

/// The first occurrence at or after `nFrom`, or, when there is none up to the end, the first
/// one from the start of the text: the search wraps around once.
std::optional<TextSpan> findOccurrenceWrapping(std::u16string_view rText, std::u16string_view rTerm,
                                               std::int32_t nFrom);

} // namespace workbench
