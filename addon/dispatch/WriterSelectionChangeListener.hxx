// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/view/XSelectionChangeListener.hxx>

class WriterDispatch;

/// Reports every change of a text view's selection to the `WriterDispatch` that made it. The
/// view owns it; the dispatch object is reached through a plain pointer, which the dispatch
/// object clears before it goes. Once cleared, the next change unregisters the listener.
class WriterSelectionChangeListener : public vost::WeakImplHelper1<vost::XSelectionChangeListener> {
public:
    explicit WriterSelectionChangeListener(WriterDispatch& rWriterDispatch);
    ~WriterSelectionChangeListener() override;

    /// With exactly one selected text range: tells the dispatch object whether it holds text.
    /// A change made while this runs is not processed.
    void selectionChanged(const vost::EventObject& aEvent) override;
    /// The view releases its listeners itself.
    void disposing(const vost::EventObject& aEvent) override;

    /// The dispatch object is going: forget it.
    void Invalidate();

private:
    WriterDispatch* m_pWriterDispatch;
    bool m_bInSelectionChanged = false;
};
