#include "device/HidTransport.h"

#include "base/WorkerFlow.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace orvel {
namespace {
std::mutex transportMutex;
std::unique_ptr<HidTransport> installed;
std::atomic<HidTransport*> current{nullptr};
}  // namespace

HidTransport& hidTransport() {
    HidTransport* transport = current.load(std::memory_order_acquire);
    if (transport == nullptr) {
        std::fputs("orvel: no HID transport installed\n", stderr);
        std::abort();
    }
    return *transport;
}

int readReport(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) {
    HidTransport& transport = hidTransport();
    // Work a close must wait for anyway waits in one piece.
    if (timeoutMs == 0 || !workIsStoppable()) {
        return transport.read(handle, data, length, timeoutMs);
    }
    // A negative time-out waits for a report, slice after slice.
    int left = timeoutMs;
    while (!workStopRequested()) {
        const int slice = left < 0 ? kStopSliceMs : std::min(left, kStopSliceMs);
        const int got = transport.read(handle, data, length, slice);
        if (got != 0) {
            return got;
        }
        if (left >= 0) {
            left -= slice;
            if (left <= 0) {
                return 0;
            }
        }
    }
    // What was asked for may still come: to the caller it is a time-out, so
    // the reply is known to be due.
    return 0;
}

std::unique_ptr<HidTransport> installHidTransport(std::unique_ptr<HidTransport> transport) {
    std::lock_guard lock(transportMutex);
    current.store(transport.get(), std::memory_order_release);
    std::swap(installed, transport);
    return transport;
}

}  // namespace orvel
