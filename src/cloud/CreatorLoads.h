#pragma once
// The creators' records and photos, loaded in the background on five
// queues, each served by a thread of its own, so a page of rows fetches its
// creators in parallel while each creator is loaded once. Rows attach to a
// creator's pending load and are told with userLoaded once its photo is in
// the file cache.

#include "cloud/CloudRecords.h"

#include "base/Clock.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>

namespace WebPresetManager {
class Manager;
}

namespace orvel::cloud {

class CacheManager;
class LoadGate;

// One queue of creator loads and the thread that serves it.
struct UserLoadQueue {
    std::deque<std::shared_ptr<CreatorLoadRequest>> requests;
    std::mutex lock;  // guards requests and stopped; held while rows are told
    // Where a row's new load waits until the queue's thread takes it in. A
    // row queues a load holding its creator's lock, and the thread takes
    // creators' locks holding `lock`: with a lock of their own for new loads,
    // the two never wait for each other. Taken after `lock`, never before it,
    // and never while holding a creator's lock is wanted.
    std::mutex incomingLock;
    std::deque<std::shared_ptr<CreatorLoadRequest>> incoming;  // under incomingLock
    bool closed = false;                                       // under incomingLock
    std::counting_semaphore<> wake{0};
    bool stopped = false;
    // Ends a pause between attempts at once when the queue stops.
    std::condition_variable stopping;
};

// The pauses before the second, third and fourth attempt of a creator load
// whose request failed or whose reply was no JSON; after the fourth attempt
// the load ends without a photo.
inline constexpr std::array<std::chrono::milliseconds, 3> kCreatorRetryPauses{
    std::chrono::milliseconds(500), std::chrono::milliseconds(1000), std::chrono::milliseconds(2000)};

// Whether an object id can go into a request path unchanged.
bool isPlainObjectId(const std::string& objectId);

class CreatorLoadQueues {
public:
    static constexpr std::size_t kQueueCount = 5;

    // `retryClock`: null for real pauses (which a stop ends at once); tests
    // pass a clock that records them.
    CreatorLoadQueues(WebPresetManager::Manager& manager, CacheManager& cache, LoadGate& gate,
                      Clock* retryClock = nullptr);
    ~CreatorLoadQueues();
    CreatorLoadQueues(const CreatorLoadQueues&) = delete;
    CreatorLoadQueues& operator=(const CreatorLoadQueues&) = delete;

    // Queues the load on the next queue in strict rotation; nothing happens
    // (but the rotation) when that queue is stopped or the creator is
    // loading or loaded.
    void loadUser(const std::shared_ptr<CreatorLoadRequest>& request);
    // Empties the listener list of every queued request.
    void clearUserLoadListeners();
    // For each queue in order: cancels its queued requests, empties their
    // listener lists, stops it and joins its thread. Runs once.
    void stop();

private:
    void loadUserPerformer(UserLoadQueue& queue);
    // One creator load, its attempts included; the creator's loadState is 2
    // afterwards when its photo reached the cache.
    void loadCreator(UserLoadQueue& queue, CreatorLoadRequest& request);
    // A pause between attempts; false when the queue stopped meanwhile.
    bool pause(UserLoadQueue& queue, std::chrono::milliseconds length);
    // Drops every queued request while the gate is being drained: their
    // creators become not loaded again, so the next row that shows one loads it.
    static void dropQueued(UserLoadQueue& queue);
    // Moves the rows' new loads to the end of the queue; holding queue.lock.
    static void takeIncoming(UserLoadQueue& queue);

    WebPresetManager::Manager& m_manager;
    CacheManager& m_cache;
    LoadGate& m_gate;
    Clock* m_retryClock;
    std::array<std::unique_ptr<UserLoadQueue>, kQueueCount> m_queues;
    std::array<std::thread, kQueueCount> m_threads;
    std::mutex m_rotationLock;
    std::size_t m_nextUserQueue = 0;
    bool m_stopped = false;  // under m_rotationLock
};

}  // namespace orvel::cloud
