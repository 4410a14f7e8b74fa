#pragma once
// Every thread the cloud client starts, so that shutting the client down can
// wait for all of them: the long-lived workers as well as the short ones that
// would otherwise run detached and could outlive the objects they use.

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace orvel::cloud {

class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs `body` on a new thread; false, and nothing runs, once closed. An
    // exception that leaves the body ends its thread quietly.
    bool start(std::function<void()> body);

    // Refuses new threads and joins every thread started before. A thread of
    // the registry that calls it is not waited for (it cannot wait for
    // itself); it is left to end on its own.
    void closeAndJoin();

    bool closed() const;
    // Threads started and not yet ended.
    std::size_t running() const;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    void joinEnded();  // with m_lock held

    mutable std::mutex m_lock;
    std::list<Worker> m_workers;
    bool m_closed = false;
};

}  // namespace orvel::cloud
