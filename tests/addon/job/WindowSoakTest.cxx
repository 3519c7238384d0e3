// SPDX-License-Identifier: Apache-2.0
// Three hundred windows of a long-running host with the add-on installed, each opened, worked
// as a person works it (a web search from the search box, the context menu of selected text,
// the search toolbar hidden and shown with the toggle) and closed: every one behaves the same,
// the only objects that outlive their window are what the module's configuration keeps of it,
// and, in a build without sanitizers, resident memory stays where it was after the first
// windows.
#include <WindowSoak.hxx>

#include <dispatch/MyProtocolHandler.hxx>
#include <job/MyListener.hxx>

#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;

namespace {

/// The first windows make what a host keeps for good: the module's configuration and images,
/// the options store, the journal filled to its capacity.
constexpr int WARM_UP_WINDOWS = 30;
constexpr int WINDOWS = 300;
/// Resident memory may grow this much over the windows after the warm-up, as an allocator keeps
/// some freed memory; a window that left its document, view or toolbars behind would cost
/// several KiB each.
constexpr std::size_t RESIDENT_GROWTH_LIMIT = 1024 * 1024;

/// Sanitizers keep freed memory in quarantine and shadow what is used, so resident memory says
/// nothing about what the process holds there.
constexpr bool RESIDENT_MEMORY_MEANS_SOMETHING =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    false;
#else
    true;
#endif

TEST(WindowSoakTest, ManyWindowsBehaveAlikeAndLeaveNothingBehind) {
    testing_support::WindowSoak aSoak(MyListener::st_createInstance,
                                      MyProtocolHandler_createInstance);
    for (int nWindow = 0; nWindow < WARM_UP_WINDOWS; ++nWindow)
        ASSERT_EQ(aSoak.liveOneWindow(), "") << "window " << nWindow;
    const std::int64_t nLiveAfterWarmUp = getLiveObjectCount();
    const std::size_t nResidentAfterWarmUp = testing_support::residentBytes();

    for (int nWindow = WARM_UP_WINDOWS; nWindow < WINDOWS; ++nWindow)
        ASSERT_EQ(aSoak.liveOneWindow(), "") << "window " << nWindow;

    const std::size_t nResidentAtEnd = testing_support::residentBytes();
    EXPECT_EQ(aSoak.moduleConfigurationListeners(), 0u);
    EXPECT_EQ(getLiveObjectCount(), nLiveAfterWarmUp);
    RecordProperty("ResidentAfterWarmUp", std::to_string(nResidentAfterWarmUp));
    RecordProperty("ResidentAtEnd", std::to_string(nResidentAtEnd));
    if (RESIDENT_MEMORY_MEANS_SOMETHING) {
        EXPECT_LE(nResidentAtEnd, nResidentAfterWarmUp + RESIDENT_GROWTH_LIMIT)
            << "after warm-up " << nResidentAfterWarmUp << " bytes, at the end " << nResidentAtEnd;
    }
}

} // namespace
