// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>

namespace workbench {

/// Whose file is read. The profile's files are the program's own, and it writes them without a
/// DOCTYPE: one that declares entities there can only make a small file stand for a huge text,
/// so it is refused. Installed files may use entities, as long as all they stand for together
/// stays within MAX_ENTITY_TEXT.
enum class XmlSource { Profile, Installed };

/// The most text, in bytes, that the entity references of one installed file may stand for
/// together: as much as one text node may hold.
inline constexpr std::size_t MAX_ENTITY_TEXT = 10'000'000;

} // namespace workbench
