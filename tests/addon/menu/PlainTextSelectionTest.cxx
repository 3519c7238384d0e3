// SPDX-License-Identifier: Apache-2.0
#include "SelectionFixture.hxx"

#include <services/documents/kinds/PlainTextTransferable.hxx>

#include <vost/Exceptions.hxx>
#include <vost/datatransfer/XTransferableSupplier.hxx>
#include <vost/text/XText.hxx>
#include <vost/view/XSelectionSupplier.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace selection_tests;
using testing_support::u8;

namespace {

/// A view that hands out a fixed selection, and as plain text a fixed text when it has one.
class FixedSelectionView : public WeakImplHelper1<XSelectionSupplier> {
public:
    explicit FixedSelectionView(Any selection) : m_aSelection(std::move(selection)) {}
    bool select(const Any&) override { return false; }
    Any getSelection() override { return m_aSelection; }
    void addSelectionChangeListener(const Reference<XSelectionChangeListener>&) override {}
    void removeSelectionChangeListener(const Reference<XSelectionChangeListener>&) override {}

private:
    Any m_aSelection;
};

// A view with a fixed selection that also hands out copies. It counts the requests and can answer
// the first one differently from the later ones, so a test can tell how often the view was asked
// and which answer was used.
class CopyingFixedSelectionView
    : public WeakImplHelper2<XSelectionSupplier, XTransferableSupplier> {
public:
    CopyingFixedSelectionView(Any selection, Reference<XTransferable> xCopy)
        : m_aSelection(std::move(selection)), m_xCopy(std::move(xCopy)) {}
    bool select(const Any&) override { return false; }
    Any getSelection() override { return m_aSelection; }
    void addSelectionChangeListener(const Reference<XSelectionChangeListener>&) override {}
    void removeSelectionChangeListener(const Reference<XSelectionChangeListener>&) override {}
    Reference<XTransferable> getTransferable() override {
        // Counted before the comparison, so the first call sees 1 and gets the constructor's copy.
        ++requests;
        return requests == 1 ? m_xCopy : m_xLaterCopy;
    }

    /// What the second and later requests hand out, as if the selection changed meanwhile.
    Reference<XTransferable> m_xLaterCopy;
    int requests = 0;

private:
    Any m_aSelection;
    Reference<XTransferable> m_xCopy;
};

class PlainTextSelectionTest : public SelectionFixture, public ::testing::Test {
protected:
    // Passes no frame, so the text can come only from the given supplier.
    std::string selectedTextOf(const Reference<XSelectionSupplier>& xSupplier) {
        return MenuExtender::GetSelectedText({}, xSupplier, selRange).toUtf8();
    }
    Reference<XTransferable> copyOf(const char* text) {
        return new workbench::PlainTextTransferable(host.host().context, u8(text));
    }
};

// The ranges cut "hello" (0 to 5) and "world" (10 to 15) out of the text, and the copy joins them
// with a line feed. Two areas are no single range, so selRange stays empty. The journal count pins
// that the copied data is fetched just once.
TEST_F(PlainTextSelectionTest, SeveralAreasAreTakenAsTheViewCopiesThem) {
    openMarked("hello big world");
    window.view->selectRanges({{0, 5}, {10, 15}});
    EXPECT_EQ(selectedTextOfFrame(), "hello\nworld");
    EXPECT_FALSE(selRange.is());
    EXPECT_EQ(host.context().journal.count("Transferable.getTransferData"), 1u);
}

// A selection with zero areas does not settle the result by itself: the view is still asked once
// for its plain text, which here is empty.
TEST_F(PlainTextSelectionTest, NoAreaAtAllIsAskedForAsPlainText) {
    openMarked("hello");
    window.view->selectRanges({});
    EXPECT_EQ(selectedTextOfFrame(), "");
    EXPECT_FALSE(selRange.is());
    EXPECT_EQ(plainTextRequests(), 1u);
}

// Replaces the fixture's window with a document holding two graphics, the second with an empty
// title. A graphic yields text but no text range, so selRange stays empty.
TEST_F(PlainTextSelectionTest, ASelectedGraphicGivesItsTitle) {
    window = testing_support::openText(host.host(), {"text"}, {}, {"Eiffel Tower", ""});
    window.view->selectGraphic(0);
    EXPECT_EQ(selectedTextOfFrame(), "Eiffel Tower");
    EXPECT_FALSE(selRange.is());
    window.view->selectGraphic(1);
    EXPECT_EQ(selectedTextOfFrame(), "") << "a picture without title has no text to copy";
}

TEST_F(PlainTextSelectionTest, ASpreadsheetGivesTheSelectedCells) {
    workbench::SpreadsheetWindow sheet = workbench::openSpreadsheetWindow(
        host.host().context, {{u8("Umsatz"), u8("2024")}, {u8("Köln"), u8("17")}});
    // Nothing has been selected yet, and the first cell alone is the result.
    EXPECT_EQ(MenuExtender::GetSelectedText(Reference<XFrame>(sheet.frame), {}, selRange).toUtf8(),
              "Umsatz");
    // Covers both rows and both columns: cells of a row are joined by a tab, rows by a line feed.
    sheet.view->selectCells(0, 0, 1, 1);
    EXPECT_EQ(MenuExtender::GetSelectedText(Reference<XFrame>(sheet.frame), {}, selRange).toUtf8(),
              "Umsatz\t2024\nKöln\t17");
    EXPECT_FALSE(selRange.is());
}

// A new drawing starts without a selection and gives no text. Shapes are chosen by index, so {1}
// is "second", and several shapes are joined by a line feed.
TEST_F(PlainTextSelectionTest, ADrawingGivesTheTextsOfTheSelectedShapes) {
    workbench::DrawingWindow drawing =
        workbench::openDrawingWindow(host.host().context, {u8("first"), u8("second")});
    const Reference<XFrame> xFrame(drawing.frame);
    EXPECT_EQ(MenuExtender::GetSelectedText(xFrame, {}, selRange).toUtf8(), "");
    drawing.view->selectShapes({1});
    EXPECT_EQ(MenuExtender::GetSelectedText(xFrame, {}, selRange).toUtf8(), "second");
    EXPECT_FALSE(selRange.is()) << "a shape is no text range";
    drawing.view->selectShapes({0, 1});
    EXPECT_EQ(MenuExtender::GetSelectedText(xFrame, {}, selRange).toUtf8(), "first\nsecond");
}

// With both arguments given, the supplier wins: the frame's window has "hello" selected, yet
// "other" comes back. The last check passes a supplier and no frame, which is enough.
TEST_F(PlainTextSelectionTest, TheGivenSupplierIsUsedInsteadOfTheFrame) {
    openMarked("[hello] world");
    workbench::TextWindow other = testing_support::openText(host.host(), {"other"});
    other.view->selectRange(0, 5);
    EXPECT_EQ(MenuExtender::GetSelectedText(Reference<XFrame>(window.frame),
                                            Reference<XSelectionSupplier>(other.view), selRange)
                  .toUtf8(),
              "other");
    EXPECT_EQ(selectedTextOf(Reference<XSelectionSupplier>(window.view)), "hello");
}

// The document's text object itself serves as the selected range, so its string is the whole
// document. Text is found this way without selRange being set, so an empty selRange does not mean
// that there was no text.
TEST_F(PlainTextSelectionTest, ASingleTextRangeWithoutIndexAccessGivesItsString) {
    openMarked("whole text");
    Reference<XText> xText = window.document->getText();
    Reference<XSelectionSupplier> xView(new FixedSelectionView(Any(Reference<XTextRange>(xText))));
    EXPECT_EQ(selectedTextOf(xView), "whole text");
    EXPECT_FALSE(selRange.is());
}

// The marked text is only a cursor, so the document is empty and the range's string is "". That
// sends the search on to the view's copy. Both copies are set because the text is taken from the
// second request.
TEST_F(PlainTextSelectionTest, AnEmptySingleRangeGoesThePlainTextWay) {
    openMarked("|");
    auto* pView = new CopyingFixedSelectionView(
        Any(Reference<XTextRange>(window.document->getText())), copyOf("copied"));
    pView->m_xLaterCopy = copyOf("copied");
    EXPECT_EQ(selectedTextOf(Reference<XSelectionSupplier>(pView)), "copied");
}

// The first request returns a null copy, which must end the search after one request. The later
// copy holds a text that would show up in the result if a second request were made.
TEST_F(PlainTextSelectionTest, AnEmptyFirstCopyEndsTheSearch) {
    auto* pView = new CopyingFixedSelectionView(Any(), Reference<XTransferable>());
    pView->m_xLaterCopy = copyOf("never asked for");
    Reference<XSelectionSupplier> xView(pView);
    EXPECT_EQ(selectedTextOf(xView), "");
    EXPECT_EQ(pView->requests, 1);
}

// The first copy only decides whether to go on; its text is dropped and the second request
// supplies the result. A change that reuses the first copy would return "first copy" and leave the
// count at 1.
TEST_F(PlainTextSelectionTest, ThePlainTextComesFromASecondRequest) {
    auto* pView = new CopyingFixedSelectionView(Any(), copyOf("first copy"));
    pView->m_xLaterCopy = copyOf("second copy");
    Reference<XSelectionSupplier> xView(pView);
    EXPECT_EQ(selectedTextOf(xView), "second copy");
    EXPECT_EQ(pView->requests, 2);
}

// The later copy is left unset, so the second request returns null after the first one succeeded.
// The selection holds a string instead of an object, so it yields no text range either.
TEST_F(PlainTextSelectionTest, ASelectionGoneBeforeTheSecondRequestGivesNothing) {
    Reference<XSelectionSupplier> xView(
        new CopyingFixedSelectionView(Any(u8("not an object")), copyOf("first copy")));
    EXPECT_EQ(selectedTextOf(xView), "");
}

// The copy claims to support every flavor but delivers the number 42, so the flavor check passes
// and only the type of the delivered value shows that there is no text.
TEST_F(PlainTextSelectionTest, ACopyThatIsNoStringGivesNothing) {
    class NumberCopy : public WeakImplHelper1<XTransferable> {
    public:
        Any getTransferData(const DataFlavor&) override { return Any(std::int32_t(42)); }
        bool isDataFlavorSupported(const DataFlavor&) override { return true; }
    };
    auto* pView = new CopyingFixedSelectionView(Any(), new NumberCopy);
    pView->m_xLaterCopy = new NumberCopy;
    EXPECT_EQ(selectedTextOf(Reference<XSelectionSupplier>(pView)), "");
}

// This view does not implement XTransferableSupplier, and its selection is an empty Any, so
// neither way to a text is open.
TEST_F(PlainTextSelectionTest, AViewThatCopiesNothingGivesNothing) {
    Reference<XSelectionSupplier> xView(new FixedSelectionView(Any()));
    EXPECT_EQ(selectedTextOf(xView), "");
}

// Covers two cases: no source at all, and a frame in which no view was opened. Both give an empty
// text and leave selRange empty.
TEST_F(PlainTextSelectionTest, WithoutFrameAndSupplierOrWithoutViewThereIsNoText) {
    EXPECT_EQ(MenuExtender::GetSelectedText({}, {}, selRange).toUtf8(), "");
    Reference<workbench::Frame> xEmptyFrame(new workbench::Frame(host.host().context, "empty"));
    EXPECT_EQ(MenuExtender::GetSelectedText(Reference<XFrame>(xEmptyFrame), {}, selRange).toUtf8(),
              "");
    EXPECT_FALSE(selRange.is());
}

} // namespace
