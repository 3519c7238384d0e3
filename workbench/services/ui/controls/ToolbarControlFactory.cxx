// SPDX-License-Identifier: Apache-2.0
#include "ToolbarControlFactory.hxx"

#include "SearchBox.hxx"
#include "SearchButton.hxx"
#include "ToolbarButton.hxx"
#include "ToolbarItemFields.hxx"

namespace workbench {

using namespace vost;

namespace {

using MakeControl = Reference<ToolbarControl> (*)(const std::shared_ptr<HostContext>&,
                                                  const ToolbarItemFields&);

// Gives each control class with the usual three-argument constructor a function of the same
// signature, so that its address fits the table below.
template <class Control>
Reference<ToolbarControl> make(const std::shared_ptr<HostContext>& context,
                               const ToolbarItemFields& item) {
    return Reference<ToolbarControl>(new Control(context, item.commandUrl, item.label));
}

// The kind is a template argument because the functions in the table receive only the context and
// the item, which leaves no room to pass it at run time.
template <ButtonKind eKind>
Reference<ToolbarControl> makeButton(const std::shared_ptr<HostContext>& context,
                                     const ToolbarItemFields& item) {
    return Reference<ToolbarControl>(
        new ToolbarButton(context, eKind, item.commandUrl, item.label));
}

struct ControlKind {
    std::string_view controlType;
    MakeControl makeControl;
};

// A new control type needs only a row here, as long as its function has the MakeControl signature.
// Names are compared whole, and the first match decides.
constexpr ControlKind CONTROL_KINDS[] = {
    {"", makeButton<ButtonKind::Plain>},
    {"Combobox", make<SearchBox>},
    {"DropdownButton", make<SearchButton>},
    {"ImageButton", makeButton<ButtonKind::Image>},
    {"ToggleButton", makeButton<ButtonKind::Toggle>},
};

/// Why `item` gets no control; empty when it gets one.
std::string problemOf(const ToolbarItemFields& item) {
    // Comes first, so a problem found while reading the fields is reported rather than one that
    // follows from it.
    if (!item.problem.empty())
        return item.problem;
    if (item.type != ITEM_TYPE_BUTTON && item.type != ITEM_TYPE_SEPARATOR)
        return std::string("unknown item type ").append(std::to_string(item.type));
    // Only a button needs a command; a separator passes without one.
    if (item.type == ITEM_TYPE_BUTTON && item.commandUrl.isEmpty())
        return "a button without \"CommandURL\"";
    return {};
}

void reportBadItem(HostContext& context, std::string_view where, const std::string& what) {
    context.note("ToolbarControl.badItem", std::string(where).append(": ").append(what));
}

} // namespace

// ToolbarControls calls this for every item at each update, even when it then keeps the control it
// already has. So the result must stay free of side effects on the dispatch object until bind(),
// and a bad item is journaled again at each update.
Reference<ToolbarControl> makeToolbarControl(const std::shared_ptr<HostContext>& context,
                                             const ToolbarItem& record, std::string_view where) {
    const ToolbarItemFields item = readToolbarItemFields(record);
    // A bad item and a separator both give an empty reference, which the caller skips; only the
    // bad item leaves a journal entry.
    if (const std::string problem = problemOf(item); !problem.empty()) {
        reportBadItem(*context, where, problem);
        return {};
    }
    // Decided before the table is searched, so a separator's control type is never looked at.
    if (item.type == ITEM_TYPE_SEPARATOR)
        return {};
    for (const ControlKind& kind : CONTROL_KINDS)
        if (item.controlType.equalsAscii(kind.controlType))
            return kind.makeControl(context, item);
    // The item passed problemOf(), so it is a button with a command and can still work as a plain
    // one; unlike a bad item, it is journaled but not left out.
    reportBadItem(*context, where,
                  std::string("unknown \"ControlType\" ")
                      .append(item.controlType.toUtf8())
                      .append(", shown as a plain button"));
    return makeButton<ButtonKind::Plain>(context, item);
}

} // namespace workbench
