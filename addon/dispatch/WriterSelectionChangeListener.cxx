// SPDX-License-Identifier: Apache-2.0
#include "WriterSelectionChangeListener.hxx"

#include "WriterDispatch.hxx"

#include <vost/FlagScope.hxx>
#include <vost/container/XIndexAccess.hxx>
#include <vost/text/XTextRange.hxx>
#include <vost/view/XSelectionSupplier.hxx>

using namespace vost;

// Turns a view's selection events into a yes or no for the dispatch object, whose pointer stays
// usable until Invalidate clears it; the next event handled after that unregisters the listener.
WriterSelectionChangeListener::WriterSelectionChangeListener(WriterDispatch& rWriterDispatch)
    : m_pWriterDispatch(&rWriterDispatch) {}

WriterSelectionChangeListener::~WriterSelectionChangeListener() = default;

void WriterSelectionChangeListener::selectionChanged(const EventObject& aEvent) {
    if (m_bInSelectionChanged)
        return;
    // Unregistering below may drop the view's reference, the last one once the dispatch
    // object is gone; this one keeps the listener alive until the call ends.
    const Reference<XSelectionChangeListener> xSelfHold(this);
    // Declared after xSelfHold so that it is destroyed first, while the member it refers to still
    // exists.
    const FlagScope aInSelectionChanged(m_bInSelectionChanged);
    const Reference<XSelectionSupplier> xSelectionSupplier(aEvent.Source, UNO_QUERY);
    if (!xSelectionSupplier.is())
        return;
    if (!m_pWriterDispatch) {
        xSelectionSupplier->removeSelectionChangeListener(this);
        return;
    }
    const Reference<XIndexAccess> xTextRanges(xSelectionSupplier->getSelection(), UNO_QUERY);
    // With no range or several, nothing is reported and the listeners keep the state they were
    // last told.
    if (!xTextRanges.is() || xTextRanges->getCount() != 1)
        return;
    const Reference<XTextRange> xTextRange(xTextRanges->getByIndex(0), UNO_QUERY);
    if (!xTextRange.is())
        return;
    // One range with empty text, such as a bare cursor, has length 0 and reports false; a selected
    // "abc" has length 3 and reports true.
    m_pWriterDispatch->TextSelectionChanged(xTextRange->getString().getLength() > 0);
}

void WriterSelectionChangeListener::disposing(const EventObject&) {}

void WriterSelectionChangeListener::Invalidate() { m_pWriterDispatch = nullptr; }
