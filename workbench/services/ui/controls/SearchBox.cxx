// SPDX-License-Identifier: Apache-2.0
#include "SearchBox.hxx"

#include "CommandArguments.hxx"

#include <vost/SurrogatePairs.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

namespace {
/// How many UTF-16 units the character at `nIndex` of `aText` takes.
std::int32_t characterLength(const OUString& aText, std::int32_t nIndex) {
    return startsSurrogatePair(aText.view(), static_cast<std::size_t>(nIndex)) ? 2 : 1;
}
} // namespace

// The two names are the operations the base class enters when a status event or a disposing event
// arrives.
SearchBox::SearchBox(std::shared_ptr<HostContext> context, const OUString& commandUrl,
                     OUString label)
    : ToolbarControl(std::move(context), {"SearchBox.statusChanged", "SearchBox.disposing"},
                     commandUrl, std::move(label)) {}

bool SearchBox::typeText(const OUString& aText) {
    if (!isEnabled())
        return false;
    for (std::int32_t i = 0; i < aText.getLength();) {
        // Steps by whole characters, so no event ever shows half a surrogate pair: a letter
        // followed by a pair is 3 units, taken as 1 and then 2, and gives two events. An empty
        // text gives none.
        const std::int32_t nLength = characterLength(aText, i);
        changeText(m_aText + aText.copy(i, nLength));
        i += nLength;
    }
    return true;
}

bool SearchBox::pasteText(const OUString& aText) {
    if (!isEnabled())
        return false;
    // Reported even when aText is empty, unlike in typeText(), where the loop would not run.
    changeText(m_aText + aText);
    return true;
}

bool SearchBox::replaceText(const OUString& aText) {
    if (!isEnabled())
        return false;
    changeText(aText);
    return true;
}

bool SearchBox::chooseEntry(std::size_t nPos) {
    if (!isEnabled() || nPos >= m_aEntries.size())
        return false;
    // changeText() takes its argument by value, so it works on a copy and the entry may leave the
    // list while the event is being sent.
    changeText(m_aEntries[nPos]);
    return true;
}

bool SearchBox::pressEnter() { return dispatchCommand(); }

void SearchBox::changeText(OUString aText) {
    // Stored before the event goes out, so a listener that reads text() from inside the call sees
    // the new text. The event carries the whole text, not just what was added.
    m_aText = std::move(aText);
    sendControlEvent(OUString::createFromAscii("TextChanged"),
                     {NamedValue{OUString::createFromAscii("Text"), Any(m_aText)}});
}

std::string SearchBox::obey(const ControlCommand& command) {
    if (command.Command.equalsAscii("RemoveEntryText"))
        return removeEntryText(command.Arguments);
    if (command.Command.equalsAscii("InsertEntry"))
        return insertEntry(command.Arguments);
    return ToolbarControl::obey(command);
}

std::string SearchBox::removeEntryText(const Sequence<NamedValue>& lArguments) {
    CommandArguments arguments(lArguments);
    OUString aText;
    if (!arguments.read("Text", aText))
        return arguments.problem();
    const auto it = std::find(m_aEntries.begin(), m_aEntries.end(), aText);
    // A text that is not in the list is no failure: the empty answer lets show() go on to take
    // over the event's enabled state.
    if (it != m_aEntries.end())
        m_aEntries.erase(it);
    return {};
}

std::string SearchBox::insertEntry(const Sequence<NamedValue>& lArguments) {
    CommandArguments arguments(lArguments);
    std::int32_t nPos = 0;
    OUString aText;
    // Both arguments are read before the list is touched, so a bad one leaves it unchanged.
    if (!arguments.read("Pos", nPos) || !arguments.read("Text", aText))
        return arguments.problem();
    // Must come before the cast below: -1 would turn into a huge unsigned number and be taken for
    // a position past the end.
    if (nPos < 0)
        return std::string("position ")
            .append(std::to_string(nPos))
            .append(" is before the first entry");
    // With 3 entries, position 7 becomes 3, which is the end.
    const std::size_t nAt = std::min(static_cast<std::size_t>(nPos), m_aEntries.size());
    m_aEntries.insert(m_aEntries.begin() + static_cast<std::ptrdiff_t>(nAt), std::move(aText));
    // One insertion adds one entry, so dropping one restores the limit: 10 entries become 11, then
    // 10 again. In a full list, a text inserted at the end is itself the one dropped.
    if (m_aEntries.size() > HISTORY_LIMIT)
        m_aEntries.pop_back();
    return {};
}

} // namespace workbench
