// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace workbench_session {

/// A file that cannot be opened as a text document; the message names the file and why.
struct TextFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The paragraphs of a UTF-8 text file, one per line (a last line break ends the last
/// paragraph; "\r\n" counts as one). Raises TextFileError for a file that is missing, not a
/// regular file, unreadable, too big for a document, holds a NUL byte or is not valid UTF-8
/// (naming the line).
std::vector<vost::OUString> readTextFile(const std::filesystem::path& file);

} // namespace workbench_session
