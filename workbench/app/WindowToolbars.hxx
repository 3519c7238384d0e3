// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "CommandError.hxx"
#include "WorkbenchWindow.hxx"

#include <services/ui/toolbars/Toolbar.hxx>

#include <string>

namespace workbench_app {

/// The add-on's commands behind the search toolbar's items and the main toolbar's toggle.
inline constexpr char LOGO_COMMAND[] = "vnd.qir.search:SearchLogo";
inline constexpr char SEARCH_BOX_COMMAND[] = "vnd.qir.search:SearchText";
inline constexpr char SEARCH_BUTTON_COMMAND[] = "vnd.qir.search:SearchExecute";
inline constexpr char TOGGLE_COMMAND[] = "vnd.qir.search:ToggleTrevikBar";

/// Which of the window's toolbars a command works on.
enum class WhichToolbar { Search, Main };

/// The resource URL of that toolbar in this window.
vost::OUString resourceUrlOf(const WorkbenchWindow& window, WhichToolbar which);
/// "main" names the main toolbar; nothing, the search toolbar. CommandError otherwise.
WhichToolbar toolbarNamed(const std::string& name);
/// The toolbar, shown; CommandError saying why a person cannot reach it.
vost::Reference<workbench::Toolbar> shownToolbar(const WorkbenchWindow& window, WhichToolbar which);

/// The control of `pCommand` on the toolbar, of kind `Control`; CommandError naming `pWhat`
/// when the toolbar has none.
template <class Control>
Control& controlOn(const workbench::Toolbar& toolbar, const char* pCommand, const char* pWhat) {
    Control* pControl = toolbar.controls().find<Control>(vost::OUString::createFromAscii(pCommand));
    if (!pControl)
        throw CommandError(std::string("this toolbar has no ") + pWhat);
    return *pControl;
}

/// What a person's action on a control came to: CommandError naming `pWhat` when the control
/// refused it (it is greyed out, or the list has no such entry).
void expectTaken(bool bTaken, const char* pWhat);

} // namespace workbench_app
