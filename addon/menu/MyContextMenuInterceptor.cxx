// SPDX-License-Identifier: Apache-2.0
#include "MyContextMenuInterceptor.hxx"

#include "MenuExtender.hxx"

#include <vost/Exceptions.hxx>
#include <vost/frame/XFrame.hxx>
#include <vost/text/XTextRange.hxx>

using namespace vost;

// Decides, each time a context menu is about to open, whether the add-on contributes to it. The
// event's selection is turned into a search word, a word that is not empty lets MenuExtender
// insert its entries, and the return value tells the host whether to use the changed menu.
MyContextMenuInterceptor::MyContextMenuInterceptor(Reference<XMultiServiceFactory> xSMGR)
    : m_xSMGR(std::move(xSMGR)) {}

MyContextMenuInterceptor::~MyContextMenuInterceptor() = default;

ContextMenuInterceptorAction
MyContextMenuInterceptor::notifyContextMenuExecute(const ContextMenuExecuteEvent& aEvent) {
    ContextMenuInterceptorAction eAction = ContextMenuInterceptorAction::IGNORED;
    // The menu must come up whatever fails here; it then shows as the host built it.
    try {
        Reference<XTextRange> xSelectedWord;
        const OUString sSearchWord =
            MenuExtender::GetSelectedText(Reference<XFrame>(), aEvent.Selection, xSelectedWord);
        // The && order matters: with an empty word InsertMenuEntries is not called at all, so the
        // menu stays untouched and the answer remains IGNORED.
        if (!sSearchWord.isEmpty() && MenuExtender::InsertMenuEntries(aEvent, m_xSMGR))
            eAction = ContextMenuInterceptorAction::EXECUTE_MODIFIED;
    } catch (const Exception&) {
        eAction = ContextMenuInterceptorAction::IGNORED;
    }
    return eAction;
}
