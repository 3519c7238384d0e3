// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/text/TextSpan.hxx>

#include <optional>
#include <string>
#include <vector>

namespace selection_tests {

/// A text in UTF-8 with its selection marked: "hel|lo" puts a cursor between "l" and "l",
/// "[hello] world" selects "hello". Line feeds separate paragraphs.
struct MarkedText {
    std::vector<std::string> paragraphs;
    /// The marked stretch in UTF-16 offsets of the text without markers; none when unmarked.
    std::optional<workbench::TextSpan> span;
};

MarkedText parseMarkedText(const std::string& marked);

} // namespace selection_tests
