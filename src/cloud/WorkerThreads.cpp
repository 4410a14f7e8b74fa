#include "cloud/WorkerThreads.h"

#include "cloud/CloudDiagnostics.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace orvel::cloud {

WorkerThreads::~WorkerThreads() { closeAndJoin(); }

bool WorkerThreads::start(std::function<void()> body) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_closed) {
        return false;
    }
    joinEnded();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([body = std::move(body), ended] {
        try {
            body();
        } catch (const std::exception& error) {
            diagnostic("Cloud worker ended by an error: %s\n", error.what());
        } catch (...) {
            diagnostic("Cloud worker ended by an error.\n");
        }
        ended->store(true);
    });
    m_workers.push_back(Worker{std::move(thread), std::move(ended)});
    return true;
}

void WorkerThreads::joinEnded() {
    // A thread that has set its flag is past its body: joining it is quick.
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (it->ended->load()) {
            it->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}

void WorkerThreads::closeAndJoin() {
    std::list<Worker> workers;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_closed = true;
        workers.swap(m_workers);
    }
    for (Worker& worker : workers) {
        if (worker.thread.get_id() == std::this_thread::get_id()) {
            worker.thread.detach();
        } else {
            worker.thread.join();
        }
    }
}

bool WorkerThreads::closed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_closed;
}

std::size_t WorkerThreads::running() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<std::size_t>(
        std::count_if(m_workers.begin(), m_workers.end(), [](const Worker& worker) { return !worker.ended->load(); }));
}

}  // namespace orvel::cloud
