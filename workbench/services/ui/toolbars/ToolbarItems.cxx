// SPDX-License-Identifier: Apache-2.0
#include "ToolbarItems.hxx"

#include <vost/Exceptions.hxx>

#include <string>

namespace workbench {

using namespace vost;

// Builds and reads toolbar items as property records, in which a property is found by its name and
// not by its position. commandButton writes such a record, commandOf and commandsOf read the
// commands back, and toolbarItemsFrom turns a caller's list into the host's own vector.
OUString toolbarResourceUrl(const char* name) {
    return OUString::fromUtf8(std::string("private:resource/toolbar/") + name);
}

ToolbarItem commandButton(const OUString& rCommandURL) {
    ToolbarItem item(2);
    item[0].Name = "CommandURL";
    item[0].Value = Any(rCommandURL);
    item[1].Name = "Type";
    item[1].Value = Any(ITEM_TYPE_BUTTON);
    return item;
}

OUString commandOf(const ToolbarItem& rItem) {
    OUString command;
    // A "CommandURL" that holds no string is passed over and the search goes on; of several that
    // do, the first wins.
    for (std::int32_t i = 0; i < rItem.getLength(); ++i)
        if (rItem[i].Name.equalsAscii("CommandURL") && rItem[i].Value.extract(command))
            return command;
    return OUString();
}

std::vector<OUString> commandsOf(const ToolbarItems& rItems) {
    std::vector<OUString> commands;
    // An item without a command adds an empty string, so entry i belongs to item i.
    for (const ToolbarItem& rItem : rItems)
        commands.push_back(commandOf(rItem));
    return commands;
}

ToolbarItems toolbarItemsFrom(const Reference<XIndexAccess>& xItems) {
    if (!xItems.is())
        throw IllegalArgumentException("no item list given", Reference<XInterface>(), 0);
    ToolbarItems items;
    const std::int32_t nCount = xItems->getCount();
    for (std::int32_t i = 0; i < nCount; ++i) {
        ToolbarItem item;
        // One unsuitable element throws away what was gathered so far, so a caller gets the full
        // list or none.
        if (!xItems->getByIndex(i).extract(item))
            throw IllegalArgumentException(
                OUString::fromUtf8("item " + std::to_string(i) +
                                   " of the list is not a record of properties"),
                Reference<XInterface>(), 0);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace workbench
