#include "ToolbarPicture.hxx"

#include "WindowToolbars.hxx"

#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/SearchButton.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/controls/ToolbarItemFields.hxx>

#include <vector>

namespace workbench_app {

using namespace vost;
namespace wb = workbench;

namespace {

constexpr char HOST_COMMAND_PROTOCOL[] = ".kiv:";

bool isHostCommand(const wb::ToolbarItemFields& fields) {
    return fields.commandUrl.toUtf8().starts_with(HOST_COMMAND_PROTOCOL);
}

/// An item shows its label, or else its command without the protocol, as its icon's tooltip
/// would.
std::string nameOf(const wb::ToolbarItemFields& fields) {
    if (!fields.label.isEmpty())
        return fields.label.toUtf8();
    const std::string command = fields.commandUrl.toUtf8();
    return command.substr(command.find(':') + 1);
}

std::string checkedEntryOf(const wb::SearchButton& button) {
    const auto nChecked = button.checkedEntry();
    return nChecked ? button.entries().at(*nChecked).toUtf8() : std::string("nothing chosen");
}

std::string pictureOf(const wb::ToolbarControl& control, const std::string& name) {
    if (const auto* pBox = dynamic_cast<const wb::SearchBox*>(&control))
        return "[" + name + ": \"" + pBox->text().toUtf8() + "\" v]";
    if (const auto* pButton = dynamic_cast<const wb::SearchButton*>(&control))
        return "[" + name + ": " + checkedEntryOf(*pButton) + " v]";
    const auto* pButton = dynamic_cast<const wb::ToolbarButton*>(&control);
    // The add-on's toggle on the main toolbar is a plain button that shows itself pressed.
    const bool bToggle = pButton && (pButton->kind() == wb::ButtonKind::Toggle ||
                                     control.commandUrl().equalsAscii(TOGGLE_COMMAND));
    if (bToggle)
        return std::string(control.isChecked() ? "[x] " : "[ ] ") + name;
    if (pButton && pButton->kind() == wb::ButtonKind::Image)
        return "(" + name + ")";
    return name;
}

std::string pictureOf(const wb::ToolbarItem& item, const wb::ToolbarControls& controls) {
    const wb::ToolbarItemFields fields = wb::readToolbarItemFields(item);
    if (fields.type == wb::ITEM_TYPE_SEPARATOR)
        return "|";
    const std::string name = nameOf(fields);
    const wb::ToolbarControl* pControl = controls.find(fields.commandUrl);
    if (!pControl)
        return name;
    // A control whose command nobody serves is greyed out. The stand-in host serves none of
    // its own toolbar commands; marking them all would hide what the add-on's items show.
    const bool bGreyedOut = !pControl->isEnabled() && !isHostCommand(fields);
    return pictureOf(*pControl, name) + (bGreyedOut ? "~" : "");
}

/// The entries of an open drop-down list, numbered from 1 as a person picks them; `mark`
/// gives what stands before an entry.
template <class Mark>
void drawList(const std::string& title, const std::vector<OUString>& entries, const Mark& mark,
              const std::string& indent, std::ostream& out) {
    out << indent << title << (entries.empty() ? ": (empty)" : ":") << "\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << indent << "  " << i + 1 << " " << mark(i) << entries[i].toUtf8() << "\n";
}

void drawOpenLists(const wb::ToolbarControl& control, const OpenLists& lists,
                   const std::string& indent, std::ostream& out) {
    if (const auto* pBox = dynamic_cast<const wb::SearchBox*>(&control); pBox && lists.history)
        drawList(
            "Earlier searches", pBox->entries(), [](std::size_t) { return ""; }, indent, out);
    const auto* pButton = dynamic_cast<const wb::SearchButton*>(&control);
    if (pButton && lists.searchTypes)
        drawList(
            "Search types", pButton->entries(),
            [&](std::size_t i) { return pButton->checkedEntry() == i ? "(*) " : "( ) "; }, indent,
            out);
}

} // namespace

void drawToolbar(const wb::Toolbar& toolbar, const OpenLists& lists, const std::string& indent,
                 std::ostream& out) {
    const wb::ToolbarControls& controls = toolbar.controls();
    std::string line;
    for (const wb::ToolbarItem& item : toolbar.items())
        line += (line.empty() ? "" : "  ") + pictureOf(item, controls);
    out << (line.empty() ? "(no items)" : line) << "\n";
    for (const wb::ToolbarItem& item : toolbar.items())
        if (const wb::ToolbarControl* pControl = controls.find(wb::commandOf(item)))
            drawOpenLists(*pControl, lists, indent, out);
}

} // namespace workbench_app
