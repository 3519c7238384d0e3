// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/frame/XModel.hxx>
#include <vost/text/XText.hxx>

namespace vost {

// A document model whose content is running text; XModel supplies the current controller and
// XComponent the lifetime.
struct XTextDocument : public XModel {
    VOST_INTERFACE(XTextDocument, XModel, "com.qir.vost.text.XTextDocument")

    virtual Reference<XText> getText() = 0;
};

} // namespace vost
