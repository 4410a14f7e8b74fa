// The browser's row actions when the service refuses or never answers, on a
// real display with a real client logged in to the scripted service: a
// failed unpublish or delete gives the preset its row back at once, and a
// failed publish brings the form back with the rows taking actions again.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <array>
#include <memory>
#include <string>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using WebPresetManager::Preset;

// The cells keep pointers into `presets`, so a test can read `unpublishing`, `deleting` and
// `selected` on the same objects that the browser changes. The browser and the dialog are children
// of `frame` and are destroyed along with it.
class BrowserActionFailures : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        // On an address where a server listens, so that the reachability
        // probe finds the service; requests still go to the script.
        manager->shutdown();
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{host.url("/parse/"), "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        manager->sessionManager().registerListener(told.listener());
        // A fatal failure here skips the test body and leaves the three window pointers null.
        // TearDown still runs, and deleting a null frame does nothing.
        ASSERT_NE(logInFully(), nullptr);

        frame = new wxFrame(nullptr, wxID_ANY, "Cloud presets", wxDefaultPosition, wxSize(700, 600));
        browser = new WebPreset(frame, 2011, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get());
        dialog = new PublishPresetDialog(frame, 10500, "Publish preset", wxDefaultPosition, wxSize(250, 400));
        dialog->SetCloudManager(manager.get());
        browser->publishDialog = dialog;
        frame->Show();
    }
    void TearDown() override {
        // The client's threads end before the browser their answers reach.
        if (manager) manager->shutdown();
        // Deleting the frame destroys the browser, its cells and the dialog at once. What is still
        // queued in the toolkit is flushed after that, before the base fixture takes down its own
        // part.
        delete frame;
        flushToolkitEvents();
        SessionFixture::TearDown();
    }

    // The user's own presets in the first rows of `list`, as a page shows them.
    void showOwnPresets(int list) {
        for (std::size_t i = 0; i < presets.size(); ++i) {
            Preset& preset = presets[i];
            // Assigning in place clears the flags an earlier round left and keeps the object's
            // address, so pointers the cells already hold stay valid.
            preset = Preset();
            preset.objectId = "Own" + std::to_string(i);
            preset.name = "Own preset " + std::to_string(i);
            preset.productID = 246;
            preset.creatorID = kUserId;
            preset.creatorName = "Tester";
            preset.preset = "<preset/>";
            webPresetCell* cell = browser->CellAt(static_cast<int>(i));
            cell->Show();
            cell->SetPreset(static_cast<int>(i), &preset, list);
            cell->delegate = browser;
        }
    }
    // IsThisEnabled reads a button's own state and ignores its parents. Disabling the row as a
    // window therefore does not make this false; the buttons themselves must have been switched
    // off.
    bool rowButtonsEnabled(webPresetCell* cell) {
        return cell->deleteButton->IsThisEnabled() && cell->unpublishButton->IsThisEnabled() &&
               cell->publishButton->IsThisEnabled();
    }

    LoopbackHttpServer host;
    wxFrame* frame = nullptr;
    WebPreset* browser = nullptr;
    PublishPresetDialog* dialog = nullptr;
    std::array<Preset, 2> presets;
    // Any message box fails the test: a failure here is told by the row alone.
    orvel::test::ScriptedPrompter prompts;
};

TEST_F(BrowserActionFailures, AFailedUnpublishOrDeleteGivesThePresetItsRowBack) {
    struct Refusal {
        const char* what;
        Reply reply;
    };
    const Refusal refusals[] = {
        {"server error", Reply::answer(500, R"({"code":1,"error":"internal"})")},
        {"not authorised", Reply::answer(401, R"({"code":209,"error":"invalid session token"})")},
        {"time-out", Reply::failure(HttpFailure::timedOut)},
    };
    struct Action {
        const char* what;
        int list;
        std::string recordClass;
        // The two member pointers let one loop drive both actions: `press` is the browser method
        // to call, `flag` the mark it leaves on the preset until the service has answered.
        bool Preset::*flag;
        void (WebPreset::*press)(webPresetCell*);
    };
    const Action actions[] = {
        {"unpublish", WebPresetManager::myPublishedList, "presetPublished", &Preset::unpublishing,
         &WebPreset::unpublishPressed},
        {"delete", WebPresetManager::myLibraryList, "userPedal", &Preset::deleting, &WebPreset::deletePressed},
    };
    for (const Action& action : actions) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(action.what) + ", " + r.what);
            showOwnPresets(action.list);
            webPresetCell* row = browser->cells[0];
            // Row 0 shows the preset with the id "Own0", so the unpublish round expects "DELETE
            // classes/presetPublished/Own0" and the delete round "DELETE classes/userPedal/Own0".
            const std::string removal = "DELETE classes/" + action.recordClass + "/Own0";
            service.on(removal, r.reply);
            // Requests add up over the rounds, and the three refusals of one action share a
            // target. The count is therefore compared with its value just before the press, not
            // with 1.
            const std::size_t sentBefore = sentCount(removal);
            // What the row does once the user confirmed.
            row->Enable(false);
            (browser->*action.press)(row);
            // No events are handled between the press and these two checks, so the flag and the
            // other row's buttons must change within the call itself.
            EXPECT_TRUE(presets[0].*action.flag);
            EXPECT_FALSE(rowButtonsEnabled(browser->cells[1])) << "no other row acts meanwhile";

            // The flag going down marks the refusal as handled. The toolkit has to run meanwhile,
            // or the answer could not reach the browser.
            ASSERT_TRUE(waitForToolkit([&] { return !(presets[0].*action.flag); }));
            EXPECT_TRUE(row->IsThisEnabled());
            EXPECT_TRUE(rowButtonsEnabled(row));
            EXPECT_TRUE(rowButtonsEnabled(browser->cells[1]));
            // Exactly one more request went out, so a refusal or a time-out is not followed by a
            // second try.
            EXPECT_EQ(sentCount(removal), sentBefore + 1);
        }
    }
}

TEST_F(BrowserActionFailures, AFailedPublishBringsTheFormBackAndTheRowsTakeActionsAgain) {
    showOwnPresets(WebPresetManager::myLibraryList);
    service.on("POST files/preset_Tester.pre", Reply::answer(500, R"({"error":"disk full"})"));
    // The highlight goes on row 1 while preset 0 is published, which shows that publishing clears
    // a selection on a different row too.
    browser->cellSelected(browser->cells[1]);
    ASSERT_TRUE(presets[1].selected);

    // The lambda stores its findings here and they are checked after the dialog has closed. A
    // fatal assertion inside it would return early and leave the form open, with publishPressed
    // still waiting.
    bool rowsWaited = false;
    bool formBack = false;
    bool rowsBack = false;
    // Queued before publishPressed, because that call runs the form and returns only when it is
    // closed. The lambda is picked up by the event handling inside the call, so its references to
    // local variables are still valid.
    dialog->CallAfter([&] {
        dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(PublishPresetDialog::ID_TITLE, dialog))
            ->SetValue("Fresh name");
        wxCommandEvent save(wxEVT_BUTTON, PublishPresetDialog::ID_SAVE);
        save.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(save);
        // ProcessEvent has already run the save handler, so the rows must be waiting at this
        // point, before the service's answer can be handled.
        rowsWaited = !rowButtonsEnabled(browser->cells[1]);
        formBack = waitForToolkit([&] {
            return wxWindow::FindWindowById(PublishPresetDialog::ID_FORM_PANEL, dialog)->IsShown() &&
                   !wxWindow::FindWindowById(PublishPresetDialog::ID_BUSY_PANEL, dialog)->IsShown();
        });
        rowsBack = waitForToolkit(
            [&] { return rowButtonsEnabled(browser->cells[0]) && rowButtonsEnabled(browser->cells[1]); });
        // Closing the form is what lets publishPressed return. The check covers a dialog that has
        // already stopped being modal.
        if (dialog->IsModal()) dialog->Close();
    });
    browser->publishPressed(&presets[0], 0);

    EXPECT_TRUE(rowsWaited) << "the rows wait while the publish runs";
    EXPECT_TRUE(formBack);
    EXPECT_TRUE(rowsBack) << "without waiting for the next page";
    EXPECT_EQ(sentCount("POST files/preset_Tester.pre"), 1u);
    EXPECT_FALSE(presets[1].selected) << "the publish cleared the highlight";
    EXPECT_EQ(presets[0].name, "Fresh name");
    // The rows were given the library list directly, without the browser changing its own, so the
    // browser still stands on the community list here.
    EXPECT_EQ(browser->currentListIndex(), WebPresetManager::communityList) << "no switch after a failure";
}

}  // namespace
