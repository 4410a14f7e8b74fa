// The cloud browser on a real display with a real cloud client on a
// scripted service: how a page load that fails or is cancelled ends and how
// "Reload" recovers, the delayed "Cancel", tab clicks that must change
// nothing, page arrivals from another thread, device changes before the
// first page, the appearance of the list window, and the browser hooking
// itself to the client and letting go when it is destroyed.

#include "base/ResourceFolder.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyTabButton.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/thread.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using Reply = ScriptedHttpClient::Reply;

// `answer()` chains the log-in replies through these two ids: the session reply points to
// kListUser, and that user's record points to kListInfo, so each follow-up reply carries the id
// that was asked for.
const std::string kListUser = "Us3r";
const std::string kListInfo = "Inf0";

// A page answer of `size` presets out of `count`.
std::string pageBody(int size, int count) {
    // The comma goes in front of each entry but the first, since `results` is empty only then. Ids
    // restart at P0 in each body, so two pages hold the same ids and the tests tell them apart by
    // their row counts.
    std::string results;
    for (int i = 0; i < size; ++i) {
        if (!results.empty()) results += ",";
        results += R"({"objectId":"P)" + std::to_string(i) + R"(","name":"Preset )" + std::to_string(i) +
                   R"(","productID":240,"likes_count":3})";
    }
    // `count` is the length of the whole list and need not match `size`: pageBody(5, 30) is a page
    // of 5 presets from a list of 30, which is what makes the browser offer more than one page.
    return R"({"results":[)" + results + R"(],"count":)" + std::to_string(count) + "}";
}

// Both `answer()` and `pageRequests()` sort requests with this, so a query that gets its reply
// from `pages` is also one that is counted.
bool isPageQuery(const std::string& target) { return target.starts_with("classes/presetPublished?limit="); }

// What the browser shows in its content area.
enum class View { list, loading, failed, empty };

// Fixture for one client and one browser. A test calls makeLoggedInManager() before openBrowser(),
// because the browser is given the raw pointer of the manager, and the browser has to go before
// the manager does. `pages` may be changed at any moment to script the next page query.
class WebPresetTest : public testing::Test {
protected:
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        orvel::cloud::installSessionStore(store);
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        // The handler is set once for the whole test. It looks up `pages` on each page query, so
        // setPages() works without touching the HTTP client again.
        http->setHandler([this](const HttpRequest& request) { return answer(request); });
    }
    // The browser goes first because it unhooks itself from the manager while it is destroyed.
    // Tests that have already closed both can pass through here again: the frame and the manager
    // are null then.
    void TearDown() override {
        closeBrowser();
        if (manager) manager->shutdown();
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // The session of a user who is logged in; page queries by `pages`.
    Reply answer(const HttpRequest& request) {
        const std::string& target = request.target;
        if (target == "sessions/me") {
            return Reply::answer(200, R"({"sessionToken":"r:test","user":{"__type":"Pointer","className":"_User",)"
                                      R"("objectId":")" +
                                          kListUser + R"("}})");
        }
        if (target.starts_with("classes/_User/")) {
            return Reply::answer(200, R"({"objectId":")" + kListUser +
                                          R"(","username":"Tester","userInfoObject":{)"
                                          R"("objectId":")" +
                                          kListInfo + R"("}})");
        }
        if (target.starts_with("classes/userInfoObject/")) {
            return Reply::answer(200, R"({"objectId":")" + kListInfo + R"("})");
        }
        // Other queries get a valid empty list, so they neither fail nor use up a scripted page
        // answer.
        if (!isPageQuery(target)) return Reply::answer(200, R"({"results":[],"count":0})");
        std::function<Reply(const HttpRequest&)> page;
        {
            // The lock covers only the copying. The function is called outside it because it may
            // block, as in the tab test, and setPages() must not have to wait for that.
            std::lock_guard<std::mutex> lock(m_lock);
            page = pages;
        }
        return page ? page(request) : Reply::answer(200, pageBody(0, 0));
    }
    // Takes effect from the next page query; one that has already copied the old function still
    // ends with the old answer.
    void setPages(std::function<Reply(const HttpRequest&)> answerPage) {
        std::lock_guard<std::mutex> lock(m_lock);
        pages = std::move(answerPage);
    }
    void setPages(const Reply& reply) {
        setPages([reply](const HttpRequest&) { return reply; });
    }

    // A client with a restored session, so that pages can be stored.
    void makeLoggedInManager() {
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{host.url("/parse/"), "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        // Saved under the same address that the settings above hold, and with the token that the
        // "sessions/me" reply names, so that restoreSession() below finds a session to restore.
        store->save(host.url("/parse/"), "r:test");
        std::promise<void> told;
        std::once_flag once;
        // A null user is passed over. The once flag is needed because a second set_value() on a
        // promise throws, should the listener be told of the user more than once.
        manager->sessionManager().registerListener([&](SessionUser* user) {
            if (user != nullptr) std::call_once(once, [&] { told.set_value(); });
        });
        manager->restoreSession([](bool) {}, [] {});
        // The wait blocks this thread without running toolkit events, so the user has to arrive
        // without their help.
        ASSERT_EQ(told.get_future().wait_for(kGuard), std::future_status::ready) << "no session user";
        manager->sessionManager().clearListeners();
    }

    // The browser is a child of the frame and is deleted with it; `browser` is only a pointer for
    // the tests to look through.
    void openBrowser() {
        frame = new wxFrame(nullptr, wxID_ANY, "cloud", wxDefaultPosition, wxSize(700, 600));
        browser = new WebPreset(frame, 2011, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get());
        frame->Show();
    }
    // Plain delete destroys the frame and the browser at once, where Destroy() could leave a frame
    // until idle time. Deleting null does nothing, so a second call is harmless. The flush comes
    // last, to run what was still queued when the browser went.
    void closeBrowser() {
        delete frame;
        frame = nullptr;
        browser = nullptr;
        flushToolkitEvents();
    }

    // Hands the browser a button event directly and returns after it is handled. No real button is
    // involved, so this also works when the button is hidden or disabled; whether it is enabled
    // has to be checked apart.
    void click(int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(browser);
        browser->GetEventHandler()->ProcessEvent(event);
    }
    void mouse(wxWindow* window, wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // Exactly one of the three panels must be shown. Loading and failed share the loading panel
    // and differ in the Reload button, the loader and isLoading(), which must all agree: a Reload
    // button shown while isLoading() is still true counts as neither.
    View view() const {
        if (browser->emptyPanel->IsShown() && !browser->listWindow->IsShown() && !browser->loadingPanel->IsShown()) {
            return View::empty;
        }
        if (browser->listWindow->IsShown() && !browser->loadingPanel->IsShown() && !browser->emptyPanel->IsShown()) {
            return View::list;
        }
        if (browser->loadingPanel->IsShown() && !browser->listWindow->IsShown() && !browser->emptyPanel->IsShown()) {
            if (browser->reloadPageButton->IsShown() && !browser->loader->IsShown() && !browser->isLoading()) {
                return View::failed;
            }
            if (!browser->reloadPageButton->IsShown() && browser->loader->IsShown() && browser->isLoading()) {
                return View::loading;
            }
        }
        // A mixed state gives a value equal to no View, so a comparison with any real view fails
        // and `reaches()` goes on waiting.
        return static_cast<View>(-1);
    }
    // A view that is already there satisfies this. A test that goes from list to list must wait
    // for something more, such as the row count.
    bool reaches(View wanted) {
        return waitForToolkit([&] { return view() == wanted; });
    }
    // Counts the rows' own shown flags, whether or not the list window around them is shown.
    // Before any rows are made the result is 0.
    int shownRows() const {
        int shown = 0;
        for (webPresetCell* cell : browser->cells) shown += cell->IsShown() ? 1 : 0;
        return shown;
    }
    // Counts from the start of the test, not from the last load, so a test with several loads
    // notes the number first and compares against it.
    std::size_t pageRequests() const {
        std::size_t count = 0;
        for (const HttpRequest& request : http->requests()) count += isPageQuery(request.target) ? 1 : 0;
        return count;
    }

    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    // The manager keeps company with this clock by address. Members are destroyed in reverse
    // order, so `manager`, declared further down, goes before the clock and the HTTP client.
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    LoopbackHttpServer host;
    // Any message box nobody expected fails the test.
    orvel::test::ScriptedPrompter prompts;
    // Guards `pages`, which the test body replaces while a request may be reading it.
    std::mutex m_lock;
    std::function<Reply(const HttpRequest&)> pages;
    std::unique_ptr<WebPresetManager::Manager> manager;
    wxFrame* frame = nullptr;
    WebPreset* browser = nullptr;
};

TEST_F(WebPresetTest, AFailedLoadOffersReloadWhichLoadsThePageAgain) {
    struct Case {
        const char* what;
        Reply reply;
    };
    // No connection, an error status, a 200 whose JSON breaks off and a time-out must all end in
    // the same view. The third shows that a good status alone does not make a page.
    const Case cases[] = {
        {"server down", Reply::failure(HttpFailure::cannotConnect)},
        {"not authorised", Reply::answer(401, R"({"code":209,"error":"invalid session token"})")},
        {"malformed body", Reply::answer(200, R"({"results":[{"objectId":)")},
        {"time-out", Reply::failure(HttpFailure::timedOut)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeLoggedInManager();
        openBrowser();
        setPages(c.reply);

        browser->ReloadPresets();
        // No events have been run since the call, so ReloadPresets() itself must have switched to
        // the loading view.
        EXPECT_EQ(view(), View::loading);
        ASSERT_TRUE(reaches(View::failed));
        EXPECT_FALSE(browser->cancelText->IsShown());
        EXPECT_FALSE(browser->cancelTimer.IsRunning());
        EXPECT_FALSE(browser->sortFieldButton->IsEnabled()) << "the sort buttons wait for a page";
        EXPECT_FALSE(browser->sortDirectionButton->IsEnabled());
        EXPECT_TRUE(browser->filterButton->IsEnabled());
        EXPECT_FALSE(browser->previousButton->IsEnabled()) << "no page before the first";
        EXPECT_EQ(shownRows(), 0);

        setPages(Reply::answer(200, pageBody(3, 3)));
        click(WebPreset::ID_RELOAD_PAGE);
        ASSERT_TRUE(reaches(View::list));
        EXPECT_EQ(shownRows(), 3);
        EXPECT_TRUE(browser->sortFieldButton->IsEnabled());
        EXPECT_EQ(browser->pageChoice->GetCount(), 1u);
        // Ids count from 0, so the third row holds P2: the rows keep the order of the answer.
        EXPECT_EQ(browser->cells[2]->preset()->objectId, "P2");

        // The next round assigns a new manager, which destroys the old one, so this round's
        // browser must be gone by then.
        closeBrowser();
        manager->shutdown();
        manager.reset();
    }
}

TEST_F(WebPresetTest, CancelShowsOnlyAfterItsDelayAndEndsTheLoadInTheFailedView) {
    makeLoggedInManager();
    openBrowser();
    // This request cannot end by itself, so the failed view further down can only come from the
    // cancelling.
    setPages(Reply::noAnswerUntilCancelled());

    browser->ReloadPresets();
    // Waits until the request has really gone out, so that there is a running load to cancel.
    ASSERT_TRUE(waitForToolkit([&] { return pageRequests() == 1; }));
    EXPECT_EQ(view(), View::loading);
    EXPECT_FALSE(browser->cancelText->IsShown());
    EXPECT_TRUE(browser->cancelTimer.IsRunning());
    EXPECT_TRUE(browser->cancelTimer.IsOneShot());
    EXPECT_EQ(browser->cancelTimer.GetInterval(), WebPreset::kCancelDelayMs);

    // The delay ran out.
    wxTimerEvent fired(browser->cancelTimer);
    // Sent by hand, so the test need not sit through kCancelDelayMs. Building the event from the
    // timer gives it the timer's id, by which a handler can tell it apart.
    browser->GetEventHandler()->ProcessEvent(fired);
    EXPECT_TRUE(browser->cancelText->IsShown());
    EXPECT_EQ(view(), View::loading) << "the load goes on until the user presses Cancel";

    // The text takes mouse events instead of a button event, so both halves of the click are sent:
    // grey 205 while held, back to grey 128 on release.
    mouse(browser->cancelText, wxEVT_LEFT_DOWN);
    EXPECT_EQ(browser->cancelText->GetForegroundColour(), wxColour(205, 205, 205));
    mouse(browser->cancelText, wxEVT_LEFT_UP);
    EXPECT_EQ(browser->cancelText->GetForegroundColour(), wxColour(128, 128, 128));
    ASSERT_TRUE(reaches(View::failed));
    EXPECT_FALSE(browser->cancelText->IsShown());
    EXPECT_FALSE(browser->sortFieldButton->IsEnabled());

    // A load that ends before the delay never shows Cancel.
    setPages(Reply::answer(200, pageBody(2, 2)));
    click(WebPreset::ID_RELOAD_PAGE);
    EXPECT_FALSE(browser->cancelText->IsShown());
    ASSERT_TRUE(reaches(View::list));
    EXPECT_FALSE(browser->cancelTimer.IsRunning());
    EXPECT_FALSE(browser->cancelText->IsShown());
}

TEST_F(WebPresetTest, TabClicksOnTheShownListOrWhileLoadingChangeNothing) {
    makeLoggedInManager();
    openBrowser();
    // 25 of 30 presets leave 5 for a second page, so the Next button has somewhere to go.
    setPages(Reply::answer(200, pageBody(25, 30)));
    browser->ReloadPresets();
    ASSERT_TRUE(reaches(View::list));
    const std::size_t sent = pageRequests();

    // The community tab is the one selected from the start, so this is a click on the list already
    // shown. The flush gives a wrongly queued reload the chance to show itself.
    click(WebPreset::ID_COMMUNITY_TAB);
    flushToolkitEvents();
    EXPECT_EQ(view(), View::list);
    EXPECT_EQ(pageRequests(), sent);
    EXPECT_EQ(shownRows(), 25);

    // The next page is held back while the user clicks another tab.
    std::promise<void> letGo;
    // Shared because std::function needs a callable that can be copied, and a plain std::future
    // can only be moved.
    std::shared_future<void> released = letGo.get_future().share();
    setPages([released](const HttpRequest&) {
        // The limit keeps a test that stops early from holding the request for ever.
        released.wait_for(kGuard);
        return Reply::answer(200, pageBody(5, 30));
    });
    click(WebPreset::ID_NEXT_PAGE);
    // The request must be under way before the clicks, or they would not fall into the loading
    // time.
    ASSERT_TRUE(waitForToolkit([&] { return pageRequests() == sent + 1; }));
    EXPECT_EQ(view(), View::loading);
    click(WebPreset::ID_FACTORY_TAB);
    click(WebPreset::ID_MY_LIBRARY_TAB);
    EXPECT_EQ(browser->currentListIndex(), WebPresetManager::communityList);
    EXPECT_EQ(browser->selectedTab, browser->tabs[WebPresetManager::communityList]);
    EXPECT_EQ(browser->tabs[WebPresetManager::factoryList]->GetBackgroundColour(), browser->palette.panel);
    EXPECT_TRUE(browser->sortBar->IsShown());
    letGo.set_value();

    ASSERT_TRUE(reaches(View::list));
    EXPECT_EQ(shownRows(), 5);
    EXPECT_EQ(pageRequests(), sent + 1) << "no factory page was asked for";
    EXPECT_TRUE(browser->previousButton->IsEnabled());
    EXPECT_FALSE(browser->nextButton->IsEnabled());
    // The selection counts from 0, so 1 is the second page. It is also the last, which is why Next
    // is disabled.
    EXPECT_EQ(browser->pageChoice->GetSelection(), 1);
}

TEST_F(WebPresetTest, PagesArrivingOnAnotherThreadOnlyQueueUntilTheGuiThreadRuns) {
    makeLoggedInManager();
    openBrowser();
    setPages(Reply::answer(200, pageBody(4, 4)));
    // The page is in the cache before the browser hears of it.
    manager->setListListener(nullptr);
    // With no listener set, the page ends up in the client alone, and the test can then play the
    // client's part and tell the browser from a thread of its own.
    manager->loadPage(0, WebPresetManager::communityList);
    ASSERT_TRUE(
        waitForToolkit([&] { return manager->currentPagePresets(WebPresetManager::communityList) != nullptr; }));
    manager->setListListener(browser);
    browser->ShowLoading(true);

    std::thread([&] { browser->presetListLoaded(manager.get()); }).join();
    // join() returns before this thread has run any events, so these checks see the moment in
    // between: the flag is set by the call itself, while everything visible waits for the flush.
    EXPECT_TRUE(browser->loadedOnce);
    EXPECT_EQ(view(), View::loading);
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(browser->pageChoice->GetCount(), 0u);

    flushToolkitEvents();
    EXPECT_EQ(view(), View::list);
    EXPECT_EQ(shownRows(), 4);
    ASSERT_EQ(browser->pageChoice->GetCount(), 1u);
    EXPECT_EQ(browser->pageChoice->GetString(0), "Page 1");

    // Without a client the user is told, on the GUI thread only.
    std::thread([&] { browser->presetListLoaded(nullptr); }).join();
    EXPECT_TRUE(prompts.requests().empty());
    // The answer is supplied only after the check that the other thread asked nothing, so the one
    // message box has to come out of the flush.
    prompts.answerMessage(wxOK);
    flushToolkitEvents();
    ASSERT_EQ(prompts.requests().size(), 1u);
    EXPECT_EQ(prompts.requests()[0].message, "Can't connect to server");
    EXPECT_EQ(prompts.requests()[0].caption, "Connection problem");
    EXPECT_EQ(prompts.requests()[0].style, wxOK | wxCENTRE);
    EXPECT_EQ(view(), View::list) << "the page shown stays";

    // Code handed over from another thread runs once on the GUI thread.
    std::atomic<int> runs{0};
    std::atomic<bool> onGuiThread{false};
    std::thread([&] {
        browser->RunOnGuiThread([&] {
            ++runs;
            onGuiThread = wxThread::IsMain();
        });
    }).join();
    // Still 0 after the join: the code was queued, not run on the calling thread.
    EXPECT_EQ(runs, 0);
    flushToolkitEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onGuiThread);
}

TEST_F(WebPresetTest, CodeQueuedToABrowserThatGoesIsFreedUnrun) {
    makeLoggedInManager();
    openBrowser();
    // The use count tells whether the queued code still exists: 2 while the queue holds its copy
    // of the token, 1 once that copy is destroyed.
    auto token = std::make_shared<int>(0);
    bool ran = false;
    browser->RunOnGuiThread([token, &ran] { ran = true; });
    EXPECT_EQ(token.use_count(), 2);
    delete frame;
    frame = nullptr;
    browser = nullptr;
    flushToolkitEvents();
    EXPECT_FALSE(ran);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(WebPresetTest, ADeviceChangeIsPassedOnOnlyOnceAPageHasLoaded) {
    makeLoggedInManager();
    openBrowser();
    std::vector<int> models;
    // Skip() passes the event on, so listening here does not keep it from handlers bound earlier.
    browser->Bind(wxEVT_WEB_PRESET_DEVICE_CHANGED, [&](wxCommandEvent& event) {
        models.push_back(event.GetInt());
        event.Skip();
    });

    browser->PostDeviceChanged();
    flushToolkitEvents();
    EXPECT_TRUE(models.empty());

    setPages(Reply::answer(200, pageBody(1, 1)));
    browser->ReloadPresets();
    ASSERT_TRUE(reaches(View::list));
    browser->PostDeviceChanged();
    flushToolkitEvents();
    // Exactly one entry also shows that the change posted before the first page was dropped, not
    // kept for later.
    EXPECT_EQ(models, std::vector<int>{-1}) << "no device: model -1";
    EXPECT_EQ(view(), View::list);
}

TEST_F(WebPresetTest, AnEmptyListShowsNoPresetsFoundWithPagingDisabled) {
    makeLoggedInManager();
    openBrowser();
    setPages(Reply::answer(200, pageBody(0, 0)));
    browser->ReloadPresets();
    ASSERT_TRUE(reaches(View::empty));
    EXPECT_EQ(browser->emptyText->GetLabel(), "No presets found");
    EXPECT_EQ(browser->pageChoice->GetCount(), 0u);
    EXPECT_FALSE(browser->pageChoice->IsEnabled());
    EXPECT_FALSE(browser->previousButton->IsEnabled());
    EXPECT_FALSE(browser->nextButton->IsEnabled());
    // Unlike after a failed load, sorting is enabled: an empty page is still a page that arrived.
    EXPECT_TRUE(browser->sortFieldButton->IsEnabled());
}

TEST_F(WebPresetTest, TheListWindowLosesItsBorderInTheDarkAndGetsItBackInTheLight) {
    makeLoggedInManager();
    openBrowser();
    // Makes the rows without a page, so that there is a cell whose colours can be checked.
    browser->BuildRows();
    const long created = browser->listWindow->GetWindowStyleFlag();
    for (const long flag : {long(wxVSCROLL), long(wxBORDER_SUNKEN), long(wxALWAYS_SHOW_SB), long(wxCLIP_CHILDREN)}) {
        EXPECT_EQ(created & flag, flag);
    }

    browser->UpdateAppearance(1);
    EXPECT_EQ(browser->listWindow->GetWindowStyleFlag() & wxBORDER_MASK, long(wxBORDER_NONE));
    EXPECT_EQ(browser->mainPanel->GetBackgroundColour(), wxColour(52, 52, 52));
    EXPECT_EQ(browser->listWindow->GetBackgroundColour(), wxColour(0, 0, 0));
    EXPECT_EQ(browser->selectedTab->GetBackgroundColour(), wxColour(174, 174, 174));
    EXPECT_EQ(browser->tabs[WebPresetManager::factoryList]->GetForegroundColour(), wxColour(174, 174, 174));
    EXPECT_TRUE(browser->CellAt(0)->colours().dark);

    browser->UpdateAppearance(0);
    // Compared with the whole style noted at the start, so scroll bar and clipping flags must
    // survive the round trip as well as the border.
    EXPECT_EQ(browser->listWindow->GetWindowStyleFlag(), created);
    EXPECT_EQ(browser->mainPanel->GetBackgroundColour(), wxColour(128, 128, 128));
    EXPECT_EQ(browser->selectedTab->GetBackgroundColour(), wxColour(255, 255, 255));
    EXPECT_FALSE(browser->CellAt(0)->colours().dark);
}

// The rows are made with the first page that needs them, in the appearance
// the browser has then, and take no room of the browser before a page fills
// them: the browser measures the same before and after.
TEST_F(WebPresetTest, TheRowsAreMadeWithTheFirstPageInTheAppearanceOfThatMoment) {
    // Each appearance needs a fresh browser, because the rows are made once and the test looks at
    // the time before that.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        makeLoggedInManager();
        openBrowser();
        EXPECT_TRUE(browser->cells.empty()) << "no rows before a page";
        EXPECT_EQ(browser->thumbnails, nullptr);
        browser->UpdateAppearance(dark ? 1 : 0);
        // wxWidgets caches the best size. Without dropping it here and again below, the second
        // reading could be the first one repeated and would prove nothing.
        browser->InvalidateBestSize();
        const wxSize before = browser->GetBestSize();
        const long style = browser->listWindow->GetWindowStyleFlag();

        setPages(Reply::answer(200, pageBody(3, 3)));
        browser->ReloadPresets();
        ASSERT_TRUE(reaches(View::list));
        // All kRows rows are made although the page fills 3; the rest stay hidden.
        ASSERT_EQ(browser->cells.size(), static_cast<std::size_t>(WebPreset::kRows));
        EXPECT_EQ(shownRows(), 3);
        for (std::size_t row = 0; row < browser->cells.size(); ++row) {
            webPresetCell* cell = browser->cells[row];
            EXPECT_EQ(cell->colours().dark, dark) << "row " << row;
            EXPECT_EQ(cell->thumbnails, browser->thumbnails.get()) << "row " << row;
            EXPECT_EQ(browser->listSizer->GetItem(row)->GetWindow(), cell) << "the rows in their order";
        }
        EXPECT_EQ(browser->listSizer->GetItemCount(), browser->cells.size() + 1) << "the closing spacer last";
        EXPECT_EQ(browser->cells[2]->preset()->objectId, "P2");
        browser->InvalidateBestSize();
        EXPECT_EQ(browser->GetBestSize(), before);
        EXPECT_EQ(browser->listWindow->GetWindowStyleFlag(), style) << "the appearance's style stays";

        // A second page refills the same rows.
        const webPresetCell* first = browser->cells[0];
        setPages(Reply::answer(200, pageBody(2, 2)));
        click(WebPreset::ID_RELOAD_LIST);
        // The list view is already up from the first page, so the row count is what shows that the
        // second has arrived. Going from 3 presets to 2 also means that a row in use must be
        // hidden again.
        ASSERT_TRUE(waitForToolkit([&] { return view() == View::list && shownRows() == 2; }));
        EXPECT_EQ(browser->cells.size(), static_cast<std::size_t>(WebPreset::kRows));
        EXPECT_EQ(browser->cells[0], first);

        closeBrowser();
        manager->shutdown();
        manager.reset();
    }
}

TEST_F(WebPresetTest, TheBrowserHooksItselfToTheClientAndLetsGoWhenDestroyed) {
    makeLoggedInManager();
    frame = new wxFrame(nullptr, wxID_ANY, "cloud", wxDefaultPosition, wxSize(700, 600));
    // Creates the browser by class name and then calls Create(), the two-step way, where
    // openBrowser() uses the full constructor.
    browser = wxDynamicCast(wxCreateDynamicObject("WebPreset"), WebPreset);
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->Create(frame, 2011, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get()));
    // The casts give the addresses of the listener and delegate parts of the browser, which can
    // differ from the address of the browser itself.
    EXPECT_EQ(manager->listListener.load(), static_cast<WebPresetManager::LoadingTaskListener*>(browser));
    for (const FilterService& filter : manager->loader().filters) {
        EXPECT_EQ(filter.delegate, static_cast<FilterService::FilterDelegate*>(browser));
    }
    EXPECT_TRUE(browser->cells.empty()) << "the rows come with the first page";
    // Asking for a single row makes the whole set, even with no page loaded.
    webPresetCell* last = browser->CellAt(24);
    EXPECT_EQ(browser->cells.size(), static_cast<std::size_t>(WebPreset::kRows));
    EXPECT_EQ(last, browser->cells[24]);
    EXPECT_EQ(browser->CellAt(24), last) << "the rows are made once";
    EXPECT_EQ(browser->cells[0]->thumbnails, browser->thumbnails.get());
    EXPECT_EQ(browser->selectedTab, browser->tabs[WebPresetManager::communityList]);

    // A filter change closes the filter panel, shows the clear button and waits for the page.
    browser->ShowFilterPanel(true);
    {
        FilterService& filter = manager->loader().filters[WebPresetManager::communityList];
        {
            // The inner block releases the lock before notify(), so that code called from there
            // can take it: a std::mutex cannot be locked twice by one thread.
            std::lock_guard<std::mutex> lock(filter.lock);
            filter.searchText = "clean";
            filter.scope = FilterService::name;
        }
        filter.notify();
    }
    // No events are run after notify(), so the browser must have reacted within that call.
    EXPECT_FALSE(browser->filterPanel->IsShown());
    EXPECT_TRUE(browser->clearFilterButton->IsShown());
    EXPECT_EQ(view(), View::loading);

    closeBrowser();
    // The manager outlives the browser here, so pointers left behind in it would show.
    EXPECT_EQ(manager->listListener.load(), nullptr);
    for (const FilterService& filter : manager->loader().filters) {
        EXPECT_EQ(filter.delegate, nullptr);
    }
    // A page told now reaches nobody.
    setPages(Reply::answer(200, pageBody(1, 1)));
    // The page still has to reach the client's own store, which shows that loading works with no
    // listener.
    manager->loadPage(0, WebPresetManager::communityList);
    ASSERT_TRUE(
        waitForToolkit([&] { return manager->currentPagePresets(WebPresetManager::communityList) != nullptr; }));
}

}  // namespace
