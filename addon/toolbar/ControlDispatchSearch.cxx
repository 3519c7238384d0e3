// SPDX-License-Identifier: Apache-2.0
// What happens when the search toolbar is used: typing into the box, Enter, the search button
// and its list of search types, the logo and the toggle.
#include "ControlDispatch.hxx"

#include "ToolbarNames.hxx"

#include <dispatch/RunHostCommand.hxx>
#include <dispatch/SearchCommands.hxx>
#include <menu/MenuExtender.hxx>
#include <options/PersistentOptions.hxx>

#include <vost/Exceptions.hxx>
#include <vost/frame/ControlEvent.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

#include <optional>

using namespace vost;

namespace {

// The string value of the first entry named "Text"; false when there is none or it holds
// something else.
template <class Entries> bool lcl_FirstText(const Entries& rEntries, OUString& rText) {
    for (const auto& rEntry : rEntries)
        if (rEntry.Name.equalsAscii("Text"))
            return rEntry.Value >>= rText;
    return false;
}

} // namespace

void ControlDispatch::controlEvent(const ControlEvent& Event) {
    if (!Event.aURL.Protocol.equalsAscii(SEARCH_PROTOCOL) ||
        !Event.aURL.Path.equalsAscii(SEARCH_TEXT) || !Event.Event.equalsAscii("TextChanged"))
        return;
    OUString aText;
    if (lcl_FirstText(Event.aInformation, aText))
        m_aComboBoxText = aText;
}

void ControlDispatch::dispatch(const URL& aURL, const Sequence<PropertyValue>& lArgs) {
    // The host may release this object while a command calls back into it.
    const Reference<XDispatch> xSelfHold(this);
    GetOrCreateOptions(mxMSF);
    const std::optional<Command> oCommand = commandOf(aURL);
    if (!oCommand)
        return;
    switch (*oCommand) {
    case Command::SearchLogo:
        showStartPage();
        break;
    case Command::SearchText:
        executeSearch(m_nSearchType); // the box's text, not the command's arguments
        break;
    case Command::SearchExecute:
        chooseSearchType(lArgs);
        break;
    case Command::ToggleTrevikBar:
        toggleToolbar();
        break;
    case Command::CreateSearchLink:
    case Command::SearchDefinition:
    case Command::SearchOnWeb:
    case Command::SearchOnDesktop:
    case Command::SearchViaComponent1:
    case Command::SearchViaComponent2:
        // Registered for the search toolbar's commands only; the others are WriterDispatch's.
        break;
    }
}

void ControlDispatch::showStartPage() {
    const Reference<XSystemShellExecute> xShellExecute(
        mxMSF->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
    if (!xShellExecute.is())
        return;
    try {
        xShellExecute->execute(MenuExtender::CreateStartPageURL(mxMSF), OUString(),
                               SystemShellExecuteFlags::DEFAULTS);
    } catch (const Exception&) {
        // The host tells the user itself when it cannot open a page.
    }
}

void ControlDispatch::chooseSearchType(const Sequence<PropertyValue>& lArgs) {
    PersistentOptions* pOptions = GetOrCreateOptions(mxMSF);
    OUString aText;
    lcl_FirstText(lArgs, aText);
    // All three labels are read first, whichever one the text turns out to match.
    const OUString aSearchWebText = pOptions->getString("SearchWeb");
    const OUString aSearchDesktopText = pOptions->getString("SearchDesktop");
    const OUString aSearchDocumentText = pOptions->getString("SearchDocument");
    if (aText.equals(aSearchWebText))
        m_nSearchType = SEARCH_WEB;
    else if (aText.equals(aSearchDesktopText))
        m_nSearchType = SEARCH_DESKTOP;
    else if (aText.equals(aSearchDocumentText))
        m_nSearchType = SEARCH_DOCUMENT;
    // Stored even when unchanged, so the next window starts with the type in force.
    pOptions->setSearchButtonState(getStringFromSearchType(m_nSearchType));
    executeSearch(m_nSearchType);
}

void ControlDispatch::toggleToolbar() {
    const Reference<XLayoutManager> xLayoutManager = getLayoutManager();
    if (!xLayoutManager.is())
        return;
    try {
        if (xLayoutManager->isElementVisible(m_aAddonTbResourceURL)) {
            xLayoutManager->hideElement(m_aAddonTbResourceURL);
            setControllerState(TOGGLE_TREVIK_BAR, true, false);
        } else {
            xLayoutManager->createElement(m_aAddonTbResourceURL);
            xLayoutManager->showElement(m_aAddonTbResourceURL);
            setControllerState(TOGGLE_TREVIK_BAR, true, true);
        }
    } catch (const Exception&) {
        // The toolbar stays as it was; the layout manager's own event sets the toggle right.
    }
}

void ControlDispatch::executeSearch(std::int32_t nSearchType) {
    const OUString sSearch = m_aComboBoxText;
    if (sSearch.isEmpty())
        return;
    if (nSearchType == SEARCH_DESKTOP)
        MenuExtender::SearchOnDesktop(sSearch, mxFrame->getContainerWindow(), mxMSF);
    else if (nSearchType == SEARCH_WEB)
        MenuExtender::SearchWeb(sSearch, mxMSF);
    else if (nSearchType == SEARCH_DOCUMENT)
        searchDocument(sSearch);
    // The box drops an earlier entry of the same text, so a repeated search moves to the top.
    sendCommand(SEARCH_TEXT, "RemoveEntryText", true,
                Sequence<NamedValue>{NamedValue{"Text", Any(sSearch)}});
    sendCommand(SEARCH_TEXT, "InsertEntry", true,
                Sequence<NamedValue>{NamedValue{"Pos", Any(std::int32_t{0})},
                                     NamedValue{"Text", Any(sSearch)}});
}

void ControlDispatch::searchDocument(const OUString& sSearch) {
    try {
        Sequence<PropertyValue> aArgs(1);
        aArgs[0].Name = "SearchItem.SearchString";
        aArgs[0].Value = Any(sSearch);
        RunHostCommand(mxMSF, mxFrame, ".kiv:ExecuteSearch", aArgs);
    } catch (const Exception&) {
        // An unsearchable document still gets the text into the box's history.
    }
}
