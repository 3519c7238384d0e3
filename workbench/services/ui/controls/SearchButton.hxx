// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ToolbarControl.hxx"

#include <cstddef>
#include <optional>
#include <vector>

namespace workbench {

/// The search button ("DropdownButton"): a button with a drop-down list of which one entry
/// may be checked. It obeys "SetList" {"List": sequence of strings} (replaces the entries and
/// leaves none checked) and "CheckItemPos" {"Pos"} (checks the entry there). Operations
/// "SearchButton.<operation> <url>".
class SearchButton final : public ToolbarControl {
public:
    SearchButton(std::shared_ptr<HostContext> context, const vost::OUString& commandUrl,
                 vost::OUString label);

    const std::vector<vost::OUString>& entries() const { return m_aEntries; }
    /// The position of the checked entry, if one is.
    std::optional<std::size_t> checkedEntry() const { return m_nChecked; }

    // What a person does. Each is refused (false) while the button is disabled.
    /// Presses the button itself: dispatches with the checked entry's text as "Text", or
    /// without arguments when no entry is checked.
    bool press();
    /// Chooses entry `nPos` from the drop-down: checks it, then dispatches with its text as
    /// "Text". Refused for a position the list does not have.
    bool chooseEntry(std::size_t nPos);

private:
    std::string obey(const vost::ControlCommand& command) override;
    std::string setList(const vost::Sequence<vost::NamedValue>& lArguments);
    std::string checkItemPos(const vost::Sequence<vost::NamedValue>& lArguments);
    bool dispatchEntry(std::size_t nPos);

    std::vector<vost::OUString> m_aEntries;
    std::optional<std::size_t> m_nChecked;
};

} // namespace workbench
