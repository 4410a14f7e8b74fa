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

struct TapStep {
    FakeClock::duration after;  // time since the previous tap
    std::optional<int> reported;
};

struct TapCase {
    const char* name;
    std::vector<TapStep> taps;
    std::optional<FakeClock::duration> window{};  // taps further apart start anew
};

class TapTempoTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTempoTaps, ReportsTheIntervalSinceTheReferenceTap) {
    FakeClock clock;
    ScopedDeviceClock useClock(clock);
    orvel::TapTempo tempo = GetParam().window ? orvel::TapTempo(*GetParam().window) : orvel::TapTempo();
    int index = 0;
    for (const TapStep& tap : GetParam().taps) {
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
    // Within the window every tap measures; the first tap after it is a
    // first tap again and the reference of the next.
    {"TapsWithinTheWindowMeasure", {{0ms, std::nullopt}, {500ms, 500}, {10s, 10000}}, 10s},
    {"FirstTapAfterTheWindowStartsAnew",
     {{0ms, std::nullopt}, {500ms, 500}, {10001ms, std::nullopt}, {250ms, 250}},
     10s},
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

TEST(TapTempo, ArmedWhileTheNextTapWouldMeasure) {
    FakeClock clock;
    ScopedDeviceClock useClock(clock);
    orvel::TapTempo windowed(10s);
    EXPECT_FALSE(windowed.armed());
    windowed.tap();
    EXPECT_TRUE(windowed.armed());
    clock.advance(10s);
    EXPECT_TRUE(windowed.armed());
    clock.advance(1ms);
    EXPECT_FALSE(windowed.armed());

    orvel::TapTempo unbounded;
    unbounded.tap();
    clock.advance(std::chrono::hours(1));
    EXPECT_TRUE(unbounded.armed());
    unbounded.reset();
    EXPECT_FALSE(unbounded.armed());
}

TEST(TapTempo, RatesAreClampedToTheHertzControlsRange) {
    struct Case {
        int intervalMs;
        double hertz;
        int value;
    };
    const Case cases[] = {
        {0, 0, 0},          // nothing to send, no division by zero
        {-20, 0, 0},        //
        {500, 2.0, 349},    // 174.76267 x 2 = 349.5, cut
        {250, 4.0, 699},    //
        {100, 10.0, 1747},  // the fastest rate
        {50, 10.0, 1747},   // faster taps are held at 10 Hz, inside 16 bits
        {10000, 0.1, 17},   // the slowest rate
        {60000, 0.1, 17},   // slower taps are held at 0.1 Hz
        {3, 10.0, 1747},    //
        {1000, 1.0, 174},   //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intervalMs);
        const orvel::TapRate rate = orvel::tapRateOf(c.intervalMs);
        EXPECT_DOUBLE_EQ(rate.hertz, c.hertz);
        EXPECT_EQ(rate.value, c.value);
    }
    EXPECT_NEAR(orvel::tapRateHertz(349), 1.997, 0.0005);
    EXPECT_NEAR(orvel::tapRateHertz(1747), 9.9964, 0.0005);
    EXPECT_DOUBLE_EQ(orvel::tapRateHertz(0), 0.0);
}

}  // namespace
