// SPDX-License-Identifier: Apache-2.0
#include "LayoutWatch.hxx"

#include <vost/frame/LayoutManagerEvents.hxx>

namespace workbench_desktop {

using namespace vost;

// Forwards a layout manager's show and hide events to one callback until stop() or disposing()
// ends it.
LayoutWatch::LayoutWatch(const Reference<workbench::LayoutManager>& xLayout,
                         std::function<void()> changed)
    : m_xLayout(xLayout), m_aChanged(std::move(changed)) {}

void LayoutWatch::stop() {
    // Emptied first, so an event sent while the listener is being removed calls nothing.
    m_aChanged = nullptr;
    if (const Reference<workbench::LayoutManager> xLayout = std::move(m_xLayout); xLayout.is())
        xLayout->removeLayoutManagerEventListener(Reference<XLayoutManagerListener>(this));
}

void LayoutWatch::layoutEvent(const EventObject&, std::int16_t eLayoutEvent, const Any&) {
    const bool bVisibility = eLayoutEvent == LayoutManagerEvents::UIELEMENT_VISIBLE ||
                             eLayoutEvent == LayoutManagerEvents::UIELEMENT_INVISIBLE;
    if (bVisibility && m_aChanged)
        m_aChanged();
}

void LayoutWatch::disposing(const EventObject&) {
    // The manager is going away, so a later stop() finds no reference and removes nothing.
    m_xLayout.clear();
    m_aChanged = nullptr;
}

} // namespace workbench_desktop
