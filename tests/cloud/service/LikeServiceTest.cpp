// Liking and unliking a published preset on the tests' own instance of the
// service, through the real HTTP backend, as a seeded user: the preset's
// count and the user's liked list move together, and back.
//
// The seeded password and the session token never reach the output: the
// script that runs this program checks.

#include "ServiceUnderTest.h"
#include "cloud/LikeService.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::test::fromEnvironment;
using orvel::cloud::test::serviceUnderTest;
using WebPresetManager::Manager;

constexpr std::chrono::seconds kGuard{60};

struct Account {
    std::string username;
    std::string password;
};

// The seed's users, in its order.
Account seededAccount(std::size_t index) {
    std::ifstream seedFile(fromEnvironment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    const web::json::value user = web::json::value::parse(seedText.str()).at("users").at(index);
    return Account{user.at("username").as_string(), user.at("password").as_string()};
}

class LoginOutcome final : public WebPresetManager::LoginListener {
public:
    void loginFinished(bool success) override { m_finished.set_value(success); }
    std::future<bool> finished() { return m_finished.get_future(); }

private:
    std::promise<bool> m_finished;
};

template <typename T>
std::optional<T> within(std::future<T> future) {
    if (future.wait_for(kGuard) != std::future_status::ready) {
        return std::nullopt;
    }
    return future.get();
}

// The result of a like as its continuation receives it.
std::optional<bool> resultOf(pplx::task<bool> like) {
    auto received = std::make_shared<std::promise<bool>>();
    like.then([received](bool result) { received->set_value(result); });
    return within(received->get_future());
}

class LikeAgainstService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        // The token stays in this test's own file, never in a desktop keyring.
        orvel::cloud::installSessionStore(std::make_shared<orvel::cloud::FileSessionStore>(m_home.path() / "sessions"));
        WebPresetManager::ManagerOptions options;
        options.cacheFolder = (m_home.path() / "cache").string();
        fs::create_directories(options.cacheFolder);
        manager = std::make_unique<Manager>(serviceUnderTest(), options);
    }
    void TearDown() override {
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // Logs the account in and waits until the listeners have its user with
    // the info record.
    std::shared_ptr<SessionUser> logIn(const Account& account) {
        auto told = std::make_shared<std::promise<std::shared_ptr<SessionUser>>>();
        auto done = std::make_shared<bool>(false);  // listeners run under the session lock
        manager->sessionManager().registerListener([told, done](SessionUser* user) {
            if (user != nullptr && user->info != nullptr && !*done) {
                *done = true;
                told->set_value(std::make_shared<SessionUser>(*user));
            }
        });
        LoginOutcome outcome;
        manager->sessionManager().login(account.username, account.password, &outcome);
        EXPECT_EQ(within(outcome.finished()), std::optional<bool>(true));
        std::optional<std::shared_ptr<SessionUser>> user = within(told->get_future());
        manager->sessionManager().clearListeners();
        return user.value_or(nullptr);
    }

    // A row of the service as JSON, read without the session.
    web::json::value get(const std::string& target) {
        orvel::cloud::HttpRequest request = manager->makeServiceRequest("GET");
        request.target = target;
        const orvel::cloud::HttpResult reply = manager->send(request).get();
        EXPECT_EQ(reply.status, 200u) << reply.failureText;
        return reply.status == 200u ? web::json::value::parse(reply.body) : web::json::value::object();
    }

    int likesCountOf(const std::string& presetId) {
        const web::json::value row = get("classes/presetPublished/" + presetId);
        return row.has_integer_field("likes_count") ? row.at("likes_count").as_integer() : -1;
    }

    std::vector<std::string> likedOnService(const std::string& infoObjectId) {
        const web::json::value info = get("classes/userInfoObject/" + infoObjectId);
        std::vector<std::string> ids;
        if (info.has_array_field("liked_presets")) {
            for (const web::json::value& id : info.at("liked_presets").as_array()) {
                ids.push_back(id.as_string());
            }
        }
        return ids;
    }

    orvel::test::ScopedTempHome m_home;
    std::unique_ptr<Manager> manager;
};

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(LikeAgainstService, ALikeMovesTheCountAndTheListAndAnUnlikeMovesThemBack) {
    const std::shared_ptr<SessionUser> user = logIn(seededAccount(1));
    ASSERT_NE(user, nullptr);
    ASSERT_FALSE(user->userInfoObjectId.empty());

    const web::json::value page = get("classes/presetPublished?limit=1");
    ASSERT_TRUE(page.has_array_field("results"));
    ASSERT_EQ(page.at("results").size(), 1u);
    WebPresetManager::Preset preset;
    preset.objectId = page.at("results").at(0).at("objectId").as_string();
    const int countBefore = likesCountOf(preset.objectId);
    ASSERT_GE(countBefore, 0);
    ASSERT_FALSE(holds(manager->sessionManager().likedPresets(), preset.objectId));

    WebPresetManager::LikeService likes(*manager);
    // Both steps run whatever the first found, so that the service is left
    // as the other suites expect it.
    EXPECT_EQ(resultOf(likes.addLike(&preset, 1)), std::optional<bool>(true));
    EXPECT_EQ(likesCountOf(preset.objectId), countBefore + 1);
    const std::vector<std::string> likedAfterLike = manager->sessionManager().likedPresets();
    EXPECT_TRUE(holds(likedAfterLike, preset.objectId));
    EXPECT_EQ(likedAfterLike, likedOnService(user->userInfoObjectId));

    EXPECT_EQ(resultOf(likes.removeLike(&preset)), std::optional<bool>(true));
    EXPECT_EQ(likesCountOf(preset.objectId), countBefore);
    const std::vector<std::string> likedAfterUnlike = manager->sessionManager().likedPresets();
    EXPECT_FALSE(holds(likedAfterUnlike, preset.objectId));
    EXPECT_EQ(likedAfterUnlike, likedOnService(user->userInfoObjectId));
}

}  // namespace
