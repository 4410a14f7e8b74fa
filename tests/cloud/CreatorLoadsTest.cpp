// Creator loads on the five queues with a scripted service: which requests
// go out, which rows are told and when, how failures end, and how the load
// gate and shutdown treat loads in flight. Rows follow the protocol of the
// cloud browser's rows: under the creator's lock, attach to the pending
// load or start one.

#include "cloud/CreatorLoads.h"
#include "cloud/WebPresetManager.h"

#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "WaitGuard.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::ServiceSettings;
using orvel::cloud::test::RecordingClock;
using orvel::cloud::test::ScriptedHttpClient;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::Manager;
using WebPresetManager::ManagerOptions;

using orvel::cloud::test::kBase;
using orvel::cloud::test::kGuard;
const std::string kCreatorPng = std::string("\x89PNG\r\n\x1a\n", 8) + "picture bytes";

// A row of the cloud browser.
class Row final : public WebPresetManager::LoadingTaskListener {
public:
    void userLoaded(CreatorInfo* creator) override {
        // Told with the creator's lock held: the photo is in the cache by now.
        const bool cached = creator->photo && std::filesystem::exists(creator->photo->localPath);
        std::lock_guard<std::mutex> lock(m_lock);
        m_told.push_back(creator);
        m_toldWithPhoto = m_toldWithPhoto && cached;
        m_changed.notify_all();
    }
    bool waitTold(std::size_t count, std::chrono::milliseconds guard = kGuard) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, guard, [&] { return m_told.size() >= count; });
    }
    std::vector<CreatorInfo*> told() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_told;
    }
    bool toldWithPhoto() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_toldWithPhoto;
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<CreatorInfo*> m_told;
    bool m_toldWithPhoto = true;
};

// What a row does when it shows a preset of `creator`; returns the request
// it attached to (null when the photo was there already).
std::shared_ptr<CreatorLoadRequest> show(Manager& manager, Row& row, CreatorInfo& creator) {
    std::lock_guard<std::mutex> lock(creator.lock);
    if (creator.loadState == CreatorInfo::loaded) {
        return nullptr;
    }
    if (creator.pendingRequest) {
        creator.pendingRequest->listeners.push_back(&row);
        return creator.pendingRequest;
    }
    auto request = std::make_shared<CreatorLoadRequest>();
    request->creator = &creator;
    request->listeners.push_back(&row);
    creator.pendingRequest = request;
    manager.loadUser(request);
    return request;
}

void detach(Row& row, const std::shared_ptr<CreatorLoadRequest>& request) {
    std::lock_guard<std::mutex> lock(request->creator->lock);
    std::erase(request->listeners, &row);
}

// Waits for a state that no event announces (a load that ends without
// telling anyone), with a bound that only turns a hang into a failure.
template <typename Predicate>
bool eventually(Predicate predicate) {
    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string creatorReply(const std::string& id) {
    return R"({"objectId":")" + id + R"(","photo":{"__type":"File","name":"pic_)" + id +
           R"(.png","url":"http://127.0.0.1:9/parse/files/app/pic_)" + id + R"(.png"}})";
}

bool isCreatorRequest(const HttpRequest& request) { return request.target.starts_with("classes/userInfoObject/"); }

std::size_t creatorRequests(const ScriptedHttpClient& http) {
    const auto sent = http.requests();
    return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), isCreatorRequest));
}

class CreatorLoads : public ::testing::Test {
protected:
    // A service whose creators all have photos, unless a test says otherwise.
    void SetUp() override {
        http->setHandler([this](const HttpRequest& request) {
            if (isCreatorRequest(request)) {
                {
                    std::lock_guard<std::mutex> lock(threadsLock);
                    creatorThreads.insert(std::this_thread::get_id());
                }
                return Reply::answer(200, creatorReply(request.target.substr(23)));
            }
            return Reply::answer(200, kCreatorPng);
        });
    }

    std::unique_ptr<Manager> makeManager(int gateCapacity = orvel::cloud::LoadGate::kCapacity) {
        ManagerOptions options;
        options.client = http;
        options.cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(options.cacheFolder);
        options.retryClock = &clock;
        options.loadGateCapacity = gateCapacity;
        return std::make_unique<Manager>(ServiceSettings{kBase, "app", ""}, options);
    }

    orvel::test::ScopedTempHome home;
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    std::mutex threadsLock;
    std::set<std::thread::id> creatorThreads;
};

TEST_F(CreatorLoads, EachCreatorIsLoadedOnceInParallelAndEveryRowIsToldOnceItsPhotoIsCached) {
    // The replies wait until every row is shown, so all 25 attach to a load
    // in progress (a row that finds its creator loaded shows the photo itself).
    std::promise<void> pageShown;
    std::shared_future<void> shown = pageShown.get_future().share();
    http->setHandler([this, shown](const HttpRequest& request) {
        if (isCreatorRequest(request)) {
            {
                std::lock_guard<std::mutex> lock(threadsLock);
                creatorThreads.insert(std::this_thread::get_id());
            }
            shown.wait();
            return Reply::answer(200, creatorReply(request.target.substr(23)));
        }
        return Reply::answer(200, kCreatorPng);
    });
    auto manager = makeManager();
    CreatorInfo* creators[] = {manager->creatorInfoFor("userA1"), manager->creatorInfoFor("userB2"),
                               manager->creatorInfoFor("userC3")};
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < 25; ++i) {
        rows.push_back(std::make_unique<Row>());
        ASSERT_NE(show(*manager, *rows.back(), *creators[i % 3]), nullptr);
    }
    pageShown.set_value();
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(rows[i]->waitTold(1)) << "row " << i;
    }
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(rows[i]->told(), std::vector<CreatorInfo*>{creators[i % 3]}) << "row " << i;
        EXPECT_TRUE(rows[i]->toldWithPhoto()) << "row " << i;
    }
    EXPECT_EQ(creatorRequests(*http), 3u);
    {
        // Three queues in a row took them, each on its own thread.
        std::lock_guard<std::mutex> lock(threadsLock);
        EXPECT_EQ(creatorThreads.size(), 3u);
    }
    for (CreatorInfo* creator : creators) {
        EXPECT_EQ(creator->loadState.load(), CreatorInfo::loaded);
        {
            // The loader clears it after the last row was told, still under
            // the creator's lock.
            std::lock_guard<std::mutex> lock(creator->lock);
            EXPECT_EQ(creator->pendingRequest, nullptr);
        }
        std::ifstream cached(creator->photo->localPath, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cached), {}), kCreatorPng);
    }
    // A row that shows a loaded creator shows the photo at once.
    Row late;
    EXPECT_EQ(show(*manager, late, *creators[0]), nullptr);
    EXPECT_EQ(creatorRequests(*http), 3u);
}

TEST_F(CreatorLoads, RequestsCarryTheServiceHeadersOnly) {
    auto manager = makeManager();
    Row row;
    show(*manager, row, *manager->creatorInfoFor("abcXYZ09"));
    ASSERT_TRUE(row.waitTold(1));
    const auto sent = http->requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "classes/userInfoObject/abcXYZ09");
    EXPECT_EQ(sent[0].contentType, "application/json");
    ASSERT_NE(sent[0].header("X-Parse-Application-Id"), nullptr);
    EXPECT_EQ(sent[0].header("X-Parse-Session-Token"), nullptr);
    // The photo comes through the file cache, relative to the file endpoint.
    EXPECT_EQ(sent[1].target, "/app/pic_abcXYZ09.png");
}

TEST_F(CreatorLoads, ARowThatMovedOnBeforeTheReplyIsNotTold) {
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    http->setHandler([answered](const HttpRequest& request) {
        if (isCreatorRequest(request)) {
            answered.wait();
            return Reply::answer(200, creatorReply("slow1"));
        }
        return Reply::answer(200, kCreatorPng);
    });
    auto manager = makeManager();
    CreatorInfo& creator = *manager->creatorInfoFor("slow1");
    Row movedOn;
    Row stayed;
    const auto request = show(*manager, movedOn, creator);
    show(*manager, stayed, creator);
    ASSERT_TRUE(http->waitForRequests(1, kGuard));
    detach(movedOn, request);
    answer.set_value();
    ASSERT_TRUE(stayed.waitTold(1));
    EXPECT_TRUE(movedOn.told().empty());
}

TEST_F(CreatorLoads, LoadsThatEndWithoutAPhotoTellNobodyAndRetryOnlyWhatIsWorthIt) {
    struct Case {
        const char* what;
        Reply creatorReply;
        Reply fileReply;
        std::size_t creatorRequests;  // one, or four when the reply was worth asking again
    };
    const Case cases[] = {
        {"an info object without a photo", Reply::answer(200, R"({"objectId":"u1"})"), Reply::answer(200, kCreatorPng),
         1},
        {"an error object", Reply::answer(404, R"({"code":101,"error":"Object not found."})"),
         Reply::answer(200, kCreatorPng), 1},
        {"the photo is gone", Reply::answer(200, creatorReply("u1")), Reply::answer(404, "File not found."), 1},
        {"a gateway's error page", Reply::answer(503, "<html>Service Unavailable</html>"),
         Reply::answer(200, kCreatorPng), 4},
        {"no answer in time", Reply::failure(HttpFailure::timedOut), Reply::answer(200, kCreatorPng), 4},
        {"a body cut short", Reply::cutBody(), Reply::answer(200, kCreatorPng), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = std::make_shared<ScriptedHttpClient>();
        client->setHandler(
            [&c](const HttpRequest& request) { return isCreatorRequest(request) ? c.creatorReply : c.fileReply; });
        RecordingClock pauses;
        ManagerOptions options;
        options.client = client;
        options.cacheFolder = (home.path() / "cache-failing").string() + "/";
        std::filesystem::create_directories(options.cacheFolder);
        options.retryClock = &pauses;
        auto manager = std::make_unique<Manager>(ServiceSettings{kBase, "app", ""}, options);

        CreatorInfo& creator = *manager->creatorInfoFor("u1");
        Row row;
        const auto request = show(*manager, row, creator);
        ASSERT_TRUE(eventually([&] { return creator.loadState == CreatorInfo::notLoaded; }));
        manager->shutdown();
        EXPECT_TRUE(row.told().empty());
        EXPECT_EQ(creatorRequests(*client), c.creatorRequests);
        if (c.creatorRequests == 4) {
            EXPECT_EQ(pauses.pauses(), (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500),
                                                                               std::chrono::milliseconds(1000),
                                                                               std::chrono::milliseconds(2000)}));
        } else {
            EXPECT_TRUE(pauses.pauses().empty());
        }
        // The ended load stays the creator's: later rows attach to it and no
        // new load starts in this run.
        Row later;
        EXPECT_EQ(show(*manager, later, creator), request);
        EXPECT_TRUE(std::filesystem::is_empty(options.cacheFolder));
    }
}

TEST_F(CreatorLoads, AnIdThatIsNoPlainObjectIdIsNeverRequested) {
    auto manager = makeManager();
    for (const char* id : {"../classes/_User", "a/b", "a b", "x?where=1", ""}) {
        SCOPED_TRACE(id);
        CreatorInfo& creator = *manager->creatorInfoFor(id);
        Row row;
        show(*manager, row, creator);
        ASSERT_TRUE(eventually([&] { return creator.loadState == CreatorInfo::notLoaded; }));
    }
    manager->shutdown();
    EXPECT_TRUE(http->requests().empty());
}

// Every load counted by the gate gives its permit back, failed ones too:
// otherwise enough failures would block the page loader's drain for good.
TEST_F(CreatorLoads, FailedLoadsNeverStopThePageLoaderFromDraining) {
    http->setHandler([](const HttpRequest&) { return Reply::failure(HttpFailure::cannotConnect); });
    auto manager = makeManager();
    std::vector<CreatorInfo*> creators;
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < 200; ++i) {
        creators.push_back(manager->creatorInfoFor("failing" + std::to_string(i)));
        rows.push_back(std::make_unique<Row>());
        show(*manager, *rows.back(), *creators.back());
    }
    ASSERT_TRUE(eventually([&] {
        return std::all_of(creators.begin(), creators.end(),
                           [](CreatorInfo* creator) { return creator->loadState == CreatorInfo::notLoaded; });
    }));
    EXPECT_EQ(creatorRequests(*http), 800u);
    auto draining = std::async(std::launch::async, [&] { manager->loadGate().drain(); });
    EXPECT_EQ(draining.wait_for(kGuard), std::future_status::ready);
}

TEST_F(CreatorLoads, ACreatorDroppedDuringADrainIsLoadedByTheNextRowThatShowsIt) {
    // Five loads hold the five queues until the test lets them answer: the
    // first queue's load first, the other four later.
    std::promise<void> answerFirst;
    std::promise<void> answerRest;
    std::shared_future<void> firstAnswered = answerFirst.get_future().share();
    std::shared_future<void> restAnswered = answerRest.get_future().share();
    http->setHandler([firstAnswered, restAnswered](const HttpRequest& request) {
        if (isCreatorRequest(request)) {
            const std::string id = request.target.substr(23);
            (id == "busy0" ? firstAnswered : restAnswered).wait();
            return Reply::answer(200, creatorReply(id));
        }
        return Reply::answer(200, kCreatorPng);
    });
    // No spare permits: a drain waits for every counted load.
    auto manager = makeManager(0);
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < 5; ++i) {
        rows.push_back(std::make_unique<Row>());
        show(*manager, *rows.back(), *manager->creatorInfoFor("busy" + std::to_string(i)));
    }
    ASSERT_TRUE(http->waitForRequests(5, kGuard));
    CreatorInfo& dropped = *manager->creatorInfoFor("queued1");
    Row first;
    show(*manager, first, dropped);  // behind busy0 on the first queue

    auto draining = std::async(std::launch::async, [&] { manager->loadGate().drain(); });
    ASSERT_TRUE(eventually([&] { return manager->loadGate().paused(); }));
    // The first queue finishes its load while the gate is still paused by
    // the other four, and drops what waits behind it.
    answerFirst.set_value();
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(dropped.lock);
        return dropped.loadState == CreatorInfo::notLoaded && dropped.pendingRequest == nullptr;
    }));
    answerRest.set_value();
    ASSERT_EQ(draining.wait_for(kGuard), std::future_status::ready);
    EXPECT_TRUE(first.told().empty());

    Row next;
    show(*manager, next, dropped);
    ASSERT_TRUE(next.waitTold(1));
    EXPECT_EQ(dropped.loadState.load(), CreatorInfo::loaded);
    for (const auto& row : rows) {
        EXPECT_TRUE(row->waitTold(1));
    }
}

TEST_F(CreatorLoads, ShutdownEndsLoadsInFlightTellsNobodyAndQueuesNothingAfterwards) {
    http->setHandler([](const HttpRequest& request) {
        return isCreatorRequest(request) ? Reply::noAnswerUntilCancelled() : Reply::answer(200, kCreatorPng);
    });
    auto manager = makeManager();
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < 8; ++i) {
        rows.push_back(std::make_unique<Row>());
        show(*manager, *rows.back(), *manager->creatorInfoFor("hang" + std::to_string(i)));
    }
    ASSERT_TRUE(http->waitForRequests(5, kGuard));
    auto stopping = std::async(std::launch::async, [&] { manager->shutdown(); });
    ASSERT_EQ(stopping.wait_for(kGuard), std::future_status::ready);
    EXPECT_EQ(http->pending(), 0u);
    for (const auto& row : rows) {
        EXPECT_TRUE(row->told().empty());
    }

    const std::size_t sentBefore = http->requests().size();
    CreatorInfo& late = *manager->creatorInfoFor("late1");
    Row row;
    show(*manager, row, late);
    EXPECT_EQ(late.loadState.load(), CreatorInfo::notLoaded);
    EXPECT_EQ(http->requests().size(), sentBefore);
}

TEST_F(CreatorLoads, ClearingTheListenersLeavesQueuedLoadsUntold) {
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    http->setHandler([answered](const HttpRequest& request) {
        if (isCreatorRequest(request)) {
            answered.wait();
            return Reply::answer(200, creatorReply(request.target.substr(23)));
        }
        return Reply::answer(200, kCreatorPng);
    });
    auto manager = makeManager();
    // Six loads: the sixth waits behind the first on the first queue.
    std::vector<std::unique_ptr<Row>> rows;
    std::vector<CreatorInfo*> creators;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(std::make_unique<Row>());
        creators.push_back(manager->creatorInfoFor("browse" + std::to_string(i)));
        show(*manager, *rows.back(), *creators.back());
    }
    ASSERT_TRUE(http->waitForRequests(5, kGuard));
    manager->clearUserLoadListeners();  // the browser goes
    answer.set_value();
    ASSERT_TRUE(eventually([&] {
        return std::all_of(creators.begin(), creators.end(),
                           [](CreatorInfo* creator) { return creator->loadState == CreatorInfo::loaded; });
    }));
    for (const auto& row : rows) {
        EXPECT_TRUE(row->told().empty());
    }
}

}  // namespace
