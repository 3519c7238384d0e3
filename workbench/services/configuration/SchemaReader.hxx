// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ConfigTree.hxx"
#include "ProblemReport.hxx"

#include <filesystem>

namespace workbench {

/// Adds the groups and keys that a schema file declares to `root`. A file that is not
/// well-formed adds nothing; a declaration that makes no sense is left out. Both are reported.
///
///   <schema root="org.velmoraine.Setup">
///     <group name="L10N"> <prop name="vmLocale" type="string"/> </group>
///   </schema>
///
/// Types: string, int, long, boolean, double. `localized="true"` makes a key hold one text per
/// language.
void readSchemaFile(const std::filesystem::path& file, ConfigNode& root,
                    const ProblemReport& report);

} // namespace workbench
