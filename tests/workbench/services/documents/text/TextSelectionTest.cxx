// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/SelectionListeners.hxx>
#include <services/documents/kinds/PlainTextTransferable.hxx>

#include <vost/Exceptions.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/container/XIndexAccess.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::openText;
using testing_support::RecordingSelectionListener;
using testing_support::u8;

namespace {

// Checks what a text view hands out for its selection, what it copies as plain text, and how it
// tells listeners about changes. Each test opens a window of its own on two paragraphs and two
// graphics, the first titled "logo", the second without a title. The paragraphs join to "hello
// world\nzweite Zeile", so the spans in the tests count "hello" as 0 to 5, "world" as 6 to 11 and
// "zweite" as 12 to 18. Tests change the selection through the view and read it back through
// rangeStrings, copiedText or the view's own spans.
class TextSelectionTest : public ::testing::Test {
protected:
    /// The strings of the selection's ranges; fails the test when it is no collection.
    std::vector<std::string> rangeStrings() {
        // The query leaves xRanges empty when the selection is no collection; the loop condition
        // then keeps getCount from being called on nothing.
        Reference<XIndexAccess> xRanges(window.view->getSelection(), UNO_QUERY);
        EXPECT_TRUE(xRanges.is());
        std::vector<std::string> strings;
        for (std::int32_t i = 0; xRanges.is() && i < xRanges->getCount(); ++i) {
            Reference<XTextRange> xRange(xRanges->getByIndex(i), UNO_QUERY);
            EXPECT_TRUE(xRange.is()) << "element " << i << " is no text range";
            // An empty string stands in for an element that is no range, so the strings after it
            // keep their index.
            strings.push_back(xRange.is() ? xRange->getString().toUtf8() : "");
        }
        return strings;
    }
    /// The selection copied as plain text; none when the view hands out no transferable.
    std::optional<std::string> copiedText() {
        return testing_support::plainTextOf(window.view->getTransferable());
    }

    // Declared before the window, which is opened with it: members are destroyed in reverse order,
    // so the window goes first.
    testing_support::TestHost host;
    TextWindow window = openText(host.host(), {"hello world", "zweite Zeile"}, {}, {"logo", ""});
};

TEST_F(TextSelectionTest, ACursorIsOneCollapsedRangeAndCopiesNothing) {
    window.view->placeCursor(3);
    EXPECT_EQ(rangeStrings(), (std::vector<std::string>{""}));
    // A lone cursor gives no transferable at all, unlike a graphic without title, which gives one
    // that supports no plain text.
    EXPECT_FALSE(window.view->getTransferable().is());
}

TEST_F(TextSelectionTest, RangesAreHandedOutAndCopiedJoinedByLineBreaks) {
    // The collapsed range {3, 3} lies inside the first one. It stays an element of the selection,
    // as "", but adds no empty line to the copy. The last range crosses the paragraph break at 11
    // and brings it along as a line break.
    window.view->selectRanges({{0, 5}, {3, 3}, {6, 18}});
    EXPECT_EQ(rangeStrings(), (std::vector<std::string>{"hello", "", "world\nzweite"}));
    EXPECT_EQ(copiedText(), "hello\nworld\nzweite");
}

TEST_F(TextSelectionTest, AGraphicIsHandedOutAsItselfAndCopiesItsTitle) {
    window.view->selectGraphic(0);
    EXPECT_TRUE(testing_support::isWholeObject(window.view->getSelection(),
                                               "com.qir.vost.text.TextGraphicObject"));
    EXPECT_EQ(copiedText(), "logo");
}

TEST_F(TextSelectionTest, AGraphicWithoutTitleOffersNoText) {
    window.view->selectGraphic(1);
    Reference<XTransferable> xTransferable = window.view->getTransferable();
    // An ASSERT, since the lines below call through the reference.
    ASSERT_TRUE(xTransferable.is());
    DataFlavor flavor;
    flavor.MimeType = PLAIN_TEXT_MIME_TYPE;
    EXPECT_FALSE(xTransferable->isDataFlavorSupported(flavor));
    // Asking for the data in spite of the unsupported flavor must throw, not give an empty string.
    EXPECT_THROW(xTransferable->getTransferData(flavor), IllegalArgumentException);
}

TEST_F(TextSelectionTest, OnlyPlainTextIsOffered) {
    window.view->selectRange(0, 5);
    DataFlavor html;
    html.MimeType = "text/html";
    EXPECT_THROW(window.view->getTransferable()->getTransferData(html), IllegalArgumentException);
}

TEST_F(TextSelectionTest, TheCopyIsTheSelectionAtTheTimeOfCopying) {
    window.view->selectRange(0, 5);
    Reference<XTransferable> xTransferable = window.view->getTransferable();
    // Moves the selection to "world" between taking the transferable and reading it; "hello" below
    // shows that the text was fixed when getTransferable was called.
    window.view->selectRange(6, 11);
    DataFlavor flavor;
    flavor.MimeType = PLAIN_TEXT_MIME_TYPE;
    EXPECT_EQ(xTransferable->getTransferData(flavor).get<OUString>().toUtf8(), "hello");
}

TEST_F(TextSelectionTest, SelectTakesRangesOfThisTextOnly) {
    TextWindow other = openText(host.host(), {"other text"});
    Reference<XText> xText = window.document->getText();
    // The cursor first spans the whole text; collapsing it to the start and expanding by five
    // characters leaves it on [0, 5), "hello".
    Reference<XTextCursor> xCursor = xText->createTextCursorByRange(Reference<XTextRange>(xText));
    xCursor->collapseToStart();
    xCursor->goRight(5, true);
    EXPECT_TRUE(window.view->select(Any(Reference<XTextRange>(xCursor))));
    EXPECT_EQ(rangeStrings(), (std::vector<std::string>{"hello"}));
    // A real text range, but of the other window's document: it is refused by the return value,
    // without an exception, and so is the plain string below. Neither may disturb the selection
    // made before.
    EXPECT_FALSE(window.view->select(Any(Reference<XTextRange>(other.document->getText()))));
    EXPECT_FALSE(window.view->select(Any(u8("hello"))));
    EXPECT_EQ(rangeStrings(), (std::vector<std::string>{"hello"}));
    // What getSelection hands out, a collection and not a single range, must be accepted by select
    // again.
    EXPECT_TRUE(window.view->select(window.view->getSelection()));
}

TEST_F(TextSelectionTest, ListenersAreToldAfterEveryChangeWithTheViewAsSource) {
    Reference<RecordingSelectionListener> listener(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(listener.get());
    std::vector<std::vector<TextSpan>> seen;
    // Reads the spans from inside the callback, so a notification sent before the change would
    // record the old selection.
    listener->onChange = [&] { seen.push_back(window.view->selectedSpans()); };
    window.view->selectRange(0, 5);
    window.view->placeCursor(2);
    window.view->selectGraphic(0);
    EXPECT_EQ(listener->sources.size(), 3u);
    for (const auto& xSource : listener->sources)
        EXPECT_TRUE(xSource.get() == Reference<XController>(window.view));
    // The last entry is empty because selecting a graphic leaves no text spans; the graphic's
    // index is checked on its own.
    EXPECT_EQ(seen, (std::vector<std::vector<TextSpan>>{{{0, 5}}, {{2, 2}}, {}}))
        << "told after the change";
    EXPECT_EQ(window.view->selectedGraphic(), 0u);
    // The callback refers to `seen`, which is destroyed before `listener`, so it is taken out once
    // it has served.
    listener->onChange = nullptr;

    window.view->removeSelectionChangeListener(listener.get());
    window.view->placeCursor(1);
    EXPECT_EQ(listener->sources.size(), 3u);
}

TEST_F(TextSelectionTest, AListenerMayRemoveItselfAndBeReleasedWhileTold) {
    // A bare pointer on purpose: the test holds no reference, so removing the listener in its own
    // callback can release it while that call is still running.
    auto* pLeaving = new RecordingSelectionListener;
    window.view->addSelectionChangeListener(pLeaving);
    Reference<RecordingSelectionListener> staying(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(staying.get());
    pLeaving->onChange = [this, pLeaving] { window.view->removeSelectionChangeListener(pLeaving); };

    window.view->selectRange(0, 5);
    window.view->placeCursor(1);

    EXPECT_EQ(window.view->selectionListenerCount(), 1u);
    // Both changes reach the second listener, also the first one, during which the list of
    // listeners shrank.
    EXPECT_EQ(staying->sources.size(), 2u) << "the others are told in the same round";
}

TEST_F(TextSelectionTest, AChangeMadeWhileListenersAreToldComesInALaterRound) {
    Reference<RecordingSelectionListener> changer(new RecordingSelectionListener);
    Reference<RecordingSelectionListener> watcher(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(changer.get());
    window.view->addSelectionChangeListener(watcher.get());
    std::vector<std::vector<TextSpan>> watched;
    watcher->onChange = [&] { watched.push_back(window.view->selectedSpans()); };
    changer->onChange = [&] {
        // Only the first call changes the selection again; without this condition every round
        // would start another one.
        if (changer->sources.size() == 1)
            window.view->selectRange(6, 11);
    };

    window.view->selectRange(0, 5);

    EXPECT_EQ(changer->maxDepth, 1) << "no recursion";
    EXPECT_EQ(changer->sources.size(), 2u);
    // The changer is told first and moves the selection to [6, 11) before the watcher's turn. The
    // watcher therefore sees the new spans in the first round already, and once more in the
    // second; it never sees [0, 5).
    EXPECT_EQ(watched, (std::vector<std::vector<TextSpan>>{{{6, 11}}, {{6, 11}}}));
    changer->onChange = watcher->onChange = nullptr;
}

TEST_F(TextSelectionTest, AListenerThatAlwaysChangesTheSelectionIsCutOff) {
    Reference<RecordingSelectionListener> restless(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(restless.get());
    int nPosition = 0;
    // Gives 1, 2, 3, 4, 0 and so on, so each call really moves the cursor and asks for another
    // round.
    restless->onChange = [&] { window.view->placeCursor(++nPosition % 5); };
    window.view->selectRange(0, 5);
    EXPECT_EQ(restless->maxDepth, 1);
    // With one listener there is one call a round, so the number of calls is the number of rounds
    // before the cut.
    EXPECT_EQ(static_cast<int>(restless->sources.size()), SelectionListeners::MAX_ROUNDS);
    restless->onChange = nullptr;
    window.view->placeCursor(0);
    EXPECT_EQ(static_cast<int>(restless->sources.size()), SelectionListeners::MAX_ROUNDS + 1)
        << "later changes are told again";
}

TEST_F(TextSelectionTest, AFailingListenerPassesItsExceptionOnAndLeavesNotificationWorking) {
    Reference<RecordingSelectionListener> failing(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(failing.get());
    failing->onChange = [] { throw RuntimeException("listener failed"); };
    EXPECT_THROW(window.view->selectRange(0, 5), RuntimeException);
    // The exception cut the callback short, so the depth is set back by hand before the next call.
    failing->depth = 0;
    failing->onChange = nullptr;
    window.view->placeCursor(0);
    // The call that threw counts as well: one for selectRange, one for placeCursor.
    EXPECT_EQ(failing->sources.size(), 2u);
}

TEST_F(TextSelectionTest, ArmedFaultsRaiseFromTheSelectionSupplier) {
    host.context().faults.arm("SelectionSupplier.getSelection", RuntimeException("x"));
    host.context().faults.arm("TransferableSupplier.getTransferable", RuntimeException("y"));
    window.view->selectRange(0, 5);
    EXPECT_THROW(window.view->getSelection(), RuntimeException);
    EXPECT_THROW(window.view->getTransferable(), RuntimeException);
    // Armed only now, after the two faults above were used up, so copiedText gets its transferable
    // and fails on reading the data.
    host.context().faults.arm("Transferable.getTransferData", RuntimeException("z"));
    EXPECT_THROW(copiedText(), RuntimeException);
    EXPECT_EQ(copiedText(), "hello") << "each fault was armed for one call";
}

TEST_F(TextSelectionTest, TheSelectionFollowsEditsOfTheText) {
    // Replacing "hello" by "hi" before the selection shortens the text by three, so the selection
    // must move from [6, 11) to [3, 8) to stay on "world".
    window.view->selectRange(6, 11);
    Reference<XText> xText = window.document->getText();
    Reference<XTextCursor> xCursor = xText->createTextCursorByRange(Reference<XTextRange>(xText));
    xCursor->collapseToStart();
    xCursor->goRight(5, true);
    xCursor->setString(u8("hi"));
    EXPECT_EQ(window.document->body().content().toUtf8(), "hi world\nzweite Zeile");
    EXPECT_EQ(rangeStrings(), (std::vector<std::string>{"world"}));
}

} // namespace
