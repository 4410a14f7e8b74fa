// The preset lists through their loader against the tests' own instance of
// the service: counts and pages of the seeded community list, a filter, the
// factory list and the user's library, and a search text the service cannot
// run.

#include "ServiceUnderTest.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::cloud::test::installFileSessionStore;
using orvel::cloud::test::kServiceGuard;
using orvel::cloud::test::logIn;
using orvel::cloud::test::managerOnService;
using orvel::cloud::test::seed;
using orvel::cloud::test::SeededAccount;
using orvel::cloud::test::seededAccount;
using orvel::cloud::test::serviceUnderTest;
using WebPresetManager::Manager;
using WebPresetManager::Preset;
using WebPresetManager::PresetList;

// The browser: the page it found each time it was told.
class Browser final : public WebPresetManager::LoadingTaskListener {
public:
    explicit Browser(int list) : m_list(list) {}
    // The page is fetched before the lock is taken, so no call into the manager is made while
    // holding it. A null page is stored too, which keeps the number of entries equal to the number
    // of notifications.
    void presetListLoaded(Manager* manager) override {
        const PresetList::Page page = manager->currentPagePresets(m_list);
        std::lock_guard<std::mutex> lock(m_lock);
        m_pages.push_back(page);
        m_told.notify_all();
    }
    // Counts from 1 and returns the n-th page, not the latest. The predicate covers a notification
    // that came before the wait began. An empty optional means the browser was not told in time,
    // while a null page inside it means it was told but found no page.
    std::optional<PresetList::Page> toldWithin(std::size_t n) {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_told.wait_for(lock, kServiceGuard, [&] { return m_pages.size() >= n; })) {
            return std::nullopt;
        }
        return m_pages[n - 1];
    }
    // The lock does not cover m_list, so change it only between loads, before the next loadPage().
    void setList(int list) { m_list = list; }

private:
    int m_list;
    std::mutex m_lock;
    std::condition_variable m_told;
    std::vector<PresetList::Page> m_pages;
};

// Each test makes its own Browser, sets it as the listener and passes a running count to load().
// The manager and its login are new for every test, but the service behind them is shared, so
// changes made there must be undone.
class PresetListsService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        installFileSessionStore(m_home.path());
        manager = managerOnService(m_home.path());

        // The lists are read for a logged-in user.
        const SeededAccount account = seededAccount(0);
        userId = account.userId;
        ASSERT_NE(logIn(*manager, account), nullptr);
        ASSERT_NE(manager->sessionManager().waitForSessionUser(), nullptr);
    }
    // This runs even when SetUp failed early, hence the null check. The Browser was a local of the
    // test body and is already destroyed, so the listener is cleared before the shutdown can cause
    // another notification.
    void TearDown() override {
        if (manager) {
            manager->listListener = nullptr;
            manager->shutdown();
        }
        orvel::cloud::installSessionStore(nullptr);
    }

    // Loads a page of a list and returns what the browser found.
    PresetList::Page load(Browser& browser, std::size_t& told, int list, int page) {
        manager->loadPage(page, list);
        const auto found = browser.toldWithin(++told);
        EXPECT_TRUE(found.has_value()) << "the browser was not told";
        return found ? *found : nullptr;
    }

    orvel::test::ScopedTempHome m_home;
    std::unique_ptr<Manager> manager;
    std::string userId;
};

// Pages count from 0 and hold 25 presets: 25 + 25 + 10 makes 60 on three pages, so the last one
// has index 2.
TEST_F(PresetListsService, CommunityPagesCountAndPageTheSeededPresets) {
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    std::size_t told = 0;
    const PresetList::Page first = load(browser, told, WebPresetManager::communityList, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), 25u);
    const PresetList& list = manager->presetList(WebPresetManager::communityList);
    {
        // The totals are read under the list's own lock, and the block releases it before the next
        // page is loaded.
        std::lock_guard<std::mutex> lock(list.lock);
        EXPECT_EQ(list.totalCount, seed().at("published").as_integer());
        EXPECT_EQ(list.pageCount, 3);
    }
    const PresetList::Page last = load(browser, told, WebPresetManager::communityList, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->size(), 10u);
    // Newest first by default: the last page ends with the oldest preset.
    for (std::size_t i = 1; i < first->size(); ++i) {
        // Either date may be unset, so both are checked before they are dereferenced. The
        // comparison below lets equal dates pass.
        ASSERT_TRUE((*first)[i - 1]->createdAt && (*first)[i]->createdAt);
        EXPECT_FALSE((*first)[i - 1]->createdAt->IsEarlierThan(*(*first)[i]->createdAt));
    }
}

TEST_F(PresetListsService, AFilterTheFactoryListAndTheLibraryHoldOnlyTheirPresets) {
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    std::size_t told = 0;

    // A reference to the loader's own filter, so the edits take effect there. They are made under
    // its lock, which is released before notify() is called.
    FilterService& filter = manager->loader().filters[WebPresetManager::communityList];
    {
        std::lock_guard<std::mutex> lock(filter.lock);
        *filter.productIds = {240};
        filter.scope = FilterService::name;
        filter.searchText = "clean";
    }
    filter.notify();
    const PresetList::Page filtered = load(browser, told, WebPresetManager::communityList, 0);
    ASSERT_NE(filtered, nullptr);
    // Without this check an empty page would pass, because the loop below would have nothing to
    // look at.
    ASSERT_FALSE(filtered->empty());
    for (const Preset* preset : *filtered) {
        EXPECT_EQ(preset->productID, 240) << preset->name;
        // The name is lowered first, so a preset called "Clean" matches the search text as well.
        EXPECT_NE(wxString::FromUTF8(preset->name).Lower().Find("clean"), wxNOT_FOUND) << preset->name;
        EXPECT_FALSE(preset->factory) << "the community list with a filter holds no factory presets";
    }

    // The browser must be switched before the load, because it picks the page to fetch by this
    // number when it is told.
    browser.setList(WebPresetManager::factoryList);
    const PresetList::Page factory = load(browser, told, WebPresetManager::factoryList, 0);
    ASSERT_NE(factory, nullptr);
    // The page size is compared with the seeded total, so this holds only while all factory
    // presets fit on one page.
    EXPECT_EQ(static_cast<int>(factory->size()), seed().at("factory").as_integer());
    for (const Preset* preset : *factory) {
        EXPECT_TRUE(preset->factory) << preset->name;
    }

    browser.setList(WebPresetManager::myLibraryList);
    const PresetList::Page library = load(browser, told, WebPresetManager::myLibraryList, 0);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->size(), 25u);
    for (const Preset* preset : *library) {
        EXPECT_EQ(preset->creatorID, userId) << preset->name;
    }
    const PresetList& list = manager->presetList(WebPresetManager::myLibraryList);
    std::lock_guard<std::mutex> lock(list.lock);
    // This is the size of the whole library, not of the page of 25 checked above.
    EXPECT_EQ(list.totalCount, seed().at("library").as_integer());
}

TEST_F(PresetListsService, ASearchTheServiceCannotRunEndsWithoutAPage) {
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    std::size_t told = 0;
    FilterService& filter = manager->loader().filters[WebPresetManager::communityList];
    {
        std::lock_guard<std::mutex> lock(filter.lock);
        filter.scope = FilterService::name;
        filter.searchText = "(";  // not a regular expression
    }
    filter.notify();
    // load() itself checks that the browser was told, so a null page here means that the failed
    // search still ended with a notification and did not leave the browser waiting.
    EXPECT_EQ(load(browser, told, WebPresetManager::communityList, 0), nullptr);
}

TEST_F(PresetListsService, APresetTheUserLikesIsMarkedWhenItsPageLoadsAgain) {
    Browser browser(WebPresetManager::communityList);
    manager->listListener = &browser;
    std::size_t told = 0;
    const PresetList::Page page = load(browser, told, WebPresetManager::communityList, 0);
    ASSERT_NE(page, nullptr);
    // The pointer is used again after the reset below, so the test relies on the reloaded page
    // holding the same Preset object.
    Preset* const chosen = page->back();
    ASSERT_FALSE(chosen->liked);

    ASSERT_TRUE(manager->likePreset(chosen).get());
    // The seeded likes counts are all different, which other tests' orders
    // rely on: the like is taken back whatever happens below.
    struct Unlike {
        Manager& manager;
        Preset* preset;
        // As a destructor this also runs when a fatal check leaves the test early, and it runs
        // before TearDown, while the manager can still send requests.
        ~Unlike() { EXPECT_TRUE(manager.unlikePreset(preset).get()); }
    } unlike{*manager, chosen};

    manager->resetList(WebPresetManager::communityList, true);
    const PresetList::Page again = load(browser, told, WebPresetManager::communityList, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(chosen->liked) << "the liked list did not mark the preset";
    for (const Preset* preset : *again) {
        // Checks both directions: the chosen preset is marked, and no other preset on the page is.
        EXPECT_EQ(preset->liked, preset == chosen) << preset->name;
    }
}

}  // namespace
