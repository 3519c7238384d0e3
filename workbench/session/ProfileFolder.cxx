// SPDX-License-Identifier: Apache-2.0
#include "ProfileFolder.hxx"

#include <cstdlib>

namespace workbench_session {

namespace {

/// An environment variable that names an absolute folder, or none.
std::optional<std::filesystem::path> absoluteFolderIn(const char* pVariable) {
    const char* pValue = std::getenv(pVariable);
    if (!pValue || !std::filesystem::path(pValue).is_absolute())
        return std::nullopt;
    return std::filesystem::path(pValue);
}

} // namespace

std::optional<std::filesystem::path> defaultProfileDir() {
    // A relative XDG_CONFIG_HOME is not to be used, so says the convention; the home folder is.
    if (const auto config = absoluteFolderIn("XDG_CONFIG_HOME"))
        return *config / "trevik-workbench";
    if (const auto home = absoluteFolderIn("HOME"))
        return *home / ".config" / "trevik-workbench";
    return std::nullopt;
}

} // namespace workbench_session
