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
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::test::installFileSessionStore;
using orvel::cloud::test::logIn;
using orvel::cloud::test::managerOnService;
using orvel::cloud::test::resultOf;
using orvel::cloud::test::seededAccount;
using orvel::cloud::test::serviceUnderTest;
using orvel::cloud::test::within;
using WebPresetManager::Manager;

class LikeAgainstService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        installFileSessionStore(m_home.path());
        manager = managerOnService(m_home.path());
    }
    void TearDown() override {
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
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
    const std::shared_ptr<SessionUser> user = logIn(*manager, seededAccount(1));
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
