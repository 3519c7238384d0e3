// SPDX-License-Identifier: Apache-2.0
#include "SpreadsheetController.hxx"

#include "../frame/DocumentObject.hxx"
#include "../kinds/PlainTextTransferable.hxx"

#include <vost/OUStringBuffer.hxx>

#include <algorithm>

namespace workbench {

using namespace vost;

namespace {
// Shows a spreadsheet document in which one rectangular block is selected. selectCells stores the
// block and then announces it; currentSelection and transferSelection each build the text anew
// with blockText, so they give the cells as the document holds them at that moment.
constexpr char CELL_RANGE_SERVICE[] = "com.qir.vost.sheet.SheetCellRange";
}

SpreadsheetController::SpreadsheetController(const Reference<SpreadsheetDocument>& xDocument)
    : DocumentController(xDocument->sharedContext(), Reference<XModel>(xDocument)),
      m_xDocument(xDocument) {}

void SpreadsheetController::selectCells(std::size_t nRow1, std::size_t nColumn1, std::size_t nRow2,
                                        std::size_t nColumn2) {
    // After disposal the block stays as it was and nothing is announced.
    if (isDisposed())
        return;
    // The corners are put in order because blockText counts upwards from first to last: cells (3,
    // 2) and (1, 4) give rows 1 to 3 and columns 2 to 4.
    m_aBlock = {std::min(nRow1, nRow2), std::min(nColumn1, nColumn2), std::max(nRow1, nRow2),
                std::max(nColumn1, nColumn2)};
    selectionChanged();
}

Any SpreadsheetController::currentSelection() {
    return Any(Reference<XServiceInfo>(
        new DocumentObject(sharedContext(), CELL_RANGE_SERVICE, blockText())));
}

bool SpreadsheetController::selectObject(const Any&) { return false; }

Reference<XTransferable> SpreadsheetController::transferSelection() {
    return new PlainTextTransferable(sharedContext(), blockText());
}

// Separators go before every row and column but the first, so none trails: two rows of two cells
// give "a\tb\nc\td". Cells the document does not store add no text but keep their separators.
OUString SpreadsheetController::blockText() const {
    OUStringBuffer aText;
    for (std::size_t nRow = m_aBlock.firstRow; nRow <= m_aBlock.lastRow; ++nRow) {
        if (nRow != m_aBlock.firstRow)
            aText.append(u'\n');
        for (std::size_t nColumn = m_aBlock.firstColumn; nColumn <= m_aBlock.lastColumn;
             ++nColumn) {
            if (nColumn != m_aBlock.firstColumn)
                aText.append(u'\t');
            aText.append(m_xDocument->cell(nRow, nColumn));
        }
    }
    return aText.makeStringAndClear();
}

} // namespace workbench
