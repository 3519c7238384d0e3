// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentModel.hxx"

#include <vector>

namespace workbench {

/// The cells of one sheet by row and column, from 0; cells never written are empty.
using CellRows = std::vector<std::vector<vost::OUString>>;

/// The model of a spreadsheet: one sheet of text cells. It is no text document: it offers no
/// XTextDocument. Module "com.qir.vost.sheet.SpreadsheetDocument".
class SpreadsheetDocument : public DocumentModel<vost::XModel> {
public:
    SpreadsheetDocument(std::shared_ptr<HostContext> context, CellRows rows);

    vost::OUString cell(std::size_t nRow, std::size_t nColumn) const;
    void setCell(std::size_t nRow, std::size_t nColumn, vost::OUString content);

private:
    CellRows m_aRows;
};

} // namespace workbench
