// SPDX-License-Identifier: Apache-2.0
#pragma once

// Helpers for tests of a window's layout manager and toolbars.

#include <DocumentHelpers.hxx>
#include <ToolbarResources.hxx>

#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ToolbarItems.hxx>

#include <vost/beans/XPropertySet.hxx>
#include <vost/container/XIndexContainer.hxx>
#include <vost/frame/LayoutManagerEvents.hxx>
#include <vost/frame/XLayoutManagerListener.hxx>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

inline const vost::OUString SEARCH_TOOLBAR = SEARCH_TOOLBAR_URL;
inline const vost::OUString STANDARD_BAR = STANDARD_TOOLBAR_URL;
inline const vost::OUString DATABASE_BAR = DATABASE_TOOLBAR_URL;

/// The host's installed standard toolbar, before anyone changed it.
inline const std::vector<std::string> INSTALLED_STANDARD_BAR{
    ".kiv:Open",  ".kiv:Save", ".kiv:Print",    ".kiv:Copy",
    ".kiv:Paste", ".kiv:Zoom", ".kiv:HelpIndex"};

/// One layout event as a test reads it: "visible <url>", "invisible <url>", "other <n>".
inline std::string describeLayoutEvent(std::int16_t nEvent, const vost::Any& aInfo) {
    vost::OUString url;
    const std::string what = aInfo.extract(url) ? url.toUtf8() : "<no string>";
    if (nEvent == vost::LayoutManagerEvents::UIELEMENT_VISIBLE)
        return "visible " + what;
    if (nEvent == vost::LayoutManagerEvents::UIELEMENT_INVISIBLE)
        return "invisible " + what;
    return "other " + std::to_string(nEvent);
}

/// Records what a layout manager tells it, into a log it may share with other recorders;
/// `onEvent` runs inside each call.
class RecordingLayoutListener : public vost::WeakImplHelper1<vost::XLayoutManagerListener> {
public:
    RecordingLayoutListener(std::string name, std::vector<std::string>& rLog)
        : m_aName(std::move(name)), m_rLog(rLog) {}

    void layoutEvent(const vost::EventObject& aSource, std::int16_t nEvent,
                     const vost::Any& aInfo) override {
        sources.push_back(aSource.Source);
        m_rLog.push_back(m_aName + ": " + describeLayoutEvent(nEvent, aInfo));
        if (onEvent)
            onEvent();
    }
    void disposing(const vost::EventObject& aSource) override {
        disposedBy.push_back(aSource.Source);
        m_rLog.push_back(m_aName + ": disposing");
    }

    std::function<void()> onEvent;
    Sources sources;
    Sources disposedBy;

private:
    std::string m_aName;
    std::vector<std::string>& m_rLog;
};

/// The commands of a toolbar's items as the window shows them now.
inline std::vector<std::string> commandsShown(const vost::Reference<vost::XUIElement>& xToolbar) {
    vost::Reference<vost::XUIElementSettings> xSettings(xToolbar, vost::UNO_QUERY_THROW);
    const workbench::ToolbarItems items =
        workbench::toolbarItemsFrom(xSettings->getSettings(false));
    std::vector<std::string> commands;
    for (const vost::OUString& rCommand : workbench::commandsOf(items))
        commands.push_back(rCommand.toUtf8());
    return commands;
}

/// Adds a button to the end of the window's toolbar, with "Persistent" as given, as the add-on
/// adds its toggle button.
inline void addButton(const vost::Reference<vost::XUIElement>& xToolbar,
                      const std::string& rCommand, bool bPersistent) {
    using namespace vost;
    const Reference<XUIElementSettings> xSettings(xToolbar, UNO_QUERY_THROW);
    const Reference<XIndexContainer> xItems(xSettings->getSettings(true), UNO_QUERY_THROW);
    xItems->insertByIndex(xItems->getCount(), Any(workbench::commandButton(u8(rCommand))));
    const Reference<XPropertySet> xProperties(xToolbar, UNO_QUERY_THROW);
    xProperties->setPropertyValue("Persistent", Any(bPersistent));
    xSettings->setSettings(Reference<XIndexAccess>(xItems));
    xProperties->setPropertyValue("Persistent", Any(true));
}

inline std::vector<std::string> withCommandAt(std::vector<std::string> commands, std::size_t nAt,
                                              const std::string& rCommand) {
    commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(nAt), rCommand);
    return commands;
}

} // namespace testing_support
