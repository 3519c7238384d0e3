// SPDX-License-Identifier: Apache-2.0
#include <vost/FlagScope.hxx>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vost;

namespace {

/// Work that calls itself back once, as a listener told again from within its own call is.
struct ReenteredWork {
    bool bBusy = false;
    int nRuns = 0;

    void run() {
        if (bBusy)
            return;
        const FlagScope busy(bBusy);
        // At most three runs, so that a flag that does not hold fails the test, not the stack.
        if (++nRuns < 3)
            run();
    }
};

TEST(FlagScope, holdsTheFlagForItsScopeAndClearsItAtTheEnd) {
    ReenteredWork work;
    work.run();
    EXPECT_EQ(work.nRuns, 1) << "the call from within ran the work again";
    EXPECT_FALSE(work.bBusy);
    work.run();
    EXPECT_EQ(work.nRuns, 2) << "the flag stayed set after the first call";
}

TEST(FlagScope, clearsTheFlagWhenAnExceptionLeavesTheScope) {
    bool bBusy = false;
    EXPECT_THROW(
        {
            const FlagScope busy(bBusy);
            EXPECT_TRUE(bBusy);
            throw std::runtime_error("the work failed");
        },
        std::runtime_error);
    EXPECT_FALSE(bBusy);
}

} // namespace
