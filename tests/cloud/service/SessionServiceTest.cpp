// The session against the tests' own instance of the service, through the
// real HTTP backend: logging in as a seeded user, restoring the session in
// a later run, a wrong password, the counters, and logging out for good.
//
// The seeded password and the session tokens never reach the output: the
// script that runs this program checks.

#include "ServiceUnderTest.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::test::firstToldUser;
using orvel::cloud::test::installFileSessionStore;
using orvel::cloud::test::logIn;
using orvel::cloud::test::LoginOutcome;
using orvel::cloud::test::managerOnService;
using orvel::cloud::test::SeededAccount;
using orvel::cloud::test::seededAccount;
using orvel::cloud::test::serviceUnderTest;
using orvel::cloud::test::within;
using WebPresetManager::Manager;

// The outcome of a session check or logout: done(flag) or failed().
struct TaskOutcome {
    std::promise<std::optional<bool>> result;  // none: failed()

    std::function<void(bool)> done() {
        return [this](bool accepted) { result.set_value(accepted); };
    }
    std::function<void()> failed() {
        return [this] { result.set_value(std::nullopt); };
    }
    std::optional<std::optional<bool>> outcome() { return within(result.get_future()); }
};

class SessionService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        installFileSessionStore(m_home.path());
    }
    void TearDown() override { orvel::cloud::installSessionStore(nullptr); }

    std::unique_ptr<Manager> makeManager() const { return managerOnService(m_home.path()); }

    orvel::test::ScopedTempHome m_home;
};

TEST_F(SessionService, LoginLoadsTheUserTheInfoAndThePhotoAndALaterRunRestoresIt) {
    const SeededAccount seeded = seededAccount(0);
    std::string token;
    {
        auto manager = makeManager();
        const std::shared_ptr<SessionUser> user = logIn(*manager, seeded);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->objectId, seeded.userId);
        EXPECT_EQ(user->username, seeded.username);
        EXPECT_EQ(user->userInfoObjectId, seeded.infoObjectId);
        ASSERT_NE(user->info, nullptr);
        EXPECT_EQ(user->info->objectId, seeded.infoObjectId);
        EXPECT_TRUE(user->info->artist);
        EXPECT_EQ(user->info->bandName, "The Blue Skies");
        EXPECT_EQ(user->info->uploadedCount, seeded.library);
        ASSERT_NE(user->info->photo, nullptr);
        ASSERT_FALSE(user->info->photo->localPath.empty());
        EXPECT_TRUE(fs::exists(user->info->photo->localPath)) << "the photo is not in the cache";

        // The published counter: counted on the service and written to the
        // user's info object, where the next re-read finds it.
        EXPECT_TRUE(manager->sessionManager().updateUserPublishedCount().get());
        manager->sessionManager().updateUserInfo().get();
        const auto info = manager->sessionManager().userInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->publishCount, seeded.published);
        EXPECT_EQ(info->uploadedCount, seeded.library);
        EXPECT_EQ(manager->sessionManager().countUploadedByUser().get(), seeded.library);
        token = manager->sessionManager().token().value_or("");
        ASSERT_FALSE(token.empty());
    }

    // The next run finds the session in the store and the service accepts it.
    auto manager = makeManager();
    std::future<std::shared_ptr<SessionUser>> told = firstToldUser(manager->sessionManager());
    TaskOutcome check;
    manager->restoreSession(check.done(), check.failed());
    EXPECT_EQ(check.outcome(), std::optional<std::optional<bool>>(true));
    const std::shared_ptr<SessionUser> user = within(std::move(told)).value_or(nullptr);
    ASSERT_NE(user, nullptr) << "the restored session's user was not loaded";
    EXPECT_EQ(user->objectId, seeded.userId);
    ASSERT_NE(user->info, nullptr);
    EXPECT_EQ(user->info->uploadedCount, seeded.library);
    EXPECT_TRUE(manager->sessionManager().token() == token);
    manager->sessionManager().clearListeners();
    EXPECT_EQ(manager->sessionManager().waitForSessionUser()->objectId, seeded.userId);
}

TEST_F(SessionService, AWrongPasswordIsRefusedOnceAndKeepsTheStoreAsItWas) {
    const SeededAccount seeded = seededAccount(1);
    auto manager = makeManager();
    LoginOutcome outcome;
    manager->sessionManager().login(seeded.username, seeded.password + "-wrong", &outcome);
    EXPECT_EQ(outcome.result(), std::optional<bool>(false));
    EXPECT_EQ(manager->sessionManager().user(), nullptr);
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());

    LoginOutcome unknown;
    manager->sessionManager().login("nobody by this name", "whatever", &unknown);
    EXPECT_EQ(unknown.result(), std::optional<bool>(false));
}

TEST_F(SessionService, LogoutEndsTheSessionOnTheServiceAndForgetsIt) {
    const SeededAccount seeded = seededAccount(1);
    auto manager = makeManager();
    ASSERT_NE(logIn(*manager, seeded), nullptr);
    const std::string token = manager->sessionManager().token().value_or("");
    ASSERT_FALSE(token.empty());

    TaskOutcome logout;
    manager->logout(logout.done(), logout.failed());
    EXPECT_EQ(logout.outcome(), std::optional<std::optional<bool>>(true));
    // By the time done reports, the session is forgotten.
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());
    EXPECT_EQ(manager->sessionManager().user(), nullptr);

    // The old token is dead on the service: a check with it is refused with
    // the service's "invalid session token", and a logout with it is
    // answered 400 yet still forgets it.
    manager->sessionManager().saveSession(token);
    TaskOutcome deadCheck;
    manager->restoreSession(deadCheck.done(), deadCheck.failed());
    EXPECT_EQ(deadCheck.outcome(), std::optional<std::optional<bool>>(false));
    EXPECT_TRUE(manager->sessionManager().readSavedSession() == token) << "a refused check keeps the session";

    orvel::cloud::HttpRequest me = manager->makeParseRequest("GET");
    me.target = "sessions/me";
    const orvel::cloud::HttpResult refused = manager->send(me).get();
    EXPECT_EQ(refused.status, 400u);
    EXPECT_NE(refused.body.find("209"), std::string::npos) << "not the invalid-session code";

    TaskOutcome deadLogout;
    manager->logout(deadLogout.done(), deadLogout.failed());
    EXPECT_EQ(deadLogout.outcome(), std::optional<std::optional<bool>>(false));
    TaskOutcome after;
    manager->restoreSession(after.done(), after.failed());
    EXPECT_EQ(after.outcome(), std::optional<std::optional<bool>>(false));
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());
}

}  // namespace
