#pragma once
// An emulator in front of another that raises a mark when a report with a
// given command byte arrives from another thread than the one that armed it
// (the device list's worker, say), and passes every report on unchanged.
//
// The mark orders nothing: the flag is relaxed, so a test thread that waits
// for it and then reads what the worker wrote before that report has no
// happens-before edge with the worker's writes. A read that takes the lock
// the writes hold is ordered by that lock; one that does not is reported by
// ThreadSanitizer as the race it is, however the two threads happened to
// interleave. A wait on a mutex or condition variable here would order the
// writes before the read and hide exactly that.

#include "sim/DeviceEmulator.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace orvel::sim {

class WorkerMark final : public DeviceEmulator {
public:
    // Bounds waitUntilRaised, so that a mark never raised fails the test
    // instead of hanging it; the wait itself is for the event.
    static constexpr std::chrono::seconds kWaitLimit{20};

    explicit WorkerMark(std::shared_ptr<DeviceEmulator> inner)
        : DeviceEmulator(inner->productId(), inner->productString(), inner->inputReportLength()),
          m_inner(std::move(inner)) {
        setVendorId(m_inner->vendorId());
        setSerialNumber(m_inner->serialNumber());
    }

    std::vector<Report> handleOutputReport(const Report& report) override {
        if (m_armed.load(std::memory_order_relaxed) && !report.empty() &&
            report[0] == m_command.load(std::memory_order_relaxed) &&
            std::this_thread::get_id() != m_armedBy.load(std::memory_order_relaxed)) {
            m_armed.store(false, std::memory_order_relaxed);
            m_raised.store(true, std::memory_order_relaxed);
        }
        return m_inner->handleOutputReport(report);
    }

    // Arms the mark for the next report with this command byte that another
    // thread sends. Call it before handing that thread the work.
    void arm(std::uint8_t command) {
        m_raised.store(false, std::memory_order_relaxed);
        m_command.store(command, std::memory_order_relaxed);
        m_armedBy.store(std::this_thread::get_id(), std::memory_order_relaxed);
        m_armed.store(true, std::memory_order_relaxed);
    }

    // Whether the mark was raised before the limit; spins on the flag, which
    // orders nothing (see above).
    bool waitUntilRaised() const {
        const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
        while (!m_raised.load(std::memory_order_relaxed)) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

private:
    std::shared_ptr<DeviceEmulator> m_inner;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_raised{false};
    std::atomic<std::uint8_t> m_command{0};
    std::atomic<std::thread::id> m_armedBy{};
};

}  // namespace orvel::sim
