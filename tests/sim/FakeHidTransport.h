#pragma once
// The in-process HID transport: its devices are emulators, plugged and
// unplugged at any time. It behaves like hidapi where the program can tell
// (-1 from write and read once a device is gone, an input queue of at most
// 30 reports that drops the oldest, 0 on time-out), records every report,
// injects faults and can make each reply take real or fake time.
//
// Time comes from the device clock: with the fake clock a time-out is
// recorded and passes at once; with the steady clock the latency is real.

#include "base/Clock.h"
#include "device/HidTransport.h"
#include "sim/DeviceEmulator.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace orvel::sim {

struct Fault {
    enum class Kind { NoReply, LateReply, WrongReplyCode, ShortReport, CutReport, PassReply };
    Kind kind = Kind::NoReply;
    Clock::duration delay{};     // LateReply: extra time before the reply arrives
    std::uint8_t replyCode = 0;  // WrongReplyCode: replaces the reply's first byte
    std::size_t length = 0;      // ShortReport: the reply is cut to this length; CutReport: this many bytes go

    static Fault noReply() { return {}; }
    static Fault lateReply(Clock::duration delay) { return {.kind = Kind::LateReply, .delay = delay}; }
    static Fault wrongReplyCode(std::uint8_t code) { return {.kind = Kind::WrongReplyCode, .replyCode = code}; }
    static Fault shortReport(std::size_t length) { return {.kind = Kind::ShortReport, .length = length}; }
    // The reply loses its last `bytes` bytes, however long the device made it.
    static Fault cutReport(std::size_t bytes) { return {.kind = Kind::CutReport, .length = bytes}; }
    // The reply arrives as the device sent it. Queued before another fault it
    // moves that fault to a later reply, so a fault can hit any step of an
    // operation made of many requests.
    static Fault passReply() { return {.kind = Kind::PassReply}; }
};

struct RecordedReport {
    enum class Direction { Out, In };
    Direction direction;
    std::string path;
    Report bytes;  // output reports without the report ID 0
    Clock::time_point time;
};

struct ReadCall {
    std::string path;
    int timeoutMs;
    int result;
};

class FakeHidTransport final : public HidTransport {
public:
    static constexpr std::size_t kInputQueueLimit = 30;

    FakeHidTransport() = default;
    ~FakeHidTransport() override;

    // Plugs a device and returns its path (a new unique one when none is given).
    std::string plug(std::shared_ptr<DeviceEmulator> device, std::string path = {});
    // The device leaves: enumeration stops listing it and open handles fail.
    void unplug(const std::string& path);
    bool isPlugged(const std::string& path) const;
    std::shared_ptr<DeviceEmulator> device(const std::string& path) const;

    // Time between a request reaching a device and its reply being readable.
    void setLatency(Clock::duration perReport) { m_latency = perReport; }

    // The next `count` requests of the device that have a reply get the fault
    // (after the faults queued before it).
    void injectFault(const std::string& path, Fault fault, int count = 1);
    // The device leaves right after it has received `reports` more output reports.
    void unplugAfter(const std::string& path, int reports);
    // The write of the output report after `reports` more fails once (-1, as
    // hidapi reports a write error) and the device never sees it.
    void failWriteAfter(const std::string& path, int reports);
    // Drops the faults, failed write and unplug still pending on the device,
    // so an operation that stopped early leaves none for the next one.
    void clearFaults(const std::string& path);
    // A report the device sends on its own.
    void pushInput(const std::string& path, Report report);
    // Opens of the path fail, as they do when the user may not open the device;
    // `false` lets them through again. Holds for whatever is plugged there.
    void refuseOpen(const std::string& path, bool refused = true);
    // Every open asked for, refused and failed ones included.
    int opens() const;

    // How many reports and read calls the log keeps: the oldest go first
    // beyond it, and 0 keeps none (the emulated launcher and the benchmarks,
    // which run for long). Tests keep everything by default.
    void setRecordLimit(std::size_t entries);
    // Every output report written so far, also those the log no longer holds.
    std::uint64_t outputReportCount() const { return m_outputCount.load(); }
    // Every output report that the device answered, however the answer
    // fared: what the reply faults count.
    std::uint64_t answeredRequestCount() const { return m_answeredCount.load(); }
    // How long the emulated devices took to take the reports they did not
    // answer (a flash write storing its data): the device's own time, which
    // no program can save.
    std::chrono::nanoseconds unansweredDeviceTime() const {
        return std::chrono::nanoseconds(m_unansweredDeviceNs.load());
    }
    // The thread that stands for the program's GUI thread: the one that made
    // the transport unless a test names another.
    void setGuiThread(std::thread::id thread) { m_guiThread = thread; }
    // Every write of an output report made on that thread, failed ones
    // included: a window that talks to a device itself freezes while it does.
    std::uint64_t guiThreadReportCount() const { return m_guiThreadWrites.load(); }

    // While a read of this thread sleeps on the device clock: when the reply
    // it waits for becomes readable (the sleep's end when none is on its
    // way), so a test clock can tell a long wait for a late reply made of
    // short sleeps. The clock's epoch otherwise.
    static Clock::time_point awaitedReply();

    std::vector<RecordedReport> recorded() const;
    std::vector<Report> outputReports(const std::string& path) const;
    std::vector<ReadCall> readCalls() const;
    void clearRecord();

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId = 0) override;
    HidHandle* open(const std::string& path) override;
    int write(HidHandle* handle, const std::uint8_t* data, std::size_t length) override;
    int read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) override;
    void close(HidHandle* handle) override;
    std::wstring errorText(HidHandle* handle) override;

private:
    struct Pending {
        Report bytes;
        Clock::time_point availableAt;
    };
    struct Port {
        std::string path;
        std::shared_ptr<DeviceEmulator> device;
        std::atomic<bool> plugged{true};
        std::mutex mutex;  // guards the fields below and serialises the emulator
        std::deque<Pending> input;
        std::deque<std::pair<Fault, int>> faults;
        int unplugAfter = -1;
        int failWriteAfter = -1;
        std::wstring lastError;
        // The transport it was plugged into, which records its reports and
        // gives its latency while it exists: a device opened there keeps
        // talking to it when a test bed installs another fake over it.
        std::atomic<FakeHidTransport*> owner{nullptr};
    };
    class Handle;

    // The transport that records a port's reports.
    FakeHidTransport& homeOf(const Port& port) {
        FakeHidTransport* owner = port.owner.load();
        return owner != nullptr ? *owner : *this;
    }

    std::shared_ptr<Port> findPort(const std::string& path) const;
    void record(RecordedReport::Direction direction, const std::string& path, const Report& bytes,
                Clock::time_point time);
    void recordRead(const std::string& path, int timeoutMs, int result);
    static void queueInput(Port& port, Report bytes, Clock::time_point availableAt);

    mutable std::mutex m_portsMutex;  // taken before any port's mutex
    std::vector<std::shared_ptr<Port>> m_ports;
    std::set<std::string> m_refusedPaths;
    int m_opens = 0;
    int m_nextPath = 0;
    std::atomic<Clock::duration> m_latency{Clock::duration::zero()};

    mutable std::mutex m_logMutex;  // innermost
    std::size_t m_recordLimit = SIZE_MAX;
    std::deque<RecordedReport> m_recorded;
    std::deque<ReadCall> m_readCalls;
    std::atomic<std::uint64_t> m_outputCount{0};
    std::atomic<std::uint64_t> m_answeredCount{0};
    std::atomic<std::int64_t> m_unansweredDeviceNs{0};
    std::atomic<std::thread::id> m_guiThread{std::this_thread::get_id()};
    std::atomic<std::uint64_t> m_guiThreadWrites{0};
    std::wstring m_lastError;
};

// Installs a new fake transport for a scope and puts the previous one back.
class ScopedFakeTransport {
public:
    ScopedFakeTransport();
    ~ScopedFakeTransport();
    ScopedFakeTransport(const ScopedFakeTransport&) = delete;
    ScopedFakeTransport& operator=(const ScopedFakeTransport&) = delete;

    FakeHidTransport& operator*() const { return *m_transport; }
    FakeHidTransport* operator->() const { return m_transport; }

private:
    FakeHidTransport* m_transport;
    std::unique_ptr<HidTransport> m_previous;
};

}  // namespace orvel::sim
