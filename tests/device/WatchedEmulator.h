#pragma once
// An emulator in front of another: it notes the thread that hands it each
// report and, while its gate is closed, holds the report there. Tests use it
// to see which thread talks to a device and to keep an identification
// running while they unplug the device or stop the list. The gate's wait is
// bounded, so a test that never opens it fails instead of hanging.

#include "sim/DeviceEmulator.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orvel::testing {

class WatchedEmulator final : public sim::DeviceEmulator {
public:
    static constexpr std::chrono::seconds kWaitLimit{20};

    explicit WatchedEmulator(std::shared_ptr<sim::DeviceEmulator> inner, bool gateOpen = true)
        : DeviceEmulator(inner->productId(), inner->productString(), inner->inputReportLength()),
          m_inner(std::move(inner)),
          m_open(gateOpen) {
        setVendorId(m_inner->vendorId());
        setSerialNumber(m_inner->serialNumber());
    }

    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        {
            std::unique_lock lock(m_mutex);
            m_threads.push_back(std::this_thread::get_id());
            m_changed.notify_all();
            if (!m_changed.wait_for(lock, kWaitLimit, [this] { return m_open; })) {
                m_gateTimedOut = true;
            }
            ++m_handled;
        }
        // The transport hands one device one report at a time.
        return m_inner->handleOutputReport(report);
    }

    void openGate() { setGate(true); }
    void closeGate() { setGate(false); }
    // Whether `count` reports in all reached the gate (held there or not) in
    // time.
    bool waitForReports(std::size_t count = 1) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kWaitLimit, [&] { return m_threads.size() >= count; });
    }
    // Reports passed on to the device behind.
    int handled() const {
        std::lock_guard lock(m_mutex);
        return m_handled;
    }
    // The thread of each report that reached the gate, in order.
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }
    bool gateTimedOut() const {
        std::lock_guard lock(m_mutex);
        return m_gateTimedOut;
    }

private:
    void setGate(bool open) {
        std::lock_guard lock(m_mutex);
        m_open = open;
        m_changed.notify_all();
    }

    std::shared_ptr<sim::DeviceEmulator> m_inner;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open;
    bool m_gateTimedOut = false;
    int m_handled = 0;
    std::vector<std::thread::id> m_threads;
};

}  // namespace orvel::testing
