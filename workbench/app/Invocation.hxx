// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace workbench_app {

/// One command line as typed: the command's name, the words after it, and all of the text
/// after it as it stands (for commands that take free text).
struct Invocation {
    std::string name;
    std::vector<std::string> words;
    std::string rest;

    bool operator==(const Invocation&) const = default;
};

/// What separates words: the ASCII blanks (space, tab, and the line and page breaks a pasted
/// or edited line may carry). One definition for splitting and trimming, so that the words
/// and the free text always agree.
bool isBlank(char c);
/// `text` without blanks at either end.
std::string_view trimBlanks(std::string_view text);

/// Where `line` holds its first control character other than a blank (such as NUL or escape),
/// which no command takes and no message could show; npos for none.
std::size_t controlCharacterAt(std::string_view line);

/// Splits a line at blanks; the first word is the command's name. The free text is what
/// follows the name, trimmed: it is empty exactly when there are no words, and it begins with
/// the first word and ends with the last.
Invocation parseInvocation(std::string_view line);

} // namespace workbench_app
