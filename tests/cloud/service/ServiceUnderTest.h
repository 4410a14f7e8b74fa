#pragma once
// The tests' own instance of the cloud service, as
// tests/cloud-server/with-service.sh describes it in the environment, the
// accounts its seed made, and logging one of them in.

#include "cloud/ServiceSettings.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace orvel::cloud::test {

// Only turns a hang into a failure: the service answers within a second or
// two when the test passes.
inline constexpr std::chrono::seconds kServiceGuard{60};

inline std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

inline ServiceSettings serviceUnderTest() {
    ServiceSettings settings;
    settings.baseUrl = fromEnvironment("ORVEL_CLOUD_URL");
    settings.applicationId = fromEnvironment("ORVEL_CLOUD_APP_ID");
    settings.restApiKey = fromEnvironment("ORVEL_CLOUD_REST_KEY");
    return settings;
}

// What tools/cloud-server/seed.js wrote into the service.
inline web::json::value seed() {
    std::ifstream seedFile(fromEnvironment("ORVEL_CLOUD_SEED"));
    std::stringstream seedText;
    seedText << seedFile.rdbuf();
    return web::json::value::parse(seedText.str());
}

// A user of the seed, with the counts of their presets.
struct SeededAccount {
    std::string username;
    std::string password;
    std::string userId;
    std::string infoObjectId;
    int published = 0;
    int library = 0;
};

// The seed's users, in its order.
inline SeededAccount seededAccount(std::size_t index) {
    const web::json::value user = seed().at("users").at(index);
    return SeededAccount{user.at("username").as_string(),   user.at("password").as_string(),
                         user.at("userId").as_string(),     user.at("infoObjectId").as_string(),
                         user.at("published").as_integer(), user.at("library").as_integer()};
}

// The value of a future once it is ready; none when the guard ran out first.
template <typename T>
std::optional<T> within(std::future<T> future) {
    if (future.wait_for(kServiceGuard) != std::future_status::ready) {
        return std::nullopt;
    }
    return future.get();
}

// Tells a future how the login went.
class LoginOutcome final : public WebPresetManager::LoginListener {
public:
    void loginFinished(bool success) override { m_finished.set_value(success); }
    // Whether the login succeeded; none when it did not finish within the guard.
    std::optional<bool> result() const {
        if (m_result.wait_for(kServiceGuard) != std::future_status::ready) {
            return std::nullopt;
        }
        return m_result.get();
    }

private:
    std::promise<bool> m_finished;
    std::shared_future<bool> m_result = m_finished.get_future().share();
};

// The first user, with its info record, the session's listeners are told of
// from now on: a copy, as the listeners are called under the session lock
// and the user may change once they return. The listener may be called after
// the caller has gone, so what it writes to is shared with it.
inline std::future<std::shared_ptr<SessionUser>> firstToldUser(SessionManager& session) {
    auto told = std::make_shared<std::promise<std::shared_ptr<SessionUser>>>();
    auto done = std::make_shared<bool>(false);  // only touched under the session lock
    session.registerListener([told, done](SessionUser* user) {
        if (user != nullptr && user->info != nullptr && !*done) {
            *done = true;
            told->set_value(std::make_shared<SessionUser>(*user));
        }
    });
    return told->get_future();
}

// Logs the account in and waits until the session's listeners were told of
// its user with the info record; that user, or null (and a failure) when the
// login failed or did not finish within the guard. The listeners are cleared
// afterwards.
inline std::shared_ptr<SessionUser> logIn(WebPresetManager::Manager& manager, const SeededAccount& account) {
    SessionManager& session = manager.sessionManager();
    std::future<std::shared_ptr<SessionUser>> told = firstToldUser(session);
    LoginOutcome outcome;
    session.login(account.username, account.password, &outcome);
    const std::optional<bool> result = outcome.result();
    std::shared_ptr<SessionUser> user;
    if (result != true) {
        ADD_FAILURE() << "the login of " << account.username << (result ? " was refused" : " did not finish");
    } else {
        user = within(std::move(told)).value_or(nullptr);
        if (user == nullptr) {
            ADD_FAILURE() << "the listeners were not told of the login";
        }
    }
    session.clearListeners();
    return user;
}

// The session tokens go to a file in `folder`, never to the desktop keyring;
// installSessionStore(nullptr) undoes it.
// The value a task ends with, as its continuation receives it; none when
// the guard ran out first.
template <typename T>
std::optional<T> resultOf(pplx::task<T> task) {
    auto received = std::make_shared<std::promise<T>>();
    task.then([received](T result) { received->set_value(result); });
    return within(received->get_future());
}

// A manager on the service whose file cache is the folder "cache/" in `home`.
inline std::unique_ptr<WebPresetManager::Manager> managerOnService(const std::filesystem::path& home) {
    WebPresetManager::ManagerOptions options;
    options.cacheFolder = (home / "cache").string() + "/";
    std::filesystem::create_directories(options.cacheFolder);
    return std::make_unique<WebPresetManager::Manager>(serviceUnderTest(), options);
}

inline void installFileSessionStore(const std::filesystem::path& folder) {
    installSessionStore(std::make_shared<FileSessionStore>(folder / "sessions"));
}

}  // namespace orvel::cloud::test
