// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Export.hxx"
#include "OUString.hxx"

#include <cstdint>

namespace vost {

/// How existing "%XX" escapes in the text are treated. Only one way is offered: they are not
/// recognised, so a percent sign is always escaped like any other character.
enum rtl_UriEncodeMechanism : std::int32_t { rtl_UriEncodeIgnoreEscapes = 0 };

/// Character sets by their runtime number; the encoder writes UTF-8 only.
using rtl_TextEncoding = std::uint16_t;
inline constexpr rtl_TextEncoding RTL_TEXTENCODING_UTF8 = 76;

/// Percent-encodes `rText`: an ASCII character whose entry in `aCharClass` is true is copied,
/// every other character (and always the percent sign) becomes the "%XX" escapes of its UTF-8
/// bytes, with upper-case hex digits. An unpaired surrogate has no UTF-8 form and is written
/// as U+FFFD ("%EF%BF%BD"). Raises IllegalArgumentException for another character set.
VOST_RT_API OUString rtl_uriEncode(const OUString& rText, const bool (&aCharClass)[128],
                                   rtl_UriEncodeMechanism eMechanism, rtl_TextEncoding eCharset);

} // namespace vost
