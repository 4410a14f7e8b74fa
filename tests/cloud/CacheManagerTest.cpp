// The file cache with a scripted HTTP client: what it sends, what it keeps,
// what it refuses, and that nothing half-done is ever left in the folder.

#include "cloud/CacheManager.h"

#include "ScriptedHttpClient.h"
#include "WaitGuard.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::CacheManager;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::kMaxCachedFile;
using orvel::cloud::test::ScriptedHttpClient;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::File;

using orvel::cloud::test::kGuard;
constexpr const char* kEndpoint = "https://files.example.org:8443/parse/files";
constexpr const char* kAppPath = "/TestApplicationId0123/";

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string content(fs::file_size(path), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

void writeWhole(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A file of the service under the endpoint, as its records name it.
File serviceFile(const std::string& name) { return File{name, std::string(kEndpoint) + kAppPath + name, ""}; }

class CacheManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = m_home.path() / "cache";
        fs::create_directories(m_folder);
    }

    CacheManager makeCache(pplx::cancellation_token stop = pplx::cancellation_token::none()) {
        return CacheManager(m_folder.string(), kEndpoint, m_http, stop);
    }

    // Every entry of the folder, hidden ones (a temporary file) included.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string cachedPath(const std::string& name) const { return m_folder.string() + "/" + name; }

    orvel::test::ScopedTempHome m_home;
    fs::path m_folder;
    std::shared_ptr<ScriptedHttpClient> m_http = std::make_shared<ScriptedHttpClient>();
};

TEST_F(CacheManagerTest, AFileAlreadyInTheFolderIsReturnedWithoutARequest) {
    // From an earlier run: made before the cache exists.
    writeWhole(m_folder / "photo.png", "kept bytes");
    CacheManager cache = makeCache();
    File file = serviceFile("photo.png");

    EXPECT_EQ(cache.getFile(&file), cachedPath("photo.png"));
    EXPECT_EQ(file.localPath, cachedPath("photo.png"));
    EXPECT_TRUE(m_http->requests().empty());
    EXPECT_EQ(readWhole(m_folder / "photo.png"), "kept bytes");
}

TEST_F(CacheManagerTest, ADownloadedFileIsReusedByTheNextCall) {
    CacheManager cache = makeCache();
    m_http->push(Reply::answer(200, "preset bytes"));
    File first = serviceFile("a.pre");
    File again = serviceFile("a.pre");

    EXPECT_EQ(cache.getFile(&first), cachedPath("a.pre"));
    EXPECT_EQ(cache.getFile(&again), cachedPath("a.pre"));
    EXPECT_EQ(again.localPath, cachedPath("a.pre"));
    EXPECT_EQ(m_http->requests().size(), 1u);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"a.pre"});
}

TEST_F(CacheManagerTest, TwoThreadsAskingForOneMissingFileGetOneDownload) {
    CacheManager cache = makeCache();
    const std::string body = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(4096, '\0') + "end";

    // The first download is held until the second caller is on its way, so
    // the second call overlaps the first one's fetch.
    std::mutex mutex;
    std::condition_variable changed;
    bool secondCalling = false;
    m_http->setHandler([&](const HttpRequest&) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, kGuard, [&] { return secondCalling; });
        return Reply::answer(200, body);
    });

    File first = serviceFile("shared.png");
    File second = serviceFile("shared.png");
    auto firstResult = std::async(std::launch::async, [&] { return cache.getFile(&first); });
    ASSERT_TRUE(m_http->waitForRequests(1, kGuard));
    auto secondResult = std::async(std::launch::async, [&] {
        {
            std::lock_guard lock(mutex);
            secondCalling = true;
        }
        changed.notify_all();
        return cache.getFile(&second);
    });

    ASSERT_EQ(firstResult.wait_for(kGuard), std::future_status::ready);
    ASSERT_EQ(secondResult.wait_for(kGuard), std::future_status::ready);
    EXPECT_EQ(firstResult.get(), cachedPath("shared.png"));
    EXPECT_EQ(secondResult.get(), cachedPath("shared.png"));
    EXPECT_EQ(m_http->requests().size(), 1u);
    EXPECT_EQ(readWhole(m_folder / "shared.png"), body);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"shared.png"});
}

TEST_F(CacheManagerTest, AFailedOrRefusedDownloadLeavesNothingInTheFolder) {
    struct Case {
        const char* what;
        Reply reply;
    };
    const Case cases[] = {
        {"not found", Reply::answer(404, "File not found.")},
        {"server error", Reply::answer(500, R"({"code":1,"error":"internal"})")},
        {"success without content", Reply::answer(204, "")},
        {"redirect", Reply::answer(302, "")},
        {"cut body", Reply::cutBody()},
        {"time-out", Reply::failure(HttpFailure::timedOut)},
        {"no connection", Reply::failure(HttpFailure::cannotConnect)},
        {"oversize body", Reply::answer(200, std::string(kMaxCachedFile + 1, 'x'))},
    };
    CacheManager cache = makeCache();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_http->push(c.reply);
        File file = serviceFile("failed.png");
        EXPECT_EQ(cache.getFile(&file), std::nullopt);
        EXPECT_EQ(file.localPath, "");
        EXPECT_EQ(folderEntries(), std::vector<std::string>{});
    }
    EXPECT_EQ(m_http->requests().size(), std::size(cases));

    // Nothing poisons the name: the next call downloads again.
    m_http->push(Reply::answer(200, "good bytes"));
    File file = serviceFile("failed.png");
    EXPECT_EQ(cache.getFile(&file), cachedPath("failed.png"));
    EXPECT_EQ(readWhole(m_folder / "failed.png"), "good bytes");
}

TEST_F(CacheManagerTest, ABodyOfTheLargestSizeIsStored) {
    CacheManager cache = makeCache();
    std::string body(kMaxCachedFile, 'p');
    body.back() = 'q';
    m_http->push(Reply::answer(200, body));
    File file = serviceFile("big.pre");

    EXPECT_EQ(cache.getFile(&file), cachedPath("big.pre"));
    EXPECT_EQ(readWhole(m_folder / "big.pre"), body);
}

TEST_F(CacheManagerTest, StoppingCancelsADownloadInFlightAndKeepsNothing) {
    pplx::cancellation_token_source stop;
    CacheManager cache = makeCache(stop.get_token());
    m_http->push(Reply::noAnswerUntilCancelled());
    File file = serviceFile("slow.png");

    auto result = std::async(std::launch::async, [&] { return cache.getFile(&file); });
    ASSERT_TRUE(m_http->waitForRequests(1, kGuard));
    stop.cancel();

    ASSERT_EQ(result.wait_for(kGuard), std::future_status::ready);
    EXPECT_EQ(result.get(), std::nullopt);
    EXPECT_EQ(file.localPath, "");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{});
}

TEST_F(CacheManagerTest, PresetFilesAndPicturesAreRequestedAlikeUnderTheEndpoint) {
    pplx::cancellation_token_source stop;
    CacheManager cache = makeCache(stop.get_token());
    m_http->setHandler([](const HttpRequest&) { return Reply::answer(200, "bytes"); });
    const char* names[] = {"0f3c9a1be2d44f6a8b7c6d5e4f3a2b1c_preset_Blue_Sky.pre",
                           "9d8c7b6a5f4e3d2c1b0a9f8e7d6c5b4a_img_profile_placeholder.png"};
    for (const char* name : names) {
        File file = serviceFile(name);
        ASSERT_TRUE(cache.getFile(&file).has_value()) << name;
    }

    const std::vector<HttpRequest> sent = m_http->requests();
    ASSERT_EQ(sent.size(), std::size(names));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(sent[i].method, "GET");
        EXPECT_EQ(sent[i].contentType, "image/png");
        EXPECT_EQ(sent[i].target, kAppPath + std::string(names[i]));
        EXPECT_EQ(sent[i].header("X-Parse-Application-Id"), nullptr);
        EXPECT_EQ(sent[i].header("X-Parse-REST-API-Key"), nullptr);
        EXPECT_TRUE(sent[i].body.empty());
        EXPECT_EQ(sent[i].timeout, orvel::cloud::kDefaultHttpTimeout);
        EXPECT_TRUE(sent[i].cancellation == stop.get_token());
    }
}

TEST_F(CacheManagerTest, ServiceNamesWithUnusualCharactersAreKeptAsTheyAre) {
    CacheManager cache = makeCache();
    m_http->setHandler([](const HttpRequest& request) { return Reply::answer(200, "for " + request.target); });
    const char* names[] = {"photo@2x.png", "preset~1.pre", "My Clean Preset.pre", "Présence ünd Klang 音.pre",
                           "trailing.dot."};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        File file = serviceFile(name);
        EXPECT_EQ(cache.getFile(&file), cachedPath(name));
        EXPECT_EQ(readWhole(m_folder / name), "for " + std::string(kAppPath) + name);
    }
}

TEST_F(CacheManagerTest, PlainFileNames) {
    struct Case {
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"photo.png", true},
        {"a", true},
        {"name@2x ~ copy.pre", true},
        {"Présence 音.pre", true},
        {std::string(255, 'n'), true},
        {std::string(256, 'n'), false},
        {"", false},
        {".hidden", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/abs", false},
        {"dir/", false},
        {"tab\there", false},
        {"line\nbreak", false},
        {std::string("nul\0byte", 8), false},
        {"\x1f", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CacheManager::isPlainFileName(c.name), c.plain) << '"' << c.name << '"';
    }
}

TEST_F(CacheManagerTest, RefusedNamesAndAddressesSendNothingAndWriteNothing) {
    const std::string endpoint = kEndpoint;
    struct Case {
        std::string name;
        std::string url;
    };
    const Case cases[] = {
        // Names that would leave the folder, hide or not be a file name.
        {"../x", endpoint + "/app/x"},
        {".hidden", endpoint + "/app/.hidden"},
        {"a/b", endpoint + "/app/a/b"},
        {"", endpoint + "/app/"},
        {"a\x01"
         "b.png",
         endpoint + "/app/ab.png"},
        {std::string(256, 'n'), endpoint + "/app/n"},
        // Addresses that are not files of this endpoint.
        {"x.png", "https://other.example.org:8443/parse/files/app/x.png"},
        {"x.png", "http://files.example.org:8443/parse/files/app/x.png"},
        {"x.png", "https://files.example.org:9443/parse/files/app/x.png"},
        {"x.png", "https://files.example.org:8443/parse/filesX/app/x.png"},
        {"x.png", "https://files.example.org:8443/parse/files@evil.example.org/x.png"},
        {"x.png", "https://files.example.org:8443/parse/classes/app/x.png"},
        {"x.png", "https://files.example.org:8443/parse/files/"},
        {"x.png", endpoint},
        {"x.png", "https://files.example.org:8443/parse"},
        {"x.png", ""},
    };
    CacheManager cache = makeCache();
    m_http->setHandler([](const HttpRequest&) { return Reply::answer(200, "bytes"); });
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\", url \"" + c.url + "\"");
        File file{c.name, c.url, ""};
        EXPECT_EQ(cache.getFile(&file), std::nullopt);
        EXPECT_EQ(file.localPath, "");
    }
    EXPECT_TRUE(m_http->requests().empty());
    EXPECT_EQ(folderEntries(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(m_home.path() / "x"));
}

TEST_F(CacheManagerTest, AnEndpointWrittenWithAFinalSlashTakesTheSameUrls) {
    CacheManager cache(m_folder.string(), std::string(kEndpoint) + "/", m_http);
    m_http->push(Reply::answer(200, "bytes"));
    File file = serviceFile("x.png");

    EXPECT_EQ(cache.getFile(&file), cachedPath("x.png"));
    ASSERT_EQ(m_http->requests().size(), 1u);
    EXPECT_EQ(m_http->requests()[0].target, kAppPath + std::string("x.png"));
}

TEST_F(CacheManagerTest, ANullFileGivesNothingAndSendsNothing) {
    CacheManager cache = makeCache();
    EXPECT_EQ(cache.getFile(nullptr), std::nullopt);
    EXPECT_TRUE(m_http->requests().empty());
}

TEST_F(CacheManagerTest, SomethingOtherThanAFileInTheWayIsNeitherUsedNorWrittenThrough) {
    fs::create_directory(m_folder / "folder.png");
    fs::create_symlink(m_home.path() / "outside.png", m_folder / "dangling.png");
    CacheManager cache = makeCache();
    m_http->setHandler([](const HttpRequest&) { return Reply::answer(200, "bytes"); });

    for (const char* name : {"folder.png", "dangling.png"}) {
        SCOPED_TRACE(name);
        File file = serviceFile(name);
        EXPECT_EQ(cache.getFile(&file), std::nullopt);
        EXPECT_EQ(file.localPath, "");
    }
    EXPECT_TRUE(m_http->requests().empty());
    EXPECT_FALSE(fs::exists(m_home.path() / "outside.png"));
    EXPECT_TRUE(fs::is_directory(m_folder / "folder.png"));
}

TEST(CacheFolder, IsMadePrivateUnderTheUserCacheFolder) {
    struct Case {
        const char* what;
        // "HOME/" stands for the temporary home; none: unset.
        std::optional<std::string> xdgCacheHome;
        std::string expectedBase;  // relative to the temporary home
    };
    const Case cases[] = {
        {"set", "HOME/.cache", ".cache"},
        {"missing, with its parents", "HOME/deep/er/cache", "deep/er/cache"},
        {"unset", std::nullopt, ".cache"},
        {"empty", "", ".cache"},
        {"relative, which does not count", "relative/cache", ".cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orvel::test::ScopedTempHome home;
        fs::remove_all(home.path() / ".cache");
        if (c.xdgCacheHome) {
            std::string value = *c.xdgCacheHome;
            if (value.starts_with("HOME/")) {
                value = (home.path() / value.substr(5)).string();
            }
            setenv("XDG_CACHE_HOME", value.c_str(), 1);
        } else {
            unsetenv("XDG_CACHE_HOME");
        }

        const std::string folder = CacheManager::cacheFolder();
        EXPECT_EQ(folder, (home.path() / c.expectedBase / "OrvelDesktop").string() + "/");
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        // A second call finds it and gives the same answer.
        EXPECT_EQ(CacheManager::cacheFolder(), folder);
    }
}

}  // namespace
