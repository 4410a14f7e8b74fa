// The session manager's token: read from the session store for its own
// service, sent by the requests that act for the user and by no other, and
// saved and forgotten in the store.

#include "cloud/CloudDiagnostics.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"

#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::cloud::ServiceSettings;
using orvel::cloud::test::MemorySessionStore;
using orvel::cloud::test::ScriptedHttpClient;

using orvel::cloud::test::kBase;
const std::string kOtherBase = "https://presets.example.org/parse/";
const std::string kStoredToken = "r:0123456789abcdef0123456789abcdef";

class SessionToken : public ::testing::Test {
protected:
    void SetUp() override { orvel::cloud::installSessionStore(store); }
    void TearDown() override { orvel::cloud::installSessionStore(nullptr); }

    orvel::test::ScopedTempHome home;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
};

TEST_F(SessionToken, OnlyRequestsThatActForTheUserCarryTheSavedToken) {
    store->save(kBase, kStoredToken);
    store->save(kOtherBase, "r:the-other-services-token");
    auto http = std::make_shared<ScriptedHttpClient>();
    WebPresetManager::Manager manager(ServiceSettings{kBase, "app", "rest"}, http);

    const orvel::cloud::HttpRequest forUser = manager.makeParseRequest("PUT");
    ASSERT_NE(forUser.header("X-Parse-Session-Token"), nullptr);
    EXPECT_TRUE(*forUser.header("X-Parse-Session-Token") == kStoredToken) << "not this service's token";
    EXPECT_EQ(manager.makeServiceRequest("GET").header("X-Parse-Session-Token"), nullptr);

    manager.sessionManager().clearSavedSession();
    EXPECT_EQ(manager.makeParseRequest("PUT").header("X-Parse-Session-Token"), nullptr);
    EXPECT_FALSE(store->read(kBase).has_value());
    EXPECT_TRUE(store->read(kOtherBase).has_value());
}

TEST_F(SessionToken, ASavedTokenIsTheSessionsAndLastsForTheNextRun) {
    {
        SessionManager session(kBase);
        EXPECT_FALSE(session.token().has_value());
        session.saveSession(kStoredToken);
        EXPECT_TRUE(session.token() == kStoredToken);
    }
    SessionManager nextRun(kBase);
    EXPECT_TRUE(nextRun.token() == kStoredToken);
    SessionManager otherService(kOtherBase);
    EXPECT_FALSE(otherService.token().has_value());
    // Without a service there is nothing to read or keep.
    SessionManager none("");
    EXPECT_FALSE(none.token().has_value());
    none.saveSession("r:kept-for-this-run-only");
    EXPECT_FALSE(store->read("").has_value());
}

TEST_F(SessionToken, ListenersGoWithStopAndStopRunsOnce) {
    std::vector<std::string> lines;
    orvel::cloud::installDiagnosticSink([&lines](const std::string& line) { lines.push_back(line); });
    SessionManager session(kBase);
    session.registerListener([](SessionUser*) {});
    EXPECT_EQ(lines, std::vector<std::string>{"Register listener\n"});
    EXPECT_TRUE(session.running());
    session.stop();
    session.stop();
    EXPECT_FALSE(session.running());
    orvel::cloud::installDiagnosticSink({});
}

}  // namespace
