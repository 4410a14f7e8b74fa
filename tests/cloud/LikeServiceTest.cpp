// Liking and unliking a published preset with a scripted service: the batch
// body, what goes out and what does not, and how each kind of answer
// decides the result and the user's liked list.

#include "cloud/LikeService.h"

#include "cloud/CloudDiagnostics.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"

#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "WaitGuard.h"
#include "support/TempHome.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::ServiceSettings;
using orvel::cloud::test::ScriptedHttpClient;
using orvel::cloud::test::valueWithin;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::LikeService;
using WebPresetManager::Manager;
using WebPresetManager::Preset;
using Ids = std::vector<std::string>;

using orvel::cloud::test::kBase;
using orvel::cloud::test::kGuard;
// This one string is written into the login answer, expected back in the batch's session header
// and then searched for in the diagnostic lines, so it must not turn up in any text that may
// rightly be noted.
const std::string kLikesToken = "r:likes-test-session";
const std::string kLikerInfoId = "Info7Abc";
// Must equal the `liked_presets` list that loginService writes out as literal text. Tests that
// expect an unchanged list compare with it.
const Ids kLikedBefore = {"Old1", "Old2"};

Preset likablePreset(std::string objectId) {
    Preset preset;
    preset.objectId = std::move(objectId);
    return preset;
}

// The service's side of a login: the user (with an info object when
// `infoId` is set), that info object and the upload count.
ScriptedHttpClient::Handler loginService(const std::string& infoId) {
    // The id is captured by value because the handler stays in the client after loginService has
    // returned, and the caller's string may be a temporary, as in logIn("").
    return [infoId](const HttpRequest& request) {
        if (request.target == "login") {
            web::json::value user = web::json::value::object();
            user["objectId"] = web::json::value::string("User1");
            user["username"] = web::json::value::string("lofi");
            user["sessionToken"] = web::json::value::string(kLikesToken);
            // Without an id the whole `userInfoObject` member is left out, not sent empty. With
            // one, indexing the missing member creates the inner object.
            if (!infoId.empty()) {
                user["userInfoObject"]["objectId"] = web::json::value::string(infoId);
            }
            return Reply::answer(200, user.serialize());
        }
        if (request.target == "classes/userInfoObject/" + infoId) {
            return Reply::answer(200, R"({"objectId":")" + infoId + R"(","liked_presets":["Old1","Old2"]})");
        }
        if (request.target.find("count=1") != std::string::npos) {
            return Reply::answer(200, R"({"count":0})");
        }
        // A request nobody planned for gets a refusal in the service's error form, so it ends at
        // once and does not leave a test waiting for its guard time.
        return Reply::answer(404, R"({"code":101,"error":"not scripted"})");
    };
}

// Passes requests to the scripted service, except a batch, whose answer
// comes only when the test gives it, whatever was cancelled meanwhile.
class HeldBatchClient final : public orvel::cloud::HttpClient {
public:
    explicit HeldBatchClient(std::shared_ptr<ScriptedHttpClient> service) : m_service(std::move(service)) {}

    pplx::task<orvel::cloud::HttpResult> send(HttpRequest request) override {
        if (request.target != "batch") {
            return m_service->send(std::move(request));
        }
        // The batch is sent and answered from different calls, possibly on different threads, so
        // the list of open batches is locked in both.
        const std::lock_guard<std::mutex> lock(m_lock);
        // The event is a handle to shared state, so the task made from it stays valid when the
        // vector grows or is cleared. It remains open until answerBatches sets the event, and the
        // request's cancellation is not looked at.
        m_batches.emplace_back();
        return pplx::create_task(m_batches.back());
    }
    // Gives every open batch the same result and then forgets them, so a second call cannot
    // complete an event twice. A batch sent afterwards waits for the next call.
    void answerBatches(const orvel::cloud::HttpResult& result) {
        const std::lock_guard<std::mutex> lock(m_lock);
        for (auto& batch : m_batches) {
            batch.set(result);
        }
        m_batches.clear();
    }

private:
    std::shared_ptr<ScriptedHttpClient> m_service;
    std::mutex m_lock;
    std::vector<pplx::task_completion_event<orvel::cloud::HttpResult>> m_batches;
};

// Fixture with a manager whose session files and cache lie in a temporary home. A test usually
// calls logIn, pushes one reply for each batch it expects and reads what went out through
// sentSince.
class Likes : public ::testing::Test {
protected:
    void SetUp() override {
        // The store goes in before the manager is built and comes out after the manager is gone,
        // so no manager of this fixture runs without it.
        orvel::cloud::installSessionStore(std::make_shared<orvel::cloud::FileSessionStore>(home.path() / "sessions"));
        startManager(http);
    }
    void startManager(std::shared_ptr<orvel::cloud::HttpClient> client) {
        // A test may call startManager again to change the client. The old manager goes first, so
        // two of them do not share the cache folder or the session store.
        manager.reset();
        WebPresetManager::ManagerOptions options;
        options.client = std::move(client);
        options.cacheFolder = (home.path() / "cache").string();
        std::filesystem::create_directories(options.cacheFolder);
        manager = std::make_unique<Manager>(ServiceSettings{kBase, "app", "rest"}, options);
    }
    void TearDown() override {
        // The manager goes first because it may still use the sink and the store, which are taken
        // away next.
        manager.reset();
        orvel::cloud::installDiagnosticSink({});
        orvel::cloud::installSessionStore(nullptr);
    }

    // Logs a user in and waits until the session has the user and its info
    // record; the requests of the login are then forgotten by sentSince.
    void logIn(const std::string& infoId = kLikerInfoId) {
        http->setHandler(loginService(infoId));
        // The promise and the flag are shared with the listener because it may still be registered
        // when this function returns early on a timeout.
        auto told = std::make_shared<std::promise<void>>();
        auto done = std::make_shared<bool>(false);  // listeners run under the session lock
        manager->sessionManager().registerListener([told, done](SessionUser* user) {
            // The listener can be called several times during a login. Calls without a user or
            // without the info record are passed over, and the flag keeps a later call from
            // setting the promise again, which would throw.
            if (user != nullptr && user->info != nullptr && !*done) {
                *done = true;
                told->set_value();
            }
        });
        manager->sessionManager().login("lofi", "secret", nullptr);
        ASSERT_EQ(told->get_future().wait_for(kGuard), std::future_status::ready) << "the login did not complete";
        manager->sessionManager().clearListeners();
        // Counted after the login has completed, so that sentSince starts at the first request a
        // test causes. The handler is then removed, and tests script their answers with push.
        loginRequests = http->requests().size();
        http->setHandler({});
    }

    // If the client has seen five requests and `loginRequests` is 4, the result holds just the
    // fifth. Before a login the offset is 0 and everything is returned.
    std::vector<HttpRequest> sentSince() const {
        const std::vector<HttpRequest> all = http->requests();
        return std::vector<HttpRequest>(all.begin() + static_cast<std::ptrdiff_t>(loginRequests), all.end());
    }

    orvel::test::ScopedTempHome home;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    std::unique_ptr<Manager> manager;
    std::size_t loginRequests = 0;
};

// Compares the text itself, spaces included, so a body with the same JSON value but other spacing
// fails here. The next test parses the body and checks its meaning.
TEST(LikeBatchBody, IsExactlyTheBatchOfTheCountAndTheList) {
    EXPECT_EQ(orvel::cloud::likeBatchBody("Pre5et", "Info7Abc", 1),
              R"({"requests": [{"method": "PUT","path": "/parse/classes/presetPublished/Pre5et","body": )"
              R"({"likes_count":{"__op":"Increment","amount":1}}},{"method": "PUT","path": )"
              R"("/parse/classes/userInfoObject/Info7Abc","body": {"liked_presets":{"__op":"AddUnique",)"
              R"("objects":["Pre5et"]}}}]})");
}

// The delta has two uses: it is the amount added to the count, and its sign picks the list's
// operation. So 1 gives an increment of 1 with AddUnique, and -1 gives an increment of -1 with
// Remove.
TEST(LikeBatchBody, LikeAddsAndUnlikeRemoves) {
    struct Case {
        int delta;
        const char* listOp;
    };
    for (const Case& c : {Case{1, "AddUnique"}, Case{-1, "Remove"}}) {
        SCOPED_TRACE(c.delta);
        const web::json::value body =
            web::json::value::parse(orvel::cloud::likeBatchBody("Pre5et", "Info7Abc", c.delta));
        const web::json::array& requests = body.at("requests").as_array();
        ASSERT_EQ(requests.size(), 2u);
        const web::json::value& count = requests.at(0);
        EXPECT_EQ(count.at("method").as_string(), "PUT");
        EXPECT_EQ(count.at("path").as_string(), "/parse/classes/presetPublished/Pre5et");
        // A size of 1 shows that the request changes the count and no other field of the preset.
        // The same check on the second request covers the user's info object.
        EXPECT_EQ(count.at("body").size(), 1u);
        EXPECT_EQ(count.at("body").at("likes_count").at("__op").as_string(), "Increment");
        EXPECT_EQ(count.at("body").at("likes_count").at("amount").as_integer(), c.delta);
        const web::json::value& list = requests.at(1);
        EXPECT_EQ(list.at("method").as_string(), "PUT");
        EXPECT_EQ(list.at("path").as_string(), "/parse/classes/userInfoObject/Info7Abc");
        EXPECT_EQ(list.at("body").size(), 1u);
        EXPECT_EQ(list.at("body").at("liked_presets").at("__op").as_string(), c.listOp);
        const web::json::array& objects = list.at("body").at("liked_presets").at("objects").as_array();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects.at(0).as_string(), "Pre5et");
    }
}

// The unlike runs on the list the like has left, so the two rows must stay in this order to tell a
// real story: three ids after the like, two after the unlike.
TEST_F(Likes, ALikeAndAnUnlikeSendOneBatchForTheUserAndTakeTheServicesList) {
    logIn();
    std::mutex linesLock;
    std::vector<std::string> lines;
    orvel::cloud::installDiagnosticSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(linesLock);
        lines.push_back(line);
    });
    LikeService likes(*manager);
    Preset preset = likablePreset("Pre5et");

    struct Case {
        int delta;
        const char* listOp;
        Ids listAfter;
    };
    const Case cases[] = {
        {1, "AddUnique", {"Old1", "Old2", "Pre5et"}},
        {-1, "Remove", {"Old1", "Old2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        web::json::value list = web::json::value::array();
        // Writing to an index past the end makes the JSON array grow, so the list needs no size
        // beforehand.
        for (std::size_t i = 0; i < c.listAfter.size(); ++i) {
            list[i] = web::json::value::string(c.listAfter[i]);
        }
        // The marker in the body and the reason "OK" are there for the checks on the diagnostic
        // lines at the end: the reason must be found in them, the marker must not.
        http->push(Reply::answer(200,
                                 R"([{"success":{"likes_count":12,"updatedAt":"2024-01-01T00:00:00.000Z"}},)"
                                 R"({"success":{"liked_presets":)" +
                                     list.serialize() + R"(,"replyMarker":"SHOWN"}}])",
                                 "OK"));
        // Taken anew in each round, since the log keeps growing: 0 before the like, 1 before the
        // unlike. Exactly one more request may follow.
        const std::size_t before = sentSince().size();
        const pplx::task<bool> like = c.delta > 0 ? likes.addLike(&preset, 1) : likes.removeLike(&preset);
        EXPECT_EQ(valueWithin(like), std::optional<bool>(true));
        // The expected list is the one in the scripted answer, so this shows that the session
        // takes over what the service returned.
        EXPECT_EQ(manager->sessionManager().likedPresets(), c.listAfter);

        const std::vector<HttpRequest> sent = sentSince();
        ASSERT_EQ(sent.size(), before + 1);
        const HttpRequest& batch = sent.back();
        EXPECT_EQ(batch.method, "POST");
        EXPECT_EQ(batch.target, "batch");
        EXPECT_EQ(batch.contentType, "text/plain; charset=utf-8");
        // Must stop the test when the header is missing, because the next line dereferences it.
        ASSERT_NE(batch.header("X-Parse-Session-Token"), nullptr);
        // Compared inside EXPECT_TRUE, so a failure prints the expression and not the token.
        EXPECT_TRUE(*batch.header("X-Parse-Session-Token") == kLikesToken);
        EXPECT_EQ(batch.body, orvel::cloud::likeBatchBody("Pre5et", kLikerInfoId, c.delta));
        const web::json::value body = web::json::value::parse(batch.body);
        EXPECT_EQ(body.at("requests").at(1).at("body").at("liked_presets").at("__op").as_string(), c.listOp);
        EXPECT_EQ(body.at("requests").at(0).at("body").at("likes_count").at("amount").as_integer(), c.delta);
    }

    // The body and the answer's reason and status are noted; the answer's
    // body and the session are not.
    std::lock_guard<std::mutex> lock(linesLock);
    // Joined into one text, so that a pattern running over a line break, such as the reason
    // followed by the status, is found however the lines were split between calls.
    std::string all;
    for (const std::string& line : lines) {
        all += line;
    }
    EXPECT_NE(all.find(orvel::cloud::likeBatchBody("Pre5et", kLikerInfoId, 1) + "\n"), std::string::npos) << all;
    EXPECT_NE(all.find("OK\n200\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("SHOWN"), std::string::npos) << all;
    EXPECT_EQ(all.find(kLikesToken), std::string::npos) << all;
}

// Result and list are decided separately. Elements are taken in order and each whole list replaces
// the session's, so ["A"] followed by ["B",7] ends as false with "A" kept. Two whole lists end as
// true with the second. A successful answer that is JSON but no array counts as true and leaves
// the list alone.
TEST_F(Likes, AnAnswerThatIsNotAllSuccessIsFalseAndKeepsOnlyAListTheServiceApplied) {
    logIn();
    LikeService likes(*manager);
    Preset preset = likablePreset("Pre5et");

    struct Case {
        const char* name;
        Reply reply;
        bool result;
        Ids listAfter;
    };
    const Case cases[] = {
        {"the list's change failed",
         Reply::answer(200, R"([{"success":{"likes_count":3}},{"error":{"code":101,"error":"not found"}}])"), false,
         kLikedBefore},
        {"the list came before the failure",
         Reply::answer(200, R"([{"success":{"liked_presets":["Pre5et"]}},{"error":{"code":1,"error":"x"}}])"),
         false,
         {"Pre5et"}},
        {"the last whole list counts",
         Reply::answer(200, R"([{"success":{"liked_presets":["A"]}},{"success":{"liked_presets":["B","C"]}}])"),
         true,
         {"B", "C"}},
        {"a list with a stranger in it",
         Reply::answer(200, R"([{"success":{"liked_presets":["A"]}},{"success":{"liked_presets":["B",7]}}])"),
         false,
         {"A"}},
        {"a list that is no array", Reply::answer(200, R"([{"success":{"liked_presets":"Pre5et"}}])"), false,
         kLikedBefore},
        {"an element that is no object", Reply::answer(200, R"([{"success":{}},"success"])"), false, kLikedBefore},
        {"no JSON", Reply::answer(200, "<html>bad gateway</html>"), false, kLikedBefore},
        {"JSON that is no array", Reply::answer(200, R"({"liked_presets":["X"]})"), true, kLikedBefore},
        {"refused: the body is not read",
         Reply::answer(401, R"([{"success":{"liked_presets":["X"]}}])", "Unauthorized"), false, kLikedBefore},
        {"no answer", Reply::failure(HttpFailure::cannotConnect), false, kLikedBefore},
        {"a body cut short", Reply::cutBody(), false, kLikedBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the same list. Otherwise a row that expects no change would see
        // what the row before it had left.
        ASSERT_TRUE(manager->sessionManager().replaceLikedPresets(kLikedBefore));
        http->push(c.reply);
        EXPECT_EQ(valueWithin(likes.addLike(&preset, 1)), std::optional<bool>(c.result));
        EXPECT_EQ(manager->sessionManager().likedPresets(), c.listAfter);
    }
}

// The check without a user must come before logIn, while the manager still has no session.
TEST_F(Likes, NothingIsSentWithoutAUserAnInfoObjectOrAPlainPresetId) {
    LikeService likes(*manager);
    Preset plain = likablePreset("Pre5et");
    EXPECT_EQ(valueWithin(likes.addLike(&plain, 1)), std::optional<bool>(false)) << "no user";
    EXPECT_TRUE(http->requests().empty());

    logIn("");
    // Proves that a user is there, so the two refusals below come from the missing info object and
    // not from a missing login.
    ASSERT_NE(manager->sessionManager().user(), nullptr);
    EXPECT_EQ(valueWithin(likes.addLike(&plain, 1)), std::optional<bool>(false)) << "no info object";
    EXPECT_EQ(valueWithin(likes.removeLike(&plain)), std::optional<bool>(false)) << "no info object";
    EXPECT_TRUE(sentSince().empty());
}

TEST_F(Likes, NothingIsSentForAPresetWithoutAPlainId) {
    logIn();
    LikeService likes(*manager);
    EXPECT_EQ(valueWithin(likes.addLike(nullptr, 1)), std::optional<bool>(false));
    // The id goes into a path and into a JSON string in the batch body. A slash would change the
    // path, a quote would end the string, and an empty id would name no preset.
    for (const char* id : {"", "Pre/../5et", "Pre\"5et", "Pre 5et"}) {
        SCOPED_TRACE(id);
        Preset preset = likablePreset(id);
        EXPECT_EQ(valueWithin(likes.addLike(&preset, 1)), std::optional<bool>(false));
    }
    EXPECT_TRUE(sentSince().empty());
    EXPECT_EQ(manager->sessionManager().likedPresets(), kLikedBefore);
}

// The program may close while a like is on its way; its answer then finds
// the session gone and must leave it alone.
TEST_F(Likes, AnAnswerArrivingAfterTheManagerWentTouchesNothing) {
    // It forwards to the fixture's own client, so logIn can still script the login through `http`
    // and sentSince still sees those requests.
    const auto held = std::make_shared<HeldBatchClient>(http);
    // Replaces the manager from SetUp. The login has to follow, since the session belongs to the
    // manager that is destroyed here.
    startManager(held);
    logIn();
    Preset preset = likablePreset("Pre5et");
    const pplx::task<bool> like = manager->likePreset(&preset);
    // The like must still be open at this point, or the test would not cover an answer that comes
    // after the manager.
    ASSERT_FALSE(like.is_done()) << "the batch was not held";

    manager.reset();
    // The answer is a full success with a list, so the false below can come only from the session
    // being gone.
    held->answerBatches(orvel::cloud::HttpResult::answer(200, R"([{"success":{"liked_presets":["Pre5et"]}}])"));
    EXPECT_EQ(valueWithin(like), std::optional<bool>(false));
}

}  // namespace
