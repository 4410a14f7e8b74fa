// The gate of a counter-gated poll: which polls read the block, and what a
// read that failed leaves behind.

#include "editors/kit/ChangeGate.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using orvel::ChangeGate;

// One poll: what the pedal reported, whether the gate lets the block read go
// ahead, and whether that read succeeded (readSucceeded called).
struct Poll {
    const char* what;
    std::uint32_t counter;
    int preset;
    bool reads;
    bool readSucceeds;
};

TEST(KitChangeGate, ReadsWhenNothingWasReadOrTheCounterOrThePresetMoved) {
    const Poll polls[] = {
        {"never read", 7, 3, true, true},
        {"same counter and preset", 7, 3, false, false},
        {"counter moved", 8, 3, true, true},
        {"preset moved, counter not", 8, 4, true, true},
        {"back to the earlier preset", 8, 3, true, true},
        {"counter moved, the read fails", 9, 3, true, false},
        {"the failed read took nothing over", 9, 3, true, true},
        {"taken over once the read succeeded", 9, 3, false, false},
        {"counter moved back", 8, 3, true, true},
    };
    ChangeGate gate;
    for (const Poll& poll : polls) {
        SCOPED_TRACE(poll.what);
        EXPECT_EQ(gate.shouldRead(poll.counter, poll.preset), poll.reads);
        if (poll.readSucceeds) {
            gate.readSucceeded(poll.counter, poll.preset);
        }
    }
}

// A gate that stood for "never read" with a counter value would skip the
// first read of a pedal whose counter happens to hold it.
TEST(KitChangeGate, NeverReadIsNoCounterOrPresetValue) {
    const struct {
        std::uint32_t counter;
        int preset;
    } firsts[] = {{0xFFFF, 0}, {0xFFFF, -1}, {0, 0}, {0, -1}, {0xFFFFFFFF, 127}};
    for (const auto& first : firsts) {
        SCOPED_TRACE(testing::Message() << "counter " << first.counter << ", preset " << first.preset);
        ChangeGate gate;
        EXPECT_TRUE(gate.shouldRead(first.counter, first.preset));
        gate.readSucceeded(first.counter, first.preset);
        EXPECT_FALSE(gate.shouldRead(first.counter, first.preset));
        gate.reset();
        EXPECT_TRUE(gate.shouldRead(first.counter, first.preset)) << "reset: back to never read";
    }
}

}  // namespace
