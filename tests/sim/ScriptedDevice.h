#pragma once
// A device for small tests: a list of "request starting with these bytes →
// this reply" rules instead of a model's behaviour.

#include "sim/DeviceEmulator.h"

#include <mutex>

namespace orvel::sim {

class ScriptedDevice : public DeviceEmulator {
public:
    static constexpr int kForever = -1;

    explicit ScriptedDevice(std::uint16_t productId = 0x0FFF, std::wstring productString = L"Scripted device",
                            std::size_t inputReportLength = 38);

    // Requests that start with `prefix` are answered with `reply`, padded with
    // zeros to the report length; the first rule that matches and is not used
    // up answers. A request that no rule matches gets no reply.
    ScriptedDevice& on(std::vector<std::uint8_t> prefix, std::vector<std::uint8_t> reply, int times = kForever);
    // Requests that start with `prefix` are taken without a reply.
    ScriptedDevice& silentOn(std::vector<std::uint8_t> prefix, int times = kForever);

    std::vector<Report> handleOutputReport(const Report& report) override;

    // Every output report received, in order.
    std::vector<Report> received() const;
    void clearReceived();

private:
    struct Rule {
        std::vector<std::uint8_t> prefix;
        std::vector<Report> replies;
        int remaining;
    };
    mutable std::mutex m_mutex;
    std::vector<Rule> m_rules;
    std::vector<Report> m_received;
};

}  // namespace orvel::sim
