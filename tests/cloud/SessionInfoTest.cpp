// The logged-in user's info object and counters against a scripted service:
// loading and re-reading the info record, the upload and publish counts,
// what is sent for a user without an info object or with no user at all,
// and waiting for the session's user.

#include "cloud/SessionManager.h"
#include "cloud/WebPresetManager.h"

#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using Reply = ScriptedHttpClient::Reply;

const std::string kInfoWrite = "PUT classes/userInfoObject/" + kInfoId;
const std::string kPublishedCount = countQuery("presetPublished");

struct AtExit {
    std::function<void()> run;
    ~AtExit() { run(); }
};

class SessionInfo : public SessionFixture {
protected:
    // "METHOD target" of the requests sent since `from` requests, sorted:
    // for steps whose requests run at the same time.
    std::vector<std::string> sortedSince(std::size_t from) const {
        std::vector<std::string> all = sent();
        std::vector<std::string> since(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
        std::sort(since.begin(), since.end());
        return since;
    }
};

struct InfoLoadCase {
    std::string name;
    Reply info;
    bool loaded;
    bool withPhoto;
};

void PrintTo(const InfoLoadCase& row, std::ostream* out) { *out << row.name; }

class SessionInfoLoad : public SessionInfo, public ::testing::WithParamInterface<InfoLoadCase> {};

TEST_P(SessionInfoLoad, ReadsTheRecordAndCachesOnlyAPhotoItNames) {
    const InfoLoadCase& row = GetParam();
    service.on(kInfoLoad, row.info);

    const auto info = valueWithin(session().loadUserInfo(kInfoId, kToken));
    ASSERT_TRUE(info);

    std::vector<std::string> expected{kInfoLoad};
    if (row.withPhoto) {
        expected.push_back(kPhotoLoad);
    }
    // No user is logged in: nothing to count.
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(headerOf(http->requests().at(0), "X-Parse-Session-Token"), kToken);
    if (!row.loaded) {
        EXPECT_EQ(*info, nullptr);
        return;
    }
    ASSERT_NE(*info, nullptr);
    EXPECT_EQ((*info)->objectId, kInfoId);
    EXPECT_EQ((*info)->firstName, "Ana");
    EXPECT_EQ((*info)->uploadedCount, 0);
    if (row.withPhoto) {
        ASSERT_NE((*info)->photo, nullptr);
        EXPECT_TRUE(std::filesystem::exists((*info)->photo->localPath));
    } else {
        EXPECT_EQ((*info)->photo, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionInfoLoad,
    ::testing::Values(InfoLoadCase{"WithPhoto", Reply::answer(200, infoReply("Ana", true)), true, true},
                      InfoLoadCase{"WithoutPhoto", Reply::answer(200, infoReply("Ana", false)), true, false},
                      InfoLoadCase{"Refused", Reply::answer(404, R"({"code":101})"), false, false},
                      InfoLoadCase{"NotAnObject", Reply::answer(200, "[1,2]"), false, false}),
    [](const ::testing::TestParamInfo<InfoLoadCase>& row) { return row.param.name; });

struct CountCase {
    std::string name;
    Reply reply;
    int count;
};

void PrintTo(const CountCase& row, std::ostream* out) { *out << row.name; }

class SessionUploadCount : public SessionInfo, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SessionUploadCount, IsTheServicesNumberOrZero) {
    ASSERT_NE(logInFully(), nullptr);
    service.on(kUploadCount, GetParam().reply);
    const std::size_t before = http->requests().size();

    EXPECT_EQ(valueWithin(session().countUploadedByUser()), GetParam().count);
    // The user's object id goes into the query as JSON, percent-encoded.
    EXPECT_EQ(sortedSince(before), std::vector<std::string>{kUploadCount});
}

INSTANTIATE_TEST_SUITE_P(Replies, SessionUploadCount,
                         ::testing::Values(CountCase{"None", Reply::answer(200, R"({"results":[],"count":0})"), 0},
                                           CountCase{"Some", Reply::answer(200, R"({"results":[],"count":12})"), 12},
                                           CountCase{"ServerError", Reply::answer(500, R"({"count":12})"), 0},
                                           CountCase{"NoConnection", Reply::failure(HttpFailure::cannotConnect), 0},
                                           CountCase{"CountIsText", Reply::answer(200, R"({"count":"12"})"), 0}),
                         [](const ::testing::TestParamInfo<CountCase>& row) { return row.param.name; });

struct RefreshCase {
    std::string name;
    Reply info;
    Reply count;
    std::string firstName;
    int uploadedCount;
};

void PrintTo(const RefreshCase& row, std::ostream* out) { *out << row.name; }

class SessionInfoRefresh : public SessionInfo, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(SessionInfoRefresh, UpdatesTheSharedRecordInPlace) {
    const RefreshCase& row = GetParam();
    const std::shared_ptr<SessionUser> user = logInFully();
    ASSERT_NE(user, nullptr);
    // Whoever holds the record, a panel say, sees the new values.
    const std::shared_ptr<SessionUserInfo> shared = user->info;
    ASSERT_NE(shared, nullptr);
    service.on(kInfoLoad, row.info);
    service.on(kUploadCount, row.count);
    const std::size_t before = http->requests().size();

    ASSERT_TRUE(endsWithin(session().updateUserInfo()));

    EXPECT_EQ(sortedSince(before), (std::vector<std::string>{kInfoLoad, kUploadCount}));
    EXPECT_EQ(headerOf(*firstSent(kInfoLoad), "X-Parse-Session-Token"), kToken);
    const std::shared_ptr<const SessionUserInfo> copy = session().userInfo();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->firstName, row.firstName);
    EXPECT_EQ(copy->uploadedCount, row.uploadedCount);
    EXPECT_EQ(copy->bandName, "Lima Trio");
    EXPECT_EQ(session().user()->info, shared);
    EXPECT_EQ(shared->firstName, row.firstName);
    EXPECT_EQ(shared->uploadedCount, row.uploadedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionInfoRefresh,
    ::testing::Values(RefreshCase{"Refreshed", Reply::answer(200, R"({"objectId":"Inf9","firstName":"Anna"})"),
                                  Reply::answer(200, R"({"count":9})"), "Anna", 9},
                      RefreshCase{"CountFails", Reply::answer(200, R"({"objectId":"Inf9","firstName":"Anna"})"),
                                  Reply::answer(503, "{}"), "Anna", 0},
                      RefreshCase{"RecordRefused", Reply::answer(404, R"({"code":101})"),
                                  Reply::answer(200, R"({"count":9})"), "Ana", 9}),
    [](const ::testing::TestParamInfo<RefreshCase>& row) { return row.param.name; });

struct PublishCase {
    std::string name;
    Reply count;
    Reply write;
    bool written;  // the service took it
    bool sent;     // a write was sent
};

void PrintTo(const PublishCase& row, std::ostream* out) { *out << row.name; }

class SessionPublishedCount : public SessionInfo, public ::testing::WithParamInterface<PublishCase> {};

TEST_P(SessionPublishedCount, IsWrittenOnlyWhenTheServiceCountedIt) {
    const PublishCase& row = GetParam();
    ASSERT_NE(logInFully(), nullptr);
    service.on(kPublishedCount, row.count);
    service.on(kInfoWrite, row.write);
    const std::size_t before = http->requests().size();

    EXPECT_EQ(valueWithin(session().updateUserPublishedCount()), row.written);

    std::vector<std::string> expected{kPublishedCount};
    if (row.sent) {
        expected.push_back(kInfoWrite);
    }
    const std::vector<std::string> all = sent();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), expected);
    if (row.sent) {
        const HttpRequest write = http->requests().back();
        EXPECT_EQ(write.body, R"({"publishCount":7})");
        EXPECT_EQ(write.contentType, "text/plain; charset=utf-8");
        EXPECT_EQ(headerOf(write, "X-Parse-Session-Token"), kToken);
    }
}

const Reply kSevenPublished = Reply::answer(200, R"({"results":[],"count":7})");
const Reply kWriteTaken = Reply::answer(200, R"({"updatedAt":"2024-05-01T10:00:00.000Z"})");

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionPublishedCount,
    ::testing::Values(PublishCase{"Written", kSevenPublished, kWriteTaken, true, true},
                      PublishCase{"WriteRefused", kSevenPublished, Reply::answer(403, R"({"code":119})"), false, true},
                      PublishCase{"CountRefused", Reply::answer(500, R"({"count":7})"), kWriteTaken, false, false},
                      PublishCase{"CountLost", Reply::failure(HttpFailure::timedOut), kWriteTaken, false, false},
                      PublishCase{"NoCount", Reply::answer(200, R"({"results":[]})"), kWriteTaken, false, false},
                      PublishCase{"CountNotInteger", Reply::answer(200, R"({"count":7.5})"), kWriteTaken, false,
                                  false}),
    [](const ::testing::TestParamInfo<PublishCase>& row) { return row.param.name; });

TEST_F(SessionInfo, WithoutAUserNothingIsAskedOrWritten) {
    EXPECT_EQ(valueWithin(session().countUploadedByUser()), 0);
    EXPECT_TRUE(endsWithin(session().updateUserInfo()));
    EXPECT_EQ(valueWithin(session().updateUserPublishedCount()), false);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SessionInfo, AUserWithoutAnInfoObjectIsCountedButNothingIsWritten) {
    service.on("POST login",
               Reply::answer(200, R"({"sessionToken":")" + kToken + R"(","objectId":")" + kUserId + R"("})"));
    const std::shared_ptr<SessionUser> user = logInFully();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->userInfoObjectId.empty());
    const std::size_t before = http->requests().size();

    EXPECT_TRUE(endsWithin(session().updateUserInfo()));
    EXPECT_EQ(http->requests().size(), before);

    EXPECT_EQ(valueWithin(session().updateUserPublishedCount()), false);
    EXPECT_EQ(sortedSince(before), std::vector<std::string>{kPublishedCount});
}

TEST_F(SessionInfo, WaitForSessionUserReturnsOnceTheListenersWereTold) {
    HeldRoute infoLoad(Reply::answer(200, infoReply()));
    service.on(kInfoLoad, infoLoad.route());
    auto waiter = std::async(std::launch::async, [this] { return session().waitForSessionUser(); });
    // Should a step fail, the waiter is let go before its future waits for it.
    const AtExit letGo{[&] {
        infoLoad.release();
        manager->shutdown();
    }};

    session().login(kUserName, kPassword, &login);
    ASSERT_EQ(login.waitResult(), true);
    ASSERT_TRUE(infoLoad.waitAsked());
    // Logged in, but the listeners are still to be told.
    EXPECT_EQ(waiter.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    infoLoad.release();

    ASSERT_EQ(waiter.wait_for(kGuard), std::future_status::ready);
    const std::shared_ptr<SessionUser> user = waiter.get();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user, session().user());
    EXPECT_NE(user->info, nullptr) << "returned before the listeners were told";
    // Now the session is ready: every later call returns at once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(session().waitForSessionUser(), user);
    }
}

TEST_F(SessionInfo, WaitForSessionUserIsLetGoByStop) {
    auto waiter = std::async(std::launch::async, [this] { return session().waitForSessionUser(); });
    manager->shutdown();
    ASSERT_EQ(waiter.wait_for(kGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), nullptr);

    // Also after a session had been told.
    makeManager();
    ASSERT_NE(logInFully(), nullptr);
    ASSERT_NE(session().waitForSessionUser(), nullptr);
    session().stop();
    EXPECT_EQ(session().waitForSessionUser(), nullptr);
}

}  // namespace
