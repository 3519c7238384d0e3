// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

namespace vost {

/// The UTF-16 form of `utf8`. Whatever is not well-formed UTF-8 (a stray continuation byte, a
/// sequence cut short, an overlong form, an encoded surrogate, a value past U+10FFFF) becomes
/// one U+FFFD for each maximal subpart: the longest run of bytes that could still have begun a
/// well-formed sequence, or else a single byte. So "C0 AF" is two U+FFFD, never '/', and a
/// filter that looks at the decoded text sees what every other reader sees.
std::u16string decodeUtf8(std::string_view utf8);

} // namespace vost
