#include "device/HidTransport.h"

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

std::unique_ptr<HidTransport> installHidTransport(std::unique_ptr<HidTransport> transport) {
    std::lock_guard lock(transportMutex);
    current.store(transport.get(), std::memory_order_release);
    std::swap(installed, transport);
    return transport;
}

}  // namespace orvel
