#pragma once
// An HttpClient for tests: it records every request and answers each from
// the test's script, at once, after a delay, or not until the request is
// cancelled.
//
//   auto http = std::make_shared<ScriptedHttpClient>();
//   http->push(ScriptedHttpClient::Reply::answer(200, R"({"results":[]})"));
//   http->push(ScriptedHttpClient::Reply::failure(HttpFailure::timedOut));
//   http->setHandler([](const HttpRequest& r) { return ScriptedHttpClient::Reply::answer(404, "{}"); });
//
// Pushed replies are used first, in order; then the handler; with neither,
// a request fails (other, "nothing scripted").

#include "cloud/HttpClient.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvel::cloud::test {

class ScriptedHttpClient final : public HttpClient {
public:
    struct Reply {
        HttpResult result;
        std::chrono::milliseconds delay{0};
        bool untilCancelled = false;

        static Reply answer(unsigned status, std::string body, std::string reason = {});
        // A failure of any kind; the text defaults to the failure's name.
        static Reply failure(HttpFailure failure, std::string text = {});
        // The answer began but its body was cut short.
        static Reply cutBody();
        // Nothing arrives; the request ends as cancelled once its token
        // fires (or the client is destroyed).
        static Reply noAnswerUntilCancelled();

        // The same reply given `delay` after the request; should the
        // request's token fire first, it ends as cancelled then.
        Reply after(std::chrono::milliseconds delay) const;
    };
    using Handler = std::function<Reply(const HttpRequest&)>;

    ScriptedHttpClient();
    // Ends every request still unanswered as cancelled and stops the
    // client's thread.
    ~ScriptedHttpClient() override;
    ScriptedHttpClient(const ScriptedHttpClient&) = delete;
    ScriptedHttpClient& operator=(const ScriptedHttpClient&) = delete;

    void push(Reply reply);
    void setHandler(Handler handler);

    pplx::task<HttpResult> send(HttpRequest request) override;

    // Copies of the requests sent so far, in the order they were sent.
    std::vector<HttpRequest> requests() const;
    // Waits until `count` requests have been sent; false when the guard ran out.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds guard) const;
    // Requests sent whose answer has not been given yet (delayed or waiting
    // for their cancellation).
    std::size_t pending() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Held {
        pplx::task_completion_event<HttpResult> done;
        HttpResult result;
        std::optional<Clock::time_point> due;  // none: until cancelled
        pplx::cancellation_token cancellation = pplx::cancellation_token::none();
        pplx::cancellation_token_registration registration;
        bool registered = false;
        bool cancelled = false;  // guarded by mutex_
    };

    pplx::task<HttpResult> hold(const Reply& reply, const pplx::cancellation_token& cancellation);
    void run();
    static void finish(Held& held, HttpResult result);

    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::condition_variable changed_;
    std::deque<Reply> script_;
    Handler handler_;
    std::vector<HttpRequest> requests_;
    std::vector<std::shared_ptr<Held>> held_;
    bool stopping_ = false;
    std::thread worker_;
};

// The result of a request's task once it has ended, or none when the guard
// ran out first. A task that ends in an exception rethrows it here.
std::optional<HttpResult> resultWithin(pplx::task<HttpResult> task, std::chrono::milliseconds guard);

}  // namespace orvel::cloud::test
