// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <unicode/umachine.h>

#include <vector>

namespace workbench {

/// Every code point whose simple case folding is `cFolded` (itself among them when it folds to
/// itself), in code point order: the characters a case-blind search can meet where the folded
/// text has `cFolded`.
std::vector<UChar32> codePointsFoldingTo(UChar32 cFolded);

} // namespace workbench
