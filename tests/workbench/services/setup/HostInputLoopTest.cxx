// SPDX-License-Identifier: Apache-2.0
// The host's input loop: what a component raises on a person's action is journaled, and the
// host goes on with the next one.
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/setup/HostInputLoop.hxx>

#include <vost/Exceptions.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/view/XSelectionChangeListener.hxx>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vost;
using namespace workbench;

namespace {

/// A component's selection listener that fails while `bFail` is set.
class FailingSelectionListener : public WeakImplHelper1<XSelectionChangeListener> {
public:
    void selectionChanged(const EventObject&) override {
        ++nTold;
        if (bFail)
            throw RuntimeException("the listener broke");
    }
    void disposing(const EventObject&) override {}

    int nTold = 0;
    bool bFail = true;
};

TEST(HostInputLoop, AComponentsFailureOnAPersonsActionIsJournaledAndTheHostGoesOn) {
    testing_support::TestHost host;
    const TextWindow window = testing_support::openText(host.host(), {"one two"});
    const Reference<FailingSelectionListener> xListener = new FailingSelectionListener;
    window.view->addSelectionChangeListener(xListener);
    host.context().journal.clear();

    EXPECT_FALSE(
        runPersonAction(host.context(), "select", [&] { window.view->selectRange(0, 3); }));
    const std::vector<Journal::Entry> failures = host.context().journal.entries("Host.inputFailed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].detail, "select: the listener broke");

    xListener->bFail = false;
    EXPECT_TRUE(
        runPersonAction(host.context(), "select again", [&] { window.view->selectRange(4, 7); }));
    EXPECT_EQ(xListener->nTold, 2) << "the next action is told as before";
    EXPECT_EQ(host.context().journal.count("Host.inputFailed"), 1u);

    // What is no component's failure is no input failure either.
    EXPECT_THROW(runPersonAction(host.context(), "broken", [] { throw std::logic_error("bug"); }),
                 std::logic_error);
    EXPECT_EQ(host.context().journal.count("Host.inputFailed"), 1u);
    window.frame->dispose();
}

} // namespace
