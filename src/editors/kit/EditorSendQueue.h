#pragma once
// The ordered sender of one editor. The GUI thread writes the editor's block
// and queues what must reach the device; one sender thread runs the queued
// sends in order, so a knob drag never waits on the device's I/O mutex, which
// a poll holds across a whole multi-report read.
//
// A parameter send carries a key (parameter id, element and address space):
// a newer send of the same key that is still queued replaces the older one in
// its place, so a fast drag sends fewer, never reordered, values ending with
// the last. Block writes, recalls and other whole operations carry no key
// and are never replaced; they run after everything queued before them.
// Nothing is replaced across one: a send queued after a block write runs
// after it, since the write may carry an older copy of the same parameter.
//
// Threads: enqueue, close and the waits are for the GUI thread (any thread is
// safe); the sender thread only runs the sends. The queue never holds its
// lock while a send runs.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace orvel {

struct SendKey {
    int paramId = 0;
    int element = 0;
    // The wide form's ids are DSP addresses, not parameter numbers: address
    // 101 and parameter 101 are two things the device must both receive.
    bool wide = false;
    // An editor's whole sequence for one control (writes and pauses that
    // must reach the device together): paramId is the control's id and
    // element tells apart the parts of a control with several handlers.
    bool sequence = false;
    bool operator==(const SendKey&) const = default;
};

class EditorSendQueue {
public:
    using Send = std::function<void()>;

    // Starts the sender thread. Throws std::system_error when the system
    // refuses the thread (the caller then sends nothing and says so).
    EditorSendQueue();
    // Closes the queue: what is queued is still sent, then the thread joins.
    ~EditorSendQueue();
    EditorSendQueue(const EditorSendQueue&) = delete;
    EditorSendQueue& operator=(const EditorSendQueue&) = delete;

    // Queues a parameter send; a queued send of the same key with no keyless
    // send queued after it is replaced in its place. False (nothing queued)
    // once the queue is closed.
    bool enqueue(SendKey key, Send send);
    // Queues a send that is never replaced (block write, recall, tap tempo).
    bool enqueue(Send send);

    // Stops taking sends, sends what is queued, then joins the thread.
    // Idempotent; never called from the sender thread.
    void close();
    bool isClosed() const;

    // Sends queued or running.
    bool isBusy() const;
    // How many sends have completed since the queue was made; a poll that
    // started before a send completed must not overwrite what it sent.
    std::uint64_t completedCount() const;
    // Waits until nothing is queued or running (a test and close hook, and
    // a flow that must go behind the sends).
    void waitIdle() const;
    // How many threads wait in waitIdle now (a test hook).
    int idleWaiters() const;
    // Waits until a send is running and nothing waits behind it (a test hook
    // that lets a test know which send the sender holds).
    void waitUntilOnlyRunning() const;

private:
    struct Item {
        std::optional<SendKey> key;
        Send send;
    };

    void run();

    mutable std::mutex m_mutex;
    std::mutex m_closeMutex;  // serializes close(), held across the join
    mutable std::condition_variable m_changed;
    std::deque<Item> m_items;
    bool m_running = false;  // a send is in progress
    bool m_closed = false;
    std::uint64_t m_completed = 0;
    mutable int m_idleWaiters = 0;
    std::thread m_thread;
};

}  // namespace orvel
