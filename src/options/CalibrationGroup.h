#pragma once
// The calibration of one analog input (expression pedal or control input) in
// a hardware options dialog: while it runs, a 100 ms tick reads the settings
// block, widens the lowest and highest live readings seen, shows them as
// Min and Range and blinks the indicator; "Stop and Set" sends Min then
// Range. Reset shows and sends the input's reset values without starting or
// stopping a run.
//
// The logic has no window: the dialog hands it a Port (its spins, indicator,
// button, timer, device read and send), tests a fake one, and calls tick()
// from its timer, or reads the block elsewhere and hands the result to
// applyReading. GUI thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvel {

// What tells one calibration group from another, as data.
struct CalibrationSpec {
    int minimumOption = 0;  // option id of Min
    int rangeOption = 0;    // option id of Range
    int resetMinimum = 0;
    int resetRange = 0;
    // The live reading: 16 bits, little-endian, at this offset of the block.
    std::size_t liveOffset = 0;
    int timerId = 0;
    // Window ids of the group's Min and Range spins, indicator, Calibrate and
    // Reset buttons.
    int minimumSpinId = 0;
    int rangeSpinId = 0;
    int indicatorId = 0;
    int calibrateId = 0;
    int resetId = 0;
};

class CalibrationGroup {
public:
    static constexpr int kTickMs = 100;
    static constexpr int kIdleMinimum = 1023;
    static constexpr int kIdleMaximum = 0;
    // The indicator turns green on this tick and grey on twice it (then the
    // count starts again).
    static constexpr int kGreenTick = 3;

    struct Port {
        // The settings block as the device reports it now; nothing when the
        // read failed or the device is not the dialog's model.
        std::function<std::optional<std::vector<std::uint8_t>>()> readSettings;
        // One option to the device (the dialog's SendOption).
        std::function<void(int option, int value)> sendOption;
        // Shows Min and Range in the spins without their events (the spins
        // clamp to 0..1023).
        std::function<void(int minimum, int range)> showValues;
        // The spins' values, cut toward zero.
        std::function<int()> minimumValue;
        std::function<int()> rangeValue;
        std::function<void(bool green)> setIndicatorGreen;
        // "Stop and Set" while running, "Calibrate" otherwise.
        std::function<void(bool running)> showRunning;
        std::function<void(int periodMs)> startTicker;
        std::function<void()> stopTicker;
    };

    CalibrationGroup(const CalibrationSpec& spec, Port port);

    // Calibrate / "Stop and Set".
    void onCalibrateClicked();
    void onResetClicked();
    // One timer tick while running, its read through the port; a failed read
    // changes nothing.
    void tick();
    // One tick's read, taken elsewhere (nothing: the read failed); a reading
    // that arrives once the run has ended is dropped.
    void applyReading(const std::optional<std::vector<std::uint8_t>>& block);
    // The dialog closes: the ticker stops and nothing is sent.
    void stop();

    bool running() const { return m_running; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int range() const { return m_range; }
    int ticks() const { return m_ticks; }
    const CalibrationSpec& spec() const { return m_spec; }

private:
    CalibrationSpec m_spec;
    Port m_port;
    bool m_running = false;
    int m_minimum = kIdleMinimum;
    int m_maximum = kIdleMaximum;
    int m_range = 0;
    int m_ticks = 0;
};

}  // namespace orvel
