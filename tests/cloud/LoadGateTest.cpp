// The gate between creator loads and the page loader: a drain waits only
// while more counted loads than the capacity are unfinished, and loads that
// start during a drain are not counted.

#include "cloud/LoadGate.h"

#include "WaitGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

using orvel::cloud::LoadGate;
using orvel::cloud::test::kGuard;

TEST(LoadGate, ADrainWaitsForLoadsBeyondTheCapacityOnly) {
    LoadGate gate(2);
    bool counted[3];
    for (bool& c : counted) {
        c = gate.enter();
        EXPECT_TRUE(c);
    }
    // Three unfinished, two permitted: the drain waits for one of them.
    auto draining = std::async(std::launch::async, [&] { gate.drain(); });
    EXPECT_EQ(draining.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_TRUE(gate.paused());
    // A load that starts during the drain is not counted and gives nothing back.
    const bool duringDrain = gate.enter();
    EXPECT_FALSE(duringDrain);
    gate.leave(duringDrain);
    EXPECT_EQ(draining.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    gate.leave(counted[0]);
    ASSERT_EQ(draining.wait_for(kGuard), std::future_status::ready);
    EXPECT_FALSE(gate.paused());

    // The other two end after the drain: the capacity is whole again, so the
    // next drain over two new loads does not wait.
    gate.leave(counted[1]);
    gate.leave(counted[2]);
    gate.enter();
    gate.enter();
    auto next = std::async(std::launch::async, [&] { gate.drain(); });
    EXPECT_EQ(next.wait_for(kGuard), std::future_status::ready);
}

TEST(LoadGate, ManyFinishedLoadsNeverMakeADrainWait) {
    LoadGate gate;
    for (int i = 0; i < 1000; ++i) {
        gate.leave(gate.enter());
    }
    auto draining = std::async(std::launch::async, [&] { gate.drain(); });
    EXPECT_EQ(draining.wait_for(kGuard), std::future_status::ready);
}

}  // namespace
