// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>

#include <cstdint>

namespace vost {

/// A message box that the toolkit made (XToolkit::createWindow): a caption, a message and the
/// buttons its window attributes chose.
struct XMessageBox : public XInterface {
    VOST_INTERFACE(XMessageBox, XInterface, "com.qir.vost.awt.XMessageBox")

    virtual void setCaptionText(const OUString& aText) = 0;
    virtual void setMessageText(const OUString& aText) = 0;
    /// Shows the box and blocks until the user chooses a button; returns that button as one of
    /// MessageBoxResults.
    virtual std::int16_t execute() = 0;
};

} // namespace vost
