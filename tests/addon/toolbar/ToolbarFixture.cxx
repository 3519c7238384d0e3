// SPDX-License-Identifier: Apache-2.0
#include "ToolbarFixture.hxx"

#include <dispatch/ListenerHelper.hxx>
#include <options/PersistentOptions.hxx>
#include <services/documents/frame/Frame.hxx>
#include <services/ui/layout/LayoutManager.hxx>

#include <vost/frame/ControlCommand.hxx>
#include <vost/frame/ControlEvent.hxx>

using namespace vost;
using dispatch_test::commandURL;

namespace toolbar_test {

namespace {

// Turns toolbar items and state events into short strings that tests can compare, and holds the
// fixture's helpers for setting up and working a toolbar. An event's text is built in layers:
// `describe` writes the enabled word, `describeState` the state or command, and `describeValue`
// each argument, trying one type after another and giving "?" when none fits. `bindToolbar` comes
// first; `listen`, `type` and `run` then go through the dispatch it returns. The journal readers
// report only what was logged since the journal was last emptied.
std::string describeValue(const Any& aValue) {
    OUString aText;
    std::int32_t nNumber = 0;
    Sequence<OUString> aList;
    // Appended, not concatenated: GCC 12 at -O3 warns falsely about a literal + std::string.
    std::string aDescription;
    if (aValue >>= aText)
        return aDescription.append("'").append(aText.toUtf8()).append("'");
    if (aValue >>= nNumber)
        return std::to_string(nNumber);
    if (aValue >>= aList) {
        aDescription.append("[");
        // A length of 1 means that only the opening bracket has been written, so no bar goes
        // before the first item: a and b give "[a|b]".
        for (const OUString& rItem : aList)
            aDescription.append(aDescription.size() > 1 ? "|" : "").append(rItem.toUtf8());
        return aDescription.append("]");
    }
    return "?";
}

// A state is either a bool, as for the toggle, or a ControlCommand with named arguments; anything
// else gives "?".
std::string describeState(const Any& aState) {
    bool bChecked = false;
    ControlCommand aCommand;
    if (aState >>= bChecked)
        return bChecked ? "checked" : "unchecked";
    if (!(aState >>= aCommand))
        return "?";
    std::string aDescription = aCommand.Command.toUtf8();
    // Starts as the opening parenthesis and turns into a comma after the first argument. One
    // argument Pos of 1 gives "CheckItemPos(Pos=1)". Without arguments the loop writes no
    // parenthesis, so the last line adds both.
    const char* pSeparator = "(";
    for (const NamedValue& rArgument : aCommand.Arguments) {
        aDescription.append(pSeparator).append(rArgument.Name.toUtf8()).append("=");
        aDescription.append(describeValue(rArgument.Value));
        pSeparator = ", ";
    }
    return aDescription.append(aCommand.Arguments.hasElements() ? ")" : "()");
}

std::vector<std::string> journalDetails(workbench::HostContext& rContext, const char* pName) {
    std::vector<std::string> aDetails;
    for (const workbench::Journal::Entry& rEntry : rContext.journal.entries(pName))
        aDetails.push_back(rEntry.detail);
    return aDetails;
}

} // namespace

BoundToolbar ToolbarFixture::bindToolbar(const Reference<XFrame>& xFrame) {
    BoundToolbar aToolbar;
    aToolbar.frame = xFrame;
    // `control` is a plain pointer to a new object that nobody owns yet. The assignment to
    // `dispatch` on the next line takes the reference that keeps it alive.
    aToolbar.control = new ControlDispatch(factory(), xFrame);
    aToolbar.dispatch = aToolbar.control;
    // The same dispatch is registered under every path, so the toolbar's controls share one object
    // and its state. `aListenerHelper` is shared too and outlives this call.
    for (const std::string& rPath : TOOLBAR_PATHS)
        aListenerHelper.AddDispatch(aToolbar.dispatch, xFrame, OUString::fromUtf8(rPath));
    return aToolbar;
}

Reference<RecordingStatusListener> ToolbarFixture::listen(const BoundToolbar& rToolbar,
                                                          const std::string& rPath) {
    // Held in a reference before the dispatch sees the raw pointer. The dispatch can send a first
    // state during the call below, so callers that count events empty the record afterwards.
    const Reference<RecordingStatusListener> xListener = new RecordingStatusListener(rPath);
    rToolbar.dispatch->addStatusListener(xListener.get(), commandURL(rPath));
    return xListener;
}

void ToolbarFixture::type(const BoundToolbar& rToolbar, const std::string& rText) {
    ControlEvent aEvent;
    aEvent.aURL = commandURL("SearchText");
    aEvent.Event = "TextChanged";
    aEvent.aInformation = Sequence<NamedValue>{namedValue("Text", Any(OUString::fromUtf8(rText)))};
    // Typed text arrives through the control notification interface and not through `dispatch`.
    // The query throws if the object does not have that interface.
    Reference<XControlNotificationListener>(rToolbar.dispatch, UNO_QUERY_THROW)
        ->controlEvent(aEvent);
}

void ToolbarFixture::run(const BoundToolbar& rToolbar, const std::string& rPath,
                         const Sequence<PropertyValue>& lArgs) {
    rToolbar.dispatch->dispatch(commandURL(rPath), lArgs);
}

std::vector<std::string> ToolbarFixture::launchedURLs() {
    return journalDetails(context(), "SystemShellExecute.launch");
}

std::vector<std::string> ToolbarFixture::hostCommands() {
    return journalDetails(context(), "DispatchHelper.executeDispatch");
}

void ToolbarFixture::storeSearchType(const char* pState) {
    // Goes through the same options access that `storedSearchType` reads back.
    GetOrCreateOptions(host().factory())->setSearchButtonState(OUString::fromUtf8(pState));
}

std::string ToolbarFixture::storedSearchType() {
    return GetOrCreateOptions(host().factory())->getSearchButtonState().toUtf8();
}

Reference<workbench::LayoutManager> layoutOf(const Reference<XFrame>& xFrame) {
    // The cast is not checked: the frame must be non-empty and one of the host's own Frame
    // objects.
    return ownLayoutManager(static_cast<workbench::Frame&>(*xFrame.get()));
}

Reference<workbench::Toolbar> toolbarOf(const Reference<XFrame>& xFrame, const char* pName) {
    const Reference<XUIElement> xElement =
        layoutOf(xFrame)->getElement(workbench::toolbarResourceUrl(pName));
    // An element that was not found stays null through the cast, so the result is an empty
    // reference.
    return Reference<workbench::Toolbar>(static_cast<workbench::Toolbar*>(xElement.get()));
}

std::vector<std::string> describe(const workbench::ToolbarItems& rItems) {
    std::vector<std::string> aItems;
    for (const workbench::ToolbarItem& rItem : rItems) {
        // Stays at -1 when the item has no "Type", so such an item is listed by its command.
        std::int16_t nType = -1;
        for (const PropertyValue& rProperty : rItem)
            if (rProperty.Name.equalsAscii("Type"))
                rProperty.Value >>= nType;
        const std::string aCommand = workbench::commandOf(rItem).toUtf8();
        // A separator normally reads "---". If it carries a command, that is appended, so the
        // comparison shows it.
        if (nType == workbench::ITEM_TYPE_SEPARATOR)
            aItems.push_back(std::string("---").append(aCommand));
        else
            aItems.push_back(aCommand.empty() ? "<none>" : aCommand);
    }
    return aItems;
}

workbench::ToolbarItems toolbarItems(const std::vector<std::string>& rCommands) {
    workbench::ToolbarItems aItems;
    for (const std::string& rCommand : rCommands) {
        // The changes below go by position: property 0 of a button is its command and property 1
        // its type. They depend on the order in which `commandButton` lists them.
        workbench::ToolbarItem aItem = workbench::commandButton(OUString::fromUtf8(rCommand));
        if (rCommand == "---") {
            aItem[0].Value = Any(OUString());
            aItem[1].Value = Any(workbench::ITEM_TYPE_SEPARATOR);
        } else if (rCommand.starts_with('#')) {
            // "#7" stores the number 7 where a string belongs. `std::stoi` throws if no number
            // follows the sign.
            aItem[0].Value = Any(std::int32_t{std::stoi(rCommand.substr(1))});
        }
        aItems.push_back(aItem);
    }
    return aItems;
}

// An enabled event whose state is the bool true reads "enabled checked".
std::string describe(const FeatureStateEvent& rEvent) {
    return std::string(rEvent.IsEnabled ? "enabled " : "disabled ")
        .append(describeState(rEvent.State));
}

std::vector<std::string> describe(const std::vector<FeatureStateEvent>& rEvents) {
    std::vector<std::string> aDescriptions;
    for (const FeatureStateEvent& rEvent : rEvents)
        aDescriptions.push_back(describe(rEvent));
    return aDescriptions;
}

} // namespace toolbar_test
