#pragma once
// The envelope meter's reads of the pedal, one at a time on a thread of
// their own, so a meter tick never waits on the pedal. The GUI thread asks
// for a read; the thread runs it and hands the level to `deliver`, which
// queues it to the GUI thread with the generation the read was asked under
// (the editor shows only the levels of the meter's current run). A stop ends
// a read in flight at its next wait, drops its level and joins the thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace orvel::quintar {

class EnvelopeMeterReads {
public:
    // Runs on the reading thread: the level, 0 when there is none.
    using Read = std::function<double()>;
    // Runs on the reading thread: queues the level to the GUI thread.
    using Deliver = std::function<void(double level, std::uint64_t generation)>;

    explicit EnvelopeMeterReads(Deliver deliver);
    // Stops and joins.
    ~EnvelopeMeterReads();
    EnvelopeMeterReads(const EnvelopeMeterReads&) = delete;
    EnvelopeMeterReads& operator=(const EnvelopeMeterReads&) = delete;

    // Starts `read` unless one is still in flight: false then, and the tick
    // that asked reads nothing.
    bool request(Read read, std::uint64_t generation);
    // A read is asked for or running.
    bool busy() const;
    // Ends the read in flight at its next wait, drops its level and joins
    // the thread. A later request starts a new one.
    void stop();
    // Returns once no read is in flight (a test hook).
    void waitIdle() const;

private:
    void run();

    Deliver m_deliver;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Read m_read;
    std::uint64_t m_generation = 0;
    bool m_pending = false;
    bool m_inFlight = false;
    bool m_quit = false;
    // Cuts the running read's waits short (see orvel::StoppableWork).
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace orvel::quintar
