// SPDX-License-Identifier: Apache-2.0
#include "ToolbarControls.hxx"

#include "ToolbarControlFactory.hxx"

#include <algorithm>

namespace workbench {

using namespace vost;

ToolbarControls::ToolbarControls(std::shared_ptr<HostContext> context, OUString resourceUrl)
    : m_pContext(std::move(context)), m_aResourceUrl(std::move(resourceUrl)) {}

ToolbarControls::~ToolbarControls() { unbindAll(); }

void ToolbarControls::update(const ToolbarItems& items,
                             const Reference<XDispatchProvider>& xFrame) {
    Controls aPrevious = std::move(m_aControls);
    Controls aMade;
    m_aControls = controlsFor(items, aPrevious, aMade);
    // What is left of the previous controls went with its items; it is unbound before the new
    // controls bind, so a dispatch object never holds both.
    unbindEach(aPrevious);
    bindHeld(aMade, xFrame);
}

ToolbarControls::Controls ToolbarControls::controlsFor(const ToolbarItems& items,
                                                       Controls& rPrevious, Controls& rMade) const {
    Controls aControls;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where =
            m_aResourceUrl.toUtf8().append(" item ").append(std::to_string(i));
        Reference<ToolbarControl> xControl = makeToolbarControl(m_pContext, items[i], where);
        if (!xControl)
            continue;
        const auto kept = std::find_if(rPrevious.begin(), rPrevious.end(),
                                       [&](const Reference<ToolbarControl>& xOld) {
                                           return xOld->showsSameItemAs(*xControl.get());
                                       });
        if (kept != rPrevious.end()) {
            aControls.push_back(std::move(*kept));
            rPrevious.erase(kept);
        } else {
            rMade.push_back(xControl);
            aControls.push_back(std::move(xControl));
        }
    }
    return aControls;
}

void ToolbarControls::rebind(const Reference<XDispatchProvider>& xFrame) {
    // A copy: a dispatch object told of its new listener may reach this toolbar again.
    bindHeld(Controls(m_aControls), xFrame);
}

void ToolbarControls::bindHeld(const Controls& aControls,
                               const Reference<XDispatchProvider>& xFrame) {
    for (const Reference<ToolbarControl>& xControl : aControls)
        if (holds(xControl))
            xControl->bind(xFrame);
}

bool ToolbarControls::holds(const Reference<ToolbarControl>& xControl) const {
    return std::any_of(
        m_aControls.begin(), m_aControls.end(),
        [&](const Reference<ToolbarControl>& xHeld) { return xHeld.get() == xControl.get(); });
}

void ToolbarControls::unbindAll() {
    // Taken out first: a dispatch object told of the unbinding may reach this toolbar again.
    const Controls aControls = std::move(m_aControls);
    m_aControls.clear();
    unbindEach(aControls);
}

void ToolbarControls::unbindEach(const Controls& aControls) {
    for (const Reference<ToolbarControl>& xControl : aControls)
        xControl->unbind();
}

ToolbarControl* ToolbarControls::find(const OUString& commandUrl) const {
    for (const Reference<ToolbarControl>& xControl : m_aControls)
        if (xControl->commandUrl() == commandUrl)
            return xControl.get();
    return nullptr;
}

} // namespace workbench
