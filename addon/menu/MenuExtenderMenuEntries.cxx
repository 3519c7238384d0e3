// SPDX-License-Identifier: Apache-2.0
// The search submenu at the top of a context menu: the submenu entry and a separator, and in
// the submenu the web search, the search link and a closing separator.
#include "MenuExtender.hxx"

#include <options/PersistentOptions.hxx>

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>

using namespace vost;

namespace {

constexpr char ACTION_TRIGGER[] = "com.qir.vost.ui.ActionTrigger";
constexpr char ACTION_TRIGGER_CONTAINER[] = "com.qir.vost.ui.ActionTriggerContainer";
constexpr char ACTION_TRIGGER_SEPARATOR[] = "com.qir.vost.ui.ActionTriggerSeparator";

/// The command of an entry, which is also the key of its label in the options store.
constexpr char SUBMENU_COMMAND[] = "vnd.qir.search:SubMenu";
constexpr char CREATE_SEARCH_LINK_COMMAND[] = "vnd.qir.search:CreateSearchLink";
constexpr char SEARCH_ON_WEB_COMMAND[] = "vnd.qir.search:SearchOnWeb";

/// A new menu element of `pService`, as its property set; raises when the host makes none.
Reference<XPropertySet> lcl_CreateElement(const Reference<XMultiServiceFactory>& xFactory,
                                          const char* pService) {
    return Reference<XPropertySet>(xFactory->createInstance(OUString::createFromAscii(pService)),
                                   UNO_QUERY_THROW);
}

/// Labels `xEntry` with the store's text for `pCommand` and has it run that command.
void lcl_SetLabelAndCommand(const Reference<XPropertySet>& xEntry,
                            const PersistentOptions& rOptions, const char* pCommand) {
    xEntry->setPropertyValue("Text", Any(rOptions.getString(pCommand)));
    xEntry->setPropertyValue("CommandURL", Any(OUString::createFromAscii(pCommand)));
}

/// A new entry that runs `pCommand`, labelled with the store's text for it.
Reference<XPropertySet> lcl_CreateEntry(const Reference<XMultiServiceFactory>& xFactory,
                                        const PersistentOptions& rOptions, const char* pCommand) {
    Reference<XPropertySet> xEntry = lcl_CreateElement(xFactory, ACTION_TRIGGER);
    lcl_SetLabelAndCommand(xEntry, rOptions, pCommand);
    return xEntry;
}

void lcl_Insert(const Reference<XIndexContainer>& xContainer, std::int32_t nIndex,
                const Reference<XPropertySet>& xElement) {
    xContainer->insertByIndex(nIndex, Any(xElement));
}

} // namespace

bool MenuExtender::InsertMenuEntries(const ContextMenuExecuteEvent& rEvent,
                                     const Reference<XMultiServiceFactory>& xSMGR) {
    const PersistentOptions* pPersistentOptions = GetOrCreateOptions(xSMGR);
    // Entries are a feature of their own: a failing host leaves the menu with those inserted
    // so far.
    try {
        const Reference<XIndexContainer>& xMenu = rEvent.ActionTriggerContainer;
        const Reference<XMultiServiceFactory> xFactory(xMenu, UNO_QUERY);
        if (!xFactory.is())
            return true;

        // The submenu entry gets its submenu before its label and command.
        const Reference<XPropertySet> xSubMenuEntry = lcl_CreateElement(xFactory, ACTION_TRIGGER);
        const Reference<XIndexContainer> xSubMenu(
            xFactory->createInstance(OUString::createFromAscii(ACTION_TRIGGER_CONTAINER)),
            UNO_QUERY_THROW);
        xSubMenuEntry->setPropertyValue("SubContainer", Any(xSubMenu));
        lcl_SetLabelAndCommand(xSubMenuEntry, *pPersistentOptions, SUBMENU_COMMAND);
        lcl_Insert(xMenu, 0, xSubMenuEntry);
        lcl_Insert(xMenu, 1, lcl_CreateElement(xFactory, ACTION_TRIGGER_SEPARATOR));

        // The web search goes in last, at the top, ahead of the search link.
        lcl_Insert(xSubMenu, 0,
                   lcl_CreateEntry(xFactory, *pPersistentOptions, CREATE_SEARCH_LINK_COMMAND));
        lcl_Insert(xSubMenu, 1, lcl_CreateElement(xFactory, ACTION_TRIGGER_SEPARATOR));
        lcl_Insert(xSubMenu, 0,
                   lcl_CreateEntry(xFactory, *pPersistentOptions, SEARCH_ON_WEB_COMMAND));
    } catch (const Exception&) {
    }
    return true;
}
