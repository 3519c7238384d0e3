// SPDX-License-Identifier: Apache-2.0
#include "ToolbarRebuild.hxx"
#include "ModuleToolbarStore.hxx"

#include "../layout/LayoutManager.hxx"

namespace workbench {

using namespace vost;

void rebuildToolbarOfModule(HostContext& rContext, const OUString& rModule,
                            const OUString& rResourceURL) {
    rContext.note("ModuleToolbarStore.rebuild", rModule.toUtf8() + " " + rResourceURL.toUtf8());
    for (const Reference<XLayoutManager>& xWindow :
         ModuleToolbarStore::of(rContext).openWindows(rModule))
        // The store knows only the host's own layout managers; the cast stays inside the host.
        if (auto* pLayoutManager = dynamic_cast<LayoutManager*>(xWindow.get()))
            pLayoutManager->rebuildElement(rResourceURL);
}

} // namespace workbench
