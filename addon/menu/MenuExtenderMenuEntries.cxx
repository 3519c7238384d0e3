// SPDX-License-Identifier: Apache-2.0
// The search submenu at the top of a context menu: the submenu entry and a separator, and in
// the submenu the web search, the search link and a closing separator.
#include "MenuExtender.hxx"

#include <dispatch/Commands.hxx>
#include <options/PersistentOptions.hxx>

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>

using namespace vost;

namespace {

constexpr char ACTION_TRIGGER[] = "com.qir.vost.ui.ActionTrigger";
constexpr char ACTION_TRIGGER_CONTAINER[] = "com.qir.vost.ui.ActionTriggerContainer";
constexpr char ACTION_TRIGGER_SEPARATOR[] = "com.qir.vost.ui.ActionTriggerSeparator";

/// The submenu entry's command, which no dispatch answers; like an entry's command URL, it is
/// also the key of its label in the options store.
constexpr char SUBMENU_COMMAND[] = "vnd.qir.search:SubMenu";

/// A new menu element of `pService`, as its property set; raises when the host makes none.
Reference<XPropertySet> lcl_CreateElement(const Reference<XMultiServiceFactory>& xFactory,
                                          const char* pService) {
    return Reference<XPropertySet>(xFactory->createInstance(OUString::createFromAscii(pService)),
                                   UNO_QUERY_THROW);
}

/// Labels `xEntry` with the store's text for `aCommandUrl` and has it run that command.
void lcl_SetLabelAndCommand(const Reference<XPropertySet>& xEntry,
                            const PersistentOptions& rOptions, const OUString& aCommandUrl) {
    xEntry->setPropertyValue("Text", Any(rOptions.getString(aCommandUrl.toUtf8().c_str())));
    xEntry->setPropertyValue("CommandURL", Any(aCommandUrl));
}

/// A new entry that runs `eCommand`, labelled with the store's text for it.
Reference<XPropertySet> lcl_CreateEntry(const Reference<XMultiServiceFactory>& xFactory,
                                        const PersistentOptions& rOptions, Command eCommand) {
    Reference<XPropertySet> xEntry = lcl_CreateElement(xFactory, ACTION_TRIGGER);
    lcl_SetLabelAndCommand(xEntry, rOptions, commandUrl(eCommand));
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
        lcl_SetLabelAndCommand(xSubMenuEntry, *pPersistentOptions,
                               OUString::createFromAscii(SUBMENU_COMMAND));
        lcl_Insert(xMenu, 0, xSubMenuEntry);
        lcl_Insert(xMenu, 1, lcl_CreateElement(xFactory, ACTION_TRIGGER_SEPARATOR));

        // The web search goes in last, at the top, ahead of the search link.
        lcl_Insert(xSubMenu, 0,
                   lcl_CreateEntry(xFactory, *pPersistentOptions, Command::CreateSearchLink));
        lcl_Insert(xSubMenu, 1, lcl_CreateElement(xFactory, ACTION_TRIGGER_SEPARATOR));
        lcl_Insert(xSubMenu, 0,
                   lcl_CreateEntry(xFactory, *pPersistentOptions, Command::SearchOnWeb));
    } catch (const Exception&) {
    }
    return true;
}
