// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "BaseDispatch.hxx"

#include <vost/view/XSelectionChangeListener.hxx>

class WriterSelectionChangeListener;

/// The dispatch object of the selection-bound search commands. In a text document it also
/// watches the selection, so that whatever is bound to "SearchViaComponent1" in its window is
/// enabled exactly while text is selected.
class WriterDispatch : public BaseDispatch {
public:
    /// Watches the selection when the window shows a text document whose view offers one.
    WriterDispatch(const vost::Reference<vost::XMultiServiceFactory>& rxMSF,
                   const vost::Reference<vost::XFrame>& xFrame);
    /// Cuts the listener's way back to this object; the view drops the listener later.
    ~WriterDispatch() override;

    /// Tells the listeners of "SearchViaComponent1" in this window whether text is selected.
    void TextSelectionChanged(bool bHasTextSelection);

private:
    void AttachSelectionListener();

    vost::Reference<vost::XSelectionChangeListener> mxSelectionChangeListener;
    WriterSelectionChangeListener* m_pSelectionChangeListener = nullptr;
};
