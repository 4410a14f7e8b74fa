// The scripted HTTP client the cloud tests stand in for the service with:
// the order its answers come in, and that a held request always ends, by
// its delay, its cancellation or the client's destruction.

#include "ScriptedHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;
using orvel::cloud::test::resultWithin;
using orvel::cloud::test::ScriptedHttpClient;
using Reply = ScriptedHttpClient::Reply;

// Only a guard against a hang.
constexpr auto kReplyGuard = 10s;
// Long enough that only a cancellation or the client's end can finish it.
constexpr auto kForever = std::chrono::hours(1);

// Without a token the request gets one that can never fire, so if held it ends only by its delay
// or with the client.
HttpRequest get(std::string target, pplx::cancellation_token cancellation = pplx::cancellation_token::none()) {
    HttpRequest request;
    request.target = std::move(target);
    request.cancellation = cancellation;
    return request;
}

// A timeout is reported as a test failure and turned into an ordinary failed result, so the
// calling test carries on to its other checks instead of hanging.
HttpResult resultOf(pplx::task<HttpResult> task) {
    const std::optional<HttpResult> result = resultWithin(std::move(task), kReplyGuard);
    if (!result) {
        ADD_FAILURE() << "no result within the guard";
        return HttpResult::failed(HttpFailure::other, "no result within the guard");
    }
    return *result;
}

// Three replies are pushed, so requests a to c use up the script and d and e fall through to the
// handler, which is not consumed by use.
TEST(ScriptedHttpClient, PushedRepliesInOrderThenTheHandlerThenNothing) {
    ScriptedHttpClient http;
    http.push(Reply::answer(201, "first", "Created"));
    http.push(Reply::failure(HttpFailure::timedOut));
    http.push(Reply::cutBody());
    http.setHandler([](const HttpRequest& request) { return Reply::answer(200, "handled " + request.target); });

    const HttpResult first = resultOf(http.send(get("a")));
    EXPECT_EQ(first.status, 201u);
    EXPECT_EQ(first.body, "first");
    EXPECT_EQ(first.reason, "Created");
    EXPECT_EQ(resultOf(http.send(get("b"))).failure, HttpFailure::timedOut);
    const HttpResult cut = resultOf(http.send(get("c")));
    EXPECT_EQ(cut.failure, HttpFailure::other);
    EXPECT_EQ(cut.failureText, "the body was cut short");
    EXPECT_EQ(resultOf(http.send(get("d"))).body, "handled d");
    EXPECT_EQ(resultOf(http.send(get("e"))).body, "handled e");

    // A null handler counts as no handler, which leaves f with nothing to answer it.
    http.setHandler(nullptr);
    const HttpResult none = resultOf(http.send(get("f")));
    EXPECT_EQ(none.failure, HttpFailure::other);
    EXPECT_EQ(none.failureText, "nothing scripted");

    std::vector<std::string> targets;
    for (const HttpRequest& request : http.requests()) {
        targets.push_back(request.target);
    }
    // The failed requests are in the record as well: sending is what counts, not the kind of
    // answer.
    EXPECT_EQ(targets, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(http.pending(), 0u);
}

TEST(ScriptedHttpClient, RecordsWhatWasSentAndWakesAWaitingTest) {
    ScriptedHttpClient http;
    http.setHandler([](const HttpRequest&) { return Reply::answer(200, "{}"); });
    // A guard of zero checks once without waiting, and nothing has been sent yet.
    EXPECT_FALSE(http.waitForRequests(1, 0ms));

    HttpRequest request = get("classes/Preset");
    request.method = "POST";
    request.headers = {{"X-Parse-Session-Token", "r:abc"}};
    request.body = R"({"name":"x"})";
    request.contentType = "application/json";
    // Sent from a second thread so that the wait below can really be woken by an arriving request.
    // The lambda refers to locals of this test, so the thread must be joined before they go.
    std::thread sender([&] { resultOf(http.send(request)); });
    EXPECT_TRUE(http.waitForRequests(1, kReplyGuard));
    sender.join();

    const std::vector<HttpRequest> sent = http.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"({"name":"x"})");
    EXPECT_EQ(sent[0].contentType, "application/json");
    // Header names compare without regard to case.
    ASSERT_NE(sent[0].header("x-parse-session-token"), nullptr);
    EXPECT_EQ(*sent[0].header("x-parse-session-token"), "r:abc");
    // A name that is only the beginning of a stored header must not match it.
    EXPECT_EQ(sent[0].header("X-Parse-Session"), nullptr);
}

// Rows that never cancel use a short delay and must get their own answer. All the others use an
// hour or no due time, so a result within the guard can only come from the cancellation, and its
// body is empty because the scripted "late" was never delivered.
TEST(ScriptedHttpClient, AHeldRequestEndsByItsDelayOrItsCancellation) {
    struct Case {
        const char* what;
        Reply reply;
        bool cancelBeforeSending;
        bool cancelWhileHeld;
        HttpFailure failure;
        std::string body;
    };
    const Case cases[] = {
        {"a delayed answer arrives", Reply::answer(200, "late").after(20ms), false, false, HttpFailure::none, "late"},
        {"a delayed failure arrives", Reply::failure(HttpFailure::cannotConnect).after(20ms), false, false,
         HttpFailure::cannotConnect, ""},
        {"a delay ends early when cancelled", Reply::answer(200, "late").after(kForever), false, true,
         HttpFailure::cancelled, ""},
        {"no answer until cancelled", Reply::noAnswerUntilCancelled(), false, true, HttpFailure::cancelled, ""},
        {"no answer for a token that had fired", Reply::noAnswerUntilCancelled(), true, false, HttpFailure::cancelled,
         ""},
        {"a delay for a token that had fired", Reply::answer(200, "late").after(kForever), true, false,
         HttpFailure::cancelled, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client for each row keeps its script and its pending count apart from the other
        // rows.
        ScriptedHttpClient http;
        http.push(c.reply);
        pplx::cancellation_token_source source;
        if (c.cancelBeforeSending) {
            // Firing the token before the send makes the callback run while the request is still
            // being registered, before the worker can see it.
            source.cancel();
        }
        pplx::task<HttpResult> task = http.send(get("x", source.get_token()));
        if (c.cancelWhileHeld) {
            // These checks cannot race with the worker, since the rows that cancel while held have
            // nothing else that could end them this early.
            EXPECT_EQ(http.pending(), 1u);
            EXPECT_FALSE(task.is_done());
            source.cancel();
        }
        const HttpResult result = resultOf(task);
        EXPECT_EQ(result.failure, c.failure) << result.failureText;
        EXPECT_EQ(result.body, c.body);
        EXPECT_EQ(http.pending(), 0u);
    }
}

TEST(ScriptedHttpClient, DestroyingTheClientEndsWhatItStillHoldsAsCancelled) {
    // The token source and the tasks are declared outside the block so that they outlive the
    // client, which is what the checks after it depend on.
    pplx::cancellation_token_source source;
    std::vector<pplx::task<HttpResult>> tasks;
    {
        ScriptedHttpClient http;
        http.push(Reply::noAnswerUntilCancelled());
        http.push(Reply::noAnswerUntilCancelled());
        http.push(Reply::answer(200, "late").after(kForever));
        tasks.push_back(http.send(get("a")));  // a token that can never fire
        tasks.push_back(http.send(get("b", source.get_token())));
        tasks.push_back(http.send(get("c", source.get_token())));
        // All three ways of being held are present: no callback registered, a callback without a
        // due time, and a callback with one.
        EXPECT_EQ(http.pending(), 3u);
    }
    for (auto& task : tasks) {
        // The hour-long delay also ends as cancelled: destruction does not deliver the scripted
        // 200 early.
        EXPECT_EQ(resultOf(task).failure, HttpFailure::cancelled);
    }
    // The client is gone: its registrations with the token must be too.
    source.cancel();
}

}  // namespace
