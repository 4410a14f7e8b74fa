// What the browser does with the rows' actions against the tests' own
// service, logged in as the seed's first user: selecting and loading a
// preset (the hub's way or the background fetch), unpublishing, publishing
// a library preset, saving a community preset to the library and deleting
// it again, editing either kind of record, and burning a preset. Each test
// leaves the service's records as it found them.

#include "base/ResourceFolder.h"
#include "cloud/HttpClient.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "cloud/ui/SearchFilterPanel.h"
#include "cloud/ui/UserPanel.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "device/wxtyUsbDevice.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyTabButton.h"

#include "../service/ServiceUnderTest.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpClient;
using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using WebPresetManager::communityList;
using WebPresetManager::myLibraryList;
using WebPresetManager::myPublishedList;
using WebPresetManager::Preset;

// The real client, counting the page queries it sends.
class CountingClient final : public HttpClient {
public:
    explicit CountingClient(std::shared_ptr<HttpClient> real) : m_real(std::move(real)) {}
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "classes/userPedal?limit=25" counts, while the same class asked for with another first
    // parameter does not. The request is passed on unchanged whether counted or not.
    pplx::task<HttpResult> send(HttpRequest request) override {
        const std::string& target = request.target;
        if (request.method == "GET" && (target.rfind("classes/presetPublished?limit=", 0) == 0 ||
                                        target.rfind("classes/userPedal?limit=", 0) == 0)) {
            ++pageQueries;
        }
        // The target reference points into the request, so the request may be moved away only
        // after the test above is done with it.
        return m_real->send(std::move(request));
    }
    std::atomic<int> pageQueries{0};

private:
    std::shared_ptr<HttpClient> m_real;
};

// The preset pane's part: which presets the client says are fetched, and how.
class RecordingFileListener final : public WebPresetManager::LoadingTaskListener {
public:
    // Recorded under the lock and in the order the fetches end, which need not be the order they
    // were asked for.
    void presetFileLoaded(Preset* preset, bool requested) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_loads.emplace_back(preset, requested);
    }
    // Returns a copy made under the lock, so a test can walk through it while further fetches are
    // still being added.
    std::vector<std::pair<Preset*, bool>> loads() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_loads;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::pair<Preset*, bool>> m_loads;
};

// The fixture wires the windows together as the tests need them: a browser that knows the account
// strip and the publish form, on a client whose page queries are counted. Expected numbers come
// from the seeded account, not from constants.
class BrowserActionsOnService : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        installFileSessionStore(home.path());
        account = seededAccount(0);
        const orvel::cloud::ServiceSettings settings = serviceUnderTest();
        WebPresetManager::ManagerOptions options;
        // The counting client is kept in the fixture as well as in the options, so tests can read
        // the counter while the manager sends through the same object.
        client = std::make_shared<CountingClient>(orvel::cloud::makeServiceHttpClient(settings));
        options.client = client;
        // Files go through a client of their own, rooted at the service's files path, so fetching
        // them does not change the page query count.
        options.fileClient = orvel::cloud::makeServiceHttpClient({settings.baseUrl + "files", {}, {}});
        // The folder is given as a string that ends in a slash, and it is created before the
        // manager that will use it.
        options.cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(options.cacheFolder);
        manager = std::make_unique<WebPresetManager::Manager>(settings, options);
        ASSERT_NE(logIn(*manager, account), nullptr);
        manager->fileListener = &files;

        frame = new wxFrame(nullptr, wxID_ANY, "Cloud presets", wxDefaultPosition, wxSize(700, 760));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel = new UserPanel(frame, 10001, wxDefaultPosition, wxSize(-1, 64), wxBORDER_NONE, manager.get());
        browser = new WebPreset(frame, 2011, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get());
        sizer->Add(panel, 0, wxEXPAND);
        sizer->Add(browser, 1, wxEXPAND);
        frame->SetSizer(sizer);
        // The form is a child of the frame and goes with it. The browser is lent plain pointers to
        // it and to the strip.
        dialog = new PublishPresetDialog(frame, 10500, "Publish preset", wxDefaultPosition, wxSize(250, 400));
        dialog->SetCloudManager(manager.get());
        browser->publishDialog = dialog;
        browser->userPanel = panel;
        frame->Show();
        frame->Layout();
    }
    // The listener is taken off first, since `files` is declared after the manager and would be
    // destroyed before it. Then the windows go, then the queued events, and the manager last,
    // because the windows hold its raw pointer.
    void TearDown() override {
        if (manager) manager->fileListener = nullptr;
        delete frame;
        frame = nullptr;
        flushToolkitEvents();
        if (manager) manager->shutdown();
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    void click(int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(browser);
        browser->GetEventHandler()->ProcessEvent(event);
    }
    // The rows of a page are shown; the count of them, or -1 when the page
    // did not come.
    int rowsOnceLoaded() {
        if (!waitForToolkit([&] { return browser->listWindow->IsShown() && !browser->isLoading(); })) return -1;
        int shown = 0;
        for (webPresetCell* cell : browser->cells) shown += cell->IsShown() ? 1 : 0;
        return shown;
    }
    // A page that does not come gives -1 and an empty one gives no positive count, so a test
    // asking for more than 0 rejects both.
    int openList(int tabId) {
        click(tabId);
        return rowsOnceLoaded();
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (webPresetCell* cell : browser->cells) {
            if (cell->IsShown() && cell->preset() != nullptr) names.push_back(cell->preset()->name);
        }
        return names;
    }
    // Finds the first visible row with this name, or null. Rows are filled anew with each page, so
    // the pointer stands for a place in the list and may hold another preset after a reload.
    webPresetCell* rowNamed(const std::string& name) {
        for (webPresetCell* cell : browser->cells) {
            if (cell->IsShown() && cell->preset() != nullptr && cell->preset()->name == name) return cell;
        }
        return nullptr;
    }
    // Used where the name has been edited: the object id stays the same through an edit and a
    // reload.
    webPresetCell* rowWithId(const std::string& id) {
        for (webPresetCell* cell : browser->cells) {
            if (cell->IsShown() && cell->preset() != nullptr && cell->preset()->objectId == id) return cell;
        }
        return nullptr;
    }
    int currentPage(int list) {
        const WebPresetManager::PresetList& presets = manager->presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        return presets.currentPage;
    }
    bool hasPages(int list) {
        const WebPresetManager::PresetList& presets = manager->presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        return !presets.pages.empty();
    }
    bool showsPublishedCount(int count) {
        return waitForToolkit([&] { return panel->publishedCountText->GetLabel() == std::to_string(count); });
    }

    // Runs the publish form the browser opens with `steps` inside its modal
    // loop; the form is closed afterwards whatever the steps did.
    void whileFormIsOpen(const std::function<void()>& steps) {
        // This must be called before the form is opened: CallAfter only queues the steps, and the
        // form's modal loop then runs them. The queued function has its own copy of `steps`, but
        // what that captured by reference must live until the form closes. Without the Close()
        // here, a form left open would keep the modal call from returning.
        dialog->CallAfter([this, steps] {
            steps();
            if (dialog->IsModal()) dialog->Close();
        });
    }
    template <typename T>
    T* formControl(int id) {
        // The search is limited to the form's own children. An id that is not there or a control
        // of another type gives null.
        return dynamic_cast<T*>(wxWindow::FindWindowById(id, dialog));
    }
    void submitForm() {
        wxCommandEvent event(wxEVT_BUTTON, PublishPresetDialog::ID_SAVE);
        event.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(event);
    }
    bool formSucceeded() {
        return waitForToolkit([&] { return formControl<wxWindow>(PublishPresetDialog::ID_RESULT_PANEL)->IsShown(); });
    }

    // A preset of the user published straight through the client.
    void publishDirectly(const std::string& name) {
        std::unique_ptr<Preset> preset = manager->newUserPreset();
        ASSERT_NE(preset, nullptr);
        preset->name = name;
        preset->productID = 240;
        preset->effectName = "Effect 240";
        preset->preset = "<preset><name>" + name + "</name><product_id>240</product_id></preset>";
        // The callback holds a share of the promise. If the wait below gives up first, an answer
        // that comes late still finds a promise to fulfil.
        auto done = std::make_shared<std::promise<bool>>();
        manager->publishPresetAsync(preset.get(), [done](bool ok) { done->set_value(ok); });
        // No answer in time gives an empty optional and a refusal gives false, and neither equals
        // true. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(within(done->get_future()), std::optional<bool>(true)) << "could not publish " << name;
    }

    orvel::test::ScopedTempHome home;
    SeededAccount account;
    std::shared_ptr<CountingClient> client;
    std::unique_ptr<WebPresetManager::Manager> manager;
    RecordingFileListener files;
    wxFrame* frame = nullptr;
    UserPanel* panel = nullptr;
    WebPreset* browser = nullptr;
    PublishPresetDialog* dialog = nullptr;
};

TEST_F(BrowserActionsOnService, SelectingMovesTheHighlightReloadsAgainAndTheHubTakesItsOwnFetch) {
    browser->ReloadPresets();
    ASSERT_EQ(rowsOnceLoaded(), 25);
    webPresetCell* first = browser->cells[0];
    webPresetCell* second = browser->cells[1];

    wxtyUsbDevice hub;
    hub.m_model = 164;
    wxtyUsbDevice pedal;
    pedal.m_model = 246;
    struct Case {
        const char* what;
        wxtyUsbDevice* device;
        bool hubFetch;
    };
    // The last value is what the listener must be told as `requested`: true when the hub is
    // attached, false for no device and for a pedal.
    const Case cases[] = {{"no device", nullptr, false}, {"the hub", &hub, true}, {"a pedal", &pedal, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        browser->device = c.device;
        // The listener keeps the loads of earlier cases, so each case counts from here: 0, then 3,
        // then 6.
        const std::size_t before = files.loads().size();

        browser->cellSelected(first);
        browser->cellSelected(second);
        EXPECT_FALSE(first->preset()->selected) << "the highlight moved";
        EXPECT_TRUE(second->preset()->selected);
        EXPECT_EQ(browser->selectedCell, second);
        EXPECT_EQ(browser->selectedPreset, second->preset());

        browser->cellSelected(second);
        EXPECT_TRUE(second->preset()->selected);
        // Three selections must give three fetches, one for the first row and two for the second.
        // A browser that ignored a click on the row already selected would stop at two.
        ASSERT_TRUE(waitForToolkit([&] { return files.loads().size() == before + 3; }));
        const std::vector<std::pair<Preset*, bool>> loads = files.loads();
        // The fetches run side by side: the order they end in is free.
        int firstLoads = 0;
        int secondLoads = 0;
        for (std::size_t i = before; i < loads.size(); ++i) {
            firstLoads += loads[i].first == first->preset() ? 1 : 0;
            secondLoads += loads[i].first == second->preset() ? 1 : 0;
            EXPECT_EQ(loads[i].second, c.hubFetch);
        }
        EXPECT_EQ(firstLoads, 1);
        EXPECT_EQ(secondLoads, 2) << "the same row again loads its preset again";
    }
    // The hub's fetch goes through the file cache.
    ASSERT_FALSE(second->preset()->presetFile->localPath.empty());
    EXPECT_TRUE(std::filesystem::exists(second->preset()->presetFile->localPath));
}

TEST_F(BrowserActionsOnService, AnUnpublishReloadsThePageWithoutThePresetAndRefreshesTheCounters) {
    const std::string name = "Short Lived Wash";
    publishDirectly(name);
    // The preset was published through the client and not through the browser, so the strip has to
    // be told to read its counters again.
    panel->updateCounters();
    ASSERT_TRUE(showsPublishedCount(account.published + 1));
    ASSERT_GT(openList(WebPreset::ID_MY_PUBLISHED_TAB), 0);
    webPresetCell* row = rowNamed(name);
    ASSERT_NE(row, nullptr);
    Preset* preset = row->preset();

    browser->unpublishPressed(row);
    // Checked straight after the call: the flag and the disabled buttons must be in place before
    // the service answers, so that no second action can start on any row meanwhile.
    EXPECT_TRUE(preset->unpublishing);
    for (webPresetCell* cell : browser->cells) {
        EXPECT_FALSE(cell->deleteButton->IsThisEnabled());
        EXPECT_FALSE(cell->unpublishButton->IsThisEnabled());
        EXPECT_FALSE(cell->publishButton->IsThisEnabled());
    }

    // Both parts are needed: the old row has to be gone and the reload has to be over before the
    // rows are counted.
    ASSERT_TRUE(waitForToolkit([&] { return rowNamed(name) == nullptr && !browser->isLoading(); }));
    // A page holds at most kRows presets, so the smaller number is expected: 3 published presets
    // give 3 rows, while more than a page's worth give a full page.
    EXPECT_EQ(static_cast<int>(shownNames().size()), std::min(account.published, WebPreset::kRows));
    EXPECT_EQ(browser->currentListIndex(), myPublishedList);
    EXPECT_TRUE(showsPublishedCount(account.published));
    EXPECT_TRUE(browser->cells[0]->unpublishButton->IsThisEnabled()) << "the refilled rows take actions again";
}

TEST_F(BrowserActionsOnService, PublishingALibraryPresetShowsMyPublishedFromItsFirstPage) {
    ASSERT_EQ(openList(WebPreset::ID_MY_LIBRARY_TAB), 25);
    webPresetCell* row = browser->cells[0];
    Preset* preset = row->preset();
    browser->cellSelected(row);
    // The row is selected first so that the check after publishing, that nothing is highlighted,
    // has something to clear.
    ASSERT_TRUE(preset->selected);
    const std::string name = "Library Gone Public";

    bool succeeded = false;
    // The steps are queued before publishPressed opens the form. That call returns once the form
    // is closed, so the locals captured by reference are still there and `succeeded` is final when
    // it is tested.
    whileFormIsOpen([&] {
        EXPECT_EQ(dialog->GetTitle(), "Publish preset");
        formControl<wxTextCtrl>(PublishPresetDialog::ID_TITLE)->SetValue(name);
        submitForm();
        succeeded = formSucceeded();
    });
    browser->publishPressed(preset, 0);
    ASSERT_TRUE(succeeded);

    ASSERT_TRUE(waitForToolkit([&] { return rowNamed(name) != nullptr && !browser->isLoading(); }));
    EXPECT_EQ(browser->currentListIndex(), myPublishedList);
    EXPECT_EQ(browser->selectedTab, browser->tabs[myPublishedList]);
    EXPECT_EQ(browser->tabs[myPublishedList]->GetBackgroundColour(), browser->palette.text);
    EXPECT_EQ(browser->tabs[myLibraryList]->GetBackgroundColour(), browser->palette.panel);
    EXPECT_EQ(currentPage(myPublishedList), 0);
    EXPECT_EQ(browser->pageChoice->GetSelection(), 0);
    EXPECT_FALSE(preset->selected) << "nothing stays highlighted";
    for (webPresetCell* cell : browser->cells) {
        if (cell->IsShown()) {
            EXPECT_FALSE(cell->preset()->selected);
        }
    }
    // The search panel keeps its own idea of the current list, so it has to follow when the
    // browser changes tabs without a click.
    EXPECT_EQ(browser->searchPanel->currentList(), myPublishedList) << "a submit filters the list shown";
    EXPECT_TRUE(showsPublishedCount(account.published + 1));

    // Back as the seed left it.
    Preset* published = rowNamed(name)->preset();
    // Unpublished straight through the client and waited for, so the record is gone from the
    // service before the fixture is torn down.
    EXPECT_EQ(resultOf(manager->unpublishPreset(published)), std::optional<bool>(true));
}

TEST_F(BrowserActionsOnService, ASaveToTheLibraryShowsItsFirstPageUnfilteredAndTheDeleteTakesItAway) {
    browser->ReloadPresets();
    ASSERT_EQ(rowsOnceLoaded(), 25);
    // Community is left on its second page and My Published is opened once. Both then have cached
    // pages, without which the later checks for emptied caches would prove nothing.
    click(WebPreset::ID_NEXT_PAGE);
    ASSERT_EQ(rowsOnceLoaded(), 25);
    ASSERT_GT(openList(WebPreset::ID_MY_PUBLISHED_TAB), 0);
    ASSERT_EQ(openList(WebPreset::ID_MY_LIBRARY_TAB), 25);
    // The library is put on its second page and given a filter below. The save has to undo both to
    // show the new preset.
    click(WebPreset::ID_NEXT_PAGE);
    ASSERT_EQ(rowsOnceLoaded(), 1);
    {
        FilterService& filter = manager->loader().filters[myLibraryList];
        {
            std::lock_guard<std::mutex> lock(filter.lock);
            filter.searchText = "library";
            filter.scope = FilterService::name;
        }
        filter.notify();
    }
    ASSERT_TRUE(browser->clearFilterButton->IsShown());
    browser->listChanged(myLibraryList);
    // Waits for the end of loading and not for rows, as the number of presets the filter finds
    // does not matter here.
    ASSERT_TRUE(waitForToolkit([&] { return !browser->isLoading(); }));
    ASSERT_GT(openList(WebPreset::ID_COMMUNITY_TAB), 0);
    ASSERT_EQ(currentPage(communityList), 1);

    // The row's own save, answered yes.
    webPresetCell* row = browser->cells[0];
    const std::string name = row->preset()->name;
    // The answer is scripted before the click, because the question is asked while the click is
    // being handled.
    orvel::test::ScriptedPrompter prompts;
    prompts.answerMessage(wxYES);
    const int queriesBefore = client->pageQueries.load();
    // Sent to the row's own button and not to the browser, so the test covers the whole way from
    // the row through its question to the save.
    wxCommandEvent save(wxEVT_BUTTON, webPresetCell::ID_SAVE_TO_LIBRARY);
    save.SetEventObject(row->saveToLibraryButton);
    row->saveToLibraryButton->GetEventHandler()->ProcessEvent(save);

    ASSERT_TRUE(waitForToolkit([&] { return browser->currentListIndex() == myLibraryList; }));
    ASSERT_EQ(rowsOnceLoaded(), 25);
    // Opening the library once is the one query allowed. Reloading the old page or the filtered
    // list first, or refreshing the other lists at once, would raise the count.
    EXPECT_EQ(client->pageQueries.load(), queriesBefore + 1) << "one page query: the library's first page";
    EXPECT_EQ(currentPage(myLibraryList), 0);
    // The page number and the cached pages are separate: Community loses its pages, so it will be
    // read again, but keeps index 1 and will open where it was left.
    EXPECT_EQ(currentPage(communityList), 1) << "Community keeps its page";
    EXPECT_EQ(currentPage(myPublishedList), 0);
    EXPECT_FALSE(hasPages(communityList)) << "Community is read again when shown";
    EXPECT_FALSE(hasPages(myPublishedList));
    EXPECT_FALSE(manager->loader().filters[myLibraryList].isActive());
    EXPECT_FALSE(browser->clearFilterButton->IsShown());
    EXPECT_EQ(browser->searchPanel->currentList(), myLibraryList);
    EXPECT_TRUE(browser->sortBar->IsShown());
    EXPECT_EQ(browser->tabs[myLibraryList]->GetBackgroundColour(), browser->palette.text);
    EXPECT_EQ(browser->tabs[communityList]->GetBackgroundColour(), browser->palette.panel);
    webPresetCell* saved = rowNamed(name);
    ASSERT_NE(saved, nullptr) << "the newest library preset is on the first page";

    // Deleting it puts the library back as it was.
    browser->deletePressed(saved);
    EXPECT_TRUE(saved->preset()->deleting);
    ASSERT_TRUE(waitForToolkit([&] { return rowNamed(name) == nullptr && !browser->isLoading(); }));
    click(WebPreset::ID_NEXT_PAGE);
    // The library is back to its seeded size, so its second page holds what is left after 25: 1 of
    // 26.
    EXPECT_EQ(rowsOnceLoaded(), account.library - 25);
}

TEST_F(BrowserActionsOnService, AnEditChangesTheRecordOfTheListItWasMadeIn) {
    struct Case {
        const char* what;
        int tab;
    };
    // The tab decides which kind of record an edit goes to, so the same steps run once for
    // published presets and once for the library.
    const Case cases[] = {{"My Published", WebPreset::ID_MY_PUBLISHED_TAB},
                          {"My Library", WebPreset::ID_MY_LIBRARY_TAB}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(openList(c.tab), 0);
        webPresetCell* row = browser->cells[0];
        Preset* preset = row->preset();
        // The id and the old texts are copied now, since the edit changes the preset and the
        // reload fills the rows again.
        const std::string id = preset->objectId;
        const std::string nameBefore = preset->name;
        const std::string descriptionBefore = preset->description;
        const std::string edited = std::string("Edited in ") + c.what;

        bool succeeded = false;
        whileFormIsOpen([&] {
            EXPECT_EQ(dialog->GetTitle(), "Edit Preset Info");
            formControl<wxTextCtrl>(PublishPresetDialog::ID_TITLE)->SetValue(edited);
            formControl<wxTextCtrl>(PublishPresetDialog::ID_DESCRIPTION)->SetValue(edited);
            submitForm();
            succeeded = formSucceeded();
        });
        browser->editPreset(preset, row);
        ASSERT_TRUE(succeeded);
        // Checked before any reload, so the label has to change from the edit itself and not from
        // a page read again.
        EXPECT_TRUE(waitForToolkit([&] { return row->nameText->GetLabel() == edited; })) << "the row shows the edit";

        // Read back from the service.
        click(WebPreset::ID_RELOAD_LIST);
        ASSERT_GT(rowsOnceLoaded(), 0);
        webPresetCell* reread = rowWithId(id);
        ASSERT_NE(reread, nullptr);
        Preset* found = reread->preset();
        EXPECT_EQ(found->name, edited);
        EXPECT_EQ(found->description, edited);

        found->name = nameBefore;
        found->description = descriptionBefore;
        auto restored = std::make_shared<std::promise<bool>>();
        // The flag picks the kind of record: true for a published preset, false for one in the
        // library. It has to match the tab, or the old texts would not go back to the record that
        // was edited.
        manager->updatePreset(found, c.tab == WebPreset::ID_MY_PUBLISHED_TAB,
                              [restored](bool ok) { restored->set_value(ok); });
        EXPECT_EQ(within(restored->get_future()), std::optional<bool>(true));
    }
}

TEST_F(BrowserActionsOnService, ABurnHandsOverTheCachedFileAndTheNameAsTheyWereAsked) {
    browser->ReloadPresets();
    ASSERT_EQ(rowsOnceLoaded(), 25);
    Preset* preset = browser->cells[0]->preset();
    const std::string name = preset->name;
    // Shared with the handler, which stays set on the browser after this test's locals are gone.
    auto delivered = std::make_shared<std::promise<std::pair<std::string, std::string>>>();
    browser->burnHandler = [delivered](std::string path, std::string presetName) {
        delivered->set_value({std::move(path), std::move(presetName)});
    };

    // The file arrives later, so the call returns first and the rename below falls in between. The
    // handler must still get the name as it was when the burn was asked for.
    browser->burnPreset(preset, 0);
    // An edit renames the preset while its file is on the way.
    preset->name = "Renamed meanwhile";
    const std::optional<std::pair<std::string, std::string>> got = within(delivered->get_future());
    // The name is put back before the first ASSERT, so a failure cannot leave the shown preset
    // renamed.
    preset->name = name;
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->second, name);
    // The path handed over is the cached copy itself, which has to exist on disk by the time the
    // handler is called.
    EXPECT_EQ(got->first, preset->presetFile->localPath);
    EXPECT_TRUE(std::filesystem::exists(got->first));
}

}  // namespace
