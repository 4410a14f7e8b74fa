// The calibration procedure without windows: a fake port stands for the
// spins (clamping to 0..1023 as the real ones do), the indicator, the button,
// the ticker and the device, whose live readings are scripted per tick.

#include "options/CalibrationGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvel {
namespace {

using Sends = std::vector<std::pair<int, int>>;
// One tick's read: the live value, or nothing for a failed read.
using Reading = std::optional<int>;
constexpr Reading kFailed = std::nullopt;

// The control-input group of the model-270 dialog.
CalibrationSpec controlInputSpec() {
    CalibrationSpec spec;
    spec.minimumOption = 9;
    spec.rangeOption = 10;
    spec.resetMinimum = 410;
    spec.resetRange = 240;
    spec.liveOffset = 15;
    spec.timerId = 10099;
    return spec;
}

class FakeCalibrationPort {
public:
    explicit FakeCalibrationPort(const CalibrationSpec& spec) : m_spec(spec) {}

    CalibrationGroup::Port port() {
        CalibrationGroup::Port p;
        p.readSettings = [this]() -> std::optional<std::vector<std::uint8_t>> {
            ++reads;
            EXPECT_FALSE(readings.empty()) << "a tick read more than was scripted";
            const Reading live = readings.empty() ? kFailed : readings.front();
            if (!readings.empty()) {
                readings.pop_front();
            }
            if (!live) {
                return std::nullopt;
            }
            std::vector<std::uint8_t> block(blockLength, 0xEE);
            const std::uint8_t bytes[] = {static_cast<std::uint8_t>(*live), static_cast<std::uint8_t>(*live >> 8)};
            for (std::size_t i = 0; i < 2 && m_spec.liveOffset + i < block.size(); ++i) {
                block[m_spec.liveOffset + i] = bytes[i];
            }
            return block;
        };
        p.sendOption = [this](int option, int value) { sends.emplace_back(option, value); };
        p.showValues = [this](int minimum, int range) {
            minimumSpin = std::clamp(minimum, 0, 1023);
            rangeSpin = std::clamp(range, 0, 1023);
        };
        p.minimumValue = [this] { return minimumSpin; };
        p.rangeValue = [this] { return rangeSpin; };
        p.setIndicatorGreen = [this](bool green) { lamp.push_back(green); };
        p.showRunning = [this](bool running) { buttonSaysStop = running; };
        p.startTicker = [this](int periodMs) { tickerPeriod = periodMs; };
        p.stopTicker = [this] { tickerPeriod.reset(); };
        return p;
    }

    std::deque<Reading> readings;
    std::size_t blockLength = 29;
    int reads = 0;
    Sends sends;
    int minimumSpin = 0;
    int rangeSpin = 920;
    std::vector<bool> lamp;  // every change asked for, in order
    bool buttonSaysStop = false;
    std::optional<int> tickerPeriod;

private:
    CalibrationSpec m_spec;
};

class CalibrationGroupTest : public ::testing::Test {
protected:
    CalibrationGroupTest() : group(spec, fake.port()) {}

    // Starts a run and ticks once per scripted reading.
    void run(std::vector<Reading> readings) {
        group.onCalibrateClicked();
        fake.readings.assign(readings.begin(), readings.end());
        for (std::size_t i = 0; i < readings.size(); ++i) {
            group.tick();
        }
    }

    CalibrationSpec spec = controlInputSpec();
    FakeCalibrationPort fake{spec};
    CalibrationGroup group;
};

TEST_F(CalibrationGroupTest, ARunShowsTheWidenedReadingsAndStopSendsWhatTheSpinsShow) {
    struct Case {
        const char* what;
        std::vector<Reading> readings;
        int shownMinimum;
        int shownRange;
        int internalMaximum;
    };
    const Case cases[] = {
        {"a constant reading has no range", {512, 512, 512, 512}, 512, 0, 512},
        {"lowest and highest seen, whatever the order", {500, 300, 700}, 300, 400, 700},
        // The lowest starts at 1023, so a reading above it never lowers it.
        {"above the spins' range: Min shows 1023, the maximum stays true", {1100}, 1023, 77, 1100},
        {"the true maximum, not 1023, makes the range", {1100, 200}, 200, 900, 1100},
        {"a failed read changes nothing", {500, kFailed, 300, kFailed}, 300, 200, 500},
        {"only failed reads: the loaded spins stay", {kFailed, kFailed}, 37, 615, CalibrationGroup::kIdleMaximum},
        {"no tick at all: the loaded spins stay", {}, 37, 615, CalibrationGroup::kIdleMaximum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeCalibrationPort port(spec);
        port.minimumSpin = 37;  // as loaded from the device
        port.rangeSpin = 615;
        CalibrationGroup g(spec, port.port());
        g.onCalibrateClicked();
        ASSERT_TRUE(g.running());
        EXPECT_EQ(port.tickerPeriod, CalibrationGroup::kTickMs);
        EXPECT_TRUE(port.buttonSaysStop);
        port.readings.assign(c.readings.begin(), c.readings.end());
        for (std::size_t i = 0; i < c.readings.size(); ++i) {
            g.tick();
        }
        EXPECT_EQ(port.minimumSpin, c.shownMinimum);
        EXPECT_EQ(port.rangeSpin, c.shownRange);
        EXPECT_EQ(g.maximum(), c.internalMaximum);
        EXPECT_TRUE(port.sends.empty()) << "a run sends only when it stops";

        g.onCalibrateClicked();
        EXPECT_FALSE(g.running());
        EXPECT_FALSE(port.tickerPeriod.has_value());
        EXPECT_FALSE(port.buttonSaysStop);
        EXPECT_EQ(port.sends, (Sends{{9, c.shownMinimum}, {10, c.shownRange}}));
        ASSERT_FALSE(port.lamp.empty());
        EXPECT_FALSE(port.lamp.back()) << "the lamp goes grey on stop";
    }
}

TEST_F(CalibrationGroupTest, ANewRunForgetsWhatThePreviousOneSaw) {
    run({100, 900});
    group.onCalibrateClicked();
    fake.sends.clear();
    run({500});
    EXPECT_EQ(fake.minimumSpin, 500);
    EXPECT_EQ(fake.rangeSpin, 0);
}

// 300 ms green, 300 ms grey, the first green 300 ms in; failed reads blink
// like good ones, so the user sees the run is alive.
TEST_F(CalibrationGroupTest, TheLampBlinksEveryThreeTicksWhetherOrNotTheReadsSucceed) {
    group.onCalibrateClicked();
    std::vector<std::pair<int, bool>> changes;  // (tick, green)
    for (int t = 1; t <= 18; ++t) {
        fake.readings.push_back(t % 2 == 0 ? kFailed : Reading{400 + t});
        const std::size_t before = fake.lamp.size();
        group.tick();
        for (std::size_t i = before; i < fake.lamp.size(); ++i) {
            changes.emplace_back(t, fake.lamp[i]);
        }
    }
    const std::vector<std::pair<int, bool>> expected = {{3, true},   {6, false}, {9, true},
                                                        {12, false}, {15, true}, {18, false}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(fake.reads, 18);
}

TEST_F(CalibrationGroupTest, ResetShowsAndSendsTheResetValuesAndLeavesARunRunning) {
    run({500, 700});
    ASSERT_EQ(fake.minimumSpin, 500);
    ASSERT_EQ(fake.rangeSpin, 200);

    group.onResetClicked();
    EXPECT_EQ(fake.minimumSpin, 410);
    EXPECT_EQ(fake.rangeSpin, 240);
    EXPECT_EQ(fake.sends, (Sends{{9, 410}, {10, 240}}));
    EXPECT_TRUE(group.running());
    EXPECT_TRUE(fake.tickerPeriod.has_value());

    // The run keeps what it saw before the reset and shows it again.
    fake.readings.push_back(600);
    group.tick();
    EXPECT_EQ(fake.minimumSpin, 500);
    EXPECT_EQ(fake.rangeSpin, 200);
}

TEST_F(CalibrationGroupTest, ResetWhileIdleSendsWithoutStartingARun) {
    group.onResetClicked();
    EXPECT_EQ(fake.sends, (Sends{{9, 410}, {10, 240}}));
    EXPECT_FALSE(group.running());
    EXPECT_FALSE(fake.tickerPeriod.has_value());
}

TEST_F(CalibrationGroupTest, StopOnCloseEndsTheRunAndSendsNothing) {
    run({500, 300, 700});
    group.stop();
    EXPECT_FALSE(group.running());
    EXPECT_FALSE(fake.tickerPeriod.has_value());
    EXPECT_FALSE(fake.buttonSaysStop);
    EXPECT_TRUE(fake.sends.empty());

    // A tick that was already on its way reads nothing and shows nothing.
    fake.minimumSpin = 11;
    group.tick();
    EXPECT_EQ(fake.reads, 3);
    EXPECT_EQ(fake.minimumSpin, 11);
    EXPECT_TRUE(fake.sends.empty());
}

// A device answering with fewer bytes than the reading needs has not given
// a reading.
TEST_F(CalibrationGroupTest, ABlockTooShortForTheLiveReadingChangesNothing) {
    fake.minimumSpin = 5;
    fake.rangeSpin = 6;
    fake.blockLength = spec.liveOffset + 1;
    run({100, 100});
    EXPECT_EQ(fake.minimumSpin, 5);
    EXPECT_EQ(fake.rangeSpin, 6);
    EXPECT_EQ(group.minimum(), CalibrationGroup::kIdleMinimum);
}

}  // namespace
}  // namespace orvel
