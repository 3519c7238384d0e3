// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/view/XSelectionChangeListener.hxx>

#include <cstddef>
#include <vector>

namespace workbench {

/// The selection-change listeners of one view, and the rounds in which they are told.
///
/// A listener may change the selection while it is being told. That change is not announced
/// from inside the current round (which would recurse): it is announced in one more round once
/// the current one is over. A listener that changes the selection on every call would keep
/// this going forever, so after MAX_ROUNDS rounds further changes go unannounced.
class SelectionListeners {
public:
    static constexpr int MAX_ROUNDS = 8;

    /// An empty reference is ignored; a listener added twice is told twice.
    void add(const vost::Reference<vost::XSelectionChangeListener>& xListener);
    /// Removes the first registration of `xListener`; nothing if it has none.
    void remove(const vost::Reference<vost::XSelectionChangeListener>& xListener);
    /// Tells every listener that the selection of `xSource` changed; returns how many rounds
    /// ran (0 when called from inside a round: the change is then announced later). Each round
    /// tells the listeners registered when it starts. A listener's exception ends the
    /// notification and passes on to whoever changed the selection.
    int notifyChanged(const vost::Reference<vost::XInterface>& xSource);
    /// Tells every listener `disposing` and forgets them all.
    void disposeAll(const vost::Reference<vost::XInterface>& xSource);
    std::size_t size() const { return m_aListeners.size(); }

private:
    void tellOnce(const vost::EventObject& event);

    std::vector<vost::Reference<vost::XSelectionChangeListener>> m_aListeners;
    bool m_bNotifying = false;
    bool m_bChangedWhileNotifying = false;
};

} // namespace workbench
