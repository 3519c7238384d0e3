// SPDX-License-Identifier: Apache-2.0
#include "ToolbarItemFields.hxx"

namespace workbench {

using namespace vost;

namespace {
/// Takes the value of `property` into `out` when it is named `name`; a value of another type
/// becomes the item's problem (the first one found stays).
template <class T>
void take(const PropertyValue& property, std::string_view name, T& out, ToolbarItemFields& item) {
    if (!property.Name.equalsAscii(name) || property.Value.extract(out) || !item.problem.empty())
        return;
    item.problem.append("property \"").append(name).append("\" is not a ");
    item.problem.append(typeOf<T>().getName());
}
} // namespace

ToolbarItemFields readToolbarItemFields(const ToolbarItem& record) {
    ToolbarItemFields item;
    for (const PropertyValue& property : record) {
        take(property, "CommandURL", item.commandUrl, item);
        take(property, "Type", item.type, item);
        take(property, "Label", item.label, item);
        take(property, "ControlType", item.controlType, item);
    }
    return item;
}

} // namespace workbench
