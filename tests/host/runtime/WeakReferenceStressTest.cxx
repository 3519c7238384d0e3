// SPDX-License-Identifier: Apache-2.0
// Upgrading a weak reference on one thread while another drops the last strong reference must
// never hand out a dying or freed object. Run under ThreadSanitizer and AddressSanitizer.
#include "TestInterfaces.hxx"

#include <vost/LiveObjects.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vost;
using namespace modeltest;

namespace {

// Races strong and weak references to counted objects, then checks that the live-object count is
// back at its starting value. Tracked makes a dying object visible: alpha reads a state that
// begins as ALIVE and that the destructor sets to 0. The first test lets the last release compete
// with upgrades, which may fail; the second holds a strong reference throughout, so each upgrade
// must succeed.
constexpr int ALIVE = 0x600D;

class Tracked : public WeakImplHelper1<XAlpha> {
public:
    ~Tracked() override { m_nState.store(0); }
    int alpha() override { return m_nState.load(); }

private:
    std::atomic<int> m_nState{ALIVE};
};

TEST(WeakReferenceStress, upgradeRacingTheLastReleaseNeverYieldsADyingObject) {
    const auto before = getLiveObjectCount();
    // Plain integers are enough: the upgrader thread alone changes these two, and they are read
    // after its join.
    int upgraded = 0;
    int missed = 0;
    for (int round = 0; round < 2000; ++round) {
        Reference<XAlpha> strong(new Tracked);
        WeakReference<XAlpha> weak(strong);
        // Both threads spin on this flag so that they start together; otherwise the first could
        // finish before the second exists.
        std::atomic<bool> go{false};

        std::thread dropper([&] {
            while (!go.load()) {
            }
            strong.clear();
        });
        std::thread upgrader([&] {
            while (!go.load()) {
            }
            for (int i = 0; i < 50; ++i) {
                Reference<XAlpha> got = weak.get();
                if (!got.is()) {
                    ++missed;
                    // Once the last strong reference is gone the object cannot return, so further
                    // tries are pointless.
                    return;
                }
                ASSERT_EQ(got->alpha(), ALIVE) << "an upgrade handed out a dying object";
                ++upgraded;
            }
        });
        go.store(true);
        dropper.join();
        upgrader.join();
        EXPECT_FALSE(weak.get().is()) << "round " << round;
    }
    EXPECT_EQ(getLiveObjectCount(), before);
    // Which way each round went is the scheduler's choice, so it is only reported.
    RecordProperty("upgraded", upgraded);
    RecordProperty("missed", missed);
}

TEST(WeakReferenceStress, concurrentCopiesAndUpgradesKeepTheCountRight) {
    const auto before = getLiveObjectCount();
    {
        Reference<XAlpha> strong(new Tracked);
        WeakReference<XAlpha> weak(strong);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 20000; ++i) {
                    Reference<XAlpha> copy = strong;
                    Reference<XAlpha> upgraded = weak.get();
                    ASSERT_TRUE(upgraded.is());
                    ASSERT_EQ(upgraded->alpha(), ALIVE);
                }
            });
        for (auto& thread : threads)
            thread.join();
        // All copies and upgrades are gone after the joins, which leaves strong as the single
        // holder.
        EXPECT_EQ(static_cast<OWeakObject*>(static_cast<Tracked*>(strong.get()))->getRefCount(), 1);
    }
    EXPECT_EQ(getLiveObjectCount(), before);
}

} // namespace
