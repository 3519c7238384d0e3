// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Any.hxx>
#include <vost/view/XSelectionChangeListener.hxx>

namespace vost {

/// A document view's selection.
struct XSelectionSupplier : public XInterface {
    VOST_INTERFACE(XSelectionSupplier, XInterface, "com.qir.vost.view.XSelectionSupplier")

    /// Selects the object given (a text range, or a collection of them); false if it cannot.
    virtual bool select(const Any& aSelection) = 0;
    /// In text: an XIndexAccess of XTextRange; otherwise the selected object, or void.
    virtual Any getSelection() = 0;
    virtual void
    addSelectionChangeListener(const Reference<XSelectionChangeListener>& xListener) = 0;
    virtual void
    removeSelectionChangeListener(const Reference<XSelectionChangeListener>& xListener) = 0;
};

} // namespace vost
