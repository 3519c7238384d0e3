// SPDX-License-Identifier: Apache-2.0
#include "CaseFoldVariants.hxx"

#include <unicode/uchar.h>
#include <unicode/uniset.h>

namespace workbench {

std::vector<UChar32> codePointsFoldingTo(UChar32 cFolded) {
    // The case closure holds every code point equal to `cFolded` under full case folding, a
    // wider equivalence than the simple folding the search compares by; keep only those that
    // fold to it one for one.
    icu::UnicodeSet aClosure(cFolded, cFolded);
    aClosure.closeOver(USET_CASE_INSENSITIVE);
    std::vector<UChar32> aVariants;
    for (std::int32_t nRange = 0; nRange < aClosure.getRangeCount(); ++nRange)
        for (UChar32 c = aClosure.getRangeStart(nRange); c <= aClosure.getRangeEnd(nRange); ++c)
            if (u_foldCase(c, U_FOLD_CASE_DEFAULT) == cFolded)
                aVariants.push_back(c);
    return aVariants;
}

} // namespace workbench
