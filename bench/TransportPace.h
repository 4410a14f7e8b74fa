#pragma once
// The pace of the fake transport itself: the wall time of one request/reply
// round trip (drain read, write, reply read) at a given latency, against a
// device that answers at once and keeps no log. With a latency, this is the
// latency plus how late this machine wakes a sleeping thread; reads of many
// reports are held to it.

#include "sim/DeviceEmulator.h"
#include "sim/FakeHidTransport.h"

#include <array>
#include <chrono>
#include <memory>

namespace orvel::bench {

// Per-report latency of an emulated device paced as over USB.
inline constexpr std::chrono::milliseconds kReportLatency{1};

// Answers every request with one report and keeps no log.
class EchoDevice final : public sim::DeviceEmulator {
public:
    EchoDevice() : DeviceEmulator(0x0FFE, L"Echo") {}
    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        return {makeReply({report.empty() ? std::uint8_t{0} : report[0]})};
    }
};

// Takes every request and answers none, as a flash write goes.
class SilentDevice final : public sim::DeviceEmulator {
public:
    SilentDevice() : DeviceEmulator(0x0FFE, L"Silent") {}
    std::vector<sim::Report> handleOutputReport(const sim::Report&) override { return {}; }
};

// Milliseconds per round trip, over `trips` of them, through the installed
// fake transport.
inline double transportPaceMs(sim::FakeHidTransport& transport, int trips) {
    const std::string path = transport.plug(std::make_shared<EchoDevice>());
    HidHandle* handle = hidTransport().open(path);
    std::array<std::uint8_t, 39> request{0, 0x36};
    std::array<std::uint8_t, 39> reply{};
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < trips; ++i) {
        hidTransport().read(handle, reply.data(), reply.size(), 0);
        hidTransport().write(handle, request.data(), request.size());
        hidTransport().read(handle, reply.data(), reply.size(), 1000);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    hidTransport().close(handle);
    transport.unplug(path);
    return ms / trips;
}

// Milliseconds per write of a report that gets no reply, over `writes` of
// them: what the transport itself costs a report the latency does not pace.
inline double transportWritePaceMs(sim::FakeHidTransport& transport, int writes) {
    const std::string path = transport.plug(std::make_shared<SilentDevice>());
    HidHandle* handle = hidTransport().open(path);
    std::array<std::uint8_t, 39> request{0, 0x36};
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < writes; ++i) {
        hidTransport().write(handle, request.data(), request.size());
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    hidTransport().close(handle);
    transport.unplug(path);
    return ms / writes;
}

}  // namespace orvel::bench
