// What the user does in a cloud row, on a real display with a real client
// logged in to the scripted service: which presses select the row, the
// questions before an unpublish or a delete, the heart shown at once and put
// back when the service refuses (on the preset that was clicked), and a save
// to the library reported to the owner once, on the GUI thread.

#include "cloud/WebPresetManager.h"
#include "cloud/ui/webPresetCell.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "base/ResourceFolder.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using WebPresetManager::Preset;

// Stands in for the browser as the owner of the row. It counts calls, or keeps the index where the
// callback passes one, and does nothing else, so whatever else happens in a test is the row's own
// doing.
class RecordingCellDelegate final : public webPresetCellDelegate {
public:
    void cellSelected(webPresetCell*) override { ++selected; }
    void unpublishPressed(webPresetCell*) override { ++unpublished; }
    void deletePressed(webPresetCell*) override { ++deleted; }
    void publishPressed(Preset*, int index) override { published.push_back(index); }
    void presetSavedToLibrary() override {
        ++saved;
        // The thread can only be told from inside the call, so it is noted here and checked later.
        // The value is that of the latest report.
        savedOnGuiThread = wxThread::IsMain();
    }
    void burnPreset(Preset*, int index) override { burnt.push_back(index); }
    void editPreset(Preset*, webPresetCell*) override { ++edited; }

    int selected = 0;
    int unpublished = 0;
    int deleted = 0;
    std::vector<int> published;
    int saved = 0;
    bool savedOnGuiThread = false;
    std::vector<int> burnt;
    int edited = 0;
};

// One row is bound in turn to two presets, with input sent as events straight to its controls. The
// row and the tests work on the same Preset objects, so a test can compare what the row shows with
// what it changed in the data.
class CellActions : public SessionFixture {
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
        ASSERT_NE(logInFully(), nullptr);

        frame = new wxFrame(nullptr, wxID_ANY, "Cloud row", wxDefaultPosition, wxSize(520, 200));
        cell = new webPresetCell(frame, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), wxTAB_TRAVERSAL, manager.get());
        frame->Show();
        // The two presets share name and model and differ in id and like count, 1000 against 20.
        // The count on the label therefore tells which of them the row is showing.
        for (auto* p : {&first, &second}) {
            p->objectId = p == &first ? "Pre5et" : "Oth3r";
            p->name = "Warm Wash";
            p->productID = 246;
            p->likes_count = 1000;
            // The address lies under the manager's own service address. The save test scripts the
            // download of this file as "GET /app/orig.pre".
            p->presetFile = std::make_shared<WebPresetManager::File>(
                WebPresetManager::File{"orig.pre", host.url("/parse/") + "files/app/orig.pre", {}});
        }
        second.likes_count = 20;
        show(&first, 0);
    }
    void TearDown() override {
        // The client's threads end before the row their answers reach.
        if (manager) manager->shutdown();
        // Destroy() on a top-level window puts off the deletion until the toolkit is idle, so the
        // flush that follows is needed to get rid of the row. The pointer is null if the login in
        // SetUp failed.
        if (frame != nullptr) frame->Destroy();
        flushToolkitEvents();
        SessionFixture::TearDown();
    }

    // Binds the row again, which also enables a row that an earlier answer had disabled. The
    // default index is arbitrary; a test that checks the index passes its own.
    void show(Preset* preset, int list, int index = 4) {
        cell->SetPreset(index, preset, list);
        cell->delegate = &delegate;
    }
    // Mouse events do not travel up to parent windows, so the event reaches just what is bound on
    // `window` itself. That is why the body's labels, views and panels are tried one by one.
    void mouse(wxWindow* window, wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
    // The handlers have run when this returns, so expectations can follow directly. ProcessEvent
    // does not ask whether the button is enabled; tests that care about that check it separately.
    void click(wxWindow* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    wxString likeCount() { return cell->likeCountText->GetLabel(); }

    LoopbackHttpServer host;
    wxFrame* frame = nullptr;
    webPresetCell* cell = nullptr;
    RecordingCellDelegate delegate;
    Preset first;
    Preset second;
};

TEST_F(CellActions, APressAndAReleaseOnTheRowsBodySelectItButNotOnItsButtonsOrCreatorLine) {
    struct Case {
        const char* what;
        // Null stands for a release with no press before it. Where `down` and `up` differ, the
        // press and the release fall on different parts of the row's body and still count as one
        // selection.
        wxWindow* down;
        wxWindow* up;
        int selects;
    };
    const std::vector<Case> cases = {
        {"name, then thumbnail", cell->nameText, cell->thumbnailView, 1},
        {"card", cell->card, cell->card, 1},
        {"effect, then description", cell->effectText, cell->descriptionText, 1},
        {"avatar", cell->avatarView, cell->avatarView, 1},
        {"no-description panel", cell->noDescriptionPanel, cell->noDescriptionPanel, 1},
        {"a release alone", nullptr, cell->card, 0},
        {"burn button", cell->burnButton, cell->burnButton, 0},
        {"heart", cell->likeButton, cell->likeButton, 0},
        {"creator name", cell->creatorText, cell->creatorText, 0},
        {"age", cell->ageText, cell->ageText, 0},
    };
    for (const Case& c : cases) {
        delegate.selected = 0;
        // The press arms the row and the release selects it. A release alone must do nothing, as
        // happens when a press began elsewhere and the pointer was then moved onto the row.
        if (c.down != nullptr) mouse(c.down, wxEVT_LEFT_DOWN);
        mouse(c.up, wxEVT_LEFT_UP);
        EXPECT_EQ(delegate.selected, c.selects) << c.what;
        // A press outside the listed controls leaves nothing armed.
        mouse(cell->card, wxEVT_LEFT_UP);
        EXPECT_EQ(delegate.selected, c.selects) << c.what << ": one release selects once";
    }
}

TEST_F(CellActions, PublishBurnAndEditPassThePresetOnWithoutAQuestion) {
    // List 3 is one that shows the publish, burn and edit buttons together. Index 7 differs from
    // the default 4, so the recorded values prove that the row passes on the index it was given.
    show(&first, 3, 7);
    orvel::test::ScriptedPrompter noQuestions;
    click(cell->publishButton);
    click(cell->burnButton);
    click(cell->editButton);
    // The braces make a vector holding the single value 7, so this checks both the index and that
    // the owner was called once.
    EXPECT_EQ(delegate.published, std::vector<int>{7});
    EXPECT_EQ(delegate.burnt, std::vector<int>{7});
    EXPECT_EQ(delegate.edited, 1);
}

TEST_F(CellActions, UnpublishAndDeleteAskFirstAndKeepTheRowDisabledOnlyAfterYes) {
    struct Case {
        const char* what;
        int list;
        wxWindow* button;
        const char* question;
        const char* caption;
        // Points at the delegate's counter for the action, so the same checks serve both buttons.
        int* calls;
    };
    const std::vector<Case> cases = {
        {"unpublish", 2, cell->unpublishButton, "Are you sure you want to unpublish this preset?",
         "Confirm Unpublish Preset", &delegate.unpublished},
        {"delete", 3, cell->deleteButton, "Are you sure you want to permanently delete this preset?",
         "Confirm Delete Preset", &delegate.deleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round ends with the row disabled after a yes; binding a preset again enables
        // it for the next round.
        show(&first, c.list);
        orvel::test::ScriptedPrompter prompts;
        prompts.answerMessage(wxNO);
        click(c.button);
        ASSERT_EQ(prompts.requests().size(), 1u);
        EXPECT_EQ(prompts.requests()[0].message, c.question);
        EXPECT_EQ(prompts.requests()[0].caption, c.caption);
        // After a no the owner has heard nothing, and both the row and the button can be used for
        // the second try.
        EXPECT_EQ(*c.calls, 0);
        EXPECT_TRUE(cell->IsEnabled());
        EXPECT_TRUE(c.button->IsEnabled());

        prompts.answerMessage(wxYES);
        click(c.button);
        EXPECT_EQ(*c.calls, 1);
        EXPECT_FALSE(c.button->IsEnabled()) << "disabled until the row is given a preset again";
        // IsEnabled also takes the parents into account, so a disabled row makes its buttons
        // report false as well.
        EXPECT_FALSE(cell->IsEnabled());
    }
    // The recording delegate sends nothing, so a DELETE found here could only have come from the
    // row.
    for (const auto& request : http->requests()) {
        EXPECT_NE(request.method, "DELETE") << "the row itself sends nothing";
    }
}

TEST_F(CellActions, ALikeShowsAtOnceAndARefusalPutsBackTheClickedPreset) {
    show(&first, 0);
    // Counts up to 1000 are written in full and larger ones in thousands, so one like turns "1000"
    // into "1k" and the undo is visible on the label although the number moves by just one.
    EXPECT_EQ(likeCount(), "1000");
    service.on("POST batch", Reply::answer(401, R"({"code":209,"error":"invalid session token"})"));
    click(cell->likeButton);
    EXPECT_EQ(likeCount(), "1k") << "shown before the service answers";
    // No events have been handled since the click, so the preset and the label were changed before
    // the service's refusal could arrive.
    EXPECT_TRUE(first.liked);
    EXPECT_EQ(first.likes_count, 1001);
    ASSERT_TRUE(waitForToolkit([&] { return likeCount() == "1000"; }));
    EXPECT_FALSE(first.liked);
    EXPECT_EQ(first.likes_count, 1000);

    // The row shows another preset by the time the refusal is handled (the
    // undo waits for the GUI thread, which is busy rebinding the row): the
    // one that was clicked is put back, the one shown is left alone.
    click(cell->likeButton);
    // The row is bound to the second preset before the toolkit gets to run, so the undo for
    // `first` is handled while `second` is on show.
    show(&second, 0);
    EXPECT_EQ(likeCount(), "20");
    // The label cannot signal the undo this time, since it belongs to the other preset; the wait
    // is on the clicked preset's own count going from 1001 back to 1000.
    ASSERT_TRUE(waitForToolkit([&] { return first.likes_count == 1000; }));
    EXPECT_FALSE(first.liked);
    EXPECT_EQ(second.likes_count, 20);
    EXPECT_FALSE(second.liked);
    EXPECT_EQ(likeCount(), "20");

    // An unlike the service accepts stays.
    service.on("POST batch",
               Reply::answer(200, R"([{"success":{"likes_count":19}},{"success":{"liked_presets":[]}}])"));
    // With `liked` set, the next click is an unlike and takes the count from 20 to 19. The row is
    // bound again so that it starts from this state.
    second.liked = true;
    show(&second, 0);
    const std::size_t before = http->requests().size();
    click(cell->likeButton);
    EXPECT_EQ(likeCount(), "19");
    // Both conditions are needed: nothing is pending before the request goes out either, so an
    // idle client alone would end the wait too early.
    ASSERT_TRUE(waitForToolkit([&] { return http->requests().size() > before && http->pending() == 0; }));
    // An undo queued by mistake would be carried out here, before the label is checked again.
    flushToolkitEvents();
    EXPECT_EQ(likeCount(), "19");
    EXPECT_FALSE(second.liked);
}

// A save takes three requests: the preset file is downloaded, uploaded under the user's name, and
// then a library record is created. The owner is to be told once for the whole chain.
TEST_F(CellActions, SavingToTheLibraryAsksFirstAndTellsTheOwnerOnceOnTheGuiThread) {
    service.on("GET /app/orig.pre", Reply::answer(200, "<orvel_preset/>"));
    service.on("POST files/preset_" + kUserName + ".pre",
               Reply::answer(201, R"({"name":"f1_preset_ana.lima.pre","url":")" + host.url("/parse/") +
                                      R"(files/app/f1_preset_ana.lima.pre"})"));
    service.on("POST classes/userPedal",
               Reply::answer(201, R"({"objectId":"New1","createdAt":"2024-05-01T10:00:00.000Z"})"));
    show(&first, 0);
    orvel::test::ScriptedPrompter prompts;
    prompts.answerMessage(wxNO);
    click(cell->saveToLibraryButton);
    ASSERT_EQ(prompts.requests().size(), 1u);
    EXPECT_EQ(prompts.requests()[0].message, "Do you want to save this preset to your library?");
    EXPECT_EQ(prompts.requests()[0].caption, "Save preset to library");
    // After a no, not even the last step of the chain may have been sent.
    EXPECT_EQ(sentCount("POST classes/userPedal"), 0u);

    prompts.answerMessage(wxYES);
    click(cell->saveToLibraryButton);
    ASSERT_TRUE(waitForToolkit([&] { return delegate.saved > 0; }));
    // Gives a second report, if one were queued, the chance to arrive before the count is checked.
    flushToolkitEvents();
    EXPECT_EQ(delegate.saved, 1);
    EXPECT_TRUE(delegate.savedOnGuiThread);
    EXPECT_EQ(sentCount("POST classes/userPedal"), 1u) << "the library record was created";
    for (const std::string& request : sent()) {
        // With position 0, rfind can match just at the start, so this is a prefix test that leaves
        // out other requests for the same class.
        const bool pageQuery = request.rfind("GET classes/userPedal?limit=", 0) == 0;
        EXPECT_FALSE(pageQuery) << "the row loads no page itself: " << request;
    }
}

TEST_F(CellActions, AModelTheLibraryDoesNotKnowIsNeverHighlightedNorUnhighlighted) {
    first.productID = 999;
    show(&first, 0);
    orvel::test::ScriptedPrompter prompts;
    // Two answers are scripted because switching on and switching off each bring up the warning.
    prompts.answerMessage(wxOK);
    prompts.answerMessage(wxOK);
    cell->SetHighlighted(true);
    EXPECT_FALSE(first.selected);
    // Set by hand, since the row refuses to do it for this model. Without it, the switching off
    // below would have nothing to leave unchanged.
    first.selected = true;
    cell->SetHighlighted(false);
    EXPECT_TRUE(first.selected) << "switching off warns too and changes nothing";
    ASSERT_EQ(prompts.requests().size(), 2u);
    EXPECT_EQ(prompts.requests()[1].message, "Device not supported");
    EXPECT_EQ(prompts.requests()[1].caption, "Warning");

    // A model the library does know, on the same row: both directions work again, and the request
    // count above was already complete.
    second.productID = 249;
    show(&second, 0);
    cell->SetHighlighted(true);
    EXPECT_TRUE(second.selected);
    cell->SetHighlighted(false);
    EXPECT_FALSE(second.selected);
}

}  // namespace
