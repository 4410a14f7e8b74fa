/*
 * Loads creator records and their photos on worker threads, each with a queue of its own. loadUser
 * marks the creator as loading and adds the request to a queue's incoming list; the worker moves
 * it to the queue's requests, fetches the record, has the cache store the photo and tells the
 * listeners. Locks nest in the order queue lock, creator lock, incomingLock. Since loadUser's
 * caller already holds the creator's lock, loadUser must not wait for the queue's lock.
 */
#include "cloud/CreatorLoads.h"

#include "cloud/CacheManager.h"
#include "cloud/CloudDiagnostics.h"
#include "cloud/CloudListeners.h"
#include "cloud/JsonText.h"
#include "cloud/LoadGate.h"
#include "cloud/PresetJsonValue.h"
#include "cloud/WebPresetManager.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace orvel::cloud {
namespace {

// A userInfoObject reply is a few hundred bytes.
constexpr std::size_t kMaxCreatorReply = 1u << 20;

// The reply body as JSON, or none when it is no JSON (a proxy's error page,
// a body cut short): such a reply is worth another attempt.
std::optional<web::json::value> parsedReply(const std::string& body) { return parseJsonText(body, kMaxCreatorReply); }

}  // namespace

// The id is pasted into a request target, so only ASCII letters and digits pass, 1 to 64 of them:
// "a/b" or "x?y" would change the address asked for.
bool isPlainObjectId(const std::string& objectId) {
    return !objectId.empty() && objectId.size() <= 64 && std::all_of(objectId.begin(), objectId.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

CreatorLoadQueues::CreatorLoadQueues(WebPresetManager::Manager& manager, CacheManager& cache, LoadGate& gate,
                                     Clock* retryClock)
    : m_manager(manager), m_cache(cache), m_gate(gate), m_retryClock(retryClock) {
    for (std::size_t i = 0; i < kQueueCount; ++i) {
        // The queue exists before its thread starts, and the thread keeps a plain pointer to it;
        // stop joins the thread before the queue can go.
        m_queues[i] = std::make_unique<UserLoadQueue>();
        m_threads[i] = std::thread([this, queue = m_queues[i].get()] { loadUserPerformer(*queue); });
    }
}

CreatorLoadQueues::~CreatorLoadQueues() { stop(); }

void CreatorLoadQueues::loadUser(const std::shared_ptr<CreatorLoadRequest>& request) {
    if (!request || request->creator == nullptr) {
        return;
    }
    UserLoadQueue* queue = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_rotationLock);
        // Queues take turns: with three of them, requests go to 0, 1, 2, then 0 again. The turn
        // advances even if the request is turned down below.
        queue = m_queues[m_nextUserQueue].get();
        m_nextUserQueue = (m_nextUserQueue + 1) % kQueueCount;
    }
    CreatorInfo& creator = *request->creator;
    // The row holds the creator's lock: only the lock for new loads is taken.
    std::lock_guard<std::mutex> lock(queue->incomingLock);
    if (queue->closed) {
        return;
    }
    // A creator that is loading or loaded is not queued again, so its request is dropped here.
    if (creator.loadState != CreatorInfo::notLoaded) {
        return;
    }
    creator.loadState = CreatorInfo::loading;
    request->manager = &m_manager;
    queue->incoming.push_back(request);
    // One permit for each request, though the worker takes all waiting requests at once; a spare
    // permit merely costs it one more look at an empty queue.
    queue->wake.release();
}

// The caller holds queue.lock, which guards `requests`. The order of arrival is kept.
void CreatorLoadQueues::takeIncoming(UserLoadQueue& queue) {
    std::lock_guard<std::mutex> lock(queue.incomingLock);
    for (auto& request : queue.incoming) {
        queue.requests.push_back(std::move(request));
    }
    queue.incoming.clear();
}

// The loads go on but tell nobody. Listeners are called under the queue's lock, so a call in
// progress ends before its queue is cleared here. A request being loaded is covered too, since it
// stays at the front until it is done.
void CreatorLoadQueues::clearUserLoadListeners() {
    for (const auto& queue : m_queues) {
        std::lock_guard<std::mutex> lock(queue->lock);
        takeIncoming(*queue);
        for (const auto& request : queue->requests) {
            std::lock_guard<std::mutex> creatorLock(request->creator->lock);
            request->listeners.clear();
        }
    }
}

void CreatorLoadQueues::stop() {
    {
        std::lock_guard<std::mutex> lock(m_rotationLock);
        // Later calls return at once, so the destructor may follow an explicit stop.
        if (m_stopped) {
            return;
        }
        m_stopped = true;
    }
    for (std::size_t i = 0; i < kQueueCount; ++i) {
        UserLoadQueue& queue = *m_queues[i];
        {
            std::lock_guard<std::mutex> lock(queue.lock);
            {
                std::lock_guard<std::mutex> incoming(queue.incomingLock);
                // Closed before the last takeIncoming: a request is either collected below or
                // refused by loadUser, and none can slip in between.
                queue.closed = true;
            }
            takeIncoming(queue);
            for (const auto& request : queue.requests) {
                if (request->cancellation) {
                    request->cancellation->cancel();
                }
                std::lock_guard<std::mutex> creatorLock(request->creator->lock);
                request->listeners.clear();
            }
            // Set under queue.lock, so a worker about to wait in pause cannot miss the
            // notification. The permit wakes a worker blocked on an empty queue instead.
            queue.stopped = true;
            queue.wake.release();
            queue.stopping.notify_all();
        }
        // Joined with the queue's lock released, because the worker needs that lock to see
        // `stopped` and return.
        m_threads[i].join();
    }
}

// The caller holds queue.lock. Resetting the state to notLoaded lets a later loadUser queue the
// creator again.
void CreatorLoadQueues::dropQueued(UserLoadQueue& queue) {
    for (const auto& request : queue.requests) {
        CreatorInfo& creator = *request->creator;
        std::lock_guard<std::mutex> creatorLock(creator.lock);
        creator.loadState = CreatorInfo::notLoaded;
        if (creator.pendingRequest == request) {
            creator.pendingRequest.reset();
        }
    }
    queue.requests.clear();
}

void CreatorLoadQueues::loadUserPerformer(UserLoadQueue& queue) {
    for (;;) {
        std::shared_ptr<CreatorLoadRequest> front;
        {
            std::unique_lock<std::mutex> lock(queue.lock);
            if (queue.stopped) {
                return;
            }
            takeIncoming(queue);
            if (queue.requests.empty()) {
                // Released before blocking; otherwise stop and clearUserLoadListeners would wait
                // for as long as the queue stays empty.
                lock.unlock();
                queue.wake.acquire();
                continue;
            }
            // The page loader is waiting for the loads in flight: what is
            // still queued here is dropped rather than started.
            if (m_gate.paused()) {
                dropQueued(queue);
                continue;
            }
            front = queue.requests.front();
            if (front->creator->loadState == CreatorInfo::loaded) {
                queue.requests.pop_front();
                continue;
            }
        }
        CreatorInfo& creator = *front->creator;
        creator.loadState = CreatorInfo::loading;
        const bool counted = m_gate.enter();
        // Runs without the queue's lock, as it blocks on the network. The request stays at the
        // front meanwhile, where stop can find and cancel it.
        loadCreator(queue, *front);
        {
            std::lock_guard<std::mutex> lock(queue.lock);
            if (creator.loadState == CreatorInfo::loaded && !queue.stopped) {
                std::lock_guard<std::mutex> creatorLock(creator.lock);
                for (WebPresetManager::LoadingTaskListener* listener : front->listeners) {
                    if (listener != nullptr) {
                        // Both the queue's and the creator's lock are held: a listener must not
                        // lock the creator or call clearUserLoadListeners or stop from here.
                        listener->userLoaded(&creator);
                    }
                }
                creator.pendingRequest.reset();
            }
            if (!queue.requests.empty() && queue.requests.front() == front) {
                queue.requests.pop_front();
            }
        }
        // Left only after the listeners were told, with the value enter returned.
        m_gate.leave(counted);
    }
}

void CreatorLoadQueues::loadCreator(UserLoadQueue& queue, CreatorLoadRequest& request) {
    CreatorInfo& creator = *request.creator;
    if (!isPlainObjectId(creator.objectId)) {
        creator.loadState = CreatorInfo::notLoaded;
        return;
    }
    for (std::size_t attempt = 0;; ++attempt) {
        auto cancellation = std::make_shared<pplx::cancellation_token_source>();
        {
            std::lock_guard<std::mutex> lock(queue.lock);
            if (queue.stopped) {
                return;
            }
            // Stored under the same lock that stop takes: either stop finds this source and
            // cancels it, or the check above sees `stopped`.
            request.cancellation = cancellation;
        }
        HttpRequest get = m_manager.makeServiceRequest("GET");
        get.target = "classes/userInfoObject/" + creator.objectId;
        get.contentType = "application/json";
        get.cancellation = cancellation->get_token();
        const HttpResult result = m_manager.send(std::move(get)).get();
        if (result.failure == HttpFailure::cancelled) {
            return;
        }
        if (result.answered()) {
            diagnostic("Response status code %u returned.\n", result.status);
            if (const auto reply = parsedReply(result.body)) {
                // An error object (a 401 or 404) has no photo: that is an
                // answer, not a reason to ask again.
                if (parseCreatorPhoto(*reply, creator) != 0) {
                    creator.loadState = CreatorInfo::notLoaded;
                    return;
                }
                // Blocks until the photo is on disk. A failed download ends the load without
                // another attempt, as the retries cover only the record.
                const bool cached = m_cache.getFile(creator.photo.get()).has_value();
                creator.loadState = cached ? CreatorInfo::loaded : CreatorInfo::notLoaded;
                return;
            }
        }
        // One attempt more than there are pauses: with three pauses, attempts 0 to 3 run and the
        // last failure gives up.
        if (attempt == kCreatorRetryPauses.size() || !pause(queue, kCreatorRetryPauses[attempt])) {
            creator.loadState = CreatorInfo::notLoaded;
            return;
        }
    }
}

// True when the next attempt may start. A given clock sleeps the full length before `stopped` is
// looked at; otherwise stop's notification ends the wait early.
bool CreatorLoadQueues::pause(UserLoadQueue& queue, std::chrono::milliseconds length) {
    if (m_retryClock != nullptr) {
        m_retryClock->sleepFor(length);
        std::lock_guard<std::mutex> lock(queue.lock);
        return !queue.stopped;
    }
    std::unique_lock<std::mutex> lock(queue.lock);
    return !queue.stopping.wait_for(lock, length, [&queue] { return queue.stopped; });
}

}  // namespace orvel::cloud
