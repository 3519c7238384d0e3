// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/XInterface.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/frame/XLayoutManager.hxx>

#include <functional>
#include <memory>

namespace workbench {

struct HostContext;

/// What a frame needs of the layout manager that places its window's toolbars, and no more:
/// the frame tells it which module the window shows, when the toolbars' controls must bind
/// anew, and when the window closes. The user interface's LayoutManager is the one that
/// implements it; documents/ never sees that class, so frames do not depend on the user
/// interface.
struct WindowLayout : public vost::XInterface {
    VOST_INTERFACE(WindowLayout, vost::XInterface, "com.qir.workbench.frame.WindowLayout")

    /// The window `xFrame` now shows a document of module `rModule`: that module's toolbars
    /// come up.
    virtual void attachModule(const vost::Reference<vost::XFrame>& xFrame,
                              const vost::OUString& rModule) = 0;
    /// The document shown goes; so do its module's toolbars.
    virtual void detachModule() = 0;
    /// The controls of every toolbar shown bind to their commands again.
    virtual void rebindToolbarControls() = 0;
    /// The window closes: the toolbars go and the listeners are told `disposing`.
    virtual void dispose() = 0;
    /// This layout as a frame publishes it: itself, or (`bWithoutEvents`) a view of it that
    /// offers no event broadcaster.
    virtual vost::Reference<vost::XLayoutManager> published(bool bWithoutEvents) = 0;
};

/// How the frames of one host make their layouts. The user-interface area sets `make` when it
/// registers its services; a host without it makes frames without a layout manager.
struct WindowLayouts {
    std::function<vost::Reference<WindowLayout>(const std::shared_ptr<HostContext>&)> make;

    static WindowLayouts& of(HostContext& rContext);
};

} // namespace workbench
