// SPDX-License-Identifier: Apache-2.0
#include "ToolbarItemContainer.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

using namespace vost;

namespace {
// Adapts the general IndexedContainer to toolbar items by giving it the operation names and the
// conversion from Any to ToolbarItem. The names are matched by position, so their order must
// follow the fields of IndexedContainerOperations.
constexpr IndexedContainerOperations TOOLBAR_ITEM_OPERATIONS{
    "IndexAccess.getCount", "IndexAccess.getByIndex", "IndexContainer.replaceByIndex",
    "IndexContainer.insertByIndex", "IndexContainer.removeByIndex"};
} // namespace

ToolbarItemContainer::ToolbarItemContainer(std::shared_ptr<HostContext> context, ToolbarItems items)
    : IndexedContainer(std::move(context), TOOLBAR_ITEM_OPERATIONS, std::move(items)) {}

ToolbarItem ToolbarItemContainer::elementFrom(const Any& aElement) {
    ToolbarItem item;
    // A failed extract throws here, before any record is returned.
    if (!aElement.extract(item))
        throw IllegalArgumentException("a toolbar item is a record of properties", self(), 1);
    return item;
}

} // namespace workbench
