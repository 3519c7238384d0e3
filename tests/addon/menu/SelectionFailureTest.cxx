// SPDX-License-Identifier: Apache-2.0
#include "SelectionFixture.hxx"

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vost;
using namespace selection_tests;

namespace {

/// A host operation that fails while GetSelectedText looks at a selection, and what it still
/// hands back: always no text, and the range it had taken before the failure.
struct FailureCase {
    // Names the point where the fault is armed, and is printed with the marked text to tell the
    // cases apart.
    const char* operation;
    // The text to open, with "|" where the cursor stands.
    const char* marked;
    /// The range taken before the failure, marked; nullptr when none was taken yet.
    const char* rangeBefore;
    /// What the same call gives once the host works again.
    const char* textWithoutFault;
};

// gtest finds this by argument lookup and prints, say, "TextRange.getText in hel|lo" instead of
// the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.operation << " in " << c.marked; }

// SelectionFixture is no gtest class itself; TestWithParam makes it one, and each case gets its
// own host, window and empty `selRange`.
class SelectionFailureTest : public SelectionFixture,
                             public ::testing::TestWithParam<FailureCase> {};

// Arms the fault only after the document is open and its selection set, so that it is left for the
// search. The exception must not leave GetSelectedText.
TEST_P(SelectionFailureTest, AHostExceptionEndsTheSearchWithWhatWasFound) {
    const FailureCase& c = GetParam();
    openMarked(c.marked);
    host.context().faults.arm(c.operation, RuntimeException("host failure"));

    EXPECT_EQ(selectedTextOfFrame(), "");

    // The split shows when the range is taken: a failure up to `IndexAccess.getByIndex` leaves
    // none, while from `TextRange.getString` on the caller keeps the selection's own range. For
    // "hel|lo" that is the empty stretch behind the third character, not the word.
    if (c.rangeBefore) {
        ASSERT_TRUE(selRange.is());
        EXPECT_EQ(selRangeSpan(), parseMarkedText(c.rangeBefore).span);
    } else {
        EXPECT_FALSE(selRange.is());
    }
    // The second call runs on the same host and view, so it also shows that the failed search left
    // the selection usable.
    EXPECT_EQ(selectedTextOfFrame(), c.textWithoutFault) << "the fault was armed for one call";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WordAtCursor, SelectionFailureTest, ::testing::Values(
    FailureCase{"Frame.getController", "hel|lo", nullptr, "hello"},
    FailureCase{"SelectionSupplier.getSelection", "hel|lo", nullptr, "hello"},
    FailureCase{"IndexAccess.getCount", "hel|lo", nullptr, "hello"},
    FailureCase{"IndexAccess.getByIndex", "hel|lo", nullptr, "hello"},
    FailureCase{"TextRange.getString", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextRange.getText", "hel|lo", "hel|lo", "hello"},
    FailureCase{"Text.createTextCursorByRange", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.isEndOfWord", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.goLeft", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.getString", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.collapseToEnd", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.isStartOfWord", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.gotoStartOfWord", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.gotoEndOfWord", "hel|lo", "hel|lo", "hello"},
    FailureCase{"TextCursor.goRight", "|hello", "|hello", "hello"},
    FailureCase{"TextCursor.collapseToStart", "|hello", "|hello", "hello"},
    FailureCase{"TransferableSupplier.getTransferable", "hello|", "hello|", ""}));
// clang-format on

TEST(SelectionFailure, AFailureWhileCopyingEndsTheSearchWithNoText) {
    testing_support::TestHost host;
    workbench::TextWindow window = testing_support::openText(host.host(), {"hello world"});
    // Positions 0 to 5 cover "hello" and 6 to 11 cover "world". With two stretches selected, the
    // text comes from the plain-text transfer, which is where the fault is armed.
    window.view->selectRanges({{0, 5}, {6, 11}});
    host.context().faults.arm("Transferable.getTransferData", RuntimeException("gone"));
    Reference<XTextRange> xSelRange;
    EXPECT_EQ(
        MenuExtender::GetSelectedText(Reference<XFrame>(window.frame), {}, xSelRange).toUtf8(), "");
    // Once the fault is spent, the same selection gives both stretches, joined by a line feed.
    EXPECT_EQ(
        MenuExtender::GetSelectedText(Reference<XFrame>(window.frame), {}, xSelRange).toUtf8(),
        "hello\nworld");
}

// Only the host's own exceptions are turned into an empty result; a std::runtime_error goes
// through to the caller.
TEST(SelectionFailure, FailuresThatAreNoHostExceptionsPassOn) {
    testing_support::TestHost host;
    workbench::TextWindow window = testing_support::openText(host.host(), {"hello"});
    // Position 2 lies inside "hello", so the search gets as far as moving its cursor to the end of
    // the word.
    window.view->placeCursor(2);
    host.context().faults.arm("TextCursor.gotoEndOfWord", std::runtime_error("not the host's"));
    Reference<XTextRange> xSelRange;
    EXPECT_THROW(MenuExtender::GetSelectedText(Reference<XFrame>(window.frame), {}, xSelRange),
                 std::runtime_error);
    // The first fault has fired by now, so a second can be armed. It hits the start of the search,
    // where the one before hit a late step.
    host.context().faults.arm("Frame.getController", std::runtime_error("not the host's"));
    EXPECT_THROW(MenuExtender::GetSelectedText(Reference<XFrame>(window.frame), {}, xSelRange),
                 std::runtime_error);
}

} // namespace
