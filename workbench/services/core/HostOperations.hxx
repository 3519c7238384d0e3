// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace workbench {

/// One operation that a component can call on a service of the stand-in host.
struct HostOperationInfo {
    /// "<Object>.<operation>", as the journal and the fault injector name it.
    std::string_view name;
    /// Whether the operation makes a service by name, so that a fault can be armed for the
    /// calls that ask for one service only.
    bool makesNamedService = false;
};

/// Every operation a component can call on the stand-in host. Each enters through
/// HostContext::enter, which journals the call and then raises the fault armed for it, so this
/// table is also the list of every fault point. Reads of either kind of configuration access
/// are "ConfigurationAccess.*"; an update access adds "ConfigurationUpdateAccess.*". Both
/// forms of createInstance are one operation per factory.
inline constexpr HostOperationInfo HOST_OPERATIONS[] = {
    {"ActionTriggerContainer.createInstance", true},
    {"ActionTriggerContainer.getAvailableServiceNames"},
    {"ActionTriggerContainer.getByIndex"},
    {"ActionTriggerContainer.getCount"},
    {"ActionTriggerContainer.insertByIndex"},
    {"ActionTriggerContainer.removeByIndex"},
    {"ActionTriggerContainer.replaceByIndex"},
    {"ConfigurationAccess.getByName"},
    {"ConfigurationAccess.getElementNames"},
    {"ConfigurationAccess.hasByName"},
    {"ConfigurationProvider.createInstanceWithArguments", true},
    {"ConfigurationProvider.getAvailableServiceNames"},
    {"ConfigurationUpdateAccess.commitChanges"},
    {"ConfigurationUpdateAccess.hasPendingChanges"},
    {"ConfigurationUpdateAccess.replaceByName"},
    {"Controller.addEventListener"},
    {"Controller.dispose"},
    {"Controller.getFrame"},
    {"Controller.getModel"},
    {"Controller.registerContextMenuInterceptor"},
    {"Controller.releaseContextMenuInterceptor"},
    {"Controller.removeEventListener"},
    {"DispatchHelper.executeDispatch"},
    {"DocumentObject.getImplementationName"},
    {"DocumentObject.getSupportedServiceNames"},
    {"DocumentObject.supportsService"},
    {"EventBroadcaster.addEventListener"},
    {"EventBroadcaster.removeEventListener"},
    {"Frame.addEventListener"},
    {"Frame.addFrameActionListener"},
    {"Frame.dispose"},
    {"Frame.getContainerWindow"},
    {"Frame.getController"},
    {"Frame.getPropertyValue"},
    {"Frame.queryDispatch"},
    {"Frame.queryDispatches"},
    {"Frame.removeEventListener"},
    {"Frame.removeFrameActionListener"},
    {"Frame.setPropertyValue"},
    {"Graphic.getHeight"},
    {"Graphic.getWidth"},
    {"GraphicProvider.queryGraphic"},
    {"HostCommand.addStatusListener"},
    {"HostCommand.dispatch"},
    {"HostCommand.removeStatusListener"},
    {"ImageManager.hasImage"},
    {"ImageManager.insertImages"},
    {"IndexAccess.getByIndex"},
    {"IndexAccess.getCount"},
    {"IndexContainer.insertByIndex"},
    {"IndexContainer.removeByIndex"},
    {"IndexContainer.replaceByIndex"},
    {"LayoutManager.addLayoutManagerEventListener"},
    {"LayoutManager.createElement"},
    {"LayoutManager.getElement"},
    {"LayoutManager.hideElement"},
    {"LayoutManager.isElementVisible"},
    {"LayoutManager.removeLayoutManagerEventListener"},
    {"LayoutManager.showElement"},
    {"MenuEntry.getImplementationName"},
    {"MenuEntry.getPropertyValue"},
    {"MenuEntry.getSupportedServiceNames"},
    {"MenuEntry.setPropertyValue"},
    {"MenuEntry.supportsService"},
    {"Model.addEventListener"},
    {"Model.dispose"},
    {"Model.getCurrentController"},
    {"Model.getImplementationName"},
    {"Model.getSupportedServiceNames"},
    {"Model.removeEventListener"},
    {"Model.supportsService"},
    {"ModuleUIConfigurationManagerSupplier.getUIConfigurationManager"},
    {"MessageBox.execute"},
    {"MessageBox.setCaptionText"},
    {"MessageBox.setMessageText"},
    {"ModuleManager.identify"},
    {"PathSubstitution.substituteVariables"},
    {"RegistryKey.createKey"},
    {"RegistryKey.getKeyName"},
    {"RegistryKey.getKeyNames"},
    {"RegistryKey.openKey"},
    {"SearchBox.disposing"},
    {"SearchBox.statusChanged"},
    {"SearchButton.disposing"},
    {"SearchButton.statusChanged"},
    {"SelectionSupplier.addSelectionChangeListener"},
    {"SelectionSupplier.getSelection"},
    {"SelectionSupplier.removeSelectionChangeListener"},
    {"SelectionSupplier.select"},
    {"ServiceManager.createInstance", true},
    {"ServiceManager.getAvailableServiceNames"},
    {"SystemShellExecute.execute"},
    {"Text.createTextCursorByRange"},
    {"Text.getString"},
    {"Text.getText"},
    {"Text.setString"},
    {"TextCursor.collapseToEnd"},
    {"TextCursor.collapseToStart"},
    {"TextCursor.getPropertyValue"},
    {"TextCursor.getString"},
    {"TextCursor.getText"},
    {"TextCursor.goLeft"},
    {"TextCursor.goRight"},
    {"TextCursor.gotoEndOfWord"},
    {"TextCursor.gotoStartOfWord"},
    {"TextCursor.isCollapsed"},
    {"TextCursor.isEndOfWord"},
    {"TextCursor.isStartOfWord"},
    {"TextCursor.setPropertyValue"},
    {"TextCursor.setString"},
    {"TextDocument.getText"},
    {"TextRange.getString"},
    {"TextRange.getText"},
    {"TextRange.setString"},
    {"Toolbar.getFrame"},
    {"Toolbar.getPropertyValue"},
    {"Toolbar.getResourceURL"},
    {"Toolbar.getSettings"},
    {"Toolbar.setPropertyValue"},
    {"Toolbar.setSettings"},
    {"Toolbar.updateSettings"},
    {"ToolbarButton.disposing"},
    {"ToolbarButton.statusChanged"},
    {"Toolkit.createWindow", true},
    {"Transferable.getTransferData"},
    {"Transferable.isDataFlavorSupported"},
    {"TransferableSupplier.getTransferable"},
    {"UIConfigurationManager.addConfigurationListener"},
    {"UIConfigurationManager.getImageManager"},
    {"UIConfigurationManager.removeConfigurationListener"},
};

/// What the host journals of its own doing, for tests to observe: nobody calls these, so
/// nothing can be made to fail there.
inline constexpr std::string_view HOST_EVENTS[] = {
    "Configuration.keptAside",            // a damaged user layer moved aside
    "Configuration.notStored",            // a commit that could not be written, and why
    "Configuration.problem",              // a configuration file with something wrong in it
    "Configuration.userSetsLocale",       // the user chooses the host's language
    "Component.keptLoaded",               // a component left mapped: open windows may use it
    "ContextMenu.badEntry",               // an entry left out of the shown menu, and why
    "ContextMenu.callFailed",             // a frame or dispatch object raised for a menu entry
    "ContextMenu.cancelled",              // an interceptor cancelled the menu
    "ContextMenu.interceptorFailed",      // an interceptor that raised or answered nonsense
    "ContextMenu.open",                   // the user opens a view's context menu
    "ContextMenu.shown",                  // the menu shown, after the interceptors
    "Document.event",                     // a document event sent (detail: its name)
    "Document.listenerFailed",            // a document event listener raised while told
    "Frame.activate",                     // the host gives a window the focus
    "Frame.changeContext",                // what a window's tools work on changed
    "Frame.deactivate",                   // the host takes the focus from a window
    "Frame.listenerFailed",               // a frame action listener raised while told
    "Frame.open",                         // a document shown in a new window
    "Host.inputFailed",                   // a component raised on what a person did (what, why)
    "Job.failed",                         // a job raised (detail: job, event, message)
    "Job.run",                            // a job run for a document event (job, event)
    "Job.unavailable",                    // a configured job that could not be made
    "LayoutManager.listenerFailed",       // a layout manager listener raised while told
    "LayoutManager.userHides",            // the user hides a toolbar (View menu)
    "LayoutManager.userShows",            // the user shows a toolbar (View menu)
    "MessageBox.answered",                // the button chosen in a message box, and by whom
    "MessageBox.shown",                   // a message box shown: "<caption>: <message>"
    "ModuleToolbarStore.rebuild",         // a module's toolbar rebuilt in all its windows
    "Profile.notWritable",                // the profile first cannot be written, and why
    "ProtocolHandler.unavailable",        // a configured protocol handler that could not be made
    "Registry.keptAside",                 // a damaged service registry file moved aside
    "Registry.problem",                   // what was wrong with the service registry file
    "Registry.saved",                     // the service registry file written
    "SearchEngines.keptAside",            // a damaged file of added search engines moved aside
    "SearchEngines.problem",              // what was wrong with a file of search engines
    "SearchEngines.userChooses",          // the user chooses the add-on's search engine
    "SelectionSupplier.selectionChanged", // the rounds of one selection change
    "SystemShellExecute.errorMessage",    // the message the host shows when it cannot launch
    "SystemShellExecute.launch",          // the URL handler started with a URL
    "Text.replace",                       // an edit of a text document's text
    "Text.setHyperlink",                  // a link set on a stretch of text
    "TextView.ExecuteSearch",             // the host's find command run in a text view
    "TextView.SetHyperlink",              // the host's own hyperlink command run in a view
    "TextView.Clipboard",                 // Cut, Copy or Paste run in a text view
    "Toolbar.itemsChanged",               // a toolbar's items made anew (or let go)
    "ToolbarControl.badItem",             // a toolbar item that gets no control, or a plain one
    "ToolbarControl.callFailed",          // a frame or dispatch object raised when a control called
    "ToolbarControl.ignored",             // a status event a control could not obey
    "UIConfigurationManager.listenerFailed",      // a configuration listener raised while told
    "UIConfigurationManager.userAddsToolbar",     // the user adds a toolbar to a module
    "UIConfigurationManager.userReplacesToolbar", // the user gives a module's toolbar new items
    "UIConfigurationManager.userResetsToolbar",   // the user resets a module's toolbar
    "View.ExecuteSearch", // the find command in a view with no text to search
};

/// The entry of `name` in HOST_OPERATIONS, or nullptr.
const HostOperationInfo* findHostOperation(std::string_view name);

constexpr std::string_view nameOf(const HostOperationInfo& info) { return info.name; }
constexpr std::string_view nameOf(std::string_view name) { return name; }

/// Whether `name` is in `table`. An index loop: GCC's UBSan checks refuse pointer tests in
/// constant expressions.
template <class Table> constexpr bool isListed(const Table& table, std::string_view name) {
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (nameOf(table[i]) == name)
            return true;
    return false;
}

/// The name of a host operation. Services write it as a literal, and a name that is not in
/// HOST_OPERATIONS does not compile.
class HostOperation {
public:
    consteval HostOperation(const char* pName) : m_aName(pName) {
        if (!isListed(HOST_OPERATIONS, m_aName))
            throw "not a host operation: list it in HOST_OPERATIONS";
    }
    constexpr std::string_view name() const { return m_aName; }

private:
    std::string_view m_aName;
};

/// The name of a host event, checked against HOST_EVENTS when the program is compiled.
class HostEvent {
public:
    consteval HostEvent(const char* pName) : m_aName(pName) {
        if (!isListed(HOST_EVENTS, m_aName))
            throw "not a host event: list it in HOST_EVENTS";
    }
    constexpr std::string_view name() const { return m_aName; }

private:
    std::string_view m_aName;
};

} // namespace workbench
