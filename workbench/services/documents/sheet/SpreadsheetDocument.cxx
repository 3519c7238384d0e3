// SPDX-License-Identifier: Apache-2.0
#include "SpreadsheetDocument.hxx"

#include "../frame/ModuleIdentifiers.hxx"

namespace workbench {

using namespace vost;

// Holds rows of possibly different lengths that grow on writing. Reading outside the stored cells
// gives an empty string and grows nothing.
SpreadsheetDocument::SpreadsheetDocument(std::shared_ptr<HostContext> context, CellRows rows)
    : DocumentModel(std::move(context), SPREADSHEET_DOCUMENT_MODULE), m_aRows(std::move(rows)) {}

OUString SpreadsheetDocument::cell(std::size_t nRow, std::size_t nColumn) const {
    if (nRow >= m_aRows.size() || nColumn >= m_aRows[nRow].size())
        return OUString();
    return m_aRows[nRow][nColumn];
}

void SpreadsheetDocument::setCell(std::size_t nRow, std::size_t nColumn, OUString content) {
    // Rows are extended first, then only the row written to: setCell(2, 1) on an empty sheet
    // leaves rows 0 and 1 without cells and gives row 2 two.
    if (nRow >= m_aRows.size())
        m_aRows.resize(nRow + 1);
    if (nColumn >= m_aRows[nRow].size())
        m_aRows[nRow].resize(nColumn + 1);
    m_aRows[nRow][nColumn] = std::move(content);
}

} // namespace workbench
