// The preset pane with its cloud side, on a real display, with a real cloud
// client on a scripted service and emulated devices: when "Save To Cloud"
// opens the publish form and with which title, what the frame receives
// when the user confirms, how the frame's answer shows in the pane and the
// form, what a log-out resets, the preset-file and burn requests the frame
// receives, and a pane destroyed before the client calls again.

#include "base/ResourceFolder.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/LoginDialog.h"
#include "cloud/ui/Placeholder.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "cloud/ui/UserPanel.h"
#include "cloud/ui/WebPreset.h"
#include "device/models/TY262_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/TabPanel.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Family26xEmulator.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyFlatButton.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpRequest;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using Reply = ScriptedHttpClient::Reply;

using PedalBed = orvel::sim::EmulatedDevice<TY262_USB, orvel::sim::Family26xEmulator>;

// What the stand-in frame received from the pane.
struct Upload {
    orvel::cloud::PublishData data;
    std::string presetName;
    std::string presetCreator;
    std::string previewCode;
    int instrumentId = 0;
    // Whether the record's preset pointer equalled the preset carried by the request, compared
    // while the request was still at hand.
    bool ownsPreset = false;
    wxObject* object = nullptr;
};

// What the pane reported about one fetched preset file. The tests compare both pointers by address
// and never follow them.
struct FileLoaded {
    // Starts at -1 so that an unset flag can't pass for the 0 or 1 the tests expect.
    int flag = -1;
    void* preset = nullptr;
    wxObject* object = nullptr;
};

// Answers the publish form without showing it: notes its title and cancels.
class PublishFormPeek : public wxModalDialogHook {
public:
    // Registering puts the hook in the toolkit's list, and the base class takes it out again on
    // destruction. It therefore acts on every modal dialog opened while the object lives.
    PublishFormPeek() { Register(); }
    std::vector<wxString> titles;

protected:
    // wxID_NONE lets a dialog open as usual. Any other value becomes the result of ShowModal and
    // the dialog never appears, so a publish form returns wxID_CANCEL at once and no modal loop
    // starts.
    int Enter(wxDialog* dialog) override {
        auto* form = dynamic_cast<PublishPresetDialog*>(dialog);
        if (form == nullptr) return wxID_NONE;
        auto* title = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(PublishPresetDialog::ID_TITLE, form));
        // The question mark stands for a title field that wasn't found. An empty string would not
        // do, since some cases expect an empty title.
        titles.push_back(title != nullptr ? title->GetValue() : wxString("?"));
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Holds the client, its scripted service and the pane for one test. A test calls makeManager
// before openPane, because the pane's cloud side is built with the manager's pointer; openLoggedIn
// does both. Fields that the manager is given stand before it, so they are destroyed after it.
class PresetPaneCloudTest : public testing::Test {
protected:
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        // The store is installed before any test makes a manager, and stays until the manager is
        // gone.
        orvel::cloud::installSessionStore(store);
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        http->setHandler([this](const HttpRequest& request) { return answer(request); });
    }
    // Takes things down in the reverse order of use. The pane goes while the manager its cloud
    // side refers to still exists, then the manager, and last the session store and resource
    // folder they relied on. A test may already have closed the pane or reset the manager, and
    // both steps allow for that.
    void TearDown() override {
        closePane();
        if (manager) manager->shutdown();
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
        orvel::setResourceFolderOverride({});
    }

    // A user with a saved session; every list page is empty.
    Reply answer(const HttpRequest& request) {
        // Method and target form one key, for example "GET sessions/me". The order of the tests
        // matters: the exact class targets come before the general "GET classes/" prefix, which
        // would otherwise answer the user's own record with an empty list.
        const std::string key = request.method + " " + request.target;
        if (key == "GET sessions/me") return Reply::answer(200, sessionMeReply());
        if (key == "GET classes/_User/" + kUserId) return Reply::answer(200, userReply());
        if (key == "GET classes/userInfoObject/" + kInfoId) {
            return Reply::answer(
                200, R"({"objectId":")" + kInfoId + R"(","username":")" + kUserName + R"(","publishCount":2})");
        }
        if (key == "POST logout") return Reply::answer(200, "{}");
        if (key == "POST login") return Reply::answer(200, loginReply());
        if (key.starts_with("GET classes/")) return Reply::answer(200, R"({"results":[],"count":0})");
        return Reply::answer(404, R"({"code":101,"error":"Object not found."})");
    }

    void makeManager(bool savedSession) {
        const std::string base = host.url("/parse/");
        // The token is saved under the same base address the manager gets, and before the manager
        // exists, so it is there whenever the manager first looks for it.
        if (savedSession) store->save(base, kSavedToken);
        // Both client places take the one scripted client, so a request through either ends in
        // answer(). The clock is passed by address and has to outlive the manager.
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{base, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
    }

    // The pane as the program builds it, in a frame whose handlers stand in
    // for the main frame's: they record what the pane sends and, for an
    // upload, answer as the frame would once the upload ended.
    void openPane() {
        frame = new wxFrame(nullptr, wxID_ANY, "presets", wxDefaultPosition, wxSize(700, 700));
        frame->Bind(wxEVT_PRESET_VIEWER_CLOUD_UPLOAD, [this](wxCommandEvent& event) { onUpload(event); });
        frame->Bind(wxEVT_PRESET_VIEWER_BURN, [this](wxCommandEvent& event) {
            auto* burn = dynamic_cast<PresetViewerBurnRequest*>(event.GetClientObject());
            // A failed ASSERT here leaves only the handler, not the test. The test then notices
            // the missing entry in burns.
            ASSERT_NE(burn, nullptr);
            burns.emplace_back(burn->path, burn->name);
        });
        frame->Bind(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, [this](wxCommandEvent& event) {
            // Entries are added under m_lock, the same lock loadedFiles() takes to copy them.
            std::lock_guard<std::mutex> lock(m_lock);
            filesLoaded.push_back({event.GetInt(), event.GetClientData(), event.GetEventObject()});
        });
        // The builder is a static setting of the pane's class and captures this fixture, so it is
        // set for one constructor call and cleared right after it. The side is returned to the
        // pane, and the fixture keeps only a plain pointer to it. The cast gives null for any
        // other type, which the ASSERT after the build catches.
        PresetViewer::setCloudPageBuilder([this](PresetViewer& built) {
            auto side = buildPresetPaneCloud(built, manager.get());
            cloud = dynamic_cast<PresetPaneCloudSide*>(side.get());
            return side;
        });
        pane = new PresetViewer(frame);
        PresetViewer::setCloudPageBuilder(nullptr);
        ASSERT_NE(cloud, nullptr);
        // Seen before the cloud side's handlers, which do not pass them on.
        pane->Bind(wxEVT_PRESET_VIEWER_CLOUD_STORED, [this](wxCommandEvent& event) { noteAnswer(event); });
        pane->Bind(wxEVT_PRESET_VIEWER_PUBLISHED, [this](wxCommandEvent& event) { noteAnswer(event); });
        frame->Show();
    }

    // The restored session's user is known to the pane and the browser shows.
    void openLoggedIn() {
        // A failed ASSERT in this helper returns to the test, which goes on running, so later
        // failures in the same test may only follow from the first one.
        makeManager(true);
        openPane();
        ASSERT_TRUE(
            waitForToolkit([&] { return userKnown() && cloud->webPreset != nullptr && cloud->webPreset->IsShown(); }));
        // Waits for the first list to finish too, so that a test starts with a browser at rest and
        // no late reply changes what it checks.
        ASSERT_TRUE(waitForToolkit([&] { return !cloud->webPreset->isLoading(); }));
    }

    void closePane() {
        // Deleting the frame also deletes the pane, its child, before the call returns. Deleting
        // null does nothing, so a second call from TearDown after a test's own call is harmless.
        // The other two pointers would dangle and are cleared as well.
        delete frame;
        frame = nullptr;
        pane = nullptr;
        cloud = nullptr;
        // Events still pending are handled now, while the manager is alive, rather than in the
        // next round of a test.
        flushToolkitEvents();
    }

    bool userKnown() const {
        // The flag is read under the pane's own mutex. The pane must exist, so this can't be
        // called after closePane.
        std::lock_guard<std::mutex> lock(*pane->m_mutex);
        return pane->m_sessionUserLoaded;
    }

    // Plays the frame's part for an upload: notes what the request carries, then reports the
    // outcome chosen in frameAnswer. With no outcome chosen the upload stays unanswered and the
    // form is left waiting.
    void onUpload(wxCommandEvent& event) {
        auto* request = dynamic_cast<CloudSaveRequest*>(event.GetClientObject());
        ASSERT_NE(request, nullptr);
        ASSERT_NE(request->preset, nullptr);
        // The preset's fields are copied one by one, because the tests read them after the event
        // and its request may be gone.
        uploads.push_back({request->data, request->preset->name, request->preset->creatorID,
                           request->preset->previewCode, request->preset->instrumentId,
                           request->data.preset == request->preset.get(), event.GetEventObject()});
        if (!frameAnswer) return;
        // The frame answers from the upload's thread.
        const bool publish = request->data.publish;
        const bool ok = *frameAnswer;
        PresetViewer* target = pane;
        // The thread is joined at once, so it can't outlive the pane it calls. That the call has
        // returned doesn't mean the pane has reacted: the tests still wait for the answer event
        // noted by noteAnswer.
        std::thread([target, publish, ok] {
            if (publish) {
                target->PostPublished(ok);
            } else {
                target->PostCloudSaved(ok);
            }
        }).join();
    }
    void noteAnswer(wxCommandEvent& event) {
        // Passes the event on. Without this the cloud side's own handlers would not run, and
        // neither the form nor the page would change.
        event.Skip();
        answers.push_back(event.GetEventType() == wxEVT_PRESET_VIEWER_PUBLISHED ? "published" : "stored");
    }

    // Hands the click straight to the button's handler instead of queuing it, so the call returns
    // only when the handler has finished. If the form opens, that is after its modal loop has
    // ended.
    void clickSaveToCloud() {
        wxtyFlatButton* button = pane->m_saveToCloudButton;
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void clickInForm(int id) {
        // The search is limited to the form, so a window elsewhere with the same id is not clicked
        // by mistake. Asking for the form creates it if it wasn't there yet.
        wxWindow* button = wxWindow::FindWindowById(id, &cloud->publishForm());
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    bool formShows(int id) const {
        wxWindow* window = wxWindow::FindWindowById(id, &cloud->publishForm());
        // IsShown gives the window's own flag, whatever the state of its parents, and a window
        // that isn't found counts as not shown.
        return window != nullptr && window->IsShown();
    }
    void setFormTitle(const wxString& title) { cloud->publishForm().SetPresetTitle(title); }

    // "Save To Cloud" with `steps` run inside the form's modal loop; the
    // form is closed afterwards whatever the steps did, so nothing hangs.
    void saveToCloudWith(const std::function<void()>& steps) {
        PublishPresetDialog* form = &cloud->publishForm();
        // The steps are queued before the click because the click blocks while the form is open;
        // the modal loop then runs them. They are copied into the call, but what they capture by
        // reference must live until this helper returns. A failed ASSERT in the steps leaves only
        // the steps, so the form is still closed.
        form->CallAfter([form, steps] {
            steps();
            // The steps, or the form itself, may already have ended the modal loop, and then there
            // is nothing to close.
            if (form->IsModal()) form->Close();
        });
        clickSaveToCloud();
        // The steps never ran when the form did not open.
        flushToolkitEvents();
    }

    // Returns a copy, so a caller can go through the entries without holding the lock.
    std::vector<FileLoaded> loadedFiles() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return filesLoaded;
    }

    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    LoopbackHttpServer host;
    std::unique_ptr<WebPresetManager::Manager> manager;
    orvel::test::ScriptedPrompter prompter;

    // The frame is deleted by closePane and the pane goes with it. A test that destroys the pane
    // itself has to clear both pane and cloud.
    wxFrame* frame = nullptr;
    PresetViewer* pane = nullptr;
    PresetPaneCloudSide* cloud = nullptr;

    // Empty means the frame gives no answer. Otherwise the value is the success or failure that
    // onUpload reports to the pane.
    std::optional<bool> frameAnswer;
    std::vector<Upload> uploads;
    std::vector<std::string> answers;
    std::vector<std::pair<std::string, std::string>> burns;
    // Guards filesLoaded and nothing else. It is mutable so that the const loadedFiles() can lock
    // it.
    mutable std::mutex m_lock;
    std::vector<FileLoaded> filesLoaded;
};

// Follows the parts from the bare pane to the first use of each: first what exists at once, then
// the page on the first visit to its tab, then the two dialogs on the first request for them.
TEST_F(PresetPaneCloudTest, BuildsTheCloudSideIntoThePaneWithTheStripsTabs) {
    makeManager(false);
    openPane();
    EXPECT_EQ(cloud->userPanel->GetParent(), pane);
    EXPECT_EQ(cloud->userPanel->GetId(), PresetPaneCloudSide::kUserPanelId);
    EXPECT_EQ(pane->m_tabPanel, cloud->userPanel->tabPanel) << "one tab strip, the user panel's";
    EXPECT_EQ(pane->m_tabPanel->m_delegate, pane);
    EXPECT_EQ(cloud->userPanel->sessionDelegate, cloud);
    EXPECT_EQ(manager->fileListener.load(), cloud);
    EXPECT_FALSE(pane->m_cloudPage->IsShown());
    // Nothing of the hidden page and no dialog before they are needed.
    EXPECT_EQ(cloud->webPreset, nullptr);
    EXPECT_EQ(cloud->placeholder, nullptr);
    EXPECT_EQ(cloud->publishDialog, nullptr);
    EXPECT_EQ(cloud->loginDialog, nullptr);
    EXPECT_EQ(cloud->userPanel->loginDialog, nullptr);

    // Tab 1 is asked for through the strip's delegate, which was just checked to be the pane.
    pane->m_tabPanel->m_delegate->tabSelected(1);
    EXPECT_TRUE(pane->m_cloudPage->IsShown());
    ASSERT_NE(cloud->webPreset, nullptr) << "the page is made when first shown";
    ASSERT_NE(cloud->placeholder, nullptr);
    EXPECT_EQ(cloud->webPreset->GetParent(), pane->m_cloudPage);
    EXPECT_EQ(cloud->placeholder->GetParent(), pane->m_cloudPage);
    EXPECT_EQ(cloud->webPreset->GetId(), PresetPaneCloudSide::kBrowserId);
    EXPECT_EQ(cloud->webPreset->userPanel, cloud->userPanel);
    // The browser is compared as its listener base, since that part of the object may lie at a
    // different address from the browser as a whole.
    EXPECT_EQ(manager->listListener.load(), static_cast<WebPresetManager::LoadingTaskListener*>(cloud->webPreset));
    EXPECT_TRUE(cloud->placeholder->IsShown());
    EXPECT_FALSE(cloud->webPreset->IsShown());
    EXPECT_TRUE(cloud->placeholder->IsShownOnScreen()) << "laid out on the page as it shows";
    flushToolkitEvents();
    EXPECT_GT(cloud->placeholder->GetSize().GetWidth(), 0);
    // The pointer is kept so that leaving the page and coming back can be seen to reuse the same
    // browser instead of building another.
    WebPreset* const browser = cloud->webPreset;
    pane->ShowPage(0);
    pane->ShowPage(1);
    EXPECT_EQ(cloud->webPreset, browser) << "made once";

    // The dialogs come on first use, owned by the frame and hooked up as before.
    PublishPresetDialog& form = cloud->publishForm();
    EXPECT_EQ(&form, cloud->publishDialog);
    EXPECT_EQ(&cloud->publishForm(), &form);
    EXPECT_EQ(form.GetParent(), frame);
    EXPECT_EQ(form.GetId(), PresetPaneCloudSide::kPublishDialogId);
    EXPECT_EQ(cloud->webPreset->publishDialog, &form);
    LoginDialog& login = cloud->loginForm();
    EXPECT_EQ(login.GetParent(), frame);
    EXPECT_EQ(cloud->userPanel->loginDialog, &login);
    EXPECT_EQ(login.loginDelegate, cloud);
}

// Made later, the cloud page takes no more room than the pane asked for when
// the main window was laid out, in either appearance; a browser made in the
// dark is dark.
TEST_F(PresetPaneCloudTest, TheCloudPageMadeLaterNeedsNoMoreWidthThanThePaneAskedForAtStart) {
    makeManager(false);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The appearance is set before the pane is built, so that the pane and the later page are
        // both made in it.
        AppearanceManager::getInstance().appearanceChanged(dark);
        openPane();
        // The toolkit caches a window's best size. Without dropping the cache before each reading,
        // the second could simply repeat the first and the comparison would prove nothing.
        pane->InvalidateBestSize();
        const wxSize atStart = pane->GetBestSize();
        // Builds the page directly, without a log-in or a visit to the tab, so that nothing else
        // changes between the two measurements.
        cloud->BuildPage();
        pane->InvalidateBestSize();
        EXPECT_EQ(pane->GetBestSize(), atStart);
        EXPECT_EQ(cloud->webPreset->palette.dark, dark);
        closePane();
    }
    // The appearance manager is shared by the whole process, so light is put back for the tests
    // that follow.
    AppearanceManager::getInstance().appearanceChanged(false);
}

// A log-in before anybody looked at the cloud page makes the page then: the
// browser shows and loads.
TEST_F(PresetPaneCloudTest, ALogInBeforeTheCloudPageWasShownMakesThePageAndLoadsTheBrowser) {
    openLoggedIn();
    EXPECT_FALSE(cloud->placeholder->IsShown());
    // The browser carries its own shown flag while the page around it is still hidden. Only after
    // ShowPage(1) are both shown, which is what IsShownOnScreen checks.
    EXPECT_FALSE(pane->m_cloudPage->IsShown());
    EXPECT_EQ(manager->listListener.load(), static_cast<WebPresetManager::LoadingTaskListener*>(cloud->webPreset));
    pane->ShowPage(1);
    EXPECT_TRUE(cloud->webPreset->IsShownOnScreen());
}

// Each case gets its own manager and pane and lacks exactly one thing: a device, a device other
// than the hub, or a known user. The click must then open no form and send no upload.
TEST_F(PresetPaneCloudTest, SaveToCloudDoesNothingForTheHubWithoutADeviceOrBeforeTheSessionUserIsKnown) {
    PublishFormPeek peek;
    struct Case {
        const char* name;
        bool savedSession;
        enum { none, hub, pedal } device;
    };
    const Case cases[] = {
        {"no device", true, Case::none},
        {"the hub", true, Case::hub},
        {"a pedal before the session listener ran", false, Case::pedal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The devices are declared outside the branches so that they last until the end of the
        // round, after closePane; the pane never shows a device that is already gone.
        std::optional<orvel::sim::EmulatedHub> hubBed;
        std::optional<PedalBed> pedalBed;
        makeManager(c.savedSession);
        openPane();
        if (c.savedSession) {
            ASSERT_TRUE(waitForToolkit([&] { return userKnown(); }));
        } else {
            // With no saved session no user will ever be known, so the wait is for the user panel
            // to settle on logged out. The click then comes after the start-up has ended in either
            // case.
            ASSERT_TRUE(waitForToolkit([&] { return cloud->userPanel->state() == UserPanel::kLoggedOut; }));
        }
        if (c.device == Case::hub) {
            hubBed.emplace();
            pane->SetDevice(&hubBed->hub());
        } else if (c.device == Case::pedal) {
            pedalBed.emplace(
                std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran));
            pane->SetDevice(&pedalBed->device());
        }
        clickSaveToCloud();
        flushToolkitEvents();
        EXPECT_TRUE(peek.titles.empty()) << "the publish form did not open";
        EXPECT_TRUE(uploads.empty());
        closePane();
        manager->shutdown();
        manager.reset();
        // The store outlives the manager. Without this the token saved for the hub case would
        // still be there in the third case, which needs a start with no session.
        store->clear(host.url("/parse/"));
    }
}

TEST_F(PresetPaneCloudTest, SaveToCloudTitlesTheFormWithTheSelectedRowsStoredName) {
    PedalBed bed{std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran)};
    // Reading the presets fills the device's list of locations. The test changes a copy of it and
    // gives that to the pane.
    bed.device().readAllPresets();
    std::vector<TYPresetLocation> locations = bed.device().m_presetLocations;
    ASSERT_GE(locations.size(), 3u);
    locations[1].hasName = true;
    locations[1].name = "Warm Lead";
    // Row 2 carries text in its name but is marked as having none. Its title must stay empty,
    // which shows that the flag decides and not the text.
    locations[2].hasName = false;
    locations[2].name = "left over";
    openLoggedIn();
    pane->SetDevice(&bed.device());
    pane->SetPresetLocations(locations);

    PublishFormPeek peek;
    struct Case {
        int row;
        const char* title;
    };
    for (const Case& c : {Case{-1, ""}, Case{1, "Warm Lead"}, Case{2, ""}}) {
        SCOPED_TRACE(c.row);
        if (c.row < 0) {
            pane->m_presetList->SetSelection(wxNOT_FOUND);
        } else {
            pane->m_presetList->SetSelection(c.row);
        }
        peek.titles.clear();
        clickSaveToCloud();
        // Exactly one form must have been asked for, and the check also protects the index that
        // follows.
        ASSERT_EQ(peek.titles.size(), 1u);
        EXPECT_EQ(peek.titles[0], c.title);
        // This is the caption of the dialog window, not the preset's title field that the hook
        // read.
        EXPECT_EQ(cloud->publishDialog->GetTitle(), "Save to cloud");
        // The form clears itself when it closes: the next opening starts afresh.
        cloud->publishDialog->Close();
    }
}

TEST_F(PresetPaneCloudTest, ConfirmedFormReachesTheFrameAsAnUploadOfANewPresetOfTheUser) {
    PedalBed bed{std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran)};
    openLoggedIn();
    pane->SetDevice(&bed.device());

    // No answer is set for the frame here, so the upload is only recorded and the helper closes
    // the form afterwards.
    saveToCloudWith([&] {
        setFormTitle("Glass");
        auto* link =
            dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(PublishPresetDialog::ID_LINK, cloud->publishDialog));
        ASSERT_NE(link, nullptr);
        link->SetValue("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
        clickInForm(PublishPresetDialog::ID_SAVE);
        // The wait runs inside the steps, while the form is still open, because the request has to
        // reach the frame before the form is closed.
        ASSERT_TRUE(waitForToolkit([&] { return !uploads.empty(); }));
    });
    ASSERT_EQ(uploads.size(), 1u);
    const Upload& upload = uploads[0];
    EXPECT_EQ(upload.object, &bed.device()) << "the device the pane shows";
    EXPECT_EQ(upload.data.title, "Glass");
    EXPECT_FALSE(upload.data.publish);
    EXPECT_TRUE(upload.ownsPreset) << "the record points at the preset it carries";
    EXPECT_EQ(upload.presetName, "Glass");
    EXPECT_EQ(upload.presetCreator, kUserId) << "made for the session's user";
    EXPECT_FALSE(upload.previewCode.empty()) << "the link's embed form";
    EXPECT_EQ(upload.previewCode, upload.data.embedCode);
    EXPECT_EQ(upload.instrumentId, upload.data.instrument);
}

// Runs both buttons with a failed and a successful answer. Failure must leave the device page in
// view and the form usable; success must move the pane to the cloud page and show the form's
// result.
TEST_F(PresetPaneCloudTest, FramesAnswerShowsTheCloudPageOnSuccessAndGivesTheFormBackOnFailure) {
    PedalBed bed{std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran)};
    openLoggedIn();
    pane->SetDevice(&bed.device());

    struct Case {
        int button;
        bool ok;
        const char* answer;
        const char* line;
    };
    const Case cases[] = {
        {PublishPresetDialog::ID_SAVE, false, "stored", "Preset loaded"},
        {PublishPresetDialog::ID_SAVE_AND_PUBLISH, false, "published", "Preset published"},
        {PublishPresetDialog::ID_SAVE, true, "stored", "Preset loaded"},
        {PublishPresetDialog::ID_SAVE_AND_PUBLISH, true, "published", "Preset published"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.ok ? " ok" : " failed"));
        // A successful case leaves the pane on the cloud page. Page and tab are both set back, so
        // that the third case's page 1 can't make the fourth one pass.
        pane->ShowPage(0);
        pane->m_tabPanel->SelectTab(0);
        uploads.clear();
        answers.clear();
        frameAnswer = c.ok;
        // The steps store what they saw in these flags and the test judges them later, since an
        // ASSERT inside the steps would not end the test.
        bool answered = false;
        bool formBack = false;
        bool successShown = false;
        // The capture has to be ended before another can begin. So no ASSERT of the test body
        // stands between here and the call that fetches the text, where an early return would
        // leave it open.
        testing::internal::CaptureStdout();
        saveToCloudWith([&] {
            setFormTitle("Glass");
            clickInForm(c.button);
            answered = waitForToolkit([&] { return !answers.empty(); });
            if (c.ok) {
                successShown = waitForToolkit([&] { return formShows(PublishPresetDialog::ID_RESULT_PANEL); });
            } else {
                formBack = waitForToolkit([&] {
                    return formShows(PublishPresetDialog::ID_FORM_PANEL) &&
                           !formShows(PublishPresetDialog::ID_BUSY_PANEL);
                });
            }
        });
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(uploads[0].data.publish, c.button == PublishPresetDialog::ID_SAVE_AND_PUBLISH);
        ASSERT_TRUE(answered);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        // The line is expected after a failed answer as well, so it shows that the answer arrived
        // and not that the upload worked.
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        if (c.ok) {
            EXPECT_TRUE(successShown);
            EXPECT_EQ(pane->m_currentPage, 1);
            EXPECT_TRUE(pane->m_cloudPage->IsShown());
            EXPECT_EQ(pane->m_tabPanel->m_currentTab, 1) << "the Cloud tab";
        } else {
            EXPECT_TRUE(formBack) << "the form comes back as the user left it";
            EXPECT_EQ(pane->m_currentPage, 0);
            EXPECT_TRUE(pane->m_devicePage->IsShown());
            EXPECT_EQ(pane->m_tabPanel->m_currentTab, 0);
        }
    }
}

// The form is opened with a known user and the log-out happens while it is open, so the missing
// user is met only when the form is confirmed.
TEST_F(PresetPaneCloudTest, ConfirmAfterTheSessionEndedQueuesNoUploadAndGivesTheFormBack) {
    PedalBed bed{std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran)};
    openLoggedIn();
    pane->SetDevice(&bed.device());

    bool ended = false;
    bool formBack = false;
    saveToCloudWith([&] {
        SessionOutcome outcome;
        manager->logout(outcome.done(), outcome.failed());
        // The log-out's own event is not enough. The session must also have dropped its user, or
        // the confirm could still find one.
        ended = outcome.waitEvents(1) && waitForToolkit([&] { return manager->sessionManager().user() == nullptr; });
        setFormTitle("Glass");
        clickInForm(PublishPresetDialog::ID_SAVE);
        // Gives an upload queued by mistake the chance to reach the frame, so that the empty list
        // checked below means something.
        flushToolkitEvents();
        formBack = formShows(PublishPresetDialog::ID_FORM_PANEL) && !formShows(PublishPresetDialog::ID_BUSY_PANEL) &&
                   !formShows(PublishPresetDialog::ID_RESULT_PANEL);
    });
    ASSERT_TRUE(ended);
    EXPECT_TRUE(uploads.empty()) << "no request with an empty creator";
    EXPECT_TRUE(formBack);
}

TEST_F(PresetPaneCloudTest, LogOutShowsThePlaceholderAndForgetsTheUsersListsButNotTheFactoryList) {
    openLoggedIn();
    // Every list gets two empty pages and stands on page 1, so a forgotten list (0 pages, page 0)
    // can be told from a kept one (2 pages, page 1).
    for (int list = 0; list < WebPresetManager::kListCount; ++list) {
        WebPresetManager::PresetList& presets = manager->presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        presets.pages[0] = std::make_shared<const std::vector<WebPresetManager::Preset*>>();
        presets.pages[1] = std::make_shared<const std::vector<WebPresetManager::Preset*>>();
        presets.pageCount = 2;
        presets.currentPage = 1;
    }
    // With at least one record in the registry, the count of 0 checked later can only come from
    // clearing it.
    auto record = std::make_unique<WebPresetManager::Preset>();
    record->objectId = "Pz1";
    manager->presetRegistry().add(std::move(record));

    // The call is made from another thread, so the change to the windows is waited for and not
    // expected on return.
    std::thread([this] { cloud->sessionUserCleared(); }).join();
    ASSERT_TRUE(waitForToolkit([&] { return cloud->placeholder->IsShown(); }));
    EXPECT_FALSE(cloud->webPreset->IsShown());
    EXPECT_FALSE(userKnown());
    // Nothing more is waited for here: the records and the lists must already be cleared by the
    // time the placeholder shows.
    EXPECT_EQ(manager->presetRegistry().indexed(), 0u);
    for (int list = 0; list < WebPresetManager::kListCount; ++list) {
        SCOPED_TRACE(list);
        const WebPresetManager::PresetList& presets = manager->presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        const bool kept = list == WebPresetManager::factoryList;
        EXPECT_EQ(presets.pages.size(), kept ? 2u : 0u);
        EXPECT_EQ(presets.currentPage, kept ? 1 : 0);
    }

    // Back in: the browser again.
    cloud->loggedIn();
    ASSERT_TRUE(waitForToolkit([&] { return cloud->webPreset->IsShown(); }));
    EXPECT_FALSE(cloud->placeholder->IsShown());
}

// Logged in, the cloud page at the width the pane asks of the main window
// before anybody logged in: the user's strip with its log-out button, the
// list tabs and the browser whole, light and dark.
TEST_F(PresetPaneCloudTest, LoggedInTheCloudPageShowsEveryControlWholeAtTheWidthThePaneAsksFor) {
    // One manager serves both rounds, so the second pane is opened on a client that has already
    // restored its session.
    makeManager(true);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        AppearanceManager::getInstance().appearanceChanged(dark);
        // Created before the pane and read after it is closed, so warnings from building and from
        // taking down the windows count too.
        orvel::test::GtkWarnings gtk;
        openPane();
        pane->InvalidateBestSize();
        // The width is taken right after opening, before any waiting lets the log-in reach the
        // pane. The logged-in page is then measured against the width asked for without a user.
        const wxSize asked(pane->GetBestSize().x, 760);
        ASSERT_TRUE(
            waitForToolkit([&] { return userKnown() && cloud->webPreset != nullptr && cloud->webPreset->IsShown(); }));
        ASSERT_TRUE(waitForToolkit([&] { return !cloud->webPreset->isLoading(); }));
        pane->ShowPage(1);
        frame->SetClientSize(asked);
        // The display may apply a new size only after some events, so the layout is audited once
        // the frame really has it.
        ASSERT_TRUE(waitForToolkit([&] { return frame->GetClientSize() == asked; }));
        frame->Layout();
        flushToolkitEvents();
        const std::vector<std::string> faults = orvel::test::auditLayout(*frame, dark);
        EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
        closePane();
        EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
    }
    AppearanceManager::getInstance().appearanceChanged(false);
}

TEST_F(PresetPaneCloudTest, FetchedPresetFilesAndBurnsReachTheFrame) {
    openLoggedIn();
    auto record = std::make_unique<WebPresetManager::Preset>();
    record->objectId = "Pf1";
    // The registry takes over the record and returns a plain pointer to it, which is what the
    // frame's events are compared with.
    WebPresetManager::Preset* preset = manager->presetRegistry().add(std::move(record));

    manager->loadPresetFileAsync(preset, false);
    // The first file is waited for before the second is requested, so entry 0 belongs to the
    // browser's request and entry 1 to the background one.
    ASSERT_TRUE(waitForToolkit([&] { return loadedFiles().size() == 1; }));
    manager->fetchPresetFileDetached(preset);
    ASSERT_TRUE(waitForToolkit([&] { return loadedFiles().size() == 2; }));
    for (const FileLoaded& loaded : loadedFiles()) {
        EXPECT_EQ(loaded.preset, preset);
        EXPECT_EQ(loaded.object, pane);
    }
    EXPECT_EQ(loadedFiles()[0].flag, 1) << "asked for by the browser";
    EXPECT_EQ(loadedFiles()[1].flag, 0) << "a background fetch";

    // The two escaped bytes are the UTF-8 form of one accented letter. The literal is split after
    // them because the following d is itself a hex digit and would be read as part of the escape.
    const std::string path =
        "/cache/p\xc3\xa4"
        "d.xml";
    const std::string name = "Glass \xc3\xa4";
    // The request is made from another thread and recorded by the frame's handler. Path and name
    // must arrive byte for byte, the accented letter included.
    std::thread([this, path, name] { cloud->webPreset->burnHandler(path, name); }).join();
    ASSERT_TRUE(waitForToolkit([&] { return burns.size() == 1; }));
    EXPECT_EQ(burns[0].first, path);
    EXPECT_EQ(burns[0].second, name);
}

TEST_F(PresetPaneCloudTest, DestroyedPaneLetsGoOfTheClientAndLaterCallsReachNothing) {
    openLoggedIn();
    // The frame stays alive and only the pane goes. The fixture's pointers are cleared by hand so
    // that closePane later deletes the frame alone.
    pane->Destroy();
    pane = nullptr;
    cloud = nullptr;
    flushToolkitEvents();
    EXPECT_EQ(manager->fileListener.load(), nullptr);
    for (wxWindow* child : frame->GetChildren()) {
        EXPECT_EQ(dynamic_cast<LoginDialog*>(child), nullptr) << "the dialogs went with the pane";
        EXPECT_EQ(dynamic_cast<PublishPresetDialog*>(child), nullptr);
    }

    // A login tells every session listener that is still registered.
    SessionListenerLog log;
    manager->sessionManager().registerListener(log.listener());
    RecordingLoginListener login;
    manager->login(L"ana.lima", kPasswordWide, &login);
    // Waiting for the login's result and for the logged user makes sure the listeners have been
    // called before the test ends.
    ASSERT_EQ(login.waitResult(), std::optional<bool>(true));
    ASSERT_TRUE(log.waitUser().has_value());
    // Handles whatever those calls may have queued for the toolkit, so that an event meant for the
    // destroyed pane would come up within this test.
    flushToolkitEvents();
}

}  // namespace
