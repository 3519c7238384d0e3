// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigTree.hxx"
#include "ProblemReport.hxx"

#include <filesystem>

namespace workbench {

/// Sets the values that a data file of an installed layer gives to keys already declared in
/// `root`; a later file overrides an earlier one. A file that is not well-formed sets nothing;
/// a value for an undeclared node or key, or one that does not fit its key's type, is left out.
/// Both are reported.
///
///   <data root="org.velmoraine.Setup">
///     <group name="L10N"> <value name="vmLocale">en-US</value> </group>
///   </data>
///
/// A localized key takes one value per language: <value name="Label" lang="de">...</value>.
void readDataFile(const std::filesystem::path& file, ConfigNode& root, const ProblemReport& report);

} // namespace workbench
