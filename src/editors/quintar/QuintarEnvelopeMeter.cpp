/*
 * Runs one read at a time on a thread that the first request() starts and that then sleeps between
 * reads. The mutex guards the request slot and flags, and one condition variable wakes both the
 * thread and waitIdle(). The in-flight flag stays set until the level has been delivered, so
 * requests made meanwhile are refused, not queued.
 */
#include "editors/quintar/QuintarEnvelopeMeter.h"

#include "base/WorkerFlow.h"

#include <utility>

namespace orvel::quintar {

EnvelopeMeterReads::EnvelopeMeterReads(Deliver deliver) : m_deliver(std::move(deliver)) {}

EnvelopeMeterReads::~EnvelopeMeterReads() { stop(); }

bool EnvelopeMeterReads::request(Read read, std::uint64_t generation) {
    std::lock_guard lock(m_mutex);
    if (m_inFlight) {
        return false;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
    }
    m_read = std::move(read);
    m_generation = generation;
    m_pending = true;
    m_inFlight = true;
    m_changed.notify_all();
    return true;
}

bool EnvelopeMeterReads::busy() const {
    std::lock_guard lock(m_mutex);
    return m_inFlight;
}

void EnvelopeMeterReads::stop() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable()) {
            return;
        }
        m_quit = true;
        m_stop = true;
    }
    m_changed.notify_all();
    // Joined without the lock, because run() must take it again after a read before it can see
    // m_quit.
    m_thread.join();
    std::lock_guard lock(m_mutex);
    m_thread = std::thread();
    // Resetting everything lets a later request() start afresh, and clears a request that run()
    // quit without reading.
    m_read = nullptr;
    m_pending = false;
    m_inFlight = false;
    m_quit = false;
    m_stop = false;
    m_changed.notify_all();
}

void EnvelopeMeterReads::waitIdle() const {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_inFlight; });
}

void EnvelopeMeterReads::run() {
    // Only reads: the program's close and stop() may cut a read short.
    const StoppableWork stoppable(&m_stop);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || m_pending; });
        if (m_quit) {
            return;
        }
        const Read read = std::move(m_read);
        m_read = nullptr;
        const std::uint64_t generation = m_generation;
        m_pending = false;
        // Unlocked so that request() and busy() return at once during a slow read.
        lock.unlock();
        const double level = read ? read() : 0.0;
        if (!m_stop.load()) {
            m_deliver(level, generation);
        }
        lock.lock();
        m_inFlight = false;
        m_changed.notify_all();
    }
}

}  // namespace orvel::quintar
