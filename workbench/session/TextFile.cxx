// SPDX-License-Identifier: Apache-2.0
#include "TextFile.hxx"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace workbench_session {

namespace {

/// Big enough for any document a person types; a larger file is surely not one.
constexpr std::uintmax_t MAX_FILE_SIZE = 16 * 1024 * 1024;

// Turns a file into paragraphs, one per line, or refuses it as a whole with a TextFileError.
// readTextFile has readWhole check the file's kind and size and load its bytes, then passes each
// line to decodeLine, which rejects NUL bytes and invalid UTF-8 by line number.
[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
    throw TextFileError("cannot open " + file.string() + ": " + why);
}

std::string readWhole(const std::filesystem::path& file) {
    std::error_code error;
    // Follows symbolic links, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        refuse(file, "no such file");
    if (!std::filesystem::is_regular_file(status))
        refuse(file, "not a regular file");
    // Asked only once the file is known to be a regular one. Exactly 16777216 bytes still pass;
    // one more is refused.
    if (std::filesystem::file_size(file, error) > MAX_FILE_SIZE)
        refuse(file, "larger than 16 MiB, too big for a text document");
    // Binary, so line ends arrive as they are in the file and decodeLine deals with them.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        refuse(file, std::strerror(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The UTF-8 replacement character: its own bytes are valid text, a decoded one is not.
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Counts matches without overlap by stepping over all three bytes of each one.
std::size_t writtenReplacementsIn(std::string_view line) {
    std::size_t n = 0;
    for (auto at = line.find(REPLACEMENT_CHARACTER); at != std::string_view::npos;
         at = line.find(REPLACEMENT_CHARACTER, at + REPLACEMENT_CHARACTER.size()))
        ++n;
    return n;
}

std::size_t replacementsIn(const vost::OUString& text) {
    const std::u16string_view units = text.view();
    return static_cast<std::size_t>(std::count(units.begin(), units.end(), u'\uFFFD'));
}

vost::OUString decodeLine(const std::filesystem::path& file, std::string line, int nLine) {
    // For files with CRLF line ends: getline took the line feed, and "abc\r" becomes "abc". Only
    // one carriage return is dropped.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.find('\0') != std::string::npos)
        refuse(file, "line " + std::to_string(nLine) + " holds a NUL byte: not a text file");
    vost::OUString text = vost::OUString::fromUtf8(line);
    // Decoding puts U+FFFD in place of bytes it cannot read, so more of them after decoding than
    // were written means bad input. A line with one written U+FFFD and one stray byte counts 1
    // before and at least 2 after, and is refused; without the stray byte it is 1 and 1.
    if (replacementsIn(text) != writtenReplacementsIn(line))
        refuse(file, "line " + std::to_string(nLine) + " is not valid UTF-8");
    return text;
}

} // namespace

std::vector<vost::OUString> readTextFile(const std::filesystem::path& file) {
    std::istringstream lines(readWhole(file));
    std::vector<vost::OUString> paragraphs;
    std::string line;
    // A line feed at the very end starts no further paragraph: "a\n\nb\n" gives "a", an empty one
    // and "b". An empty file gives none.
    for (int nLine = 1; std::getline(lines, line); ++nLine)
        paragraphs.push_back(decodeLine(file, std::move(line), nLine));
    return paragraphs;
}

} // namespace workbench_session
