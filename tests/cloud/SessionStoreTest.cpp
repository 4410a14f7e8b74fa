// The session token between runs: kept per service, in a file only the user
// can read when there is no keyring, never in the shared configuration file;
// an older version's "lastSession" entry moved out of that file; and a
// machine without a keyring falling back to the file without hanging.

#include "FileText.h"
#include "base/AppConfig.h"
#include "cloud/SessionStore.h"
#include "support/TempHome.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvel::cloud;
using orvel::cloud::test::fileText;

const std::string kUrlA = "https://presets.example.org/parse/";
const std::string kUrlB = "http://127.0.0.1:1337/parse/";
const std::string kTokenA = "r:token-of-service-a";
const std::string kTokenB = "r:token-of-service-b";

unsigned permissions(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Unsets DBUS_SESSION_BUS_ADDRESS for the life of the object: no keyring.
class ScopedNoSessionBus {
public:
    ScopedNoSessionBus() {
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) m_saved = old;
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~ScopedNoSessionBus() {
        if (m_saved) setenv("DBUS_SESSION_BUS_ADDRESS", m_saved->c_str(), 1);
    }
    ScopedNoSessionBus(const ScopedNoSessionBus&) = delete;
    ScopedNoSessionBus& operator=(const ScopedNoSessionBus&) = delete;

private:
    std::optional<std::string> m_saved;
};

// Runs `call` on a thread of its own and waits for its result at most
// `guard`: a call that hangs fails the test instead of stopping the run (the
// thread is then left behind).
std::optional<std::shared_ptr<SessionStore>> within(std::chrono::seconds guard,
                                                    std::function<std::shared_ptr<SessionStore>()> call) {
    auto promise = std::make_shared<std::promise<std::shared_ptr<SessionStore>>>();
    std::future<std::shared_ptr<SessionStore>> result = promise->get_future();
    std::thread([promise, call = std::move(call)] { promise->set_value(call()); }).detach();
    if (result.wait_for(guard) != std::future_status::ready) return std::nullopt;
    return result.get();
}

class SessionFile : public ::testing::Test {
protected:
    orvel::test::ScopedTempHome m_home;
    std::filesystem::path m_file = m_home.path() / ".config" / "OrvelDesktop" / "cloud-sessions";
};

TEST_F(SessionFile, LivesInTheUsersConfigurationFolderReadableByTheUserOnly) {
    EXPECT_EQ(sessionFilePath(), m_file);
    // The usual umask would give a new file group and world read.
    const mode_t old = ::umask(022);
    FileSessionStore store;
    const bool saved = store.save(kUrlA, kTokenA);
    ::umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(permissions(m_file), 0600u);
    EXPECT_EQ(permissions(m_file.parent_path()), 0700u);
    EXPECT_EQ(fileText(m_file), kUrlA + "\t" + kTokenA + "\n");
    // Only the file itself: no temporary left beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_file.parent_path()), std::filesystem::directory_iterator()),
        1);
}

TEST_F(SessionFile, NarrowsAFileAndFolderWidenedByHand) {
    FileSessionStore store;
    ASSERT_TRUE(store.save(kUrlA, kTokenA));
    std::filesystem::permissions(m_file, std::filesystem::perms(0644));
    std::filesystem::permissions(m_file.parent_path(), std::filesystem::perms(0755));
    ASSERT_TRUE(store.save(kUrlA, kTokenB));
    EXPECT_EQ(permissions(m_file), 0600u);
    EXPECT_EQ(permissions(m_file.parent_path()), 0700u);
}

TEST_F(SessionFile, FollowsXdgConfigHomeElseHome) {
    setenv("XDG_CONFIG_HOME", (m_home.path() / "elsewhere").c_str(), 1);
    EXPECT_EQ(sessionFilePath(), m_home.path() / "elsewhere" / "OrvelDesktop" / "cloud-sessions");
    setenv("XDG_CONFIG_HOME", "relative/folder", 1);
    EXPECT_EQ(sessionFilePath(), m_home.path() / ".config" / "OrvelDesktop" / "cloud-sessions");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(sessionFilePath(), m_home.path() / ".config" / "OrvelDesktop" / "cloud-sessions");
}

TEST_F(SessionFile, KeepsOneTokenPerServiceThroughSaveReadAndClear) {
    FileSessionStore store;
    EXPECT_EQ(store.read(kUrlA), std::nullopt);
    ASSERT_TRUE(store.save(kUrlA, kTokenA));
    ASSERT_TRUE(store.save(kUrlB, kTokenB));
    EXPECT_EQ(store.read(kUrlA), kTokenA);
    EXPECT_EQ(store.read(kUrlB), kTokenB);
    // A URL differing only by its final slash is another service.
    EXPECT_EQ(store.read("https://presets.example.org/parse"), std::nullopt);

    // A new store over the same file: the tokens outlive the process.
    FileSessionStore later;
    ASSERT_TRUE(later.save(kUrlA, "r:newer"));
    EXPECT_EQ(later.read(kUrlA), "r:newer");
    EXPECT_EQ(later.read(kUrlB), kTokenB);

    later.clear(kUrlA);
    EXPECT_EQ(later.read(kUrlA), std::nullopt);
    EXPECT_EQ(later.read(kUrlB), kTokenB);
    later.clear(kUrlB);
    EXPECT_EQ(later.read(kUrlB), std::nullopt);
    EXPECT_EQ(fileText(m_file).find("r:"), std::string::npos);
    later.clear(kUrlB);  // nothing left to clear
}

TEST_F(SessionFile, RefusesTextsThatWouldBreakTheLineFormat) {
    struct Case {
        std::string url;
        std::string token;
    };
    const std::vector<Case> cases = {
        {"", kTokenA},
        {"https://a.example.org/\t", kTokenA},
        {"https://a.example.org/\n", kTokenA},
        {kUrlA, "r:with\ttab"},
        {kUrlA, "r:with\nnewline"},
        {kUrlA, "r:with\rreturn"},
    };
    FileSessionStore store;
    ASSERT_TRUE(store.save(kUrlB, kTokenB));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.url) + " " + ::testing::PrintToString(c.token));
        EXPECT_FALSE(store.save(c.url, c.token));
        EXPECT_FALSE(isStorableSession(c.url, c.token));
    }
    EXPECT_EQ(fileText(m_file), kUrlB + "\t" + kTokenB + "\n");
}

TEST_F(SessionFile, SkipsDamagedLines) {
    std::filesystem::create_directories(m_file.parent_path());
    std::ofstream(m_file, std::ios::binary) << "no tab on this line\n"
                                            << "\tr:no-url\n"
                                            << kUrlA << "\t" << kTokenA << "\r\n"
                                            << "\n"
                                            << "https://c.example.org/\tr:a\tb\n"
                                            << kUrlB << "\t" << kTokenB;  // no final line break
    FileSessionStore store;
    EXPECT_EQ(store.read(kUrlA), kTokenA);
    EXPECT_EQ(store.read(kUrlB), kTokenB);
    EXPECT_EQ(store.read("https://c.example.org/"), std::nullopt);
    EXPECT_EQ(store.read(""), std::nullopt);

    // The next change writes the good lines back and drops the rest.
    store.clear(kUrlB);
    EXPECT_EQ(fileText(m_file), kUrlA + "\t" + kTokenA + "\n");
}

// The configuration file's place comes from the toolkit's standard paths,
// which want an application object.
class LastSessionMigration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_toolkit.IsOk());
        std::ofstream(m_conf) << "cloudUrl=" << kUrlA << "\n"
                              << "lastSession=" << kTokenA << "\n"
                              << "\n"
                              << "[MainFrame]\n"
                              << "width=900\n";
    }

    wxInitializer m_toolkit;
    orvel::test::ScopedTempHome m_home;
    std::filesystem::path m_conf = m_home.path() / ".config" / "OrvelDesktop.conf";
};

TEST_F(LastSessionMigration, MovesTheTokenIntoTheStoreAndOutOfTheConfigurationFile) {
    FileSessionStore store;
    auto config = orvel::openAppConfig();
    config->SetPath("/MainFrame");  // wherever the caller left the configuration
    EXPECT_TRUE(migrateLastSession(*config, store, kUrlA));
    EXPECT_EQ(store.read(kUrlA), kTokenA);

    // Already on disk while the configuration object is still open.
    const std::string conf = fileText(m_conf);
    EXPECT_EQ(conf.find("lastSession"), std::string::npos) << conf;
    EXPECT_EQ(conf.find(kTokenA), std::string::npos);
    EXPECT_NE(conf.find("cloudUrl=" + kUrlA), std::string::npos) << conf;
    EXPECT_NE(conf.find("width=900"), std::string::npos) << conf;

    // Once moved, there is nothing left to move.
    EXPECT_FALSE(migrateLastSession(*config, store, kUrlA));
    EXPECT_EQ(store.read(kUrlA), kTokenA);
}

TEST_F(LastSessionMigration, TheStoresOwnTokenWinsOverTheOldEntry) {
    FileSessionStore store;
    ASSERT_TRUE(store.save(kUrlA, "r:current"));
    auto config = orvel::openAppConfig();
    EXPECT_TRUE(migrateLastSession(*config, store, kUrlA));
    EXPECT_EQ(store.read(kUrlA), "r:current");
    EXPECT_EQ(fileText(m_conf).find("lastSession"), std::string::npos);
}

TEST_F(LastSessionMigration, LeavesTheEntryWhenTheTokenHasNowhereToGo) {
    // No service configured: no base URL to file the token under.
    FileSessionStore store;
    auto config = orvel::openAppConfig();
    EXPECT_FALSE(migrateLastSession(*config, store, ""));
    // A store that cannot write (its folder is a file).
    std::ofstream(m_home.path() / "blocked");
    FileSessionStore blocked(m_home.path() / "blocked" / "cloud-sessions");
    EXPECT_FALSE(migrateLastSession(*config, blocked, kUrlA));
    config.reset();
    EXPECT_NE(fileText(m_conf).find("lastSession=" + kTokenA), std::string::npos);
}

class ProcessSessionStore : public ::testing::Test {
protected:
    void TearDown() override { installSessionStore(nullptr); }
    orvel::test::ScopedTempHome m_home;
};

TEST_F(ProcessSessionStore, WithoutASessionBusFallsBackToTheFileAtOnce) {
    ScopedNoSessionBus noBus;
    EXPECT_EQ(openKeyringSessionStore(), nullptr);
    // The guard is far above the keyring's bound.
    const auto made = within(std::chrono::seconds(30), [] { return makeProcessSessionStore(); });
    ASSERT_TRUE(made.has_value()) << "making the process store did not return";
    std::shared_ptr<SessionStore> store = *made;
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->save(kUrlA, kTokenA));
    EXPECT_EQ(FileSessionStore().read(kUrlA), kTokenA);
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / ".config" / "OrvelDesktop.conf"));
}

// A session bus that takes connections and never says a word: the keyring
// probe must give up after its bound instead of waiting for it.
TEST_F(ProcessSessionStore, ASessionBusThatNeverAnswersIsGivenUpAfterTheBound) {
    const std::filesystem::path socketPath = m_home.path() / "silent-bus";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 8), 0);

    ScopedNoSessionBus restore;
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socketPath.string()).c_str(), 1);
    const auto opened =
        within(std::chrono::seconds(30), [] { return openKeyringSessionStore(std::chrono::milliseconds(200)); });
    ::close(listener);
    ASSERT_TRUE(opened.has_value()) << "the keyring probe did not return";
    EXPECT_EQ(*opened, nullptr);
}

// A store of the test's own, so the process's store is replaceable.
class MemoryStore : public SessionStore {
public:
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    bool save(const std::string&, const std::string&) override { return false; }
    void clear(const std::string&) override {}
};

TEST_F(ProcessSessionStore, AnInstalledStoreReplacesTheProcessStoreUntilRemoved) {
    ScopedNoSessionBus noBus;
    auto mine = std::make_shared<MemoryStore>();
    installSessionStore(mine);
    EXPECT_EQ(sessionStore(), mine);
    installSessionStore(nullptr);
    std::shared_ptr<SessionStore> fallback = sessionStore();
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback, mine);
    EXPECT_EQ(sessionStore(), fallback);  // made once
}

// Runs only where a Secret Service answers (a desktop session); a build
// machine has none.
TEST_F(ProcessSessionStore, KeyringKeepsTokensPerServiceOutsideTheFile) {
    std::shared_ptr<SessionStore> keyring = openKeyringSessionStore();
    if (keyring == nullptr) GTEST_SKIP() << "no Secret Service answers on this session bus";
    const std::string urlA = "https://orvel-store-test.example.org/a/";
    const std::string urlB = "https://orvel-store-test.example.org/b/";
    // A locked keyring sends the token to the file instead.
    if (!keyring->save(urlA, kTokenA) || std::filesystem::exists(sessionFilePath()) || keyring->read(urlA) != kTokenA) {
        keyring->clear(urlA);
        GTEST_SKIP() << "the keyring does not keep a token (locked?)";
    }
    ASSERT_TRUE(keyring->save(urlB, kTokenB));
    EXPECT_EQ(keyring->read(urlA), kTokenA);
    EXPECT_EQ(keyring->read(urlB), kTokenB);
    EXPECT_FALSE(std::filesystem::exists(sessionFilePath()));
    keyring->clear(urlA);
    EXPECT_EQ(keyring->read(urlA), std::nullopt);
    EXPECT_EQ(keyring->read(urlB), kTokenB);
    keyring->clear(urlB);
    EXPECT_EQ(keyring->read(urlB), std::nullopt);
}

}  // namespace
