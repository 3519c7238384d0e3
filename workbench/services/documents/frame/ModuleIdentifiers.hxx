// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace workbench {

// The module identifiers of the document kinds the stand-in host opens. A document's model
// supports the service of the same name.

// Kinds with documents of their own: text, cells, shapes, and the database document with its
// toolbars.
inline constexpr char TEXT_DOCUMENT_MODULE[] = "com.qir.vost.text.TextDocument";
inline constexpr char SPREADSHEET_DOCUMENT_MODULE[] = "com.qir.vost.sheet.SpreadsheetDocument";
inline constexpr char DRAWING_DOCUMENT_MODULE[] = "com.qir.vost.drawing.DrawingDocument";
inline constexpr char DATABASE_DOCUMENT_MODULE[] = "com.qir.vost.sdb.OfficeDatabaseDocument";

// Kinds whose documents carry nothing but their module (see module/ModuleDocument.hxx).
inline constexpr char WEB_DOCUMENT_MODULE[] = "com.qir.vost.text.WebDocument";
inline constexpr char GLOBAL_DOCUMENT_MODULE[] = "com.qir.vost.text.GlobalDocument";
inline constexpr char PRESENTATION_DOCUMENT_MODULE[] =
    "com.qir.vost.presentation.PresentationDocument";
inline constexpr char FORM_DESIGN_MODULE[] = "com.qir.vost.sdb.FormDesign";
inline constexpr char REPORT_DESIGN_MODULE[] = "com.qir.vost.sdb.TextReportDesign";
inline constexpr char XML_FORM_DOCUMENT_MODULE[] = "com.qir.vost.xforms.XMLFormDocument";

/// The host's own module: the start centre, the window shown when no document is open.
inline constexpr char START_MODULE[] = "com.qir.vost.frame.StartModule";

inline constexpr const char* CONTENTLESS_MODULES[] = {
    WEB_DOCUMENT_MODULE, GLOBAL_DOCUMENT_MODULE, PRESENTATION_DOCUMENT_MODULE,
    FORM_DESIGN_MODULE,  REPORT_DESIGN_MODULE,   XML_FORM_DOCUMENT_MODULE,
};

/// Every module the host knows: the kinds of documents it opens and its own.
inline constexpr const char* KNOWN_MODULES[] = {
    TEXT_DOCUMENT_MODULE,
    SPREADSHEET_DOCUMENT_MODULE,
    DRAWING_DOCUMENT_MODULE,
    DATABASE_DOCUMENT_MODULE,
    WEB_DOCUMENT_MODULE,
    GLOBAL_DOCUMENT_MODULE,
    PRESENTATION_DOCUMENT_MODULE,
    FORM_DESIGN_MODULE,
    REPORT_DESIGN_MODULE,
    XML_FORM_DOCUMENT_MODULE,
    START_MODULE,
};

} // namespace workbench
