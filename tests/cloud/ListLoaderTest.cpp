// The preset lists and their loader with a scripted service: the exact page
// queries, the page cache, and how a load ends when the service fails, is
// cancelled or the client shuts down. A loopback server stands in for the
// service's host, so the reachability probe has something to connect to.

#include "cloud/ListLoader.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::ServiceSettings;
using orvel::cloud::test::LoopbackHttpServer;
using orvel::cloud::test::MemorySessionStore;
using orvel::cloud::test::RecordingClock;
using orvel::cloud::test::ScriptedHttpClient;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::Manager;

using orvel::cloud::test::kGuard;
// Also stands as literal text in the expected queries for the user's own lists, so both must
// change together.
const std::string kListUserId = "Us3r";
const std::string kListInfoId = "Inf0";

// The cloud browser: counts the times it is told and what it then finds.
class Browser final : public WebPresetManager::LoadingTaskListener {
public:
    explicit Browser(int list) : m_list(list) {}
    // Asks the manager for its page before taking its own lock, so the browser's lock is not held
    // during a call into the manager. A null page is recorded too: it means a load has ended
    // without a page.
    void presetListLoaded(Manager* manager) override {
        const WebPresetManager::PresetList::Page page = manager->currentPagePresets(m_list);
        std::lock_guard<std::mutex> lock(m_lock);
        m_pages.push_back(page);
        m_told.notify_all();
    }
    // The page found at the n-th call (from 1), once it has come.
    std::optional<WebPresetManager::PresetList::Page> toldWithin(std::size_t n) {
        // The number counts all calls since the browser was made, so toldWithin(2) waits for two
        // calls in total and returns the second page, at once if it has already come. No value
        // means the call did not come in time, while a value holding null means the browser was
        // told but found no page.
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_told.wait_for(lock, kGuard, [&] { return m_pages.size() >= n; })) {
            return std::nullopt;
        }
        return m_pages[n - 1];
    }
    std::size_t told() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pages.size();
    }

private:
    const int m_list;
    std::mutex m_lock;
    std::condition_variable m_told;
    std::vector<WebPresetManager::PresetList::Page> m_pages;
};

// A page answer with presets named after their ids.
std::string pageBody(const std::vector<std::string>& ids, int count) {
    std::string results;
    for (const std::string& id : ids) {
        // Puts a comma before every preset but the first. The count is independent of the ids:
        // pageBody({"P1", "P2"}, 60) gives two presets and claims 60 in all, as a real page of a
        // longer list would.
        if (!results.empty()) {
            results += ",";
        }
        results += R"({"objectId":")" + id + R"(","name":"Preset )" + id + R"(","productID":240,"likes_count":3})";
    }
    return R"({"results":[)" + results + R"(],"count":)" + std::to_string(count) + "}";
}

// A null page gives no ids, so comparing it with an expected list fails as a plain mismatch and
// does not dereference null.
std::vector<std::string> idsOf(const WebPresetManager::PresetList::Page& page) {
    std::vector<std::string> ids;
    if (page) {
        for (const WebPresetManager::Preset* preset : *page) {
            ids.push_back(preset->objectId);
        }
    }
    return ids;
}

// With a start position of 0 the backward search can match only at the beginning, so the rest of
// the text is not searched.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Fixture that scripts both the session's requests and the page queries. Each test calls
// makeManager itself, then logIn if a user is needed, and sets the page answers with setPages
// before it loads.
class PresetLists : public ::testing::Test {
protected:
    void SetUp() override {
        orvel::cloud::installSessionStore(store);
        http->setHandler([this](const HttpRequest& request) { return answer(request); });
    }
    void TearDown() override {
        // A test may have shut down and destroyed its manager already. One that is left is shut
        // down before the store it uses is taken away.
        if (manager) {
            manager->shutdown();
        }
        orvel::cloud::installSessionStore(nullptr);
    }

    // The settings point at the loopback server, but requests go through the scripted client, so
    // the server only has to accept the probe's connection. The manager keeps a pointer to
    // `clock`, which therefore has to live longer than the manager.
    void makeManager() {
        WebPresetManager::ManagerOptions options;
        options.client = http;
        options.cacheFolder = home.path().string();
        options.retryClock = &clock;
        manager = std::make_unique<Manager>(ServiceSettings{host.url("/parse/"), "app", "rest"}, options);
    }

    // The service: the session's requests answered for a user who likes
    // "P2"; page queries by `pages`, whose default answers an empty list.
    Reply answer(const HttpRequest& request) {
        const std::string& target = request.target;
        if (target == "sessions/me") {
            return Reply::answer(
                200, R"({"sessionToken":"r:test","user":{"__type":"Pointer","className":"_User","objectId":")" +
                         kListUserId + R"("}})");
        }
        if (startsWith(target, "classes/_User/")) {
            return Reply::answer(200, R"({"objectId":")" + kListUserId +
                                          R"(","username":"Tester","userInfoObject":{"objectId":")" + kListInfoId +
                                          R"("}})");
        }
        if (startsWith(target, "classes/userInfoObject/")) {
            return Reply::answer(200, R"({"objectId":")" + kListInfoId + R"(","liked_presets":["P2"]})");
        }
        // The session's own query starts with `where`, while a page of the library starts with
        // `limit`. The longer prefix keeps the two apart, so library pages fall through to
        // `pages`.
        if (startsWith(target, "classes/userPedal?where=")) {
            return Reply::answer(200, R"({"results":[],"count":0})");
        }
        std::function<Reply(const HttpRequest&)> pageAnswer;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Copied under the lock and called without it. A page answer may block, as in the
            // caching test, and setPages or another request must not have to wait for that.
            pageAnswer = pages;
        }
        return pageAnswer ? pageAnswer(request) : Reply::answer(200, pageBody({}, 0));
    }

    // An empty function brings back the default answer, an empty list with count 0.
    void setPages(std::function<Reply(const HttpRequest&)> answerPage) {
        std::lock_guard<std::mutex> lock(m_lock);
        pages = std::move(answerPage);
    }

    // Restores a saved session and waits until its listeners were told.
    void logIn() {
        // Saved under the same address the manager was given, and before restoreSession, which has
        // to find it.
        store->save(host.url("/parse/"), "r:test");
        std::promise<void> told;
        bool once = false;
        manager->sessionManager().registerListener([&](SessionUser* user) {
            // The flag lets only the first call with a user set the promise, as setting it twice
            // would throw.
            if (user != nullptr && !once) {
                once = true;
                told.set_value();
            }
        });
        manager->restoreSession([](bool) {}, [] {});
        ASSERT_EQ(told.get_future().wait_for(kGuard), std::future_status::ready) << "no session user";
        // The listener refers to locals of this function, so it is removed before they go out of
        // scope.
        manager->sessionManager().clearListeners();
    }

    // Leaves out the session's requests and keeps the order of sending, so the last element is the
    // newest page query.
    std::vector<std::string> pageTargets() const {
        std::vector<std::string> targets;
        for (const HttpRequest& request : http->requests()) {
            if (startsWith(request.target, "classes/presetPublished?") ||
                startsWith(request.target, "classes/userPedal?limit=")) {
                targets.push_back(request.target);
            }
        }
        return targets;
    }

    orvel::test::ScopedTempHome home;
    LoopbackHttpServer host;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    RecordingClock clock;
    std::mutex m_lock;
    std::function<Reply(const HttpRequest&)> pages;
    // Declared last and so destroyed first, while the clock, the client and the server it was
    // given still exist.
    std::unique_ptr<Manager> manager;
};

// Only the query text is built here and no page is loaded. The login is needed because lists 2 and
// 3 put the user's id into their condition.
TEST_F(PresetLists, PageQueriesForEveryListOrderAndFilter) {
    makeManager();
    logIn();
    WebPresetManager::ListLoader& loader = manager->loader();
    struct Case {
        int list;
        int byLikes;
        int descending;
        bool filtered;  // model 240 and the text "clean" in names
        int page;
        std::string query;
    };
    // Starts with an encoded comma and ends with the brace that closes the whole condition, so it
    // can only be appended to a condition that is open and has a first member. For the community
    // list that member is `factory` false.
    const std::string filterWhere =
        "%2C%22productID%22%3A%7B%22%24in%22%3A%5B240%5D%7D%2C%22name%22%3A%7B%22%24regex%22%3A%22%28%3Fi%29%28clean%"
        "29%2B%22%7D%7D";
    // In the row {0, 1, 0, false, 2}, sorting by likes gives `likes_count`, ascending order leaves
    // out the minus, and page 2 at 25 a page gives skip=50. Lists 0 and 3 follow both sort
    // settings; the rows for lists 1 and 2 expect newest first whatever is set.
    const Case cases[] = {
        // Community: no where argument unless the filter is active.
        {0, 0, 1, false, 0, "classes/presetPublished?limit=25&skip=0&count=1&order=-createdAt"},
        {0, 1, 1, false, 0, "classes/presetPublished?limit=25&skip=0&count=1&order=-likes_count"},
        {0, 1, 0, false, 2, "classes/presetPublished?limit=25&skip=50&count=1&order=likes_count"},
        {0, 0, 0, false, 1, "classes/presetPublished?limit=25&skip=25&count=1&order=createdAt"},
        {0, 1, 1, true, 0,
         "classes/presetPublished?limit=25&skip=0&count=1&order=-likes_count&where=%7B%22factory%22%3Afalse" +
             filterWhere},
        // Factory: always its own condition, always newest first.
        {1, 1, 0, false, 0,
         "classes/presetPublished?limit=25&skip=0&count=1&order=-createdAt&where=%7B%22factory%22%3Atrue%7D"},
        {1, 0, 1, true, 1,
         "classes/presetPublished?limit=25&skip=25&count=1&order=-createdAt&where=%7B%22factory%22%3Atrue" +
             filterWhere},
        // The user's published presets and library: the user's own rows.
        {2, 1, 0, false, 0,
         "classes/presetPublished?limit=25&skip=0&count=1&order=-createdAt&where=%7B%22creatorID%22%3A%22Us3r%22%7D"},
        {3, 0, 1, false, 0,
         "classes/userPedal?limit=25&skip=0&count=1&order=-createdAt&where=%7B%22creatorID%22%3A%22Us3r%22%7D"},
        {3, 1, 0, true, 0,
         "classes/userPedal?limit=25&skip=0&count=1&order=likes_count&where=%7B%22creatorID%22%3A%22Us3r%22" +
             filterWhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // The sort settings belong to the loader and apply across its lists, whereas each list has
        // a filter of its own.
        loader.sortByLikes = c.byLikes;
        loader.sortDescending = c.descending;
        FilterService& filter = loader.filters[static_cast<std::size_t>(c.list)];
        if (c.filtered) {
            {
                // The filter's fields are changed together under its lock, and the inner scope
                // releases the lock before notify is called.
                std::lock_guard<std::mutex> lock(filter.lock);
                *filter.productIds = {240};
                filter.scope = FilterService::name;
                filter.searchText = "clean";
            }
            filter.notify();
        } else {
            // Clears whatever an earlier row left in this list's filter, so the rows do not depend
            // on their order.
            filter.reset();
        }
        EXPECT_EQ(loader.pageQuery(c.list, c.page), c.query);
    }
}

TEST_F(PresetLists, TheUsersOwnListsAskForNothingWithoutAUser) {
    makeManager();
    Browser browser(WebPresetManager::myLibraryList);
    manager->listListener = &browser;
    EXPECT_EQ(manager->loader().pageQuery(WebPresetManager::myPublishedList, 0), "");
    // True although there is no user: the page is not cached, so the load is queued. It then ends
    // without a request, and the browser is still told, with a null page.
    EXPECT_TRUE(manager->loadPage(0, WebPresetManager::myLibraryList));
    const auto page = browser.toldWithin(1);
    ASSERT_TRUE(page.has_value()) << "the browser was not told";
    EXPECT_EQ(*page, nullptr);
    EXPECT_TRUE(pageTargets().empty());
    // The browser is a local and is gone before TearDown shuts the manager down, so the manager
    // must not keep its address.
    manager->listListener = nullptr;
}

// Page 0 is asked for first but answered only after page 1 has become the current one. Its presets
// must still be stored under 0, not under the page being shown when they arrive.
TEST_F(PresetLists, PagesAreCachedUnderTheirOwnNumberAndLikedOnesMarked) {
    makeManager();
    logIn();
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    // The first page's answer waits until the user has moved on to the next.
    std::promise<void> movedOn;
    // A shared future can be copied, which the handler needs because std::function stores copyable
    // callables.
    std::shared_future<void> moved = movedOn.get_future().share();
    setPages([moved](const HttpRequest& request) {
        if (request.target.find("&skip=0&") != std::string::npos) {
            moved.wait();
            return Reply::answer(200, pageBody({"P1", "P2"}, 60));
        }
        return Reply::answer(200, pageBody({"P3"}, 60));
    });

    EXPECT_EQ(manager->currentPagePresets(WebPresetManager::communityList), nullptr);
    EXPECT_TRUE(manager->loadPage(0, WebPresetManager::communityList));
    // Makes sure the request for page 0 is out before the user moves on. The session's four are
    // `sessions/me`, the user, the info object and the `userPedal` query.
    ASSERT_TRUE(http->waitForRequests(4 + 1, kGuard));  // the session's four, then the page
    EXPECT_TRUE(manager->loadPage(1, WebPresetManager::communityList));
    movedOn.set_value();

    ASSERT_TRUE(browser.toldWithin(2).has_value());
    const WebPresetManager::PresetList& list = manager->presetList(WebPresetManager::communityList);
    {
        std::lock_guard<std::mutex> lock(list.lock);
        ASSERT_EQ(list.pages.count(0), 1u);
        ASSERT_EQ(list.pages.count(1), 1u);
        EXPECT_EQ(idsOf(list.pages.at(0)), (std::vector<std::string>{"P1", "P2"}));
        EXPECT_EQ(idsOf(list.pages.at(1)), std::vector<std::string>{"P3"});
        EXPECT_EQ(list.totalCount, 60);
        // 60 presets at 25 a page fill two pages and part of a third, so the count is rounded up.
        EXPECT_EQ(list.pageCount, 3);
        EXPECT_EQ(list.currentPage, 1);
        EXPECT_EQ(list.previousPage, 0);
    }
    const auto firstPage = list.pages.at(0);
    EXPECT_FALSE((*firstPage)[0]->liked);
    EXPECT_TRUE((*firstPage)[1]->liked) << "the user likes P2";

    // A cached page: told at once, nothing sent.
    const std::size_t sent = http->requests().size();
    const std::size_t told = browser.told();
    // False means that nothing had to be queued. The next line can check the count without waiting
    // because the browser is told inside this call.
    EXPECT_FALSE(manager->loadPage(0, WebPresetManager::communityList));
    EXPECT_EQ(browser.told(), told + 1);
    EXPECT_EQ(idsOf(manager->currentPagePresets(WebPresetManager::communityList)),
              (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(http->requests().size(), sent);

    // The same order again changes nothing; another reloads from page 0.
    manager->setSortByLikes(0, WebPresetManager::communityList);
    // These two calls match the order a new manager starts with, by date and newest first, so they
    // must not drop the cached pages.
    manager->setSortDescending(1, WebPresetManager::communityList);
    EXPECT_EQ(http->requests().size(), sent);
    EXPECT_NE(manager->currentPagePresets(WebPresetManager::communityList), nullptr);
    manager->setSortByLikes(1, WebPresetManager::communityList);
    // Two calls after `told`: one for the cached page above and one for the reload. The handler no
    // longer blocks on page 0, since `movedOn` has been set.
    ASSERT_TRUE(browser.toldWithin(told + 2).has_value());
    EXPECT_NE(pageTargets().back().find("order=-likes_count"), std::string::npos);
    manager->listListener = nullptr;
}

// All five kinds of failure are treated alike: even a 401 or an answer that parses but has no
// count is tried again, and the browser is told once the last try has failed.
TEST_F(PresetLists, FailingPagesAreTriedThreeTimesThenTheBrowserIsTold) {
    struct Case {
        const char* what;
        Reply reply;
    };
    const Case cases[] = {
        {"service unavailable", Reply::answer(503, R"({"code":1,"error":"unavailable"})")},
        {"no JSON", Reply::answer(200, "<html>busy</html>")},
        {"no count", Reply::answer(200, R"({"results":[]})")},
        {"an error object", Reply::answer(401, R"({"error":"unauthorized"})")},
        {"no connection", Reply::failure(HttpFailure::other)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row gets a new manager, because the one before was shut down and its session and
        // pages must not carry over.
        makeManager();
        logIn();
        Browser browser(WebPresetManager::communityList);
        manager->listListener = &browser;
        setPages([&c](const HttpRequest&) { return c.reply; });
        // Counted after the login, so the difference below holds just the tries for the page.
        const std::size_t before = http->requests().size();
        EXPECT_TRUE(manager->loadPage(0, WebPresetManager::communityList));
        const auto page = browser.toldWithin(1);
        ASSERT_TRUE(page.has_value()) << "the browser was not told";
        EXPECT_EQ(*page, nullptr);
        EXPECT_EQ(http->requests().size() - before, 3u);
        // Three tries have two pauses between them. One clock serves all rows, so this is a lower
        // bound and not an exact count.
        EXPECT_EQ(clock.pauses().size() >= 2, true);
        manager->listListener = nullptr;
        manager->shutdown();
        manager.reset();
        // The handler refers to this row's reply, so it is taken out before the loop moves on.
        setPages({});
    }
}

TEST_F(PresetLists, ACancelOrAnUnreachableServiceTellsTheBrowser) {
    makeManager();
    logIn();
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    // The answer stays open until the request is cancelled, which keeps the load running until
    // cancelListLoading ends it.
    setPages([](const HttpRequest&) { return Reply::noAnswerUntilCancelled(); });
    EXPECT_TRUE(manager->loadPage(0, WebPresetManager::communityList));
    // The session's four requests and the page's. Waiting for the fifth makes the cancel hit a
    // request under way and not a load still in the queue.
    ASSERT_TRUE(http->waitForRequests(5, kGuard));
    manager->cancelListLoading();
    auto page = browser.toldWithin(1);
    ASSERT_TRUE(page.has_value()) << "a cancel did not tell the browser";
    EXPECT_EQ(*page, nullptr);

    // A later page is loaded as usual: the cancel is used up.
    setPages([](const HttpRequest&) { return Reply::answer(200, pageBody({"P9"}, 1)); });
    // A cancel with no load to end must not be remembered, or it would drop the load on the next
    // line.
    manager->cancelListLoading();  // nothing queued: nothing to drop
    EXPECT_TRUE(manager->loadPage(0, WebPresetManager::communityList));
    page = browser.toldWithin(2);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(idsOf(*page), std::vector<std::string>{"P9"});

    // The host is gone: the queue is dropped without a request.
    host.stop();
    // The scripted client would still answer, so an unchanged count shows that the failed probe
    // stopped the load before anything was sent.
    const std::size_t sent = http->requests().size();
    // Page 3 has not been loaded before. Page 0 is cached by now and would be shown without a
    // load.
    EXPECT_TRUE(manager->loadPage(3, WebPresetManager::communityList));
    page = browser.toldWithin(3);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(*page, nullptr);
    EXPECT_EQ(http->requests().size(), sent);
    manager->listListener = nullptr;
}

TEST_F(PresetLists, ShutdownEndsALoadWaitingForAUser) {
    makeManager();
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    // Nobody has logged in: the page's answer waits for a user.
    EXPECT_TRUE(manager->loadPage(0, WebPresetManager::communityList));
    // Without a login there are no session requests, so the first one seen is the page's own.
    ASSERT_TRUE(http->waitForRequests(1, kGuard));
    manager->shutdown();
    // Unlike a cancel, a shutdown does not tell the browser. The load that was waiting for a user
    // just ends, and its page is not stored.
    EXPECT_EQ(browser.told(), 0u);
    const WebPresetManager::PresetList& list = manager->presetList(WebPresetManager::communityList);
    std::lock_guard<std::mutex> lock(list.lock);
    EXPECT_TRUE(list.pages.empty());
    manager->listListener = nullptr;
}

TEST_F(PresetLists, AListOutsideTheFourIsRefused) {
    makeManager();
    // The lists are numbered 0 to 3, so 4 is the first number past the end and -1 the first below.
    // The exception reaches the caller directly and is not turned into a failed load.
    EXPECT_THROW(manager->loadPage(0, 4), std::out_of_range);
    EXPECT_THROW(manager->currentPagePresets(-1), std::out_of_range);
}

}  // namespace
