// SPDX-License-Identifier: Apache-2.0
#include "SupportedModules.hxx"

#include "MyListener.hxx"

// Matches a window's module identifier against a fixed list of names, walking it from the top and
// stopping at the first exact match or at the null entry.
const char* const SUPPORTED_MODULES[] = {
    "com.qir.vost.text.TextDocument",
    "com.qir.vost.text.WebDocument",
    "com.qir.vost.text.GlobalDocument",
    "com.qir.vost.sheet.SpreadsheetDocument",
    "com.qir.vost.drawing.DrawingDocument",
    "com.qir.vost.presentation.PresentationDocument",
    "com.qir.vost.sdb.OfficeDatabaseDocument",
    "com.qir.vost.sdb.FormDesign",
    "com.qir.vost.sdb.TextReportDesign",
    "com.qir.vost.xforms.XMLFormDocument",
    nullptr,
};

bool MyListener::IsSupportedModule(const vost::OUString& rModuleIdentifier) {
    // The loop has no count to go by, so the null entry must stay last in the list.
    for (const char* const* ppModule = SUPPORTED_MODULES; *ppModule; ++ppModule)
        if (rModuleIdentifier.equalsAscii(*ppModule))
            return true;
    return false;
}
