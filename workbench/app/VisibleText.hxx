// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace workbench_app {

/// How a character that would steer the terminal is drawn instead: the control characters
/// (C0, DEL, C1) and the characters that break lines or reorder text behind a reader's back
/// (line and paragraph separators, bidirectional embeddings, overrides and isolates). Tab, line
/// feed and carriage return are "\t", "\n", "\r"; the other C0 controls and DEL "\xHH" ("\x1b"
/// for escape), the rest "\uHHHH" ("\u009b"). None for a character that is drawn as it is.
std::optional<std::string> escapeOf(char32_t c);

/// `utf8` made safe to send to a terminal: every character escapeOf names drawn as its escape,
/// every byte that is not part of valid UTF-8 as "\xHH" (from "\x80" on, so never taken for a
/// character). For anything drawn that a person, a
/// file or a program supplied: document text, file names, configuration values, a handler's
/// output. Line breaks are escaped too; split the text into lines first to keep them.
std::string visibleText(std::string_view utf8);

} // namespace workbench_app
