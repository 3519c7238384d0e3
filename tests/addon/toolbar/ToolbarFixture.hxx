// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <DispatchFixture.hxx>
#include <RecordBuilders.hxx>
#include <RecordingStatusListener.hxx>
#include <ToolbarResources.hxx>

#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/Toolbar.hxx>
#include <toolbar/ControlDispatch.hxx>
#include <toolbar/LayoutManagerListener.hxx>

#include <string>
#include <vector>

namespace toolbar_test {

using testing_support::SEARCH_TOOLBAR_URL;
using testing_support::STANDARD_TOOLBAR_NAME;
using testing_support::STANDARD_TOOLBAR_URL;

using testing_support::namedValue;
using testing_support::property;

using dispatch_test::RecordingStatusListener;

/// A window's search toolbar as the protocol handler sets it up: one ControlDispatch,
/// registered for the four toolbar paths.
struct BoundToolbar {
    vost::Reference<vost::XFrame> frame;
    vost::Reference<vost::XDispatch> dispatch;
    /// The object behind `dispatch`, alive while `dispatch` is held.
    ControlDispatch* control = nullptr;
};

/// What a control hears, each event as `describe` gives it.
using Events = std::vector<std::string>;

/// The add-on's search toolbar, as the layout manager names it.
inline const vost::OUString ADDON_TOOLBAR(SEARCH_TOOLBAR_URL);
/// The host's main toolbar of every window but a database window's.
inline const vost::OUString STANDARD_TOOLBAR(STANDARD_TOOLBAR_URL);

/// The toolbar's four command paths.
inline const std::vector<std::string> TOOLBAR_PATHS = {"SearchLogo", "SearchText", "SearchExecute",
                                                       "ToggleTrevikBar"};

/// A visibility listener of the test's own, held as the layout manager holds one.
struct HeldListener {
    HeldListener(const vost::Reference<vost::XFrame>& xFrame,
                 const vost::Reference<vost::XMultiServiceFactory>& xSMGR)
        : pListener(new LayoutManagerListener(xFrame, xSMGR)), xListener(pListener) {}
    void tell(std::int16_t eEvent, const vost::Any& aInfo) const {
        xListener->layoutEvent(vost::EventObject(), eEvent, aInfo);
    }
    LayoutManagerListener* pListener;
    vost::Reference<vost::XLayoutManagerListener> xListener;
};

class ToolbarFixture : public dispatch_test::DispatchFixture {
protected:
    BoundToolbar bindToolbar(const vost::Reference<vost::XFrame>& xFrame);
    /// A control of `rPath`, registered through the dispatch as the host registers it.
    vost::Reference<RecordingStatusListener> listen(const BoundToolbar& rToolbar,
                                                    const std::string& rPath);
    /// The box's text as the search box reports it while the user types.
    static void type(const BoundToolbar& rToolbar, const std::string& rText);
    static void run(const BoundToolbar& rToolbar, const std::string& rPath,
                    const vost::Sequence<vost::PropertyValue>& lArgs = {});
    /// The URLs handed to the desktop's handler, in order.
    std::vector<std::string> launchedURLs();
    /// The host commands run through the dispatch helper, with their arguments.
    std::vector<std::string> hostCommands();
    /// The stored search button state, as a new window would read it.
    static void storeSearchType(const char* pState);
    static std::string storedSearchType();
    static workbench::ServiceManager& serviceManager() {
        return *host().host().serviceManager.get();
    }
};

/// The window's own layout manager, as the host keeps it.
vost::Reference<workbench::LayoutManager> layoutOf(const vost::Reference<vost::XFrame>& xFrame);
/// The toolbar `pName` ("standardbar") of the window; empty when the window has not made it.
vost::Reference<workbench::Toolbar> toolbarOf(const vost::Reference<vost::XFrame>& xFrame,
                                              const char* pName);
/// The items as a person reads the toolbar: the commands, "---" for a separator, "<none>" for
/// an item without a string command.
std::vector<std::string> describe(const workbench::ToolbarItems& rItems);
/// Items of plain buttons of these commands; "---" is a separator, "#<n>" a button whose
/// "CommandURL" is the number n.
workbench::ToolbarItems toolbarItems(const std::vector<std::string>& rCommands);

/// An event as a control sees it: "enabled checked", "enabled SetList(List=[a|b])",
/// "disabled CheckItemPos(Pos=1)", ...
std::string describe(const vost::FeatureStateEvent& rEvent);
std::vector<std::string> describe(const std::vector<vost::FeatureStateEvent>& rEvents);

} // namespace toolbar_test
