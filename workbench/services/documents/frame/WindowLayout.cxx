// SPDX-License-Identifier: Apache-2.0
#include "WindowLayout.hxx"

#include "../../core/HostContext.hxx"

namespace workbench {

// Gives the WindowLayouts held in the areas of this context, selected by type.
WindowLayouts& WindowLayouts::of(HostContext& rContext) {
    return rContext.areas.of<WindowLayouts>();
}

} // namespace workbench
