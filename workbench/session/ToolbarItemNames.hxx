// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/controls/ToolbarItemFields.hxx>

namespace workbench_session {

/// The add-on's search toolbar, as the host names it.
inline constexpr char SEARCH_TOOLBAR[] = "private:resource/toolbar/addon_Z7";
/// The add-on's commands behind the search toolbar's items and the main toolbar's toggle.
inline constexpr char LOGO_COMMAND[] = "vnd.qir.search:SearchLogo";
inline constexpr char SEARCH_BOX_COMMAND[] = "vnd.qir.search:SearchText";
inline constexpr char SEARCH_BUTTON_COMMAND[] = "vnd.qir.search:SearchExecute";
inline constexpr char TOGGLE_COMMAND[] = "vnd.qir.search:ToggleTrevikBar";

/// What an item is called where a person sees it: its label, or else its command without the
/// protocol, as its icon's tooltip would.
vost::OUString shownNameOf(const workbench::ToolbarItemFields& fields);

/// One of the host's own commands (".kiv:"). The stand-in host serves none of them from its
/// toolbars, so they are never shown greyed out: marking them all would hide what the add-on's
/// items show.
bool isHostCommand(const vost::OUString& commandUrl);

/// Whether the button is drawn as one that stays pressed: a toggle button, and the add-on's
/// toggle on the main toolbar, which is a plain button there.
bool showsPressed(const workbench::ToolbarButton& button);

} // namespace workbench_session
