// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/documents/frame/Frame.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/Toolbar.hxx>
#include <services/ui/toolbars/ToolbarItems.hxx>

namespace testing_support {

/// The control of `pCommandURL` on the window's toolbar `pToolbar`, as a person finds it on the
/// screen: read without a call through the host's seam, so a test acting as the person adds
/// nothing to the journal. Null when the window has no such toolbar or the toolbar no such
/// control.
template <class Control>
Control* toolbarControlOf(workbench::Frame& rFrame, const char* pToolbar, const char* pCommandURL) {
    const vost::Reference<workbench::Toolbar> xToolbar =
        ownLayoutManager(rFrame)->shownToolbar(workbench::toolbarResourceUrl(pToolbar)).toolbar;
    return xToolbar.is() ? xToolbar->controls().template find<Control>(
                               vost::OUString::createFromAscii(pCommandURL))
                         : nullptr;
}

} // namespace testing_support
