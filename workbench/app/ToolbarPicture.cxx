// SPDX-License-Identifier: Apache-2.0
#include "ToolbarPicture.hxx"

#include "ColumnWidth.hxx"
#include "LineWrap.hxx"
#include "VisibleText.hxx"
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

// Turns a toolbar into lines of text. drawToolbar asks pictureOf for one picture per item, wraps
// them together, and then draws the opened lists below. An item finds its control through its
// command URL, and the control's dynamic type decides the shape of the picture; an item without a
// control is just its name. Text that comes from the host goes through visibleText before it is
// measured or printed.
std::string nameOf(const wb::ToolbarItemFields& fields) {
    return visibleText(workbench_session::shownNameOf(fields).toUtf8());
}

std::string checkedEntryOf(const wb::SearchButton& button) {
    const auto nChecked = button.checkedEntry();
    // The checked entry is optional. An index beyond the entries makes at() throw instead of
    // reading past the end.
    return nChecked ? visibleText(button.entries().at(*nChecked).toUtf8())
                    : std::string("nothing chosen");
}

/// `text` cut to its first `nColumns` columns and "..." when it is wider, as a box too narrow
/// for its text shows it.
std::string fitted(const std::string& text, std::size_t nColumns) {
    if (columnsOf(text) <= nColumns)
        return text;
    constexpr std::string_view ELLIPSIS = "...";
    std::string cut;
    std::size_t nCut = 0;
    for (std::size_t nAt = 0; nAt < text.size();) {
        std::size_t nNext = nAt + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the step ends at the next
        // character's start and a cut never splits one.
        while (nNext < text.size() && (static_cast<unsigned char>(text[nNext]) & 0xC0) == 0x80)
            ++nNext;
        const std::size_t nWidth = columnsOf(std::string_view(text).substr(nAt, nNext - nAt));
        // Room for the dots is kept back from the start: "abcdefgh" in 6 columns takes a, b and c,
        // stops at d because 3 + 1 + 3 exceeds 6, and becomes "abc...". With fewer than three
        // columns the dots still stand alone.
        if (nCut + nWidth + ELLIPSIS.size() > nColumns)
            break;
        cut.append(text, nAt, nNext - nAt);
        nCut += nWidth;
        nAt = nNext;
    }
    return cut += ELLIPSIS;
}

std::string pictureOf(const wb::ToolbarControl& control, const std::string& name,
                      std::size_t nWidth) {
    if (const auto* pBox = dynamic_cast<const wb::SearchBox*>(&control)) {
        const std::string frame = "[" + name + ": \"\" v]";
        // The frame is measured with empty text to learn what is left for the box's own: the name
        // "Find" makes a frame of 12 columns, so a width of 40 leaves 28. A frame as wide as the
        // line or wider leaves 0, as the unsigned subtraction would otherwise wrap round to a huge
        // number.
        const std::size_t nRoom = nWidth > columnsOf(frame) ? nWidth - columnsOf(frame) : 0;
        return "[" + name + ": \"" + fitted(visibleText(pBox->text().toUtf8()), nRoom) + "\" v]";
    }
    if (const auto* pButton = dynamic_cast<const wb::SearchButton*>(&control))
        return "[" + name + ": " + checkedEntryOf(*pButton) + " v]";
    // Null for a control of another kind, which ends up as its plain name. The toggle test comes
    // before the image test, so an image button that shows a pressed state is drawn with its check
    // box and not in parentheses.
    const auto* pButton = dynamic_cast<const wb::ToolbarButton*>(&control);
    const bool bToggle = pButton && workbench_session::showsPressed(*pButton);
    if (bToggle)
        return std::string(control.isChecked() ? "[x] " : "[ ] ") + name;
    if (pButton && pButton->kind() == wb::ButtonKind::Image)
        return "(" + name + ")";
    return name;
}

/// How an item is drawn, and whether it is greyed out.
struct ItemPicture {
    std::string text;
    bool greyedOut = false;
};

ItemPicture pictureOf(const wb::ToolbarItem& item, const wb::ToolbarControls& controls,
                      std::size_t nWidth) {
    const wb::ToolbarItemFields fields = wb::readToolbarItemFields(item);
    // Separators are settled first, as they need neither a name nor a control.
    if (fields.type == wb::ITEM_TYPE_SEPARATOR)
        return {"|"};
    const std::string name = nameOf(fields);
    const wb::ToolbarControl* pControl = controls.find(fields.commandUrl);
    if (!pControl)
        return {name};
    // A control whose command nobody serves is greyed out.
    const bool bGreyedOut =
        !pControl->isEnabled() && !workbench_session::isHostCommand(fields.commandUrl);
    // The flag travels with the text so that drawToolbar can tell its caller whether the mark
    // appears anywhere.
    return {pictureOf(*pControl, name, nWidth) + (bGreyedOut ? GREYED_OUT_MARK : ""), bGreyedOut};
}

/// The entries of an open drop-down list, numbered from 1 as a person picks them; `mark`
/// gives what stands before an entry.
template <class Mark>
void drawList(const std::string& title, const std::vector<OUString>& entries, const Mark& mark,
              const std::string& indent, std::ostream& out) {
    out << indent << title << (entries.empty() ? ": (empty)" : ":") << "\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << indent << "  " << i + 1 << " " << mark(i) << visibleText(entries[i].toUtf8())
            << "\n";
}

// A control that is neither a search box nor a search button draws nothing, even with both lists
// open.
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

bool drawToolbar(const wb::Toolbar& toolbar, const OpenLists& lists, const std::string& title,
                 const std::string& indent, std::size_t nColumns, std::ostream& out) {
    const wb::ToolbarControls& controls = toolbar.controls();
    // With 80 columns and an indent of 4, an item may take 76. An indent that fills the line
    // leaves 1, which keeps the subtraction from wrapping below zero.
    const std::size_t nWidth = nColumns > indent.size() ? nColumns - indent.size() : 1;
    std::vector<std::string> pictures;
    bool bGreyedOut = false;
    for (const wb::ToolbarItem& item : toolbar.items()) {
        ItemPicture picture = pictureOf(item, controls, nWidth);
        pictures.push_back(std::move(picture.text));
        bGreyedOut = bGreyedOut || picture.greyedOut;
    }
    // Gives the title something to stand before when the toolbar is empty.
    if (pictures.empty())
        pictures.emplace_back("(no items)");
    out << wrapItems(pictures, 2, title, indent, nColumns);
    // A second pass, so that the lists come after the whole wrapped toolbar, in the order of its
    // items.
    for (const wb::ToolbarItem& item : toolbar.items())
        if (const wb::ToolbarControl* pControl = controls.find(wb::commandOf(item)))
            drawOpenLists(*pControl, lists, indent, out);
    return bGreyedOut;
}

} // namespace workbench_app
