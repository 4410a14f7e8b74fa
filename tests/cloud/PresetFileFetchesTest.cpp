// Fetching preset files with a scripted service (who is told, and that the
// callers always hear back) and saving a published preset into the user's
// library (what the copy takes over and what it starts afresh).

#include "cloud/CloudListeners.h"
#include "cloud/CloudRecords.h"
#include "cloud/WebPresetManager.h"

#include "FileText.h"
#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>
#include <wx/datetime.h>

#include <condition_variable>
#include <cstddef>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpRequest;
using orvel::cloud::ServiceSettings;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::File;
using WebPresetManager::Manager;
using WebPresetManager::Preset;

// The same text serves as the scripted download and as the cached file, so one content check fits
// both ways of getting a preset.
const std::string kDocument = "<orvel_preset><info><product_id>240</product_id></info></orvel_preset>";

// What the file listener was told.
class FileListenerLog final : public WebPresetManager::LoadingTaskListener {
public:
    using Call = std::pair<Preset*, bool>;

    // The manager may call this from a thread of its own, so the list is locked. The lock is
    // released before notifying, so that a woken waiter can take it at once.
    void presetFileLoaded(Preset* preset, bool requested) override {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_calls.emplace_back(preset, requested);
        }
        m_changed.notify_all();
    }
    std::vector<Call> calls() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }
    // Gives up after kGuard, so a missing call fails the test instead of hanging it. It is
    // satisfied by `count` or more calls; a test that must rule out extra ones compares calls() as
    // well.
    bool waitCalls(std::size_t count) const {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, kGuard, [&] { return m_calls.size() >= count; });
    }

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<Call> m_calls;
};

// Every call of a burn's done.
class BurnLog {
public:
    // The returned function holds a pointer to this log, so the log must stay at its address and
    // outlive the last call.
    std::function<void(std::optional<std::string>)> done() {
        return [this](std::optional<std::string> path) {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_paths.push_back(std::move(path));
            }
            m_changed.notify_all();
        };
    }
    std::vector<std::optional<std::string>> paths() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_paths;
    }
    bool waitCalls(std::size_t count) const {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, kGuard, [&] { return m_paths.size() >= count; });
    }

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::optional<std::string>> m_paths;
};

// Downloads and uploads go to the scripted service, while `host` only gives the reachability probe
// something to connect to. Until onReachableService() runs, `base` is an address where the probe
// fails.
class FileFetches : public SessionFixture {
protected:
    void TearDown() override {
        if (manager) {
            // `listener` is a member of this class and is destroyed before the base fixture's
            // members, so the manager must let go of it first.
            manager->fileListener = nullptr;
        }
        SessionFixture::TearDown();
    }

    // The manager again, on an address where a server listens, so that the
    // reachability probe finds the service; requests still go to the script.
    void onReachableService() {
        // The old manager is shut down before it is replaced. Since `base` changes here, presets
        // that should point at the new address have to be made after this call. The new manager
        // has not seen told's listener, so it is registered again.
        manager->shutdown();
        base = host.url("/parse/");
        manager = std::make_unique<Manager>(
            ServiceSettings{base, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        manager->sessionManager().registerListener(told.listener());
    }

    // A preset whose file the service stores under `name`; `status` answers
    // its download.
    std::unique_ptr<Preset> presetWithFile(const std::string& name, unsigned status = 200) {
        auto preset = std::make_unique<Preset>();
        preset->objectId = "P" + std::to_string(++m_presets);
        preset->presetFile = std::make_shared<File>(File{name, base + "files/app/" + name, {}});
        // Any status but 200 comes with a body other than kDocument.
        service.on("GET /app/" + name, Reply::answer(status, status == 200 ? kDocument : "oops"));
        return preset;
    }

    // Puts the file into the cache folder, as an earlier run left it.
    void cacheHolds(const std::string& name) { std::ofstream(cacheFolder + name, std::ios::binary) << kDocument; }

    std::string base = kBase;
    LoopbackHttpServer host;
    FileListenerLog listener;

private:
    int m_presets = 0;
};

TEST_F(FileFetches, ALoadTellsTheListenerUnlessQuietOrUnsetAlsoWhenTheFetchFailed) {
    struct Case {
        const char* name;
        bool quiet;
        bool listening;
        bool cached;  // else downloaded
        unsigned status;
        bool told;
    };
    // The failed download still expects a call, since the listener hears of the end of a load and
    // not of its success. The two silent rows use a cached file, so they need no download.
    const Case cases[] = {
        {"fetched.pre", false, true, false, 200, true},
        {"failed.pre", false, true, false, 500, true},
        {"quiet.pre", true, true, true, 200, false},
        {"unheard.pre", false, false, true, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager of its own: its shutdown waits for the load's thread.
        manager->fileListener = nullptr;
        manager->shutdown();
        makeManager();
        FileListenerLog heard;
        manager->fileListener = c.listening ? &heard : nullptr;
        if (c.cached) {
            cacheHolds(c.name);
        }
        const std::unique_ptr<Preset> preset = presetWithFile(c.name, c.status);

        manager->loadPresetFileAsync(preset.get(), c.quiet);
        // Only an expected call can be waited for. For the silent rows the shutdown below ends the
        // load's thread, and an empty list is final only after that.
        if (c.told) {
            ASSERT_TRUE(heard.waitCalls(1));
        }
        manager->shutdown();
        // `heard` ends with this pass of the loop, so the manager must not keep its address.
        manager->fileListener = nullptr;

        std::vector<FileListenerLog::Call> expected;
        if (c.told) {
            // The flag is true for a load made through loadPresetFileAsync; the background fetch
            // tested further down reports false.
            expected.emplace_back(preset.get(), true);
        }
        EXPECT_EQ(heard.calls(), expected);
        // Whether the listener was told makes no difference here: the quiet and unheard rows must
        // have their local path as well.
        if (c.status == 200) {
            EXPECT_EQ(preset->presetFile->localPath, cacheFolder + c.name);
            EXPECT_EQ(fileText(cacheFolder + c.name), kDocument);
        } else {
            EXPECT_TRUE(preset->presetFile->localPath.empty());
        }
    }
}

TEST_F(FileFetches, ABurnCallsDoneOnceWithThePathOrNone) {
    struct Case {
        const char* name;  // none: the preset has no file
        bool cached;
        unsigned status;
        bool found;
    };
    const Case cases[] = {
        {"burn.pre", false, 200, true},         {"burn-cached.pre", true, 200, true},
        {"burn-failed.pre", false, 500, false}, {"burn-refused.pre", false, 404, false},
        {nullptr, false, 200, false},
    };
    // Presets and logs are kept until after the shutdown below, because a burn's thread may still
    // use them. Holding them by unique_ptr keeps their addresses fixed while the vectors grow.
    std::vector<std::unique_ptr<Preset>> presets;
    std::vector<std::unique_ptr<BurnLog>> burns;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "no file");
        if (c.cached) {
            cacheHolds(c.name);
        }
        presets.push_back(c.name ? presetWithFile(c.name, c.status) : std::make_unique<Preset>());
        burns.push_back(std::make_unique<BurnLog>());
        manager->burnPresetAsync(presets.back().get(), burns.back()->done());
        ASSERT_TRUE(burns.back()->waitCalls(1));
        const std::optional<std::string> path = burns.back()->paths().front();
        // This has to be an ASSERT, as the path is dereferenced below when one is expected.
        ASSERT_EQ(path.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(*path, cacheFolder + c.name);
            EXPECT_EQ(fileText(*path), kDocument);
        }
    }
    // Once every thread has ended, each done has run exactly once.
    manager->shutdown();
    // Waiting inside the loop proved at least one call for each burn; a count of one after the
    // shutdown rules out a second.
    for (const auto& burn : burns) {
        EXPECT_EQ(burn->paths().size(), 1u);
    }

    // After shutdown the caller hears before the call returns.
    BurnLog late;
    // The first preset's file was fetched above, so the missing path comes from the shutdown and
    // not from the preset. The result is read without waiting, which checks that `done` ran inside
    // the call.
    manager->burnPresetAsync(presets.front().get(), late.done());
    EXPECT_EQ(late.paths(), std::vector<std::optional<std::string>>{std::nullopt});
}

TEST_F(FileFetches, ABackgroundFetchTellsTheListenerInEveryCaseAndOfflineKeepsTheFileReference) {
    // The fixture's service address has no server: the probe fails there.
    manager->fileListener = &listener;
    const std::unique_ptr<Preset> offline = presetWithFile("offline.pre");
    // Holding the pointer lets the test check identity: the offline fetch must leave the very same
    // File object in the preset, not an equal one.
    const std::shared_ptr<File> file = offline->presetFile;
    manager->fetchPresetFileDetached(offline.get());
    ASSERT_TRUE(listener.waitCalls(1));
    EXPECT_EQ(listener.calls().front(), (FileListenerLog::Call{offline.get(), false}));
    EXPECT_EQ(offline->presetFile, file);
    EXPECT_TRUE(file->localPath.empty());
    // A failed probe ends the fetch before any request goes out, yet the listener is still told.
    EXPECT_TRUE(sent().empty());

    onReachableService();
    manager->fileListener = &listener;
    const std::unique_ptr<Preset> fetched = presetWithFile("online.pre");
    const std::unique_ptr<Preset> failed = presetWithFile("online-failed.pre", 500);
    manager->fetchPresetFileDetached(fetched.get());
    // Waiting for each fetch before starting the next fixes the order of both the calls and the
    // requests. The log still holds the offline call at index 0, so these two land at 1 and 2.
    ASSERT_TRUE(listener.waitCalls(2));
    manager->fetchPresetFileDetached(failed.get());
    ASSERT_TRUE(listener.waitCalls(3));
    EXPECT_EQ(listener.calls()[1], (FileListenerLog::Call{fetched.get(), false}));
    EXPECT_EQ(listener.calls()[2], (FileListenerLog::Call{failed.get(), false}));
    EXPECT_EQ(fetched->presetFile->localPath, cacheFolder + "online.pre");
    EXPECT_TRUE(failed->presetFile->localPath.empty());
    EXPECT_EQ(sent(), (std::vector<std::string>{"GET /app/online.pre", "GET /app/online-failed.pre"}));
}

// The result of a library save; none when done was not called in time.
std::optional<Preset*> savedWithin(Manager& manager, Preset* given) {
    // The callback shares ownership of the promise, so a call that comes after the wait has run
    // out still finds it alive. An empty result means that `done` was not called in time, while a
    // null pointer inside it is the answer the manager gave.
    auto saved = std::make_shared<std::promise<Preset*>>();
    manager.savePresetToLibrary(given, [saved](Preset* preset) { saved->set_value(preset); });
    std::future<Preset*> result = saved->get_future();
    if (result.wait_for(kGuard) != std::future_status::ready) {
        return std::nullopt;
    }
    return result.get();
}

TEST_F(FileFetches, ALibraryCopyIsTheUsersNewRecordSharingTheFileAndTheCreationDate) {
    // This comes before the login because it replaces the manager, and the session is reached
    // through the manager.
    onReachableService();
    ASSERT_TRUE(logInFully());
    service.on("POST files/preset_" + kUserName + ".pre",
               Reply::answer(201, R"({"name":"f1_preset_ana.lima.pre","url":")" + kBase +
                                      R"(files/app/f1_preset_ana.lima.pre"})"));
    service.on("POST classes/userPedal",
               Reply::answer(201, R"({"objectId":"New1","createdAt":"2024-05-01T10:00:00.000Z"})"));

    Preset given;
    given.objectId = "Pub77";
    given.name = "Spring Tank";
    given.description = "Surf drip";
    given.effectName = "Effect 251";
    given.effectID = 25100;
    given.productID = 251;
    given.instrumentId = 0;
    given.factory = true;
    given.orvelVersion = "0.5.2";
    given.previewCode = "<b>drip</b>";
    given.preset = kDocument;
    given.mediaLink = "https://example.com/clip";
    given.createdAt = std::make_shared<wxDateTime>(wxDateTime(1, wxDateTime::Mar, 2024));
    given.presetFile = std::make_shared<File>(File{"orig.pre", kBase + "files/app/orig.pre", {}});
    // These fields name someone else, so a copy that merely kept them would fail the kUserId and
    // kUserName checks below.
    given.creatorName = "lofi_anna";
    given.username = "lofi_anna";
    given.creatorID = "Other5";
    given.artist = true;
    given.featured = true;
    // The count and the flags from here to `unpublishing` start out set, so the checks for 0 and
    // false show that the copy resets them.
    given.likes_count = 42;
    given.liked = true;
    given.selected = true;
    given.deleting = true;
    given.unpublishing = true;
    given.userInfoObject = manager->creatorInfoFor("OtherInfo1");

    const std::optional<Preset*> saved = savedWithin(*manager, &given);
    ASSERT_TRUE(saved);
    Preset* const copy = *saved;
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &given);
    EXPECT_EQ(copy->objectId, "New1");
    EXPECT_EQ(copy->creatorID, kUserId);
    EXPECT_EQ(copy->creatorName, kUserName);
    EXPECT_EQ(copy->username, kUserName);
    EXPECT_EQ(copy->userInfoObject, nullptr);
    EXPECT_FALSE(copy->featured);
    EXPECT_EQ(copy->likes_count, 0);
    EXPECT_FALSE(copy->liked || copy->selected || copy->deleting || copy->unpublishing);
    // Compares pointers: the copy shares the given preset's File object, even though the upload's
    // reply names a different file.
    EXPECT_EQ(copy->presetFile, given.presetFile);
    // The service's reply dates the new record 2024-05-01, but the copy keeps the given preset's
    // date object, 1 March 2024.
    EXPECT_EQ(copy->createdAt, given.createdAt);
    EXPECT_EQ(copy->name, given.name);
    EXPECT_EQ(copy->description, given.description);
    EXPECT_EQ(copy->effectName, given.effectName);
    EXPECT_EQ(copy->effectID, given.effectID);
    EXPECT_EQ(copy->productID, given.productID);
    EXPECT_EQ(copy->instrumentId, given.instrumentId);
    EXPECT_EQ(copy->factory, given.factory);
    EXPECT_EQ(copy->orvelVersion, given.orvelVersion);
    EXPECT_EQ(copy->previewCode, given.previewCode);
    EXPECT_EQ(copy->preset, given.preset);
    EXPECT_EQ(copy->mediaLink, given.mediaLink);
    // The record the service got is the user's.
    const std::optional<HttpRequest> record = firstSent("POST classes/userPedal");
    ASSERT_TRUE(record);
    EXPECT_EQ(web::json::value::parse(record->body).at("creatorID").as_string(), kUserId);
    // The given preset is as it was.
    EXPECT_EQ(given.objectId, "Pub77");
    EXPECT_EQ(given.likes_count, 42);
}

// The first save runs before any login and the second with a user logged in but after shutdown, so
// each null has a single cause. `results` needs no lock or wait, because `done` must run before
// each call returns.
TEST_F(FileFetches, ALibrarySaveWithoutAUserOrAfterShutdownIsNullAtOnce) {
    Preset given;
    given.name = "Spring Tank";
    given.presetFile = std::make_shared<File>(File{"orig.pre", kBase + "files/app/orig.pre", {}});
    std::vector<Preset*> results;
    const auto done = [&results](Preset* saved) { results.push_back(saved); };

    manager->savePresetToLibrary(&given, done);
    ASSERT_TRUE(logInFully());
    manager->shutdown();
    manager->savePresetToLibrary(&given, done);
    // Both before the calls returned.
    EXPECT_EQ(results, (std::vector<Preset*>{nullptr, nullptr}));
    // Refusing has to come before any work: neither the file upload nor the record may have
    // reached the service.
    EXPECT_EQ(sentCount("POST classes/userPedal"), 0u);
    EXPECT_EQ(sentCount("POST files/preset_" + kUserName + ".pre"), 0u);
}

}  // namespace
