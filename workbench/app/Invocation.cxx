// SPDX-License-Identifier: Apache-2.0
#include "Invocation.hxx"

#include <algorithm>

namespace workbench_app {

// string_view::find looks only at the characters given, so NUL is no blank and controlCharacterAt
// reports it.
bool isBlank(char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; }

std::string_view trimBlanks(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    // base() turns the reverse iterator into the position one past the last non-blank. In an
    // all-blank text `first` is the end and `last` the beginning, so the test below yields an
    // empty view.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string_view(first, last) : std::string_view();
}

std::size_t controlCharacterAt(std::string_view line) {
    const auto it = std::find_if(line.begin(), line.end(), [](char c) {
        // Where char is signed, the bytes of a non-ASCII character are negative and would pass for
        // values below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 || byte == 0x7F) && !isBlank(c);
    });
    return it == line.end() ? std::string_view::npos : static_cast<std::size_t>(it - line.begin());
}

Invocation parseInvocation(std::string_view line) {
    Invocation invocation;
    std::vector<std::string> words;
    for (auto it = line.begin(); it != line.end();) {
        const auto wordStart = std::find_if_not(it, line.end(), isBlank);
        it = std::find_if(wordStart, line.end(), isBlank);
        if (wordStart != it)
            words.emplace_back(wordStart, it);
    }
    if (words.empty())
        return invocation;
    invocation.name = words.front();
    invocation.words.assign(words.begin() + 1, words.end());
    // Trimming first puts the name at offset 0, so its size is where the rest begins: "  type a  b
    // " gives the words "a" and "b" but the rest "a  b", inner blanks kept.
    const std::string_view afterName = trimBlanks(line).substr(invocation.name.size());
    invocation.rest = trimBlanks(afterName);
    return invocation;
}

} // namespace workbench_app
