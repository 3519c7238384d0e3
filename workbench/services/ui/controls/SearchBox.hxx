// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarControl.hxx"

#include <cstddef>
#include <vector>

namespace workbench {

/// The search box ("Combobox"): an editable text and a drop-down list of earlier searches,
/// newest first. It obeys "RemoveEntryText" {"Text"} (the first entry with that text goes, if
/// there is one) and "InsertEntry" {"Pos", "Text"} (a position past the end appends). The
/// list keeps at most HISTORY_LIMIT entries; an insertion beyond drops the last, the oldest.
/// Each change of the text is reported as the control event "TextChanged" with "Text"; Enter
/// dispatches the command without arguments. Operations "SearchBox.<operation> <url>".
class SearchBox final : public ToolbarControl {
public:
    static constexpr std::size_t HISTORY_LIMIT = 10;

    SearchBox(std::shared_ptr<HostContext> context, const vost::OUString& commandUrl,
              vost::OUString label);

    const vost::OUString& text() const { return m_aText; }
    const std::vector<vost::OUString>& entries() const { return m_aEntries; }

    // What a person does. Each is refused (false) while the box is disabled.
    /// Types `aText` at the end of the box's text one character at a time, each reported.
    bool typeText(const vost::OUString& aText);
    /// Adds `aText` at the end of the box's text at once, as pasting does: reported once.
    bool pasteText(const vost::OUString& aText);
    /// Replaces the whole text at once, as pasting over all of it does: reported once.
    bool replaceText(const vost::OUString& aText);
    /// Takes entry `nPos` of the list as the text, as picking it from the drop-down does.
    /// Refused for a position the list does not have.
    bool chooseEntry(std::size_t nPos);
    /// Confirms the text: dispatches the command.
    bool pressEnter();

private:
    std::string obey(const vost::ControlCommand& command) override;
    std::string removeEntryText(const vost::Sequence<vost::NamedValue>& lArguments);
    std::string insertEntry(const vost::Sequence<vost::NamedValue>& lArguments);
    void changeText(vost::OUString aText);

    vost::OUString m_aText;
    std::vector<vost::OUString> m_aEntries;
};

} // namespace workbench
