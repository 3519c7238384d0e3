// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/documents/kinds/PlainTextTransferable.hxx>

#include <vost/XServiceInfo.hxx>
#include <vost/container/XIndexAccess.hxx>
#include <vost/text/XTextDocument.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::plainTextOf;
using testing_support::RecordingSelectionListener;
using testing_support::u8;

namespace {

// Checks the documents that are not plain text, spreadsheets and drawings, through the views that
// select and hand out their content. Each test opens windows on the fixture's host, changes the
// selection through the view and compares what the view reports with the text of its transferable.
// Selections also travel back: what getSelection returned can be given to select, which must
// refuse foreign or unsuitable values.
class OtherDocumentsTest : public ::testing::Test {
protected:
    testing_support::TestHost host;
};

TEST_F(OtherDocumentsTest, EachModelKnowsItsModule) {
    TextWindow text = testing_support::openText(host.host(), {"t"});
    SpreadsheetWindow sheet = openSpreadsheetWindow(host.host().context, {});
    DrawingWindow drawing = openDrawingWindow(host.host().context, {});
    EXPECT_EQ(moduleIdentifierOf(text.frame->getController()->getModel()).toUtf8(),
              TEXT_DOCUMENT_MODULE);
    EXPECT_EQ(moduleIdentifierOf(sheet.frame->getController()->getModel()).toUtf8(),
              SPREADSHEET_DOCUMENT_MODULE);
    EXPECT_EQ(moduleIdentifierOf(drawing.frame->getController()->getModel()).toUtf8(),
              DRAWING_DOCUMENT_MODULE);
    // An empty reference gives an empty identifier here and does not throw, unlike the manager's
    // identify.
    EXPECT_TRUE(moduleIdentifierOf(Reference<XModel>()).isEmpty());
}

TEST_F(OtherDocumentsTest, ASpreadsheetIsNoTextAndHandsOutItsCells) {
    SpreadsheetWindow sheet = openSpreadsheetWindow(
        host.host().context, {{u8("a1"), u8("b1")}, {u8("a2")}, {u8(""), u8(""), u8("c3")}});
    // Querying for the text interface comes back empty, which is how a caller can tell a sheet
    // from a text.
    EXPECT_FALSE(
        Reference<XTextDocument>(sheet.frame->getController()->getModel(), UNO_QUERY).is());
    Reference<RecordingSelectionListener> listener(new RecordingSelectionListener);
    sheet.view->addSelectionChangeListener(listener.get());

    // The corners come in reverse order and are sorted: rows 0 to 2, columns 1 to 2.
    sheet.view->selectCells(2, 2, 0, 1);

    EXPECT_EQ(listener->sources.size(), 1u);
    EXPECT_EQ(sheet.view->selectedCells(), (CellBlock{0, 1, 2, 2}));
    EXPECT_TRUE(testing_support::isWholeObject(sheet.view->getSelection(),
                                               "com.qir.vost.sheet.SheetCellRange"));
    // Tabs part columns and line feeds part rows, and empty cells keep their place: row 0 is "b1"
    // and nothing, row 1 is empty, row 2 ends in "c3".
    EXPECT_EQ(plainTextOf(sheet.view->getTransferable()), "b1\t\n\t\n\tc3");
    // Row 1, column 1 lies inside the block, so a transferable fetched afterwards shows the new
    // value without a new selection.
    sheet.document->setCell(1, 1, u8("b2"));
    EXPECT_EQ(plainTextOf(sheet.view->getTransferable()), "b1\t\nb2\t\n\tc3");
}

TEST_F(OtherDocumentsTest, ADrawingHandsOutItsSelectedShapes) {
    DrawingWindow drawing =
        openDrawingWindow(host.host().context, {u8("circle"), u8("square"), u8("")});
    EXPECT_FALSE(drawing.view->getSelection().hasValue());
    EXPECT_FALSE(drawing.view->getTransferable().is());

    // Index 7 is beyond the three shapes and is dropped; the others keep the order given, not the
    // drawing's order.
    drawing.view->selectShapes({2, 0, 7});
    Reference<XIndexAccess> xShapes(drawing.view->getSelection(), UNO_QUERY);
    ASSERT_TRUE(xShapes.is());
    ASSERT_EQ(xShapes->getCount(), 2);
    EXPECT_FALSE(Reference<XTextRange>(xShapes->getByIndex(0), UNO_QUERY).is());
    // Shape 2 has no text, so the result begins with the separator.
    EXPECT_EQ(plainTextOf(drawing.view->getTransferable()), "\ncircle");

    // Element 1 of the selection is shape 0, the circle, so selecting it leaves {0}.
    EXPECT_TRUE(drawing.view->select(xShapes->getByIndex(1)));
    EXPECT_EQ(drawing.view->selectedShapes(), (std::vector<std::size_t>{0}));
    // xShapes still holds both shapes although the selection has changed since, so it can restore
    // {2, 0}.
    EXPECT_TRUE(drawing.view->select(Any(xShapes)));
    EXPECT_EQ(drawing.view->selectedShapes(), (std::vector<std::size_t>{2, 0}));
    EXPECT_FALSE(drawing.view->select(Any(u8("circle"))));
}

TEST_F(OtherDocumentsTest, ShapesOfAnotherDrawingAreNotSelected) {
    DrawingWindow first = openDrawingWindow(host.host().context, {u8("a")});
    // Both drawings hold the same text, so a match by text instead of by identity would be caught.
    DrawingWindow second = openDrawingWindow(host.host().context, {u8("a")});
    second.view->selectShapes({0});
    EXPECT_FALSE(first.view->select(second.view->getSelection()));
    EXPECT_TRUE(first.view->selectedShapes().empty());
}

} // namespace
