// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/text/XSimpleText.hxx>

namespace vost {

/// The running text of a document.
struct XText : public XSimpleText {
    VOST_INTERFACE(XText, XSimpleText, "com.qir.vost.text.XText")
};

} // namespace vost
