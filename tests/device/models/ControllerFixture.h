#pragma once
// A model's device object opened on its emulator through the fake transport,
// with the fake clock installed so that time-outs pass at once and are recorded.

#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvel::testing {

// Stands between the transport and an emulator and spoils one chosen reply,
// so that a fault can hit any step of an operation made of many requests.
class ReplySpoiler final : public sim::DeviceEmulator {
public:
    enum class Spoil { NoReply, ShortReply, WrongCode };

    explicit ReplySpoiler(std::shared_ptr<sim::DeviceEmulator> inner)
        : DeviceEmulator(inner->productId(), inner->productString(), inner->inputReportLength()),
          m_inner(std::move(inner)) {}

    // The reply `after` replies from now (0: the next one) is spoiled: dropped,
    // cut to `shortLength` bytes (one byte short by default) or given `wrongCode`.
    void spoilReply(int after, Spoil how, std::uint8_t wrongCode = '?', std::size_t shortLength = SIZE_MAX) {
        std::lock_guard lock(m_mutex);
        m_countdown = after;
        m_how = how;
        m_wrongCode = wrongCode;
        m_shortLength = shortLength;
    }

    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        std::vector<sim::Report> replies = m_inner->handleOutputReport(report);
        std::lock_guard lock(m_mutex);
        if (replies.empty() || m_countdown < 0) {
            return replies;
        }
        if (m_countdown > 0) {
            --m_countdown;
            return replies;
        }
        m_countdown = -1;
        switch (m_how) {
            case Spoil::NoReply:
                replies.clear();
                break;
            case Spoil::ShortReply:
                replies.front().resize(std::min(m_shortLength, replies.front().size() - 1));
                break;
            case Spoil::WrongCode:
                replies.front()[0] = m_wrongCode;
                break;
        }
        return replies;
    }

private:
    std::shared_ptr<sim::DeviceEmulator> m_inner;
    std::mutex m_mutex;
    int m_countdown = -1;
    Spoil m_how = Spoil::NoReply;
    std::uint8_t m_wrongCode = '?';
    std::size_t m_shortLength = SIZE_MAX;
};

template <class Device, class Emulator>
class ControllerFixture : public ::testing::Test {
protected:
    explicit ControllerFixture(std::shared_ptr<Emulator> model = std::make_shared<Emulator>())
        : emulator(std::move(model)), spoiler(std::make_shared<ReplySpoiler>(emulator)) {
        path = transport->plug(spoiler);
        this->device = std::make_unique<Device>(emulator->productId(), wxString::FromUTF8(path),
                                                wxString(emulator->productString()), 0, 220, 1.0, 45, 10, 10);
        EXPECT_TRUE(this->device->open());
    }

    std::vector<sim::Report> sent() const { return transport->outputReports(path); }
    // Timed reads only: the drain before each request reads with time-out 0.
    std::vector<int> replyTimeouts() const {
        std::vector<int> timeouts;
        for (const auto& call : transport->readCalls()) {
            if (call.timeoutMs != 0) {
                timeouts.push_back(call.timeoutMs);
            }
        }
        return timeouts;
    }

    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    std::shared_ptr<Emulator> emulator;
    std::shared_ptr<ReplySpoiler> spoiler;
    std::string path;
    std::unique_ptr<Device> device;  // declared last: closes its handle before the transport goes
};

// An output report as the device receives it: `length` bytes starting with `head`.
inline sim::Report deviceReport(std::initializer_list<std::uint8_t> head, std::size_t length = 38) {
    sim::Report report(head);
    report.resize(length, 0);
    return report;
}

}  // namespace orvel::testing
