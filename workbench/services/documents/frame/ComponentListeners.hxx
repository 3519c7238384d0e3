// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/Reference.hxx>
#include <vost/XEventListener.hxx>

#include <cstddef>
#include <vector>

namespace workbench {

/// The event listeners of one host component (frame, controller, model): told `disposing`
/// once when the component ends, then dropped, so that cycles through them end too.
class ComponentListeners {
public:
    /// An empty reference is ignored.
    void add(const vost::Reference<vost::XEventListener>& xListener);
    /// Removes the first registration of `xListener`; nothing if it has none.
    void remove(const vost::Reference<vost::XEventListener>& xListener);
    /// Tells every listener that `xSource` goes away and forgets them all. The list is taken
    /// over first, so a listener that removes itself or others meanwhile changes nothing; a
    /// listener that fails does not keep the others from being told.
    void disposeAll(const vost::Reference<vost::XInterface>& xSource);
    std::size_t size() const { return m_aListeners.size(); }

private:
    std::vector<vost::Reference<vost::XEventListener>> m_aListeners;
};

} // namespace workbench
