/*
 * Each request is recorded and then answered from the script, either inside send() or later by a
 * worker thread. send() takes the next pushed reply or calls the handler, and returns a finished
 * task when there is nothing to wait for. Otherwise hold() parks the request in held_, where run()
 * finds it once its time is due or its token has fired. One mutex guards the script, the record
 * and the held list, but handlers and finish() run without it, because they may call or wait for
 * code that takes it. The destructor ends whatever is still parked.
 */
#include "ScriptedHttpClient.h"

#include <exception>
#include <future>
#include <utility>

namespace orvel::cloud::test {
namespace {

HttpResult cancelledResult() { return HttpResult::failed(HttpFailure::cancelled, "the request was cancelled"); }

}  // namespace

ScriptedHttpClient::Reply ScriptedHttpClient::Reply::answer(unsigned status, std::string body, std::string reason) {
    return Reply{HttpResult::answer(status, std::move(body), std::move(reason))};
}

// An empty text counts as none given, so passing "" also yields the failure's name.
ScriptedHttpClient::Reply ScriptedHttpClient::Reply::failure(HttpFailure failure, std::string text) {
    if (text.empty()) {
        text = httpFailureName(failure);
    }
    return Reply{HttpResult::failed(failure, std::move(text))};
}

ScriptedHttpClient::Reply ScriptedHttpClient::Reply::cutBody() {
    return failure(HttpFailure::other, "the body was cut short");
}

ScriptedHttpClient::Reply ScriptedHttpClient::Reply::noAnswerUntilCancelled() {
    // The stored result is only a placeholder: the flag makes hold() leave out a due time, and
    // run() and the destructor supply their own cancelled result.
    Reply reply{cancelledResult()};
    reply.untilCancelled = true;
    return reply;
}

ScriptedHttpClient::Reply ScriptedHttpClient::Reply::after(std::chrono::milliseconds wait) const {
    Reply reply = *this;
    reply.delay = wait;
    return reply;
}

// The thread starts using the mutex and the lists at once, so worker_ has to stay the last member
// declared; members are initialised in that order.
ScriptedHttpClient::ScriptedHttpClient() : worker_([this] { run(); }) {}

ScriptedHttpClient::~ScriptedHttpClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot check the flag, miss the notification and
        // then go to sleep for good.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
    // After the join nothing else takes entries out of held_. They are moved out first so that
    // finish() runs without the lock, which a cancellation callback in progress may need.
    std::vector<std::shared_ptr<Held>> left;
    {
        std::lock_guard lock(mutex_);
        left.swap(held_);
    }
    for (const auto& held : left) {
        finish(*held, cancelledResult());
    }
}

void ScriptedHttpClient::push(Reply reply) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

void ScriptedHttpClient::setHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

pplx::task<HttpResult> ScriptedHttpClient::send(HttpRequest request) {
    std::optional<Reply> reply;
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (!script_.empty()) {
            reply = std::move(script_.front());
            script_.pop_front();
        } else {
            // The handler is copied and called after the lock is released, so it may itself use
            // this client, for example to push a reply.
            handler = handler_;
        }
    }
    // Waiters wake before the handler runs, so waitForRequests() promises only that the request
    // was recorded, not that it is answered or already counted by pending().
    arrived_.notify_all();

    if (!reply) {
        if (!handler) {
            return pplx::task_from_result(HttpResult::failed(HttpFailure::other, "nothing scripted"));
        }
        // Like the real client, the fake never throws: a handler that does
        // fails its request instead.
        try {
            reply = handler(request);
        } catch (const std::exception& e) {
            return pplx::task_from_result(
                HttpResult::failed(HttpFailure::other, std::string("the script's handler threw: ") + e.what()));
        }
    }
    // A reply without a delay is given even when the request's token has already fired; the token
    // matters only to held requests.
    if (!reply->untilCancelled && reply->delay <= std::chrono::milliseconds::zero()) {
        return pplx::task_from_result(reply->result);
    }
    return hold(*reply, request.cancellation);
}

pplx::task<HttpResult> ScriptedHttpClient::hold(const Reply& reply, const pplx::cancellation_token& cancellation) {
    auto held = std::make_shared<Held>();
    held->result = reply.result;
    if (!reply.untilCancelled) {
        held->due = Clock::now() + reply.delay;
    }
    held->cancellation = cancellation;
    if (cancellation.is_cancelable()) {
        // Runs at once when the token has fired already. The client's thread
        // answers; the callback only marks the request.
        held->registration = cancellation.register_callback([this, weak = std::weak_ptr<Held>(held)] {
            // The callback holds a weak pointer because Held keeps the token; a strong one would
            // tie the two together in a ring.
            if (auto target = weak.lock()) {
                {
                    std::lock_guard lock(mutex_);
                    target->cancelled = true;
                }
                changed_.notify_all();
            }
        });
        held->registered = true;
    }
    pplx::task<HttpResult> task(held->done);
    {
        std::lock_guard lock(mutex_);
        // Only from here can the worker see the entry, so the registration that finish() reads
        // without the lock is complete. A callback that ran during registration has already set
        // the mark, and the next sweep finds it.
        held_.push_back(held);
    }
    changed_.notify_all();
    return task;
}

void ScriptedHttpClient::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = Clock::now();
        std::vector<std::pair<std::shared_ptr<Held>, HttpResult>> ready;
        std::optional<Clock::time_point> next;
        for (auto it = held_.begin(); it != held_.end();) {
            Held& held = **it;
            if (held.cancelled || (held.due && *held.due <= now)) {
                // Cancellation wins when a request is both cancelled and due in the same sweep.
                ready.emplace_back(*it, held.cancelled ? cancelledResult() : held.result);
                it = held_.erase(it);
                continue;
            }
            if (held.due && (!next || *held.due < *next)) {
                next = held.due;
            }
            ++it;
        }
        if (!ready.empty()) {
            // Answered outside the lock: deregistering waits for a callback
            // in progress, which takes the lock.
            lock.unlock();
            for (auto& [held, result] : ready) {
                finish(*held, std::move(result));
            }
            lock.lock();
            // Sweep again before sleeping: while the lock was free, entries may have been added or
            // marked, or the client told to stop, and those notifications had no waiter.
            continue;
        }
        if (next) {
            changed_.wait_until(lock, *next);
        } else {
            changed_.wait(lock);
        }
    }
}

void ScriptedHttpClient::finish(Held& held, HttpResult result) {
    if (held.registered) {
        // Deregistering comes first because the callback uses the client through this; once it
        // returns, a later firing of the token can no longer reach a destroyed client.
        held.cancellation.deregister_callback(held.registration);
    }
    held.done.set(std::move(result));
}

std::vector<HttpRequest> ScriptedHttpClient::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool ScriptedHttpClient::waitForRequests(std::size_t count, std::chrono::milliseconds guard) const {
    std::unique_lock lock(mutex_);
    // The count covers all requests since the client was made, not just those sent after this
    // call.
    return arrived_.wait_for(lock, guard, [&] { return requests_.size() >= count; });
}

std::size_t ScriptedHttpClient::pending() const {
    std::lock_guard lock(mutex_);
    // An entry leaves held_ before its task is completed, so a test that has the result no longer
    // finds the request counted here.
    return held_.size();
}

std::optional<HttpResult> resultWithin(pplx::task<HttpResult> task, std::chrono::milliseconds guard) {
    // Shared with the continuation, which may still run after the guard has expired and this
    // function has returned.
    auto promise = std::make_shared<std::promise<HttpResult>>();
    std::future<HttpResult> future = promise->get_future();
    // Taking the task rather than its value makes the continuation run for a failed or cancelled
    // task too; get() then throws and the exception travels through the promise.
    task.then([promise](pplx::task<HttpResult> ended) {
        try {
            promise->set_value(ended.get());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (future.wait_for(guard) != std::future_status::ready) {
        return std::nullopt;
    }
    return future.get();
}

}  // namespace orvel::cloud::test
