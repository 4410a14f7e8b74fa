/*
 * Plays back a script of rules: each incoming report is logged, then the first live rule whose
 * prefix matches supplies the replies. One mutex guards both rules and log, so a test can add
 * rules or copy the log while reports arrive.
 */
#include "sim/ScriptedDevice.h"

#include <algorithm>

namespace orvel::sim {

ScriptedDevice::ScriptedDevice(std::uint16_t productId, std::wstring productString, std::size_t inputReportLength)
    : DeviceEmulator(productId, std::move(productString), inputReportLength) {}

ScriptedDevice& ScriptedDevice::on(std::vector<std::uint8_t> prefix, std::vector<std::uint8_t> reply, int times) {
    std::lock_guard lock(m_mutex);
    m_rules.push_back({std::move(prefix), {makeReply(reply)}, times});
    return *this;
}

ScriptedDevice& ScriptedDevice::silentOn(std::vector<std::uint8_t> prefix, int times) {
    std::lock_guard lock(m_mutex);
    m_rules.push_back({std::move(prefix), {}, times});
    return *this;
}

std::vector<Report> ScriptedDevice::handleOutputReport(const Report& report) {
    std::lock_guard lock(m_mutex);
    m_received.push_back(report);
    for (Rule& rule : m_rules) {
        // The size test comes before std::equal, which would otherwise read past a report shorter
        // than the prefix. An empty prefix matches every report.
        if (rule.remaining == 0 || rule.prefix.size() > report.size() ||
            !std::equal(rule.prefix.begin(), rule.prefix.end(), report.begin())) {
            continue;
        }
        // Negative counts are never lowered, so kForever rules stay live; times = 2 goes 2, 1, 0,
        // and the third request falls through to later rules.
        if (rule.remaining > 0) {
            --rule.remaining;
        }
        return rule.replies;
    }
    return {};
}

std::vector<Report> ScriptedDevice::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

void ScriptedDevice::clearReceived() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

}  // namespace orvel::sim
