// SPDX-License-Identifier: Apache-2.0
#include "ToolbarItemNames.hxx"

namespace workbench_session {

vost::OUString shownNameOf(const workbench::ToolbarItemFields& fields) {
    if (!fields.label.isEmpty())
        return fields.label;
    const std::string command = fields.commandUrl.toUtf8();
    // With no colon, find gives npos and adding 1 wraps to 0, so the whole command is kept;
    // "vnd.qir.search:SearchLogo" becomes "SearchLogo".
    return vost::OUString::fromUtf8(command.substr(command.find(':') + 1));
}

bool isHostCommand(const vost::OUString& commandUrl) {
    // The match is case-sensitive and includes the colon, so ".kivx:Open" is not a host command.
    return commandUrl.toUtf8().starts_with(".kiv:");
}

bool showsPressed(const workbench::ToolbarButton& button) {
    return button.kind() == workbench::ButtonKind::Toggle ||
           button.commandUrl().equalsAscii(TOGGLE_COMMAND);
}

} // namespace workbench_session
