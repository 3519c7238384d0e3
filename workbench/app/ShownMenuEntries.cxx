// SPDX-License-Identifier: Apache-2.0
#include "ShownMenuEntries.hxx"

namespace workbench_app {

namespace wb = workbench;

namespace {

// Reduces a menu to the positions worth drawing, keeping one separator at most between two other
// entries.
bool isSeparator(const wb::ContextMenu& menu, std::size_t nIndex) {
    return menu.item(nIndex).kind == wb::MenuItem::Kind::Separator;
}

} // namespace

std::vector<std::size_t> shownMenuEntries(const wb::ContextMenu& menu) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (!isSeparator(menu, i) || (!shown.empty() && !isSeparator(menu, shown.back())))
            shown.push_back(i);
    // The loop can leave one separator at the end: separator, A, separator, separator, B,
    // separator yields 1, 2, 4, 5, and then 1, 2, 4.
    if (!shown.empty() && isSeparator(menu, shown.back()))
        shown.pop_back();
    return shown;
}

} // namespace workbench_app
