// The cloud manager's foundation with a scripted HTTP client: the requests
// it sends, the release-note check from probe to sorted list, and shutting
// down with work in flight. A loopback server stands in for the service's
// host, so the reachability probe has something real to connect to.

#include "cloud/WebPresetManager.h"

#include "LoopbackHttpServer.h"
#include "ReleaseNoteVersions.h"
#include "ScriptedHttpClient.h"
#include "WaitGuard.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::ServiceSettings;
using orvel::cloud::test::LoopbackHttpServer;
using orvel::cloud::test::resultWithin;
using orvel::cloud::test::ScriptedHttpClient;
using orvel::cloud::test::versionsOf;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::Manager;
using WebPresetManager::ReleaseNote;

using orvel::cloud::test::kGuard;
// The two values differ, so a manager that put one of them into the other's header would fail the
// equality checks below.
constexpr const char* kAppId = "TestApplicationId0123456789abcdefghijklm";
constexpr const char* kRestKey = "TestRestApiKey0123456789abcdefghijklmnop";

// Leaving out restKey gives kRestKey, while passing an empty string gives settings without a REST
// key, which the header test relies on.
ServiceSettings settingsFor(const std::string& baseUrl, std::string restKey = kRestKey) {
    return ServiceSettings{baseUrl, kAppId, std::move(restKey)};
}

// The check's list as a continuation receives it; none when it did not end
// within the guard.
std::optional<std::vector<ReleaseNote>> notesWithin(pplx::task<std::vector<ReleaseNote>> check,
                                                    std::chrono::milliseconds guard = kGuard) {
    // The promise is shared because the continuation may still run after a timeout has ended this
    // function, and because a promise itself cannot be copied into the lambda.
    auto received = std::make_shared<std::promise<std::vector<ReleaseNote>>>();
    auto future = received->get_future();
    // A continuation that takes the plain value is skipped when the task throws or is cancelled.
    // The local pointer keeps the promise alive meanwhile, so such a check also comes back as
    // nullopt once the guard has passed.
    check.then([received](std::vector<ReleaseNote> notes) { received->set_value(std::move(notes)); });
    if (future.wait_for(guard) != std::future_status::ready) {
        return std::nullopt;
    }
    return future.get();
}

// Members are built from top to bottom and destroyed in reverse, so the temporary home exists
// before the server and the client and outlives them. A manager made in a test body is gone before
// any of the three.
class CloudManager : public ::testing::Test {
protected:
    orvel::test::ScopedTempHome home;  // the file cache's folder
    LoopbackHttpServer host;           // where the probe connects
    // The manager gets a shared pointer to the client and the test keeps its own, so it can count
    // requests after the manager has shut down. Tests that loop over cases make a fresh client
    // each time, so their counts start at zero.
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
};

TEST(CloudManagerUrlEncode, KeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Encoding works on bytes, not characters: the two UTF-8 bytes of one accented letter become
    // two escapes, with capital hex digits. The row that starts with a zero byte passes its length
    // of 3, since a string built from the bare literal would end at that byte and come out empty.
    const Case cases[] = {
        {"a b", "a%20b"},
        {"\xC3\xA9", "%C3%A9"},
        {"AZaz09-._~", "AZaz09-._~"},
        {R"({"productID":{"$in":[240]}})", "%7B%22productID%22%3A%7B%22%24in%22%3A%5B240%5D%7D%7D"},
        {"a+b&c=d/e?f#g%", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25"},
        {std::string("\x00\x7F\xFF", 3), "%00%7F%FF"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Manager::urlEncode(c.text), c.encoded) << c.text;
    }
}

TEST_F(CloudManager, RequestsCarryTheServiceHeadersAndNeverAMasterKey) {
    // The second pass has an empty key and expects the REST header to be absent, not present with
    // an empty value.
    for (const std::string& restKey : {std::string(kRestKey), std::string()}) {
        SCOPED_TRACE(restKey.empty() ? "without a REST key" : "with a REST key");
        auto client = std::make_shared<ScriptedHttpClient>();
        client->push(Reply::answer(200, R"({"results":[]})"));
        Manager manager(settingsFor(host.url("/parse/"), restKey), client);

        // The check has to end before the requests are read. The POST request made next is only
        // built, never sent, so the client still counts one.
        ASSERT_TRUE(notesWithin(manager.checkNewRelease()).has_value());
        const HttpRequest parse = manager.makeParseRequest("POST");
        ASSERT_EQ(client->requests().size(), 1u);
        const HttpRequest check = client->requests()[0];

        EXPECT_EQ(check.method, "GET");
        // No query at all: the service's default order and count are taken.
        EXPECT_EQ(check.target, "classes/desktopVersionInfo");
        EXPECT_EQ(check.contentType, "application/json");
        EXPECT_EQ(parse.method, "POST");
        for (const HttpRequest* request : {&check, &parse}) {
            // A fatal check comes before the dereference, because header() gives a null pointer
            // for a name that is not there.
            ASSERT_NE(request->header("X-Parse-Application-Id"), nullptr);
            EXPECT_EQ(*request->header("X-Parse-Application-Id"), kAppId);
            if (restKey.empty()) {
                EXPECT_EQ(request->header("X-Parse-REST-API-Key"), nullptr);
            } else {
                ASSERT_NE(request->header("X-Parse-REST-API-Key"), nullptr);
                EXPECT_EQ(*request->header("X-Parse-REST-API-Key"), restKey);
            }
            EXPECT_EQ(request->header("X-Parse-Master-Key"), nullptr);
            EXPECT_EQ(request->header("X-Parse-Session-Token"), nullptr);
            // The exact count catches any further header the named checks miss: one without a REST
            // key, two with it. The content type is a field of its own and is not counted here.
            EXPECT_EQ(request->headers.size(), restKey.empty() ? 1u : 2u);
        }
    }
}

TEST_F(CloudManager, ReleaseCheckTurnsEveryAnswerIntoAListAndNeverHangs) {
    // The note without a version counts as 0.0 and therefore sorts last: 0.872, 1.02, none, 0.95
    // comes out as 1.02, 0.95, 0.872, 0.0.
    const std::string notes =
        R"({"results":[{"version":0.872,"title":"a"},{"version":1.02},{"title":"no version"},{"version":0.95}]})";
    struct Case {
        const char* what;
        Reply reply;
        std::vector<double> versions;
    };
    // Failures reach the caller as an empty list, not as an exception. One version given as text
    // empties the whole list, even though the note beside it has a valid version 1.
    const Case cases[] = {
        {"notes come out highest first", Reply::answer(200, notes), {1.02, 0.95, 0.872, 0.0}},
        // The status is not looked at: the body alone decides.
        {"an error status with notes in its body", Reply::answer(500, notes), {1.02, 0.95, 0.872, 0.0}},
        {"refused keys", Reply::answer(401, R"({"error":"unauthorized"})"), {}},
        {"a server error page", Reply::answer(500, "<html>Internal Server Error</html>"), {}},
        {"an empty results array", Reply::answer(200, R"({"results":[]})"), {}},
        {"a version given as text", Reply::answer(200, R"({"results":[{"version":1},{"version":"2"}]})"), {}},
        {"a body cut short", Reply::cutBody(), {}},
        {"no answer in time", Reply::failure(HttpFailure::timedOut), {}},
        {"no connection", Reply::failure(HttpFailure::cannotConnect), {}},
        {"a late answer still counts",
         Reply::answer(200, notes).after(std::chrono::milliseconds(50)),
         {1.02, 0.95, 0.872, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = std::make_shared<ScriptedHttpClient>();
        client->push(c.reply);
        Manager manager(settingsFor(host.url("/parse/")), client);
        const auto received = notesWithin(manager.checkNewRelease());
        ASSERT_TRUE(received.has_value()) << "the check did not end";
        EXPECT_EQ(versionsOf(*received), c.versions);
        // One request per case also shows that a failed check is not tried again.
        EXPECT_EQ(client->requests().size(), 1u);
    }
}

TEST_F(CloudManager, AnUnreachableOrMissingServiceIsAskedNothing) {
    struct Case {
        const char* what;
        std::string baseUrl;
        bool reachable;
    };
    // The last row is the control: with the same scripted reply and a listening host, the check
    // does send its request and returns the note.
    const Case cases[] = {
        {"the service's port is closed",
         "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/parse/", false},
        {"no service configured", "", false},
        {"the service listens", host.url("/parse/"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = std::make_shared<ScriptedHttpClient>();
        // A handler answers however many requests arrive, so one sent by mistake would bring back
        // a note and fail both checks below.
        client->setHandler([](const HttpRequest&) { return Reply::answer(200, R"({"results":[{"version":2}]})"); });
        Manager manager(settingsFor(c.baseUrl), client);
        EXPECT_EQ(manager.isCloudReachable(), c.reachable);
        const auto received = notesWithin(manager.checkNewRelease());
        ASSERT_TRUE(received.has_value());
        EXPECT_EQ(received->empty(), !c.reachable);
        // The probe does not go through the scripted client: isCloudReachable() and the check have
        // both run by now, yet a reachable host accounts for just one request.
        EXPECT_EQ(client->requests().size(), c.reachable ? 1u : 0u);
    }
}

TEST_F(CloudManager, WithoutAServiceNothingIsSentAtAll) {
    Manager manager(ServiceSettings{}, http);
    HttpRequest request = manager.makeParseRequest("GET");
    request.target = "classes/desktopVersionInfo";
    // Unlike the release check, which hides failures behind an empty list, send() reports the
    // reason in its result. The task still completes normally, so waiting for it needs no
    // exception handling.
    const auto result = resultWithin(manager.send(request), kGuard);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, HttpFailure::cannotConnect);
    EXPECT_TRUE(http->requests().empty());
}

// The GUI thread only starts the check: it must get its task back while the
// request is still waiting for an answer.
TEST_F(CloudManager, TheCheckReturnsBeforeItsRequestIsAnswered) {
    // An hour is far beyond the 30-second guard, so within this test only the shutdown can end the
    // request.
    http->setHandler([](const HttpRequest&) {
        return Reply::answer(200, R"({"results":[{"version":1.5}]})").after(std::chrono::hours(1));
    });
    Manager manager(settingsFor(host.url("/parse/")), http);
    pplx::task<std::vector<ReleaseNote>> check = manager.checkNewRelease();
    // Waiting until the client holds the request gives the next check its meaning: the task is
    // unfinished because no answer came, not because nothing was sent yet.
    ASSERT_TRUE(http->waitForRequests(1, kGuard));
    EXPECT_FALSE(check.is_done());
    manager.shutdown();
    const auto received = notesWithin(check);
    ASSERT_TRUE(received.has_value());
    // The scripted answer holds a note, so an empty list shows that the check ended by
    // cancellation and not by that answer.
    EXPECT_TRUE(received->empty());
}

TEST_F(CloudManager, ShutdownCancelsWhatIsInFlightJoinsItsThreadsAndRunsOnce) {
    http->setHandler([](const HttpRequest&) { return Reply::noAnswerUntilCancelled(); });
    Manager manager(settingsFor(host.url("/parse/")), http);

    pplx::task<std::vector<ReleaseNote>> check = manager.checkNewRelease();
    // This source is never cancelled here. The request that carries its token must still end at
    // shutdown, so the manager's own cancellation has to work alongside the caller's.
    pplx::cancellation_token_source own;
    HttpRequest ownRequest = manager.makeParseRequest("GET");
    ownRequest.target = "classes/userInfoObject/abc";
    ownRequest.cancellation = own.get_token();
    pplx::task<orvel::cloud::HttpResult> sent = manager.send(ownRequest);
    std::atomic<bool> workerEnded{false};
    // A worker of the client that waits on a request of its own.
    ASSERT_TRUE(manager.startThread([&] {
        HttpRequest request = manager.makeParseRequest("GET");
        request.target = "classes/Preset";
        manager.send(request).wait();
        workerEnded = true;
    }));
    // All three requests, from the check, the direct send and the worker, must be with the client
    // before the shutdown. One that came later would be refused, and the count of three at the end
    // would not hold.
    ASSERT_TRUE(http->waitForRequests(3, kGuard));

    manager.shutdown();
    EXPECT_EQ(manager.runningThreads(), 0u);
    // The worker sets this flag only after its wait returns, so finding it set right after
    // shutdown() shows that the request was cancelled first and the thread then joined.
    EXPECT_TRUE(workerEnded.load());
    EXPECT_EQ(http->pending(), 0u);
    const auto received = notesWithin(check);
    ASSERT_TRUE(received.has_value());
    EXPECT_TRUE(received->empty());
    const auto cancelled = resultWithin(sent, kGuard);
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(cancelled->failure, HttpFailure::cancelled);

    // The exit step calls it again after the end-of-session handler did.
    auto again = std::async(std::launch::async, [&] { manager.shutdown(); });
    EXPECT_EQ(again.wait_for(kGuard), std::future_status::ready);

    // Afterwards nothing is sent and nothing is started.
    const auto late = notesWithin(manager.checkNewRelease());
    ASSERT_TRUE(late.has_value());
    EXPECT_TRUE(late->empty());
    EXPECT_FALSE(manager.startThread([] {}));
    // Still the three requests from before the shutdown: the late check ended with an empty list
    // without reaching the client.
    EXPECT_EQ(http->requests().size(), 3u);
}

TEST_F(CloudManager, TheCallersOwnCancellationStillWorks) {
    http->setHandler([](const HttpRequest&) { return Reply::noAnswerUntilCancelled(); });
    Manager manager(settingsFor(host.url("/parse/")), http);
    pplx::cancellation_token_source own;
    HttpRequest request = manager.makeParseRequest("GET");
    request.target = "classes/Preset";
    request.cancellation = own.get_token();
    auto sent = manager.send(request);
    ASSERT_TRUE(http->waitForRequests(1, kGuard));
    // The manager is not shut down here, so the caller's token alone must end the request, which
    // is already with the client.
    own.cancel();
    const auto result = resultWithin(sent, kGuard);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, HttpFailure::cancelled);
}

TEST(CloudManagerInstance, TwoThreadsAskingFirstGetOneManager) {
    orvel::test::ScopedTempHome home;
    std::atomic<int> clientsMade{0};
    // The factory holds a reference to the local counter, so it must be replaced before this test
    // returns.
    orvel::cloud::installHttpClientFactory([&clientsMade](const ServiceSettings&) {
        ++clientsMade;
        return std::make_shared<ScriptedHttpClient>();
    });
    orvel::cloud::configureService(ServiceSettings{});
    // Both threads wait on this gate, so their first calls to getInstance() come as close together
    // as possible. Each one works on its own copy of the shared future.
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    auto ask = [start] {
        start.wait();
        return &Manager::getInstance();
    };
    auto first = std::async(std::launch::async, ask);
    auto second = std::async(std::launch::async, ask);
    go.set_value();
    // The addresses must match, and the client count below backs this up: two managers made in a
    // race would have asked for four clients instead of two.
    EXPECT_EQ(first.get(), second.get());
    // One manager made: its own client and its file cache's.
    EXPECT_EQ(clientsMade.load(), 2);
    Manager::getInstance().shutdown();
    orvel::cloud::installHttpClientFactory({});
}

}  // namespace
