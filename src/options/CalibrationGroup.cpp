#include "options/CalibrationGroup.h"

#include <algorithm>
#include <utility>

namespace orvel {

namespace {

// The live reading at `offset`, 16 bits little-endian; nothing when the block
// is too short to hold it.
std::optional<int> liveReading(const std::vector<std::uint8_t>& block, std::size_t offset) {
    if (offset + 2 > block.size()) {
        return std::nullopt;
    }
    return block[offset] | block[offset + 1] << 8;
}

}  // namespace

CalibrationGroup::CalibrationGroup(const CalibrationSpec& spec, Port port) : m_spec(spec), m_port(std::move(port)) {}

void CalibrationGroup::onCalibrateClicked() {
    if (!m_running) {
        m_running = true;
        m_port.startTicker(kTickMs);
        m_ticks = 0;
        m_port.showRunning(true);
        m_minimum = kIdleMinimum;
        m_maximum = kIdleMaximum;
        m_range = 0;
        return;
    }
    m_running = false;
    m_port.stopTicker();
    m_port.setIndicatorGreen(false);
    m_port.showRunning(false);
    // The spins, not the internal state: they show what was seen clamped to
    // the device's range, and the user may have edited them since.
    m_port.sendOption(m_spec.minimumOption, m_port.minimumValue());
    m_port.sendOption(m_spec.rangeOption, m_port.rangeValue());
}

void CalibrationGroup::onResetClicked() {
    m_port.showValues(m_spec.resetMinimum, m_spec.resetRange);
    m_port.sendOption(m_spec.minimumOption, m_port.minimumValue());
    m_port.sendOption(m_spec.rangeOption, m_port.rangeValue());
}

void CalibrationGroup::tick() {
    if (!m_running) {
        return;  // a tick already queued when the run ended
    }
    applyReading(m_port.readSettings());
}

void CalibrationGroup::applyReading(const std::optional<std::vector<std::uint8_t>>& block) {
    if (!m_running) {
        return;
    }
    const std::optional<int> live = block ? liveReading(*block, m_spec.liveOffset) : std::nullopt;
    if (live) {
        m_minimum = std::min(m_minimum, *live);
        m_maximum = std::max(m_maximum, *live);
        m_range = std::max(0, m_maximum - m_minimum);
        m_port.showValues(m_minimum, m_range);
    }
    // A failed read still counts: the lamp goes on blinking, so the user
    // sees the run is alive even while the device does not answer.
    ++m_ticks;
    if (m_ticks == kGreenTick) {
        m_port.setIndicatorGreen(true);
    } else if (m_ticks == 2 * kGreenTick) {
        m_port.setIndicatorGreen(false);
        m_ticks = 0;
    }
}

void CalibrationGroup::stop() {
    if (!m_running) {
        return;
    }
    m_running = false;
    m_port.stopTicker();
    m_port.setIndicatorGreen(false);
    m_port.showRunning(false);
}

}  // namespace orvel
