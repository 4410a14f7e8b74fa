#include "editors/kit/EditorSendQueue.h"

#include <wx/log.h>

#include <exception>
#include <utility>

namespace orvel {

// The thread starts last, once every member it reads is made; a refused
// thread leaves std::system_error to the caller.
EditorSendQueue::EditorSendQueue() : m_thread(&EditorSendQueue::run, this) {}

EditorSendQueue::~EditorSendQueue() { close(); }

bool EditorSendQueue::enqueue(SendKey key, Send send) {
    Send replaced;  // destroyed after the lock is released, with whatever it holds
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) {
            return false;
        }
        // Every queued item is still waiting: the sender takes an item off the
        // queue before it runs it. The search stops at the newest keyless
        // send: moving this value ahead of a block write queued after the
        // older one would let that write's older copy of the parameter land
        // last on the device.
        auto queued = m_items.rbegin();
        while (queued != m_items.rend() && queued->key && *queued->key != key) {
            ++queued;
        }
        if (queued != m_items.rend() && queued->key) {
            replaced = std::exchange(queued->send, std::move(send));
        } else {
            m_items.push_back(Item{key, std::move(send)});
        }
    }
    m_changed.notify_all();
    return true;
}

bool EditorSendQueue::enqueue(Send send) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) {
            return false;
        }
        m_items.push_back(Item{std::nullopt, std::move(send)});
    }
    m_changed.notify_all();
    return true;
}

void EditorSendQueue::close() {
    // Held across the join, so a second close (from the destructor or another
    // thread) returns only once the first has joined.
    const std::lock_guard closing(m_closeMutex);
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool EditorSendQueue::isClosed() const {
    const std::lock_guard lock(m_mutex);
    return m_closed;
}

bool EditorSendQueue::isBusy() const {
    const std::lock_guard lock(m_mutex);
    return m_running || !m_items.empty();
}

std::uint64_t EditorSendQueue::completedCount() const {
    const std::lock_guard lock(m_mutex);
    return m_completed;
}

void EditorSendQueue::waitIdle() const {
    std::unique_lock lock(m_mutex);
    ++m_idleWaiters;
    m_changed.wait(lock, [this] { return !m_running && m_items.empty(); });
    --m_idleWaiters;
}

int EditorSendQueue::idleWaiters() const {
    const std::lock_guard lock(m_mutex);
    return m_idleWaiters;
}

void EditorSendQueue::waitUntilOnlyRunning() const {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_running && m_items.empty(); });
}

void EditorSendQueue::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closed || !m_items.empty(); });
        if (m_items.empty()) {
            return;  // closed, and everything queued has been sent
        }
        Send send = std::move(m_items.front().send);
        m_items.pop_front();
        m_running = true;
        m_changed.notify_all();  // for waitUntilOnlyRunning
        lock.unlock();

        // A failed send loses only itself; the sends after it still go.
        try {
            if (send) {
                send();
            }
        } catch (const std::exception& error) {
            wxLogDebug("Editor send failed: %s", error.what());
        } catch (...) {
            wxLogDebug("Editor send failed with an unknown exception");
        }
        send = nullptr;  // what the send holds is released outside the lock

        lock.lock();
        m_running = false;
        // A send that threw counts as completed too: it may have reached the
        // device in part, so a poll that started before it must still yield.
        ++m_completed;
        m_changed.notify_all();
    }
}

}  // namespace orvel
