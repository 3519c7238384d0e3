// SPDX-License-Identifier: Apache-2.0
#include "MarkedText.hxx"

#include <vost/OUString.hxx>

#include <stdexcept>

namespace selection_tests {

namespace {
// Turns a test's marked string into paragraphs and a selection span. Every character except the
// markers goes into one text, and that text is measured in UTF-16 units whenever a marker is met,
// so the offsets never count a marker.
std::int32_t utf16Length(const std::string& utf8) {
    return vost::OUString::fromUtf8(utf8).getLength();
}
} // namespace

MarkedText parseMarkedText(const std::string& marked) {
    MarkedText result;
    std::string text;
    std::optional<std::int32_t> start;
    for (char c : marked) {
        if (c == '|') {
            start = utf16Length(text);
            result.span = workbench::TextSpan{*start, *start};
        } else if (c == '[') {
            start = utf16Length(text);
        } else if (c == ']') {
            if (!start)
                throw std::invalid_argument("']' without '[' in: " + marked);
            // For "ä[bc]" the span is 1 to 3, although "ä" takes two bytes in UTF-8.
            result.span = workbench::TextSpan{*start, utf16Length(text)};
        } else {
            text += c;
        }
    }
    // Offsets count a line feed as one unit, but the paragraphs drop it.
    std::size_t from = 0;
    for (std::size_t lineFeed; (lineFeed = text.find('\n', from)) != std::string::npos;
         from = lineFeed + 1)
        result.paragraphs.push_back(text.substr(from, lineFeed - from));
    result.paragraphs.push_back(text.substr(from));
    return result;
}

} // namespace selection_tests
