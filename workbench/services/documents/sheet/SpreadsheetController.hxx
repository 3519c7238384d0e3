// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentController.hxx"
#include "SpreadsheetDocument.hxx"

namespace workbench {

/// A block of cells, first to last row and column, inclusive.
struct CellBlock {
    std::size_t firstRow = 0;
    std::size_t firstColumn = 0;
    std::size_t lastRow = 0;
    std::size_t lastColumn = 0;
    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

/// The view of a spreadsheet. A block of cells is always selected (at first the top left
/// cell); getSelection hands it out as one cell-range object, which is neither a text range
/// nor a collection. Copied as text, a block gives its cells with tabs between columns and
/// '\n' between rows. Cells are selected through selectCells; select() takes nothing else.
class SpreadsheetController : public DocumentController {
public:
    explicit SpreadsheetController(const vost::Reference<SpreadsheetDocument>& xDocument);

    /// Selects the block between the two cells (in any order); announced to the listeners.
    void selectCells(std::size_t nRow1, std::size_t nColumn1, std::size_t nRow2,
                     std::size_t nColumn2);
    const CellBlock& selectedCells() const { return m_aBlock; }

protected:
    vost::Any currentSelection() override;
    bool selectObject(const vost::Any& aSelection) override;
    vost::Reference<vost::XTransferable> transferSelection() override;

private:
    vost::OUString blockText() const;

    vost::Reference<SpreadsheetDocument> m_xDocument;
    CellBlock m_aBlock;
};

} // namespace workbench
