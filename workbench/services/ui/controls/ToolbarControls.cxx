// SPDX-License-Identifier: Apache-2.0
#include "ToolbarControls.hxx"

#include "ToolbarControlFactory.hxx"

namespace workbench {

using namespace vost;

ToolbarControls::ToolbarControls(std::shared_ptr<HostContext> context, OUString resourceUrl)
    : m_pContext(std::move(context)), m_aResourceUrl(std::move(resourceUrl)) {}

ToolbarControls::~ToolbarControls() { unbindAll(); }

void ToolbarControls::rebuild(const ToolbarItems& items,
                              const Reference<XDispatchProvider>& xFrame) {
    unbindAll();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where =
            m_aResourceUrl.toUtf8().append(" item ").append(std::to_string(i));
        if (Reference<ToolbarControl> xControl = makeToolbarControl(m_pContext, items[i], where))
            m_aControls.push_back(std::move(xControl));
    }
    rebind(xFrame);
}

void ToolbarControls::rebind(const Reference<XDispatchProvider>& xFrame) {
    // A copy: a dispatch object told of its new listener may reach this toolbar again.
    const std::vector<Reference<ToolbarControl>> aControls = m_aControls;
    for (const Reference<ToolbarControl>& xControl : aControls)
        xControl->bind(xFrame);
}

void ToolbarControls::unbindAll() {
    // Taken out first: a dispatch object told of the unbinding may reach this toolbar again.
    const std::vector<Reference<ToolbarControl>> aControls = std::move(m_aControls);
    m_aControls.clear();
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
