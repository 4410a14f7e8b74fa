// Creating an account on the tests' own instance of the service, through
// the real HTTP backend: a new user with the whole first profile, found
// again by a later run, and a name that is taken already.
//
// Each run signs up a user of its own, which stays on the service; the
// seeded users and their records are not touched.

#include "ServiceUnderTest.h"
#include "base/ResourceFolder.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/string.h>

#include <chrono>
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
using orvel::cloud::test::managerOnService;
using orvel::cloud::test::seededAccount;
using orvel::cloud::test::serviceUnderTest;
using orvel::cloud::test::within;
using WebPresetManager::Manager;

// A user name no earlier run has taken.
std::wstring freshUserName() {
    static int counter = 0;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return L"newcomer_" + std::to_wstring(now) + L"_" + std::to_wstring(++counter);
}

class SignupService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        ASSERT_TRUE(m_toolkit.IsOk());
        installFileSessionStore(m_home.path());
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    }
    void TearDown() override {
        orvel::setResourceFolderOverride("");
        orvel::cloud::installSessionStore(nullptr);
    }

    std::unique_ptr<Manager> makeManager() const { return managerOnService(m_home.path()); }

    // The sign-up's outcome; none when it did not end within the guard.
    static std::optional<bool> signUp(Manager& manager, const std::wstring& username, const std::wstring& email) {
        auto outcome = std::make_shared<std::promise<bool>>();
        std::future<bool> result = outcome->get_future();
        manager.signup(username, L"Pa55 \"w\\rd\" \u00e4", email,
                       [outcome](bool success) { outcome->set_value(success); });
        return within(std::move(result));
    }

    // The resource folder is found through the toolkit's standard paths,
    // which want an application object, as the program has.
    wxInitializer m_toolkit;
    orvel::test::ScopedTempHome m_home;
};

TEST_F(SignupService, ANewAccountGetsItsWholeProfileAndALaterRunRestoresIt) {
    const std::wstring name = freshUserName();
    const std::string utf8Name = wxString(name).utf8_string();
    {
        auto manager = makeManager();
        EXPECT_EQ(signUp(*manager, name, name + L"@example.org"), true);
        EXPECT_TRUE(manager->sessionManager().readSavedSession().has_value());
    }

    auto manager = makeManager();
    std::future<std::shared_ptr<SessionUser>> told = firstToldUser(manager->sessionManager());
    auto checked = std::make_shared<std::promise<bool>>();
    std::future<bool> check = checked->get_future();
    manager->restoreSession([checked](bool accepted) { checked->set_value(accepted); },
                            [checked] { checked->set_value(false); });
    EXPECT_EQ(within(std::move(check)), true);
    const std::shared_ptr<SessionUser> user = within(std::move(told)).value_or(nullptr);
    manager->sessionManager().clearListeners();
    ASSERT_NE(user, nullptr) << "the new user was not loaded";
    EXPECT_EQ(user->username, utf8Name);
    ASSERT_FALSE(user->userInfoObjectId.empty()) << "the user is not linked to an info object";
    ASSERT_NE(user->info, nullptr);
    EXPECT_EQ(user->info->objectId, user->userInfoObjectId);
    EXPECT_EQ(user->info->username, utf8Name);
    EXPECT_EQ(user->info->publishCount, 0);
    EXPECT_EQ(user->info->uploadedCount, 0);
    EXPECT_FALSE(user->info->artist);
    ASSERT_NE(user->info->photo, nullptr) << "the info object has no photo";
    EXPECT_NE(user->info->photo->name.find("_img_profile_placeholder.png"), std::string::npos);
    ASSERT_FALSE(user->info->photo->localPath.empty());
    EXPECT_EQ(fs::file_size(user->info->photo->localPath),
              fs::file_size(fs::path(ORVEL_SOURCE_RESOURCES) / "img_profile_placeholder.png"));
}

TEST_F(SignupService, ANameTakenAlreadyIsRefusedAndNothingIsSaved) {
    auto manager = makeManager();
    const std::string taken = seededAccount(0).username;

    EXPECT_EQ(signUp(*manager, wxString::FromUTF8(taken).ToStdWstring(), freshUserName() + L"@example.org"), false);
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());
    EXPECT_FALSE(manager->sessionManager().token().has_value());
}

}  // namespace
