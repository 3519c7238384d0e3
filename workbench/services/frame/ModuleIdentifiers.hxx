#pragma once

namespace workbench {

/// The module identifiers of the document kinds the stand-in host opens.
inline constexpr char TEXT_DOCUMENT_MODULE[] = "com.qir.vost.text.TextDocument";
inline constexpr char SPREADSHEET_DOCUMENT_MODULE[] = "com.qir.vost.sheet.SpreadsheetDocument";
inline constexpr char DRAWING_DOCUMENT_MODULE[] = "com.qir.vost.drawing.DrawingDocument";
inline constexpr char DATABASE_DOCUMENT_MODULE[] = "com.qir.vost.sdb.OfficeDatabaseDocument";

} // namespace workbench
