// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../frame/DocumentController.hxx"
#include "DrawingDocument.hxx"

#include <vector>

namespace workbench {

/// The view of a drawing. Its selection is a set of shapes, at first none; getSelection hands
/// it out as an XIndexAccess of the shape objects (void when none is selected). Shapes are no
/// text ranges. Copied as text, the selected shapes give their texts joined with '\n'; with no
/// shape selected there is nothing to copy (empty transferable).
class DrawingController : public DocumentController {
public:
    explicit DrawingController(const vost::Reference<DrawingDocument>& xDocument);

    /// Selects the shapes at these positions (out-of-range ones are skipped); announced.
    void selectShapes(const std::vector<std::size_t>& rIndices);
    const std::vector<std::size_t>& selectedShapes() const { return m_aSelected; }

protected:
    vost::Any currentSelection() override;
    /// Takes one shape of this drawing, or an XIndexAccess of them.
    bool selectObject(const vost::Any& aSelection) override;
    vost::Reference<vost::XTransferable> transferSelection() override;

private:
    vost::Reference<DrawingDocument> m_xDocument;
    std::vector<std::size_t> m_aSelected;
};

} // namespace workbench
