// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../configuration/ProblemReport.hxx"
#include "../../core/HostContext.hxx"
#include "ModuleToolbarStore.hxx"

#include <filesystem>
#include <optional>

namespace workbench {

/// Reads a toolbar definition that an add-on installs:
///
///     <toolbar name="addon_Z7" visible="true" modules="com.qir.vost.text.TextDocument ...">
///       <item command="vnd.qir.search:SearchLogo" label="..." control="ImageButton"/>
///       <separator/>
///       ...
///     </toolbar>
///
/// `name` gives the resource URL ("private:resource/toolbar/<name>"); `visible` ("true" or
/// "false", false when left out) whether windows show the toolbar when they open; `modules`
/// (blank-separated module identifiers, at least one; every module when left out) the modules
/// whose windows have the toolbar at all, as an office suite keeps an add-on's toolbar to the
/// contexts it names. An item becomes a record with "CommandURL", "Label", "Type" and, when it
/// names one, "ControlType" (ImageButton, Combobox, DropdownButton, ToggleButton; a plain
/// button without). A file with
/// anything wrong in it is reported as "file:line: what was wrong" and gives no toolbar: a
/// toolbar with an item left out would be a different toolbar.
std::optional<ToolbarDefinition> readToolbarDefinition(const std::filesystem::path& file,
                                                       const ProblemReport& report);

/// Reads every "*.xml" of the setup's toolbar folders, in name order, into the host's toolbar
/// store; problems go to the journal as "Configuration.problem" and to standard error.
void loadInstalledToolbars(HostContext& rContext);

} // namespace workbench
