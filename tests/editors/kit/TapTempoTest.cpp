// Tap tempo on the fake device clock: each case is the time before each tap
// and what that tap reports.

#include "editors/kit/TapTempo.h"
#include "sim/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::sim::FakeClock;
using orvel::sim::ScopedDeviceClock;

struct Tap {
    FakeClock::duration after;  // time since the previous tap
    std::optional<int> reported;
};

struct TapCase {
    const char* name;
    std::vector<Tap> taps;
};

class TapTempoTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTempoTaps, ReportsTheIntervalSinceTheReferenceTap) {
    FakeClock clock;
    ScopedDeviceClock useClock(clock);
    orvel::TapTempo tempo;
    int index = 0;
    for (const Tap& tap : GetParam().taps) {
        clock.advance(tap.after);
        EXPECT_EQ(tempo.tap(), tap.reported) << "tap " << index;
        ++index;
    }
}

const TapCase kTapCases[] = {
    {"FirstTapReportsNothing", {{5s, std::nullopt}}},
    {"SteadyTaps", {{0ms, std::nullopt}, {500ms, 500}, {500ms, 500}, {250ms, 250}}},
    // A press seen twice: ignored, and the next interval still counts from
    // the first of the two.
    {"ZeroIntervalIsIgnored", {{0ms, std::nullopt}, {500ms, 500}, {0ms, std::nullopt}, {500ms, 500}}},
    {"UnderHalfAMillisecondIsZero", {{0ms, std::nullopt}, {400us, std::nullopt}, {600us, 1}}},
    {"RoundsToTheNearestMillisecond", {{0ms, std::nullopt}, {499600us, 500}, {1200400us, 1200}}},
    {"LongGapIsClampedToInt", {{0ms, std::nullopt}, {std::chrono::hours(24 * 30), 2147483647}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TapTempoTaps, ::testing::ValuesIn(kTapCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TapTempo, ResetStartsANewMeasurement) {
    FakeClock clock;
    ScopedDeviceClock useClock(clock);
    orvel::TapTempo tempo;
    tempo.tap();
    clock.advance(500ms);
    tempo.reset();
    EXPECT_EQ(tempo.tap(), std::nullopt);
    clock.advance(300ms);
    EXPECT_EQ(tempo.tap(), 300);
}

}  // namespace
