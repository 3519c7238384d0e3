// SPDX-License-Identifier: Apache-2.0
// What the search toolbar's controls are told: their first state when they register, and the
// state and command events that every later change sends through the registry.
#include "ControlDispatch.hxx"

#include "GetLayoutManagerFromFrame.hxx"
#include "LayoutManagerListener.hxx"
#include "ToolbarNames.hxx"

#include <dispatch/ListenerHelper.hxx>
#include <dispatch/SearchCommands.hxx>
#include <menu/MenuExtender.hxx>
#include <options/PersistentOptions.hxx>

#include <vost/frame/ControlCommand.hxx>

#include <optional>
#include <vector>

using namespace vost;

namespace {

// The cast is unchecked, so m_xListener must never be assigned any other implementation of the
// interface.
LayoutManagerListener& lcl_Implementation(const Reference<XLayoutManagerListener>& xListener) {
    // Made by this unit's constructor, so this is the object behind the interface.
    return *static_cast<LayoutManagerListener*>(xListener.get());
}

} // namespace

// Starting the listener comes last, when the base and the members are ready, because the listener
// is handed this object to report to.
ControlDispatch::ControlDispatch(const Reference<XMultiServiceFactory>& rxMSF,
                                 const Reference<XFrame>& xFrame)
    : BaseDispatch(rxMSF, xFrame), m_aAddonTbResourceURL(ADDON_TOOLBAR_URL) {
    auto* pListener = new LayoutManagerListener(xFrame, rxMSF);
    // Has to happen before startListening: a counted object that nobody holds yet would be
    // destroyed as soon as a temporary reference to it was released.
    m_xListener = pListener; // its first counted reference
    try {
        pListener->startListening(this);
    } catch (...) {
        // This object is never completed, so its destructor will not stop the listener, which
        // the layout manager may hold already.
        pListener->stopListening();
        // The creator still learns of the failure; unwinding then releases m_xListener.
        throw;
    }
}

ControlDispatch::~ControlDispatch() {
    if (m_xListener.is())
        lcl_Implementation(m_xListener).stopListening();
}

// Registers first and sends the state second, because sendState reaches controls through the
// registry by frame and path, and a control not yet in it would miss its first state.
void ControlDispatch::addStatusListener(const Reference<XStatusListener>& xControl,
                                        const URL& aURL) {
    if (!aURL.Protocol.equalsAscii(SEARCH_PROTOCOL))
        return;
    aListenerHelper.AddListener(mxFrame, xControl, aURL.Path);
    // A path that names no known command is still registered, but gets no first state.
    const std::optional<Command> oCommand = commandOfPath(aURL.Path);
    if (oCommand)
        sendFirstState(*oCommand);
}

void ControlDispatch::sendFirstState(Command eCommand) {
    switch (eCommand) {
    case Command::SearchLogo:
        setControllerState(SEARCH_LOGO, true, false);
        break;
    case Command::SearchExecute:
        sendSearchTypes();
        break;
    // Without a layout manager nothing is sent, and the button keeps the look it has until the
    // first visibility change is reported.
    case Command::ToggleTrevikBar:
        // The toggle's first state is the toolbar's, never a stored one.
        if (const Reference<XLayoutManager> xLayoutManager = getLayoutManager();
            xLayoutManager.is())
            setControllerState(TOGGLE_TREVIK_BAR, true,
                               xLayoutManager->isElementVisible(m_aAddonTbResourceURL));
        break;
    case Command::SearchText:
    case Command::CreateSearchLink:
    case Command::SearchDefinition:
    case Command::SearchOnWeb:
    case Command::SearchOnDesktop:
    case Command::SearchViaComponent1:
    case Command::SearchViaComponent2:
        // No first state to send.
        break;
    }
}

// Fills the search button's list and marks the current type. The order counts: "CheckItemPos"
// refers to a position in the list that "SetList" has just sent.
void ControlDispatch::sendSearchTypes() {
    PersistentOptions* pOptions = GetOrCreateOptions(mxMSF);
    setControllerState(SEARCH_EXECUTE, m_bSearchExecuteEnabled, false);
    // Desktop search is offered only when a search key is found, so the list has either two or
    // three entries.
    const bool bDesktopSearchEnabled = !MenuExtender::querySearchKey().isEmpty();
    std::vector<OUString> aLabels{pOptions->getString("SearchWeb")};
    if (bDesktopSearchEnabled)
        aLabels.push_back(pOptions->getString("SearchDesktop"));
    aLabels.push_back(pOptions->getString("SearchDocument"));
    const Sequence<OUString> aList(aLabels.data(), static_cast<std::int32_t>(aLabels.size()));
    sendCommand(SEARCH_EXECUTE, "SetList", m_bSearchExecuteEnabled,
                Sequence<NamedValue>{NamedValue{"List", Any(aList)}});

    const std::int32_t nSearchType = getSearchTypeFromString(pOptions->getSearchButtonState());
    // Positions follow the order of aLabels. With desktop search they are web 0, desktop 1 and
    // document 2; without it the document entry moves up to 1. The starting value is therefore the
    // document's position, and the branches below replace it for the other types.
    std::int32_t nPos = bDesktopSearchEnabled ? 2 : 1;
    if (nSearchType == SEARCH_WEB)
        nPos = 0;
    else if (nSearchType == SEARCH_DESKTOP)
        nPos = 1;
    // The stored choice replaces the window's search type, including the SEARCH_WEB it starts
    // with, whenever a search button registers.
    m_nSearchType = nSearchType;
    sendCommand(SEARCH_EXECUTE, "CheckItemPos", m_bSearchExecuteEnabled,
                Sequence<NamedValue>{NamedValue{"Pos", Any(nPos)}});
}

void ControlDispatch::removeStatusListener(const Reference<XStatusListener>& xControl,
                                           const URL& aURL) {
    BaseDispatch::removeStatusListener(xControl, aURL);
}

// The common path of all state and command events. What a control receives depends on the type
// inside aState: a bool is a checked flag, a ControlCommand is an instruction such as "SetList".
void ControlDispatch::sendState(const OUString& rCommandURLPath, bool bEnabled, const Any& aState) {
    FeatureStateEvent aEvent;
    aEvent.Source = aListenerHelper.GetDispatch(mxFrame, rCommandURLPath);
    aEvent.FeatureURL = commandRecord(rCommandURLPath);
    aEvent.IsEnabled = bEnabled;
    aEvent.Requery = false;
    aEvent.State = aState;
    aListenerHelper.Notify(mxFrame, rCommandURLPath, aEvent);
}

void ControlDispatch::sendCommand(const OUString& rCommandURLPath, const OUString& rCommand,
                                  bool bEnabled, const Sequence<NamedValue>& aArgs) {
    sendState(rCommandURLPath, bEnabled, Any(ControlCommand{rCommand, aArgs}));
}

void ControlDispatch::setControllerState(const OUString& rCommandURLPath, bool bEnabled,
                                         bool bChecked) {
    sendState(rCommandURLPath, bEnabled, Any(bChecked));
}

Reference<XLayoutManager> ControlDispatch::getLayoutManager() const {
    return GetLayoutManagerFromFrame(mxFrame);
}

// The inverse of getSearchTypeFromString. The names must stay the same in both, since a stored
// choice is read back through the other method.
OUString ControlDispatch::getStringFromSearchType(std::int32_t nSearchType) const {
    if (nSearchType == SEARCH_DESKTOP)
        return "SearchDesktop";
    if (nSearchType == SEARCH_WEB)
        return "SearchWeb";
    return "SearchDocument";
}

std::int32_t ControlDispatch::getSearchTypeFromString(const OUString& aSearchTypeString) const {
    if (aSearchTypeString.equalsAscii("SearchDesktop"))
        return SEARCH_DESKTOP;
    if (aSearchTypeString.equalsAscii("SearchWeb"))
        return SEARCH_WEB;
    // Anything unknown ends here, including the empty string the options return when nothing could
    // be read, so the document search is the fallback.
    return SEARCH_DOCUMENT;
}

// Takes the visibility from the caller and does not ask the layout manager again; the button stays
// enabled either way, so a hidden toolbar can be brought back.
void ControlDispatch::notifyToolbarVisibleChanged(bool bVisible) {
    setControllerState(TOGGLE_TREVIK_BAR, true, bVisible);
}
