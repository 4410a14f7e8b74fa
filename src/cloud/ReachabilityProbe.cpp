/*
 * Resolves a host name and tries its addresses in turn until a TCP connection opens or time runs
 * out. canConnect turns the limit into one deadline before the lookup, so the lookup's time counts
 * too. connectBefore then waits on each address for whatever is left, which means a slow first
 * address leaves less for the next.
 */
#include "cloud/ReachabilityProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace orvel::cloud {
namespace {

using ProbeClock = std::chrono::steady_clock;

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

// One non-blocking connection attempt, waiting until the deadline at most.
bool connectBefore(const addrinfo& address, ProbeClock::time_point deadline) {
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        return false;
    }
    bool connected = false;
    if (connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        for (;;) {
            // Worked out afresh on each turn, so a signal that interrupts poll does not restart
            // the wait. The cast drops fractions: 0.9 ms left counts as 0 and ends it.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - ProbeClock::now());
            if (left.count() <= 0) {
                break;
            }
            const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready == 1) {
                // A ready socket only means the attempt has ended; SO_ERROR tells whether it
                // succeeded (0) or was, say, refused.
                int error = 0;
                socklen_t length = sizeof error;
                connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
            }
            break;
        }
    }
    close(fd);
    return connected;
}

}  // namespace

bool canConnect(const std::string& host, unsigned port, std::chrono::milliseconds limit) {
    if (host.empty() || port == 0 || port > 65535) {
        return false;
    }
    const ProbeClock::time_point deadline = ProbeClock::now() + limit;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port is passed as digits, so no service name needs looking up.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    const std::unique_ptr<addrinfo, AddressListDeleter> addresses(found);
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        if (ProbeClock::now() >= deadline) {
            break;
        }
        if (connectBefore(*address, deadline)) {
            return true;
        }
    }
    return false;
}

}  // namespace orvel::cloud
