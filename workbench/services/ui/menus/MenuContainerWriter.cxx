// SPDX-License-Identifier: Apache-2.0
#include "MenuContainerWriter.hxx"

#include "MenuEntry.hxx"
#include "MenuServiceNames.hxx"

#include <vost/beans/XPropertySet.hxx>

namespace workbench {

using namespace vost;

namespace {

// Turns the host's plain menu items into entry objects that an interceptor can change, one new
// entry for each item and in the same order. The two functions call each other: the items of a
// submenu are written into a nested container, so the recursion goes as deep as the items nest.
// Labels and addresses are copied, so changing an entry leaves the item it came from as it was.
Reference<MenuEntry> entryOf(const std::shared_ptr<HostContext>& context, const MenuItem& rItem) {
    if (rItem.kind == MenuItem::Kind::Separator)
        return new MenuEntry(context, MenuEntry::Kind::Separator);
    Reference<MenuEntry> xEntry = new MenuEntry(context, MenuEntry::Kind::Trigger);
    xEntry->assign(TEXT_PROPERTY, Any(rItem.label));
    xEntry->assign(COMMAND_URL_PROPERTY, Any(rItem.commandUrl));
    xEntry->assign(HELP_URL_PROPERTY, Any(rItem.helpUrl));
    // For a Command item the property stays void, as the constructor of MenuEntry leaves it.
    if (rItem.kind == MenuItem::Kind::Submenu)
        xEntry->assign(SUB_CONTAINER_PROPERTY,
                       Any(Reference<XIndexContainer>(writeMenuContainer(context, rItem.submenu))));
    return xEntry;
}

} // namespace

Reference<ActionTriggerContainer> writeMenuContainer(const std::shared_ptr<HostContext>& context,
                                                     const MenuItems& rItems) {
    std::vector<Any> entries;
    entries.reserve(rItems.size());
    for (const MenuItem& rItem : rItems)
        entries.emplace_back(Reference<XPropertySet>(entryOf(context, rItem)));
    return new ActionTriggerContainer(context, std::move(entries));
}

} // namespace workbench
