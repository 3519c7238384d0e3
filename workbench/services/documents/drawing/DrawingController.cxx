// SPDX-License-Identifier: Apache-2.0
#include "DrawingController.hxx"

#include "../../core/container/IndexedObjects.hxx"
#include "../kinds/PlainTextTransferable.hxx"

#include <vost/OUStringBuffer.hxx>
#include <vost/container/XIndexAccess.hxx>

namespace workbench {

using namespace vost;

// Keeps a drawing's selection as positions in the document's shape list and turns them into shape
// objects or text when asked. Selecting by object works the other way: objects are first resolved
// to positions, then passed to selectShapes, which stores and announces them.
DrawingController::DrawingController(const Reference<DrawingDocument>& xDocument)
    : DocumentController(xDocument->sharedContext(), Reference<XModel>(xDocument)),
      m_xDocument(xDocument) {}

void DrawingController::selectShapes(const std::vector<std::size_t>& rIndices) {
    if (isDisposed())
        return;
    m_aSelected.clear();
    // The given order and any duplicates are kept: with three shapes, {2, 5, 2} becomes {2, 2}.
    for (std::size_t nIndex : rIndices)
        if (nIndex < m_xDocument->shapes().size())
            m_aSelected.push_back(nIndex);
    selectionChanged();
}

Any DrawingController::currentSelection() {
    if (m_aSelected.empty())
        return Any();
    std::vector<Any> shapes;
    for (std::size_t nIndex : m_aSelected)
        shapes.emplace_back(Reference<XServiceInfo>(m_xDocument->shapes()[nIndex]));
    return Any(Reference<XIndexAccess>(new IndexedObjects(sharedContext(), std::move(shapes))));
}

bool DrawingController::selectObject(const Any& aSelection) {
    const auto& rShapes = m_xDocument->shapes();
    // A single shape is tried first; only when that fails is the value queried as a collection.
    if (std::optional<std::size_t> nIndex = indexOfObject(rShapes, aSelection)) {
        selectShapes({*nIndex});
        return true;
    }
    Reference<XIndexAccess> xShapes(aSelection, UNO_QUERY);
    if (!xShapes.is())
        return false;
    // Positions are gathered before anything is stored, so one foreign element leaves the old
    // selection untouched. An empty collection passes the loop and clears the selection.
    std::vector<std::size_t> indices;
    for (std::int32_t i = 0; i < xShapes->getCount(); ++i) {
        std::optional<std::size_t> nIndex = indexOfObject(rShapes, xShapes->getByIndex(i));
        if (!nIndex)
            return false;
        indices.push_back(*nIndex);
    }
    selectShapes(indices);
    return true;
}

Reference<XTransferable> DrawingController::transferSelection() {
    if (m_aSelected.empty())
        return Reference<XTransferable>();
    OUStringBuffer aText;
    for (std::size_t i = 0; i < m_aSelected.size(); ++i) {
        // Separators go only between texts, so "A" and "B" give "A\nB" without a trailing break.
        if (i > 0)
            aText.append(u'\n');
        aText.append(m_xDocument->shapes()[m_aSelected[i]]->text());
    }
    return new PlainTextTransferable(sharedContext(), aText.makeStringAndClear());
}

} // namespace workbench
