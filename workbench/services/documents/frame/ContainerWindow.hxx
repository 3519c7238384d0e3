// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostWindow.hxx"

#include <vost/OUString.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/awt/XWindow.hxx>
#include <vost/awt/XWindowPeer.hxx>

namespace workbench {

/// The window a frame shows its document in. The stand-in host draws nothing; the window only
/// has to exist, so that it can be handed on as a parent: of the toolkit's windows too, as
/// their parent peer.
class ContainerWindow : public vost::WeakImplHelper3<vost::XWindow, vost::XWindowPeer, HostWindow> {
public:
    explicit ContainerWindow(vost::OUString title) : m_aTitle(std::move(title)) {}
    vost::OUString title() override { return m_aTitle; }

private:
    vost::OUString m_aTitle;
};

} // namespace workbench
