// The session's flows against a scripted service: logging in with its
// attempts and pauses, checking a saved session, logging out, and what the
// login dialog, the done and failed callbacks and the session listeners are
// told, and when.

#include "cloud/SessionManager.h"
#include "cloud/WebPresetManager.h"

#include "FileText.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using Reply = ScriptedHttpClient::Reply;
using std::chrono::milliseconds;
using Pauses = std::vector<milliseconds>;

const std::string kUserLoad = "GET classes/_User/" + kUserId;
const std::string kCheck = "GET sessions/me";
const std::string kLogout = "POST logout";

class SessionLogin : public SessionFixture {};

TEST_F(SessionLogin, SavesTheTokenBeforeReportingThenLoadsTheInfoAndTellsTheListenersOnce) {
    // A token of an earlier session is in the store: the login must not send it.
    store->save(kBase, kSavedToken);
    auto storedWhenFinished = std::make_shared<std::optional<std::string>>();
    login.probe = [this, storedWhenFinished](bool) { *storedWhenFinished = store->read(kBase); };

    manager->login(std::wstring(kUserName.begin(), kUserName.end()), kPasswordWide, &login);
    ASSERT_EQ(login.waitResult(), true);
    const std::optional<ToldSession> toldUser = told.waitUser();
    ASSERT_TRUE(toldUser);

    EXPECT_EQ(*storedWhenFinished, kToken);
    EXPECT_EQ(store->read(kBase), kToken);
    EXPECT_EQ(sent(), (std::vector<std::string>{"POST login", kInfoLoad, kPhotoLoad, kUploadCount}));

    const HttpRequest loginRequest = http->requests().at(0);
    EXPECT_EQ(loginRequest.contentType, "application/json");
    EXPECT_EQ(headerOf(loginRequest, "X-Parse-Application-Id"), "app");
    EXPECT_EQ(loginRequest.header("X-Parse-Session-Token"), nullptr);
    const web::json::value body = web::json::value::parse(loginRequest.body);
    EXPECT_EQ(body.at("username").as_string(), kUserName);
    EXPECT_EQ(body.at("password").as_string(), kPassword);
    for (const std::string& secret : {kUserName, kPassword, WebPresetManager::Manager::urlEncode(kPassword)}) {
        EXPECT_EQ(loginRequest.target.find(secret), std::string::npos) << loginRequest.target;
    }
    EXPECT_EQ(headerOf(*firstSent(kInfoLoad), "X-Parse-Session-Token"), kToken);

    const std::shared_ptr<SessionUser> user = session().user();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->objectId, kUserId);
    EXPECT_EQ(user->userInfoObjectId, kInfoId);
    EXPECT_EQ(toldUser->user, user.get());
    EXPECT_TRUE(toldUser->hadInfo);
    EXPECT_EQ(toldUser->uploadedCount, 4);
    const std::shared_ptr<const SessionUserInfo> info = session().userInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->firstName, "Ana");
    EXPECT_EQ(info->uploadedCount, 4);
    ASSERT_NE(info->photo, nullptr);
    EXPECT_EQ(fileText(info->photo->localPath), kPng);
    EXPECT_EQ(lines.count("Perform listener on login\n"), 1u);
    EXPECT_GE(lines.count("Response status code 200 returned.\n"), 1u);

    manager->shutdown();
    EXPECT_EQ(login.results(), std::vector<bool>{true});
    EXPECT_EQ(told.told().size(), 1u);
}

struct LoginCase {
    std::string name;
    std::vector<Reply> replies;  // to the login requests, in turn
    bool success;
    std::size_t attempts;
    Pauses pauses;
    std::size_t unavailableLines;  // "Login problem 503"
    std::size_t lostAttempts;      // attempts that got no answer at all
};

void PrintTo(const LoginCase& row, std::ostream* out) { *out << row.name; }

class SessionLoginAttempts : public SessionFixture, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(SessionLoginAttempts, EndAsTheRepliesSay) {
    const LoginCase& row = GetParam();
    store->save(kBase, kSavedToken);
    service.onEach("POST login", row.replies);
    SessionListenerLog secondListener;
    session().registerListener(secondListener.listener());

    session().login(kUserName, kPassword, &login);
    ASSERT_EQ(login.waitResult(), row.success);
    if (row.success) {
        ASSERT_TRUE(told.waitUser());
    }
    // Joins the login thread: whatever it was still to do is done.
    manager->shutdown();

    EXPECT_EQ(login.results(), std::vector<bool>{row.success});
    EXPECT_EQ(sentCount("POST login"), row.attempts);
    EXPECT_EQ(clock.pauses(), row.pauses);
    EXPECT_EQ(store->read(kBase), row.success ? kToken : kSavedToken);
    EXPECT_EQ(lines.count("Login problem 503"), row.unavailableLines);
    EXPECT_EQ(told.nulls(), row.lostAttempts);
    EXPECT_EQ(secondListener.nulls(), row.lostAttempts);
    EXPECT_EQ(lines.count("Perform listener on login\n"), row.lostAttempts + (row.success ? 1 : 0));
    for (std::size_t i = 0; i < row.attempts; ++i) {
        const orvel::cloud::HttpResult& reply = row.replies.at(i).result;
        if (reply.answered()) {
            const std::string line = "Response status code " + std::to_string(reply.status) + " returned.\n";
            EXPECT_GE(lines.count(line), 1u) << line;
        }
    }
    if (!row.success) {
        EXPECT_EQ(session().user(), nullptr);
    }
}

const Reply kLoggedIn = Reply::answer(200, loginReply());
const Reply kUnavailable = Reply::answer(503, R"({"code":1,"error":"unavailable"})");
const Reply kNoConnection = Reply::failure(HttpFailure::cannotConnect);
const milliseconds kFirstPause{500};
const milliseconds kSecondPause{1000};

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionLoginAttempts,
    ::testing::Values(LoginCase{"WrongPasswordEndsAtOnce",
                                {Reply::answer(404, R"({"code":101,"error":"Invalid username/password."})")},
                                false,
                                1,
                                {},
                                0,
                                0},
                      LoginCase{"BadRequestEndsAtOnce",
                                {Reply::answer(400, R"({"code":200,"error":"username is required."})")},
                                false,
                                1,
                                {},
                                0,
                                0},
                      LoginCase{"UnavailableThreeTimes",
                                {kUnavailable, kUnavailable, kUnavailable},
                                false,
                                3,
                                {kFirstPause, kSecondPause},
                                3,
                                0},
                      LoginCase{"UnavailableTwiceThenIn",
                                {kUnavailable, kUnavailable, kLoggedIn},
                                true,
                                3,
                                {kFirstPause, kSecondPause},
                                2,
                                0},
                      LoginCase{"ServerErrorThenIn",
                                {Reply::answer(500, R"({"error":"internal"})"), kLoggedIn},
                                true,
                                2,
                                {kFirstPause},
                                0,
                                0},
                      LoginCase{"NoConnectionThenIn", {kNoConnection, kLoggedIn}, true, 2, {kFirstPause}, 0, 1},
                      LoginCase{"NoConnectionThreeTimes",
                                {kNoConnection, Reply::failure(HttpFailure::timedOut), kNoConnection},
                                false,
                                3,
                                {kFirstPause, kSecondPause},
                                0,
                                3},
                      LoginCase{"TimedOutThenWrongPassword",
                                {Reply::failure(HttpFailure::timedOut), Reply::answer(404, R"({"code":101})")},
                                false,
                                2,
                                {kFirstPause},
                                0,
                                1},
                      LoginCase{"UnreadableRepliesThenIn",
                                {Reply::answer(200, "<html>welcome</html>"),
                                 Reply::answer(200, R"({"objectId":"Ab3","username":"ana.lima"})"), kLoggedIn},
                                true,
                                3,
                                {kFirstPause, kSecondPause},
                                0,
                                0}),
    [](const ::testing::TestParamInfo<LoginCase>& row) { return row.param.name; });

TEST_F(SessionLogin, CancelLoginEndsOnlyALoginInFlight) {
    // With no login running it does nothing, and the next login is not hurt.
    session().cancelLogin();
    session().login(kUserName, kPassword, &login);
    ASSERT_EQ(login.waitResult(), true);
    ASSERT_TRUE(told.waitUser());

    service.onEach("POST login", {Reply::noAnswerUntilCancelled(), kLoggedIn});
    session().login(kUserName, kPassword, &otherLogin);
    ASSERT_TRUE(http->waitForRequests(5, kGuard));  // the first login's four, and this attempt
    session().cancelLogin();
    ASSERT_EQ(otherLogin.waitResult(), false);

    manager->shutdown();
    EXPECT_EQ(login.results(), std::vector<bool>{true});
    EXPECT_EQ(otherLogin.results(), std::vector<bool>{false});
    EXPECT_EQ(sentCount("POST login"), 2u) << "the cancelled login tried again";
    EXPECT_EQ(store->read(kBase), kToken);
}

// A window that goes drops its own listener only, and a login it started
// no longer reports to it; the other listeners and the login itself go on.
TEST_F(SessionLogin, ARemovedListenerAndAForgottenLoginListenerAreToldNothing) {
    SessionListenerLog removed;
    const SessionManager::ListenerId id = session().registerListener(removed.listener());
    ASSERT_NE(id, 0u);
    EXPECT_EQ(session().registerListener({}), 0u) << "an empty listener is refused";
    session().removeListener(id);

    HeldRoute held(Reply::answer(200, loginReply()));
    service.on("POST login", held.route());
    session().login(kUserName, kPassword, &login);
    ASSERT_TRUE(held.waitAsked());
    session().forgetLoginListener(&otherLogin);  // another listener's loss changes nothing
    session().forgetLoginListener(&login);
    held.release();
    ASSERT_TRUE(told.waitUser()) << "the fixture's listener is still told";
    manager->shutdown();
    EXPECT_TRUE(login.results().empty());
    EXPECT_TRUE(removed.told().empty());
    EXPECT_EQ(store->read(kBase), kToken) << "the login completed";
}

class SessionCheck : public SessionFixture {};

TEST_F(SessionCheck, WithoutASavedTokenNothingIsSent) {
    SessionOutcome restore;
    session().restoreSession(restore.done(), restore.failed());
    // Already answered, on this thread.
    EXPECT_EQ(restore.events(), std::vector<std::string>{"done(false)"});
    EXPECT_EQ(restore.threads(), std::vector<std::thread::id>{std::this_thread::get_id()});

    SessionOutcome logout;
    session().logout(logout.done(), logout.failed());
    ASSERT_TRUE(logout.waitEvents(1));
    EXPECT_EQ(logout.events(), std::vector<std::string>{"done(false)"});
    EXPECT_NE(logout.threads().at(0), std::this_thread::get_id());

    manager->shutdown();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(told.told().empty());
}

struct CheckCase {
    std::string name;
    Reply check;
    Reply userLoad;
    std::vector<std::string> events;
    std::vector<std::string> requests;  // before the logout that follows
    bool userTold;
    std::optional<Pauses> pauses;  // none: not looked at
    std::string line;              // a diagnostic line expected, when not empty
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

class SessionCheckReplies : public SessionFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SessionCheckReplies, DecideWhatTheCallbacksAndListenersHear) {
    const CheckCase& row = GetParam();
    store->save(kBase, kSavedToken);
    service.on(kCheck, row.check);
    service.on(kUserLoad, row.userLoad);

    SessionOutcome check;
    session().restoreSession(check.done(), check.failed());
    ASSERT_TRUE(check.waitEvents(row.events.size()));
    std::shared_ptr<SessionUser> user;
    if (row.userTold) {
        ASSERT_TRUE(told.waitUser());
        user = session().user();
    }
    EXPECT_EQ(store->read(kBase), kSavedToken);

    // Session tasks run one after the other: once the logout has sent its
    // request, the check had nothing more to send.
    SessionOutcome logout;
    session().logout(logout.done(), logout.failed());
    ASSERT_TRUE(logout.waitEvents(1));
    manager->shutdown();

    EXPECT_EQ(check.events(), row.events);
    std::vector<std::string> requests = row.requests;
    requests.push_back(kLogout);
    EXPECT_EQ(sent(), requests);
    EXPECT_EQ(headerOf(*firstSent(kCheck), "X-Parse-Session-Token"), kSavedToken);
    EXPECT_EQ(headerOf(*firstSent(kLogout), "X-Parse-Session-Token"), kSavedToken);
    if (const auto userLoad = firstSent(kUserLoad)) {
        EXPECT_EQ(headerOf(*userLoad, "X-Parse-Session-Token"), kSavedToken);
    }
    if (row.pauses) {
        EXPECT_EQ(clock.pauses(), *row.pauses);
    }
    if (!row.line.empty()) {
        EXPECT_GE(lines.count(row.line), 1u) << row.line;
    }
    if (row.userTold) {
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->objectId, kUserId);
        ASSERT_EQ(told.told().size(), 1u);
        EXPECT_EQ(told.told()[0].user, user.get());
        EXPECT_TRUE(told.told()[0].hadInfo);
        EXPECT_EQ(told.told()[0].uploadedCount, 4);
        EXPECT_EQ(lines.count("Perform listener on load session\n"), 1u);
    } else {
        EXPECT_TRUE(told.told().empty());
        EXPECT_EQ(lines.count("Perform listener on load session\n"), 0u);
    }
}

const Reply kLive = Reply::answer(200, sessionMeReply());
const Reply kUser = Reply::answer(200, userReply());

INSTANTIATE_TEST_SUITE_P(Replies, SessionCheckReplies,
                         ::testing::Values(CheckCase{"LiveSessionLoadsItsUser",
                                                     kLive,
                                                     kUser,
                                                     {"done(true)"},
                                                     {kCheck, kUserLoad, kInfoLoad, kPhotoLoad, kUploadCount},
                                                     true,
                                                     Pauses{},
                                                     "Perform listener on load session\n"},
                                           CheckCase{"LiveSessionWithoutUser",
                                                     Reply::answer(200, R"({"sessionToken":")" + kSavedToken + R"("})"),
                                                     kUser,
                                                     {"done(true)"},
                                                     {kCheck},
                                                     false,
                                                     Pauses{},
                                                     ""},
                                           CheckCase{
                                               "InvalidToken",
                                               Reply::answer(400, R"({"code":209,"error":"Invalid session token"})"),
                                               kUser,
                                               {"done(false)"},
                                               {kCheck},
                                               false,
                                               Pauses{},
                                               ""},
                                           CheckCase{"ReplyIsNoJson",
                                                     Reply::answer(200, "<html>proxy login</html>"),
                                                     kUser,
                                                     {"failed"},
                                                     {kCheck},
                                                     false,
                                                     std::nullopt,
                                                     ""},
                                           CheckCase{"UserLoadRefused",
                                                     kLive,
                                                     Reply::answer(404, R"({"code":101,"error":"Object not found."})"),
                                                     {"done(true)", "failed"},
                                                     {kCheck, kUserLoad},
                                                     false,
                                                     std::nullopt,
                                                     ""},
                                           CheckCase{"UserLoadLost",
                                                     kLive,
                                                     Reply::failure(HttpFailure::other, "connection reset"),
                                                     {"done(true)", "failed"},
                                                     {kCheck, kUserLoad},
                                                     false,
                                                     std::nullopt,
                                                     ""},
                                           CheckCase{"NoConnection",
                                                     Reply::failure(HttpFailure::cannotConnect),
                                                     kUser,
                                                     {"failed"},
                                                     {kCheck},
                                                     false,
                                                     Pauses{milliseconds(500)},
                                                     "Request failed.\n"}),
                         [](const ::testing::TestParamInfo<CheckCase>& row) { return row.param.name; });

struct LogoutCase {
    std::string name;
    Reply reply;
    std::vector<std::string> events;
    bool ended;  // the session is over here
    Pauses pauses;
};

void PrintTo(const LogoutCase& row, std::ostream* out) { *out << row.name; }

class SessionLogoutReplies : public SessionFixture, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(SessionLogoutReplies, EndTheSessionHereWheneverTheServiceAnswered) {
    const LogoutCase& row = GetParam();
    ASSERT_NE(logInFully(), nullptr);
    service.on(kLogout, row.reply);
    const std::size_t before = http->requests().size();

    SessionOutcome logout;
    session().logout(logout.done(), logout.failed());
    ASSERT_TRUE(logout.waitEvents(1));
    ASSERT_EQ(http->requests().size(), before + 1);
    const HttpRequest request = http->requests().back();
    EXPECT_EQ(request.method + " " + request.target, kLogout);
    EXPECT_EQ(headerOf(request, "X-Parse-Session-Token"), kToken);

    const Pauses pauses = clock.pauses();

    // A second logout starts once the first is over; it finds a token only
    // when the first kept the session.
    SessionOutcome again;
    session().logout(again.done(), again.failed());
    ASSERT_TRUE(again.waitEvents(1));
    manager->shutdown();

    EXPECT_EQ(logout.events(), row.events);
    EXPECT_NE(logout.threads().at(0), std::this_thread::get_id());
    EXPECT_EQ(pauses, row.pauses);
    if (row.ended) {
        EXPECT_EQ(again.events(), std::vector<std::string>{"done(false)"});
        EXPECT_EQ(http->requests().size(), before + 1);
        EXPECT_EQ(store->read(kBase), std::nullopt);
        EXPECT_EQ(session().token(), std::nullopt);
        EXPECT_EQ(session().user(), nullptr);
    } else {
        EXPECT_EQ(http->requests().size(), before + 2);
        EXPECT_EQ(store->read(kBase), kToken);
        EXPECT_NE(session().user(), nullptr);
        EXPECT_GE(lines.count("Request failed.\n"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionLogoutReplies,
    ::testing::Values(
        LogoutCase{"Accepted", Reply::answer(200, "{}"), {"done(true)"}, true, {}},
        LogoutCase{"TokenAlreadyDead",
                   Reply::answer(400, R"({"code":209,"error":"Invalid session token"})"),
                   {"done(false)"},
                   true,
                   {}},
        LogoutCase{"NoConnection", Reply::failure(HttpFailure::cannotConnect), {"failed"}, false, {milliseconds(500)}}),
    [](const ::testing::TestParamInfo<LogoutCase>& row) { return row.param.name; });

TEST_F(SessionCheck, ALogoutDuringTheLoginsInfoLoadIsOverOnlyOnceTheListenersWereTold) {
    HeldRoute infoLoad(Reply::answer(200, infoReply()));
    service.on(kInfoLoad, infoLoad.route());
    session().login(kUserName, kPassword, &login);
    ASSERT_EQ(login.waitResult(), true);
    ASSERT_TRUE(infoLoad.waitAsked());

    SessionOutcome logout;
    session().logout(logout.done(), logout.failed());
    ASSERT_TRUE(logout.waitEvents(1));
    EXPECT_EQ(logout.events(), std::vector<std::string>{"done(true)"});
    ASSERT_TRUE(store->waitFor(kBase, std::nullopt));

    // The next session task starts only once the logout is over.
    auto toldAtCheck = std::make_shared<std::optional<std::size_t>>();
    service.on(kCheck, [this, toldAtCheck](const HttpRequest&) {
        *toldAtCheck = told.told().size();
        return Reply::answer(200, R"({"sessionToken":")" + kSavedToken + R"("})");
    });
    session().saveSession(kSavedToken);
    SessionOutcome check;
    session().restoreSession(check.done(), check.failed());
    infoLoad.release();
    ASSERT_TRUE(check.waitEvents(1));
    manager->shutdown();

    EXPECT_EQ(check.events(), std::vector<std::string>{"done(true)"});
    ASSERT_TRUE(*toldAtCheck);
    EXPECT_EQ(**toldAtCheck, 1u) << "the logout was over before the login's listeners were told";
    EXPECT_EQ(sent(), (std::vector<std::string>{"POST login", kInfoLoad, kLogout, kPhotoLoad, kUploadCount, kCheck}));
}

struct StopCase {
    std::string name;
    std::function<void(WebPresetManager::Manager&)> stop;
};

void PrintTo(const StopCase& row, std::ostream* out) { *out << row.name; }

class SessionStop : public SessionFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SessionStop, EndsFlowsInFlightAndQueuedWithoutACallback) {
    store->save(kBase, kSavedToken);
    service.on("POST login", Reply::noAnswerUntilCancelled());
    service.on(kCheck, Reply::noAnswerUntilCancelled());

    // Each call returns at once although the one before it still runs.
    session().login(kUserName, kPassword, &login);
    session().login(kUserName, kPassword, &otherLogin);
    SessionOutcome check;
    session().restoreSession(check.done(), check.failed());
    SessionOutcome logout;
    session().logout(logout.done(), logout.failed());
    ASSERT_TRUE(http->waitForRequests(2, kGuard));

    GetParam().stop(*manager);

    EXPECT_FALSE(session().running());
    EXPECT_TRUE(login.results().empty());
    EXPECT_TRUE(otherLogin.results().empty());
    EXPECT_TRUE(check.events().empty());
    EXPECT_TRUE(logout.events().empty());
    EXPECT_TRUE(told.told().empty());
    // Whatever was sent is cancelled: the two in flight, and anything a
    // queued flow still sent afterwards (which a real client never puts on
    // the wire).
    for (const HttpRequest& request : http->requests()) {
        EXPECT_TRUE(request.cancellation.is_canceled()) << request.method << " " << request.target;
    }
    EXPECT_EQ(store->read(kBase), kSavedToken);
}

INSTANTIATE_TEST_SUITE_P(
    How, SessionStop,
    ::testing::Values(StopCase{"SessionStop", [](WebPresetManager::Manager& m) { m.sessionManager().stop(); }},
                      StopCase{"ManagerShutdown", [](WebPresetManager::Manager& m) { m.shutdown(); }}),
    [](const ::testing::TestParamInfo<StopCase>& row) { return row.param.name; });

}  // namespace
