// SPDX-License-Identifier: Apache-2.0
#include "SearchButton.hxx"

#include "CommandArguments.hxx"

namespace workbench {

using namespace vost;

// Keeps a list of texts and an optional checked position, both set by commands that arrive as the
// State of a status event. Pressing the button or choosing an entry sends the text at that
// position back through the base class's dispatchCommand(). The checked position, when there is
// one, is always inside the list, and the dispatching code indexes without a check of its own on
// that ground.
SearchButton::SearchButton(std::shared_ptr<HostContext> context, const OUString& commandUrl,
                           OUString label)
    : ToolbarControl(std::move(context), {"SearchButton.statusChanged", "SearchButton.disposing"},
                     commandUrl, std::move(label)) {}

bool SearchButton::press() {
    if (m_nChecked)
        return dispatchEntry(*m_nChecked);
    return dispatchCommand();
}

bool SearchButton::chooseEntry(std::size_t nPos) {
    // dispatchCommand() tests the enabled state too, but only after the entry would have been
    // checked; a refused choice must leave the check where it was.
    if (!isEnabled() || nPos >= m_aEntries.size())
        return false;
    // Set before dispatching, because the dispatch may drop the toolbar, and because a command
    // sent back during it, such as a new list, must have the last word.
    m_nChecked = nPos;
    return dispatchEntry(nPos);
}

bool SearchButton::dispatchEntry(std::size_t nPos) {
    PropertyValue text;
    text.Name = OUString::createFromAscii("Text");
    text.Value = Any(m_aEntries[nPos]);
    return dispatchCommand({text});
}

std::string SearchButton::obey(const ControlCommand& command) {
    if (command.Command.equalsAscii("SetList"))
        return setList(command.Arguments);
    if (command.Command.equalsAscii("CheckItemPos"))
        return checkItemPos(command.Arguments);
    return ToolbarControl::obey(command);
}

std::string SearchButton::setList(const Sequence<NamedValue>& lArguments) {
    CommandArguments arguments(lArguments);
    Sequence<OUString> lList;
    if (!arguments.read("List", lList))
        return arguments.problem();
    m_aEntries.assign(lList.begin(), lList.end());
    // The old position may lie outside the new list, so the check goes with the old entries.
    m_nChecked.reset();
    return {};
}

std::string SearchButton::checkItemPos(const Sequence<NamedValue>& lArguments) {
    CommandArguments arguments(lArguments);
    std::int32_t nPos = 0;
    if (!arguments.read("Pos", nPos))
        return arguments.problem();
    // The sign is tested before the cast. In a list of 3, positions 0 to 2 pass and 3 is refused;
    // an empty list refuses every position.
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= m_aEntries.size())
        return std::string("position ")
            .append(std::to_string(nPos))
            .append(" is not in a list of ")
            .append(std::to_string(m_aEntries.size()));
    m_nChecked = static_cast<std::size_t>(nPos);
    return {};
}

} // namespace workbench
