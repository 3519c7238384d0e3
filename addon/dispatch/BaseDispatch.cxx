// SPDX-License-Identifier: Apache-2.0
#include "BaseDispatch.hxx"

#include "ListenerHelper.hxx"
#include "RunHostCommand.hxx"
#include "SearchCommands.hxx"

#include <menu/MenuExtender.hxx>
#include <menu/ShellExecuteUrl.hxx>

#include <vost/Exceptions.hxx>
#include <vost/awt/XWindow.hxx>
#include <vost/beans/XPropertySet.hxx>
#include <vost/text/XText.hxx>
#include <vost/view/XSelectionSupplier.hxx>

#include <optional>

using namespace vost;

// Runs the search commands for one window. A URL reaches dispatch, which turns it into a Command
// and calls the matching method; that method takes its word from the window's selection or from
// the arguments and passes it to MenuExtender, which builds the address or starts the search.
// Status listeners go to the shared registry under this object's frame and the command's path. An
// empty word ends a command without any effect.
BaseDispatch::BaseDispatch(const Reference<XMultiServiceFactory>& rxMSF,
                           const Reference<XFrame>& xFrame)
    : mxFrame(xFrame), mxMSF(rxMSF) {}

BaseDispatch::~BaseDispatch() = default;

void BaseDispatch::dispatch(const URL& aURL, const Sequence<PropertyValue>& lArgs) {
    // The host may release this object while a command calls back into it.
    const Reference<XDispatch> xSelfHold(this);
    const std::optional<Command> oCommand = commandOf(aURL);
    if (!oCommand)
        return;
    switch (*oCommand) {
    case Command::CreateSearchLink:
        CreateSearchLink();
        break;
    case Command::SearchDefinition:
        SearchDefinition();
        break;
    case Command::SearchOnWeb:
        SearchOnWeb();
        break;
    case Command::SearchOnDesktop:
        SearchOnDesktop();
        break;
    case Command::SearchViaComponent1:
        SearchViaComponent1(lArgs);
        break;
    case Command::SearchViaComponent2:
        SearchViaComponent2(lArgs);
        break;
    case Command::SearchLogo:
    case Command::SearchText:
    case Command::SearchExecute:
    case Command::ToggleTrevikBar:
        // The search toolbar's commands belong to ControlDispatch.
        break;
    }
}

void BaseDispatch::addStatusListener(const Reference<XStatusListener>& xControl, const URL& aURL) {
    if (!aURL.Protocol.equalsAscii(SEARCH_PROTOCOL))
        return;
    // The control is told before it is registered, so it gets this state even when the registry
    // has no item for the window and ignores the registration.
    if (commandOfPath(aURL.Path) == Command::SearchViaComponent1)
        xControl->statusChanged(MakeCommandState(static_cast<XDispatch*>(this), aURL, true));
    aListenerHelper.AddListener(mxFrame, xControl, aURL.Path);
}

void BaseDispatch::removeStatusListener(const Reference<XStatusListener>& xControl,
                                        const URL& aURL) {
    aListenerHelper.RemoveListener(mxFrame, xControl, aURL.Path);
}

void BaseDispatch::controlEvent(const ControlEvent&) {}

// Returns the selected text and hands back its range through xSelRange; the range is tested before
// use, since text may come without one.
OUString BaseDispatch::SelectedText(Reference<XTextRange>& xSelRange) const {
    return MenuExtender::GetSelectedText(mxFrame, Reference<XSelectionSupplier>(), xSelRange);
}

void BaseDispatch::CreateSearchLink() {
    // A failure anywhere only means the word does not become a link.
    try {
        Reference<XTextRange> xSelectedWord;
        const OUString sSearchWord = SelectedText(xSelectedWord);
        if (sSearchWord.isEmpty())
            return;
        const OUString sSearchLink = MenuExtender::CreateSearchURL(sSearchWord, mxMSF);
        // Two ways to the same link: first as a property of the selected range, then, if there is
        // no range or it does not accept the link, through the host's command.
        if (xSelectedWord.is() && SetLinkOnRange(xSelectedWord, sSearchLink))
            return;
        InsertLinkByCommand(sSearchWord, sSearchLink);
    } catch (const Exception&) {
    }
}

bool BaseDispatch::SetLinkOnRange(const Reference<XTextRange>& xRange,
                                  const OUString& sSearchLink) {
    const Reference<XText> xText = xRange->getText();
    // A range outside any text can only be linked the way the user would: by the command.
    if (!xText.is())
        return false;
    // The cursor spans exactly the selected range, so the property set through it applies to that
    // word and leaves the user's selection alone.
    const Reference<XPropertySet> xCursorProps(xText->createTextCursorByRange(xRange), UNO_QUERY);
    if (!xCursorProps.is())
        return false;
    // Caught here so that a refused property becomes false and the command is still tried; passed
    // on, it would end in CreateSearchLink's handler and no link would be made.
    try {
        xCursorProps->setPropertyValue("HyperLinkURL", Any(sSearchLink));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void BaseDispatch::InsertLinkByCommand(const OUString& sSearchWord, const OUString& sSearchLink) {
    Sequence<PropertyValue> lArgs(2);
    lArgs[0].Name = "Hyperlink.Text";
    lArgs[0].Value = Any(sSearchWord);
    lArgs[1].Name = "Hyperlink.URL";
    lArgs[1].Value = Any(sSearchLink);
    RunHostCommand(mxMSF, mxFrame, ".kiv:SetHyperlink", lArgs);
}

void BaseDispatch::SearchDefinition() {
    Reference<XTextRange> xSelRange;
    const OUString sSearchWord = SelectedText(xSelRange);
    if (sSearchWord.isEmpty())
        return;
    ShellExecuteUrl(MenuExtender::CreateSearchDefinitionURL(sSearchWord, mxMSF), mxMSF);
}

void BaseDispatch::SearchOnWeb() {
    Reference<XTextRange> xSelRange;
    const OUString sSearchWord = SelectedText(xSelRange);
    if (!sSearchWord.isEmpty())
        MenuExtender::SearchWeb(sSearchWord, mxMSF);
}

void BaseDispatch::SearchOnDesktop() {
    Reference<XTextRange> xSelRange;
    const OUString sSearchWord = SelectedText(xSelRange);
    if (!sSearchWord.isEmpty())
        MenuExtender::SearchOnDesktop(sSearchWord, mxFrame->getContainerWindow(), mxMSF);
}

void BaseDispatch::SearchViaComponent1(const Sequence<PropertyValue>& lArgs) {
    OUString sSearchWord;
    Reference<XWindow> xParent;
    // Arguments may come in any order, and the last usable word wins: "SearchString" given as
    // "oak" and then as "elm" searches for "elm", while a later value that is not a string leaves
    // "elm" in place.
    for (const PropertyValue& rArg : lArgs) {
        if (rArg.Name.equalsAscii("SearchString")) {
            OUString sValue;
            if (rArg.Value >>= sValue)
                sSearchWord = sValue;
        } else if (rArg.Name.equalsAscii("ParentWindow")) {
            xParent = Reference<XWindow>(rArg.Value, UNO_QUERY);
        }
    }
    // The parent window must come with the arguments; unlike SearchOnDesktop, this command does
    // not fall back on the frame's own window.
    if (!sSearchWord.isEmpty() && xParent.is())
        MenuExtender::SearchOnDesktop(sSearchWord, xParent, mxMSF);
}

void BaseDispatch::SearchViaComponent2(const Sequence<PropertyValue>& lArgs) {
    // Here the first word that is not empty wins: given "", "oak" and "elm", the search is for
    // "oak" and the loop ends, so one dispatch starts at most one search.
    for (const PropertyValue& rArg : lArgs) {
        if (!rArg.Name.equalsAscii("SearchString"))
            continue;
        // Declared afresh for each argument, so a value that is not a string leaves it empty and
        // is passed over.
        OUString sSearchWord;
        rArg.Value >>= sSearchWord;
        if (!sSearchWord.isEmpty()) {
            MenuExtender::SearchWeb(sSearchWord, mxMSF);
            return;
        }
    }
}
