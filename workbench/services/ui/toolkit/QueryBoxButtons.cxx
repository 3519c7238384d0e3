// SPDX-License-Identifier: Apache-2.0
#include "QueryBoxButtons.hxx"

#include <vost/Exceptions.hxx>
#include <vost/awt/MessageBoxResults.hxx>
#include <vost/awt/VclWindowPeerAttribute.hxx>

#include <cstdio>
#include <string>

namespace workbench {

using namespace vost;

namespace {

// Derives a query box's default button from the bit flags of its window attributes.
// queryBoxDefaultButton checks the button set first and the default flags second, and refuse turns
// either failure into an exception that quotes the attributes in hexadecimal.
constexpr std::int32_t DEFAULT_BUTTONS =
    VclWindowPeerAttribute::DEF_OK | VclWindowPeerAttribute::DEF_CANCEL |
    VclWindowPeerAttribute::DEF_RETRY | VclWindowPeerAttribute::DEF_NO |
    VclWindowPeerAttribute::DEF_YES;

[[noreturn]] void refuse(std::int32_t nWindowAttributes, const char* pWhy) {
    // The descriptor is the first and only argument of createWindow.
    throw IllegalArgumentException(
        OUString::fromUtf8(std::string("Toolkit: a query box with the window attributes ") +
                           attributesText(nWindowAttributes) + ": " + pWhy),
        Reference<XInterface>(), 0);
}

} // namespace

std::int16_t queryBoxDefaultButton(std::int32_t nWindowAttributes) {
    // Comparing the whole masked field, not testing one bit, also refuses YES_NO combined with
    // other bits of the mask.
    if ((nWindowAttributes & VclWindowPeerAttribute::BUTTON_SETS) != VclWindowPeerAttribute::YES_NO)
        refuse(nWindowAttributes, "a query box has the buttons YES_NO and no others");
    // The mask keeps the flags of buttons this box lacks, so DEF_OK reaches the default branch
    // instead of passing for "none named". DEF_YES together with DEF_NO ends there too.
    switch (nWindowAttributes & DEFAULT_BUTTONS) {
    case 0:
    case VclWindowPeerAttribute::DEF_YES:
        return MessageBoxResults::YES;
    case VclWindowPeerAttribute::DEF_NO:
        return MessageBoxResults::NO;
    default:
        refuse(nWindowAttributes, "the default button must be DEF_YES or DEF_NO, one of them");
    }
}

std::string attributesText(std::int32_t nWindowAttributes) {
    char hex[16];
    // Zero padding gives a fixed width: 26 becomes "0x0000001A". Those ten characters and the
    // terminator fit the buffer.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(nWindowAttributes));
    return hex;
}

} // namespace workbench
