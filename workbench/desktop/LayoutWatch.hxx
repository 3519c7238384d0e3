// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/layout/LayoutManager.hxx>

#include <vost/WeakImplHelper.hxx>
#include <vost/frame/XLayoutManagerListener.hxx>

#include <functional>

namespace workbench_desktop {

/// Hears a window's layout manager show and hide its toolbars, whoever asked for it (the
/// add-on's toggle, another component, the person), and tells the window to draw them anew.
/// Registered for as long as it lives; the layout manager going away ends the registration.
class LayoutWatch final : public vost::WeakImplHelper1<vost::XLayoutManagerListener> {
public:
    LayoutWatch(const vost::Reference<workbench::LayoutManager>& xLayout,
                std::function<void()> changed);
    /// Stops listening: the window's views are going.
    void stop();

    void layoutEvent(const vost::EventObject& aSource, std::int16_t eLayoutEvent,
                     const vost::Any& aInfo) override;
    void disposing(const vost::EventObject& aSource) override;

private:
    vost::Reference<workbench::LayoutManager> m_xLayout;
    std::function<void()> m_aChanged;
};

} // namespace workbench_desktop
