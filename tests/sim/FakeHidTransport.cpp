/*
 * Plays a HID bus in memory: emulated devices sit on ports found by path, and handles share those
 * ports. A write hands its report to the device at once, and the replies are queued on the port
 * with the time they become readable, changed first by a pending fault. A read takes the front
 * report once its time has come, and otherwise sleeps on the device clock, so a fake clock makes
 * the waiting instant. The port list, each port and the logs have separate mutexes; a port's mutex
 * may be held while the log's is taken, not the reverse.
 */
#include "sim/FakeHidTransport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include <execinfo.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace orvel::sim {

namespace {

// Kept per thread because several threads may be waiting in read() at once; it is the zero time
// point except while the thread sleeps there.
thread_local Clock::time_point t_awaitedReply{};

// With ORVEL_TRACE_GUI_REPORTS set, each distinct call path that writes a
// report from the GUI thread is printed once, to find what still does.
void traceGuiThreadReport() {
    // The environment is looked at once, on the first call; setting the variable later has no
    // effect.
    static const bool tracing = std::getenv("ORVEL_TRACE_GUI_REPORTS") != nullptr;
    if (!tracing) {
        return;
    }
    void* frames[24];
    const int depth = backtrace(frames, 24);
    // The return addresses are folded into one key that stands for the call path. Paths that
    // differ only beyond the 24 captured frames count as the same one.
    std::size_t key = 0;
    for (int i = 0; i < depth; ++i) {
        key = key * 1000003u ^ reinterpret_cast<std::uintptr_t>(frames[i]);
    }
    static std::mutex mutex;
    static std::set<std::size_t> seen;
    // Held until the trace is printed, so that two threads cannot mix their output.
    std::lock_guard lock(mutex);
    if (!seen.insert(key).second) {
        return;
    }
    std::fputs("== a report written from the GUI thread:\n", stderr);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    backtrace_symbols_fd(frames, depth, 2);
#endif
}

}  // namespace

// Sharing ownership of the port keeps an open handle valid after its device is unplugged or
// replaced; its calls then find the port unplugged and fail.
class FakeHidTransport::Handle final : public HidHandle {
public:
    explicit Handle(std::shared_ptr<Port> opened) : port(std::move(opened)) {}
    std::shared_ptr<Port> port;
};

FakeHidTransport::~FakeHidTransport() {
    // Handles may outlive their transport: their ports record nowhere after it.
    std::lock_guard lock(m_portsMutex);
    for (const auto& port : m_ports) {
        port->owner = nullptr;
    }
}

// Returns the path in use, which the caller needs when it passed an empty one and got a generated
// name such as "sim:" plus a number.
std::string FakeHidTransport::plug(std::shared_ptr<DeviceEmulator> device, std::string path) {
    std::lock_guard lock(m_portsMutex);
    if (path.empty()) {
        path = "sim:" + std::to_string(m_nextPath++);
    }
    for (const auto& port : m_ports) {
        if (port->path == path) {
            port->plugged = false;  // a new device on the same path replaces the old one
        }
    }
    std::erase_if(m_ports, [&](const auto& port) { return port->path == path; });
    auto port = std::make_shared<Port>();
    port->path = path;
    port->device = std::move(device);
    port->owner = this;
    m_ports.push_back(std::move(port));
    return path;
}

void FakeHidTransport::unplug(const std::string& path) {
    std::lock_guard lock(m_portsMutex);
    for (const auto& port : m_ports) {
        if (port->path == path) {
            // Open handles still hold the port after it leaves the list, so this flag is what
            // makes their reads and writes fail.
            port->plugged = false;
        }
    }
    std::erase_if(m_ports, [&](const auto& port) { return port->path == path; });
}

// The list's mutex is released on return, and the shared pointer keeps the port alive while the
// caller goes on to lock the port itself.
std::shared_ptr<FakeHidTransport::Port> FakeHidTransport::findPort(const std::string& path) const {
    std::lock_guard lock(m_portsMutex);
    for (const auto& port : m_ports) {
        if (port->path == path && port->plugged) {
            return port;
        }
    }
    return nullptr;
}

bool FakeHidTransport::isPlugged(const std::string& path) const { return findPort(path) != nullptr; }

std::shared_ptr<DeviceEmulator> FakeHidTransport::device(const std::string& path) const {
    auto port = findPort(path);
    return port ? port->device : nullptr;
}

// Faults queue up and are used in order, each for count answered writes. NoReply with 2 and then
// LateReply with 1 drops the replies to two requests and delays those to the third. PassReply uses
// up its turns without a change, which lets a later fault start further on.
void FakeHidTransport::injectFault(const std::string& path, Fault fault, int count) {
    if (auto port = findPort(path); port && count > 0) {
        std::lock_guard lock(port->mutex);
        port->faults.emplace_back(fault, count);
    }
}

// With 3, the third write from now still reaches the device and succeeds, but its replies are lost
// and the port is unplugged. Zero or less unplugs at once.
void FakeHidTransport::unplugAfter(const std::string& path, int reports) {
    if (auto port = findPort(path)) {
        std::lock_guard lock(port->mutex);
        port->unplugAfter = reports;
        if (reports <= 0) {
            port->plugged = false;
        }
    }
}

void FakeHidTransport::failWriteAfter(const std::string& path, int reports) {
    if (auto port = findPort(path)) {
        std::lock_guard lock(port->mutex);
        port->failWriteAfter = std::max(reports, 0);
    }
}

void FakeHidTransport::clearFaults(const std::string& path) {
    if (auto port = findPort(path)) {
        std::lock_guard lock(port->mutex);
        port->faults.clear();
        // For both counters -1 means off. Replies already queued keep the delay they were given,
        // and a port that was unplugged is not brought back.
        port->unplugAfter = -1;
        port->failWriteAfter = -1;
    }
}

void FakeHidTransport::pushInput(const std::string& path, Report report) {
    if (auto port = findPort(path)) {
        std::lock_guard lock(port->mutex);
        queueInput(*port, std::move(report), deviceClock().now());
    }
}

// The caller holds the port's mutex. If the last queued report is due at 50 ms, a new one due at
// 10 ms is moved to 50 ms, so due times never decrease along the queue and read() needs to look
// only at the front.
void FakeHidTransport::queueInput(Port& port, Report bytes, Clock::time_point availableAt) {
    // A device answers its requests in order over one pipe: a reply that is
    // late holds back every report behind it, it is never overtaken.
    if (!port.input.empty()) {
        availableAt = std::max(availableAt, port.input.back().availableAt);
    }
    port.input.push_back(Pending{std::move(bytes), availableAt});
    if (port.input.size() > kInputQueueLimit) {
        port.input.pop_front();  // hidapi drops the oldest report when its queue is full
    }
}

std::vector<HidDeviceInfo> FakeHidTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    std::lock_guard lock(m_portsMutex);
    // A port unplugged by its write countdown is still in the list until this point; unplug() and
    // plug() remove theirs themselves.
    std::erase_if(m_ports, [](const auto& port) { return !port->plugged; });
    std::vector<HidDeviceInfo> result;
    for (const auto& port : m_ports) {
        const DeviceEmulator& d = *port->device;
        // A product ID of 0 matches any product of the vendor.
        if (d.vendorId() != vendorId || (productId != 0 && d.productId() != productId)) {
            continue;
        }
        HidDeviceInfo info;
        info.path = port->path;
        info.vendorId = d.vendorId();
        info.productId = d.productId();
        info.serialNumber = d.serialNumber();
        info.manufacturer = d.manufacturer();
        info.product = d.productString();
        info.interfaceNumber = 0;
        result.push_back(std::move(info));
    }
    return result;
}

// Works on the path, not the port: a refused device is still listed by enumerate(), and the
// refusal outlasts unplugging until it is lifted here.
void FakeHidTransport::refuseOpen(const std::string& path, bool refused) {
    std::lock_guard lock(m_portsMutex);
    if (refused) {
        m_refusedPaths.insert(path);
    } else {
        m_refusedPaths.erase(path);
    }
}

int FakeHidTransport::opens() const {
    std::lock_guard lock(m_portsMutex);
    return m_opens;
}

HidHandle* FakeHidTransport::open(const std::string& path) {
    bool refused = false;
    {
        std::lock_guard lock(m_portsMutex);
        // Counts attempts, including those refused or made on a missing path.
        ++m_opens;
        refused = m_refusedPaths.count(path) != 0;
    }
    if (refused) {
        std::lock_guard lock(m_logMutex);
        // No handle exists yet to carry the error, so it is kept on the transport, where
        // errorText() finds it when given no handle.
        m_lastError = L"Permission denied: " + std::wstring(path.begin(), path.end());
        return nullptr;
    }
    auto port = findPort(path);
    if (!port) {
        std::lock_guard lock(m_logMutex);
        m_lastError = L"No such device: " + std::wstring(path.begin(), path.end());
        return nullptr;
    }
    return new Handle(std::move(port));
}

int FakeHidTransport::write(HidHandle* handle, const std::uint8_t* data, std::size_t length) {
    auto* own = dynamic_cast<Handle*>(handle);
    if (own == nullptr || data == nullptr || length == 0) {
        return -1;
    }
    Port& port = *own->port;
    {
        FakeHidTransport& home = homeOf(port);
        // Checked before anything can fail, so a GUI-thread write to an unplugged device is
        // counted too.
        if (std::this_thread::get_id() == home.m_guiThread.load()) {
            ++home.m_guiThreadWrites;
            traceGuiThreadReport();
        }
    }
    std::lock_guard lock(port.mutex);
    if (!port.plugged) {
        port.lastError = L"Device disconnected";
        return -1;
    }
    // A start value of 2 lets two writes pass and fails the third, leaving the counter at -1, so
    // the fourth passes again. The failed write neither reaches the device nor enters the log.
    if (port.failWriteAfter >= 0 && port.failWriteAfter-- == 0) {
        port.lastError = L"Write failed";
        return -1;
    }
    // Report ID 0 is not sent over the wire; other report IDs are.
    Report out = data[0] == 0 ? Report(data + 1, data + length) : Report(data, data + length);
    const Clock::time_point now = deviceClock().now();
    FakeHidTransport& home = homeOf(port);
    home.record(RecordedReport::Direction::Out, port.path, out, now);

    // Real time is measured here, because the device clock may be a fake that stands still while
    // the emulator works.
    const auto handling = std::chrono::steady_clock::now();
    std::vector<Report> replies = port.device->handleOutputReport(out);
    if (replies.empty()) {
        // An answered request's handling runs inside its reply's latency; a
        // write that gets no answer costs the writer the device's own time.
        home.m_unansweredDeviceNs +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - handling).count();
    }
    if (port.unplugAfter > 0 && --port.unplugAfter == 0) {
        port.plugged = false;
        port.input.clear();
        return static_cast<int>(length);
    }

    if (!replies.empty()) {
        ++home.m_answeredCount;
    }
    Clock::duration extra{};
    // Only an answered write uses up a fault; one without replies leaves it for the next request.
    if (!replies.empty() && !port.faults.empty()) {
        const Fault fault = port.faults.front().first;
        if (--port.faults.front().second == 0) {
            port.faults.pop_front();
        }
        switch (fault.kind) {
            case Fault::Kind::NoReply:
                replies.clear();
                break;
            case Fault::Kind::LateReply:
                extra = fault.delay;
                break;
            case Fault::Kind::WrongReplyCode:
                if (!replies.front().empty()) {
                    replies.front()[0] = fault.replyCode;
                }
                break;
            case Fault::Kind::ShortReport:
                // For a 64-byte reply and a length of 10, this keeps the first 10 bytes, while
                // CutReport below drops the last 10 and keeps 54. The minimum stops this resize
                // from growing the reply and the other from going below zero.
                replies.front().resize(std::min(fault.length, replies.front().size()));
                break;
            case Fault::Kind::CutReport:
                replies.front().resize(replies.front().size() - std::min(fault.length, replies.front().size()));
                break;
            case Fault::Kind::PassReply:
                break;
        }
    }
    // Counted from the time taken before the device handled the report. One delay applies to all
    // replies of this write.
    const Clock::time_point availableAt = now + home.m_latency.load() + extra;
    for (Report& reply : replies) {
        queueInput(port, std::move(reply), availableAt);
    }
    // The count includes a leading zero report ID, although the device did not see that byte.
    return static_cast<int>(length);
}

// Gives the number of bytes copied, 0 on a time-out and -1 on a bad argument or an unplugged
// device.
int FakeHidTransport::read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) {
    auto* own = dynamic_cast<Handle*>(handle);
    if (own == nullptr || data == nullptr) {
        return -1;
    }
    Port& port = *own->port;
    FakeHidTransport& home = homeOf(port);
    Clock& clock = deviceClock();
    std::unique_lock lock(port.mutex);
    const Clock::time_point start = clock.now();
    const Clock::time_point deadline = start + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        if (!port.plugged) {
            port.lastError = L"Device disconnected";
            home.recordRead(port.path, timeoutMs, -1);
            return -1;
        }
        const Clock::time_point now = clock.now();
        if (!port.input.empty() && port.input.front().availableAt <= now) {
            Report report = std::move(port.input.front().bytes);
            port.input.pop_front();
            // A report longer than the buffer is cut and its rest is gone for the reader, but the
            // log gets it whole.
            const std::size_t n = std::min(length, report.size());
            // An empty reply has no bytes to copy and may have no buffer at all.
            if (n > 0) {
                std::memcpy(data, report.data(), n);
            }
            home.record(RecordedReport::Direction::In, port.path, report, now);
            home.recordRead(port.path, timeoutMs, static_cast<int>(n));
            return static_cast<int>(n);
        }
        // A blocking read waits for a report on its way; with none coming the
        // fake cannot block for ever, so it answers as a time-out.
        Clock::time_point wakeAt = timeoutMs < 0 ? now : deadline;
        // With a 10 ms timeout, a reply due at 4 ms wakes the read at 4 ms; one due at 30 ms lets
        // it time out at 10 ms and stays queued. A negative timeout sleeps the full 30 ms.
        if (!port.input.empty() && (timeoutMs < 0 || port.input.front().availableAt < wakeAt)) {
            wakeAt = port.input.front().availableAt;
        }
        // Also ends a zero-timeout poll without sleeping, as its deadline is the start time.
        if (wakeAt <= now) {
            home.recordRead(port.path, timeoutMs, 0);
            return 0;
        }
        // A read cut into short waits still waits for the same reply.
        t_awaitedReply = port.input.empty() ? wakeAt : std::max(wakeAt, port.input.front().availableAt);
        // Unlocked while sleeping so that other threads can write, push input or unplug; the loop
        // then checks the port afresh.
        lock.unlock();
        clock.sleepUntil(wakeAt);
        t_awaitedReply = Clock::time_point{};
        lock.lock();
    }
}

// Lets code running inside the clock's sleep see what the calling thread is waiting for: a 10 ms
// wait on a reply due at 30 ms gives the 30 ms point.
Clock::time_point FakeHidTransport::awaitedReply() { return t_awaitedReply; }

// Also drops the handle's share of the port, which frees a port already off the list once its last
// handle closes.
void FakeHidTransport::close(HidHandle* handle) { delete handle; }

// A later success does not clear the text, so it is meaningful only right after a failure.
std::wstring FakeHidTransport::errorText(HidHandle* handle) {
    if (auto* own = dynamic_cast<Handle*>(handle)) {
        std::lock_guard lock(own->port->mutex);
        return own->port->lastError;
    }
    std::lock_guard lock(m_logMutex);
    return m_lastError;
}

namespace {

template <class Log, class Entry>
void appendBounded(Log& log, Entry entry, std::size_t limit) {
    if (limit == 0) {
        return;
    }
    if (log.size() >= limit) {
        log.pop_front();
    }
    log.push_back(std::move(entry));
}

}  // namespace

// The limit holds for each of the two logs separately, and lowering it drops their oldest entries
// at once.
void FakeHidTransport::setRecordLimit(std::size_t entries) {
    std::lock_guard lock(m_logMutex);
    m_recordLimit = entries;
    while (m_recorded.size() > entries) {
        m_recorded.pop_front();
    }
    while (m_readCalls.size() > entries) {
        m_readCalls.pop_front();
    }
}

void FakeHidTransport::record(RecordedReport::Direction direction, const std::string& path, const Report& bytes,
                              Clock::time_point time) {
    if (direction == RecordedReport::Direction::Out) {
        // Counted before the limit is looked at, so the total is right even when nothing is
        // logged.
        ++m_outputCount;
    }
    std::lock_guard lock(m_logMutex);
    // A log that keeps nothing copies nothing: long sweeps send millions of reports.
    if (m_recordLimit != 0) {
        appendBounded(m_recorded, RecordedReport{direction, path, bytes, time}, m_recordLimit);
    }
}

void FakeHidTransport::recordRead(const std::string& path, int timeoutMs, int result) {
    std::lock_guard lock(m_logMutex);
    if (m_recordLimit != 0) {
        appendBounded(m_readCalls, ReadCall{path, timeoutMs, result}, m_recordLimit);
    }
}

std::vector<RecordedReport> FakeHidTransport::recorded() const {
    std::lock_guard lock(m_logMutex);
    return {m_recorded.begin(), m_recorded.end()};
}

// Sees only what the log still holds; reports pushed out by the limit are missing.
std::vector<Report> FakeHidTransport::outputReports(const std::string& path) const {
    std::lock_guard lock(m_logMutex);
    std::vector<Report> out;
    for (const auto& r : m_recorded) {
        if (r.direction == RecordedReport::Direction::Out && r.path == path) {
            out.push_back(r.bytes);
        }
    }
    return out;
}

std::vector<ReadCall> FakeHidTransport::readCalls() const {
    std::lock_guard lock(m_logMutex);
    return {m_readCalls.begin(), m_readCalls.end()};
}

// Empties the logs only; the counters of writes and opens run on.
void FakeHidTransport::clearRecord() {
    std::lock_guard lock(m_logMutex);
    m_recorded.clear();
    m_readCalls.clear();
}

ScopedFakeTransport::ScopedFakeTransport() {
    auto transport = std::make_unique<FakeHidTransport>();
    // The plain pointer is taken before ownership moves to the installer, and the replaced
    // transport is kept for the destructor to put back. Nested scopes must therefore end in
    // reverse order.
    m_transport = transport.get();
    m_previous = installHidTransport(std::move(transport));
}

ScopedFakeTransport::~ScopedFakeTransport() { installHidTransport(std::move(m_previous)); }

}  // namespace orvel::sim
