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

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::test::fromEnvironment;
using orvel::cloud::test::serviceUnderTest;
using WebPresetManager::Manager;

constexpr std::chrono::seconds kGuard{60};

struct SeededUser {
    std::string username;
    std::string password;
    std::string userId;
    std::string infoObjectId;
    int published = 0;
    int library = 0;
};

SeededUser seededUser(std::size_t index) {
    std::ifstream seedFile(fromEnvironment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    const web::json::value user = web::json::value::parse(seedText.str()).at("users").at(index);
    return SeededUser{user.at("username").as_string(),   user.at("password").as_string(),
                      user.at("userId").as_string(),     user.at("infoObjectId").as_string(),
                      user.at("published").as_integer(), user.at("library").as_integer()};
}

// Tells a future how the login went.
class LoginOutcome final : public WebPresetManager::LoginListener {
public:
    void loginFinished(bool success) override { m_finished.set_value(success); }
    std::optional<bool> within(std::chrono::seconds guard) {
        auto finished = m_finished.get_future();
        if (finished.wait_for(guard) != std::future_status::ready) {
            return std::nullopt;
        }
        return finished.get();
    }

private:
    std::promise<bool> m_finished;
};

// The outcome of a session check or logout: done(flag) or failed().
struct TaskOutcome {
    std::promise<std::optional<bool>> result;  // none: failed()

    std::function<void(bool)> done() {
        return [this](bool accepted) { result.set_value(accepted); };
    }
    std::function<void()> failed() {
        return [this] { result.set_value(std::nullopt); };
    }
    std::optional<std::optional<bool>> within(std::chrono::seconds guard) {
        auto future = result.get_future();
        if (future.wait_for(guard) != std::future_status::ready) {
            return std::nullopt;
        }
        return future.get();
    }
};

// A session user whose listeners have been told, with the info record.
struct ToldSession {
    std::promise<std::shared_ptr<SessionUser>> told;
    void listenTo(SessionManager& session) {
        session.registerListener([this](SessionUser* user) {
            if (user != nullptr && !m_done) {
                m_done = true;
                told.set_value(std::make_shared<SessionUser>(*user));
            }
        });
    }

private:
    bool m_done = false;  // the listeners are called under the session lock
};

class SessionService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        // The tokens stay in this test's own file, never in a desktop keyring.
        orvel::cloud::installSessionStore(std::make_shared<orvel::cloud::FileSessionStore>(m_home.path() / "sessions"));
    }
    void TearDown() override { orvel::cloud::installSessionStore(nullptr); }

    std::unique_ptr<Manager> makeManager() const {
        WebPresetManager::ManagerOptions options;
        options.cacheFolder = (m_home.path() / "cache").string();
        fs::create_directories(options.cacheFolder);
        return std::make_unique<Manager>(serviceUnderTest(), options);
    }

    // Logs the user in and waits until the listeners have the user.
    std::shared_ptr<SessionUser> logIn(Manager& manager, const SeededUser& seeded) {
        ToldSession session;
        session.listenTo(manager.sessionManager());
        LoginOutcome outcome;
        manager.sessionManager().login(seeded.username, seeded.password, &outcome);
        EXPECT_EQ(outcome.within(kGuard), std::optional<bool>(true));
        auto told = session.told.get_future();
        if (told.wait_for(kGuard) != std::future_status::ready) {
            ADD_FAILURE() << "the listeners were not told of the login";
            return nullptr;
        }
        std::shared_ptr<SessionUser> user = told.get();
        manager.sessionManager().clearListeners();
        return user;
    }

    orvel::test::ScopedTempHome m_home;
};

TEST_F(SessionService, LoginLoadsTheUserTheInfoAndThePhotoAndALaterRunRestoresIt) {
    const SeededUser seeded = seededUser(0);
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
    ToldSession session;
    session.listenTo(manager->sessionManager());
    TaskOutcome check;
    manager->restoreSession(check.done(), check.failed());
    EXPECT_EQ(check.within(kGuard), std::optional<std::optional<bool>>(true));
    auto told = session.told.get_future();
    ASSERT_EQ(told.wait_for(kGuard), std::future_status::ready) << "the restored session's user was not loaded";
    const std::shared_ptr<SessionUser> user = told.get();
    EXPECT_EQ(user->objectId, seeded.userId);
    ASSERT_NE(user->info, nullptr);
    EXPECT_EQ(user->info->uploadedCount, seeded.library);
    EXPECT_TRUE(manager->sessionManager().token() == token);
    manager->sessionManager().clearListeners();
    EXPECT_EQ(manager->sessionManager().waitForSessionUser()->objectId, seeded.userId);
}

TEST_F(SessionService, AWrongPasswordIsRefusedOnceAndKeepsTheStoreAsItWas) {
    const SeededUser seeded = seededUser(1);
    auto manager = makeManager();
    LoginOutcome outcome;
    manager->sessionManager().login(seeded.username, seeded.password + "-wrong", &outcome);
    EXPECT_EQ(outcome.within(kGuard), std::optional<bool>(false));
    EXPECT_EQ(manager->sessionManager().user(), nullptr);
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());

    LoginOutcome unknown;
    manager->sessionManager().login("nobody by this name", "whatever", &unknown);
    EXPECT_EQ(unknown.within(kGuard), std::optional<bool>(false));
}

TEST_F(SessionService, LogoutEndsTheSessionOnTheServiceAndForgetsIt) {
    const SeededUser seeded = seededUser(1);
    auto manager = makeManager();
    ASSERT_NE(logIn(*manager, seeded), nullptr);
    const std::string token = manager->sessionManager().token().value_or("");
    ASSERT_FALSE(token.empty());

    TaskOutcome logout;
    manager->logout(logout.done(), logout.failed());
    EXPECT_EQ(logout.within(kGuard), std::optional<std::optional<bool>>(true));
    // By the time done reports, the session is forgotten.
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());
    EXPECT_EQ(manager->sessionManager().user(), nullptr);

    // The old token is dead on the service: a check with it is refused with
    // the service's "invalid session token", and a logout with it is
    // answered 400 yet still forgets it.
    manager->sessionManager().saveSession(token);
    TaskOutcome deadCheck;
    manager->restoreSession(deadCheck.done(), deadCheck.failed());
    EXPECT_EQ(deadCheck.within(kGuard), std::optional<std::optional<bool>>(false));
    EXPECT_TRUE(manager->sessionManager().readSavedSession() == token) << "a refused check keeps the session";

    orvel::cloud::HttpRequest me = manager->makeParseRequest("GET");
    me.target = "sessions/me";
    const orvel::cloud::HttpResult refused = manager->send(me).get();
    EXPECT_EQ(refused.status, 400u);
    EXPECT_NE(refused.body.find("209"), std::string::npos) << "not the invalid-session code";

    TaskOutcome deadLogout;
    manager->logout(deadLogout.done(), deadLogout.failed());
    EXPECT_EQ(deadLogout.within(kGuard), std::optional<std::optional<bool>>(false));
    TaskOutcome after;
    manager->restoreSession(after.done(), after.failed());
    EXPECT_EQ(after.within(kGuard), std::optional<std::optional<bool>>(false));
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());
}

}  // namespace
