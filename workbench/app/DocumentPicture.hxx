// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "WorkbenchWindow.hxx"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace workbench_app {

/// How much of a document is drawn, and how wide.
struct DocumentView {
    /// How many lines around the cursor or selection; none: the whole document.
    std::optional<std::size_t> lines;
    /// The width of the terminal; lines are wrapped to fit it after their indent.
    std::size_t columns = 80;
};

/// The document as a person sees it, each line after `indent`, wrapped at word boundaries:
/// running text with the selection marked "[like this]", a bare cursor as "^" and links as
/// "<text|url>". A backslash stands before every literal "[", "]", "<", "|", ">", "^" and "\",
/// so they cannot be taken for marks, and control characters are drawn as escapes
/// (VisibleText.hxx). Other kinds show what their document holds. Returns whether it drew an
/// escape, which the drawing then explains.
bool drawDocument(const WorkbenchWindow& window, const std::string& indent,
                  const DocumentView& view, std::ostream& out);

} // namespace workbench_app
