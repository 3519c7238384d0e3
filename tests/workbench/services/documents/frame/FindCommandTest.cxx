// SPDX-License-Identifier: Apache-2.0
#include <DocumentHelpers.hxx>
#include <RecordBuilders.hxx>
#include <TestHost.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>

#include <vost/frame/XDispatchHelper.hxx>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vost;
using namespace workbench;
using testing_support::openText;
using testing_support::RecordingSelectionListener;
using testing_support::u8;

namespace {

/// The arguments of the find command: one search string, or none at all.
Sequence<PropertyValue> searchArguments(const std::optional<std::string>& term) {
    // A missing term gives no property at all, while an empty term gives a property with an empty
    // value. The view journals the two cases differently, so they must stay distinct here.
    if (!term)
        return {};
    return {testing_support::property("SearchItem.SearchString", Any(u8(*term)))};
}

class FindCommandTest : public ::testing::Test {
protected:
    /// Runs ".kiv:ExecuteSearch" in the frame as the add-on does: through the dispatch helper.
    void search(const Reference<Frame>& xFrame, const std::optional<std::string>& term) {
        // The helper is created by its service name, and the query leaves the reference empty if
        // the object lacks the interface. A failed assertion then ends only this method, not the
        // test that called it.
        Reference<XDispatchHelper> xHelper(
            host.factory()->createInstance("com.qir.vost.frame.DispatchHelper"), UNO_QUERY);
        ASSERT_TRUE(xHelper.is());
        xHelper->executeDispatch(Reference<XDispatchProvider>(xFrame), ".kiv:ExecuteSearch", "", 0,
                                 searchArguments(term));
    }
    std::vector<std::string> journaled(const char* pEvent) {
        std::vector<std::string> details;
        for (const auto& entry : host.context().journal.entries(pEvent))
            details.push_back(entry.detail);
        return details;
    }

    testing_support::TestHost host;
};

// One search: the text, the selection before it, the term, and the selection expected after it.
// Spans run from a start offset up to, but not including, an end offset, so {0, 3} covers the
// first "one" in "one two one".
struct FindCase {
    const char* name;
    std::vector<std::string> paragraphs;
    // Equal start and end stand for a cursor without a selection.
    TextSpan selected;
    const char* term;
    // For a miss this equals the selection before the search.
    TextSpan expected;
};

// GoogleTest finds this function by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FindInTextTest : public FindCommandTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindInTextTest, SelectsTheNextOccurrenceAfterTheSelection) {
    const FindCase& c = GetParam();
    TextWindow window = openText(host.host(), c.paragraphs);
    window.view->selectRange(c.selected.start, c.selected.end);

    search(window.frame, c.term);

    EXPECT_EQ(window.view->selectedSpans(), (std::vector<TextSpan>{c.expected}));
}

// The search starts at the end of the selection and wraps. With {0, 3} selected in "one two one"
// it finds {8, 11}; from 11 nothing follows, so it returns to {0, 3}. A paragraph break counts as
// one offset: in "ab", "xab" the break is 2 and x is 3, so the second "ab" is {4, 6}. Case folding
// pairs single letters only, so SS does not match ß. A character of two units gives a span of two.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindInTextTest,
    ::testing::Values(
        FindCase{"FromTheCursorOnAMatchThere", {"one two one"}, {0, 0}, "one", {0, 3}},
        FindCase{"AfterTheEndOfTheSelection", {"one two one"}, {0, 3}, "one", {8, 11}},
        FindCase{"InsideASelectionIsSkipped", {"one two one"}, {0, 11}, "two", {4, 7}},
        FindCase{"WrapsToTheStartPastTheLast", {"one two one"}, {8, 11}, "one", {0, 3}},
        FindCase{"TheOnlyOccurrenceAgainWhenSelected", {"a two b"}, {2, 5}, "two", {2, 5}},
        FindCase{"IgnoringLetterCase", {"Hello HELLO"}, {0, 1}, "hElLo", {6, 11}},
        FindCase{"IgnoringCaseBeyondAscii", {"Grüße"}, {0, 0}, "GRÜẞE", {0, 5}},
        FindCase{"NoFoldingOfOneLetterIntoTwo", {"Grüße"}, {1, 1}, "GRÜSSE", {1, 1}},
        FindCase{"OffsetsCountTheParagraphBreak", {"ab", "xab"}, {1, 1}, "ab", {4, 6}},
        FindCase{"NotAcrossAParagraphBreak", {"ab", "cd"}, {0, 0}, "bc", {0, 0}},
        FindCase{"NoMatchLeavesTheSelection", {"one two"}, {4, 7}, "three", {4, 7}},
        FindCase{"ATermLongerThanTheText", {"on"}, {0, 2}, "one", {0, 2}},
        FindCase{"SurrogatePairsMatchWhole",
                 {"a\xF0\x9D\x84\x9E"
                  "b"},
                 {0, 0},
                 "\xF0\x9D\x84\x9E",
                 {1, 3}}),
    [](const ::testing::TestParamInfo<FindCase>& paramInfo) {
        // The case name becomes the suffix of the test name, so it must be unique and made of
        // letters and digits.
        return std::string(paramInfo.param.name);
    });

TEST_F(FindCommandTest, RepeatedSearchesWalkTheOccurrencesAndWrapOnce) {
    // The first paragraph fills offsets 0 to 4 and the break is 5, so "Fox" starts at 6 and the
    // last "fox" at 10. Each search goes on from the selection the previous one left, and the
    // fourth wraps to 2.
    TextWindow window = openText(host.host(), {"x fox", "Fox fox"});
    std::vector<TextSpan> walked;
    for (int i = 0; i < 4; ++i) {
        search(window.frame, "fox");
        walked.push_back(window.view->selectedSpans().at(0));
    }
    EXPECT_EQ(walked, (std::vector<TextSpan>{{2, 5}, {6, 9}, {10, 13}, {2, 5}}));
    EXPECT_EQ(journaled("TextView.ExecuteSearch"),
              (std::vector<std::string>{"fox: found at 2", "fox: found at 6", "fox: found at 10",
                                        "fox: found at 2"}));
}

TEST_F(FindCommandTest, AFoundOccurrenceIsAnnouncedAndAMissIsNot) {
    TextWindow window = openText(host.host(), {"find me"});
    // The listener is added after the window has opened, so it hears only the changes made by the
    // searches.
    Reference<RecordingSelectionListener> listener(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(listener.get());

    search(window.frame, "me");
    ASSERT_EQ(listener->sources.size(), 1u);
    EXPECT_TRUE(listener->sources[0].get() == Reference<XController>(window.view));
    search(window.frame, "you");

    // The count stays at one after the search for "you": a miss leaves the selection alone and
    // announces nothing, though it is journaled.
    EXPECT_EQ(listener->sources.size(), 1u);
    EXPECT_EQ(journaled("TextView.ExecuteSearch"),
              (std::vector<std::string>{"me: found at 5", "you: not found"}));
}

TEST_F(FindCommandTest, WithAPictureSelectedTheSearchStartsAtTheTop) {
    TextWindow window = openText(host.host(), {"cat cat"}, {}, {"logo"});
    // A selected picture gives no text offset to continue from, so the search begins at offset 0
    // and finds the first "cat". The text selection then replaces the picture selection.
    window.view->selectGraphic(0);
    search(window.frame, "cat");
    EXPECT_EQ(window.view->selectedSpans(), (std::vector<TextSpan>{{0, 3}}));
    EXPECT_FALSE(window.view->selectedGraphic().has_value());
}

TEST_F(FindCommandTest, WithoutASearchStringNothingIsSearchedAndTheJournalSaysWhy) {
    TextWindow window = openText(host.host(), {"text"});
    // A selection away from the start of the text shows any move, such as a reset to offset 0.
    window.view->selectRange(1, 2);
    Reference<RecordingSelectionListener> listener(new RecordingSelectionListener);
    window.view->addSelectionChangeListener(listener.get());

    search(window.frame, std::nullopt);
    search(window.frame, "");

    EXPECT_EQ(window.view->selectedSpans(), (std::vector<TextSpan>{{1, 2}}));
    EXPECT_TRUE(listener->sources.empty());
    EXPECT_EQ(journaled("TextView.ExecuteSearch"),
              (std::vector<std::string>{"no search string: nothing searched",
                                        "empty search string: nothing searched"}));
}

TEST_F(FindCommandTest, SpreadsheetsAndDrawingsTakeTheCommandAndJournalItAsANoOp) {
    // Both documents contain the term, so an unchanged selection cannot be put down to a search
    // that found nothing.
    SpreadsheetWindow sheet = openSpreadsheetWindow(host.host().context, {{u8("term")}});
    DrawingWindow drawing = openDrawingWindow(host.host().context, {u8("term")});
    // The shape is selected before the listener is added, so this change is not among the
    // announcements counted below.
    drawing.view->selectShapes({0});
    Reference<RecordingSelectionListener> listener(new RecordingSelectionListener);
    sheet.view->addSelectionChangeListener(listener.get());
    drawing.view->addSelectionChangeListener(listener.get());

    search(sheet.frame, "term");
    search(drawing.frame, "term");

    // Both commands reach the host's dispatch. They are accepted and then journaled by the view as
    // not searched, rather than refused as unknown.
    EXPECT_EQ(host.context().journal.count("HostCommand.dispatch"), 2u);
    EXPECT_EQ(journaled("View.ExecuteSearch"),
              (std::vector<std::string>{std::string(SPREADSHEET_DOCUMENT_MODULE) +
                                            " term: not searched in this kind of document",
                                        std::string(DRAWING_DOCUMENT_MODULE) +
                                            " term: not searched in this kind of document"}));
    EXPECT_TRUE(listener->sources.empty());
    EXPECT_EQ(sheet.view->selectedCells(), CellBlock{});
    EXPECT_EQ(drawing.view->selectedShapes(), (std::vector<std::size_t>{0}));
}

} // namespace
