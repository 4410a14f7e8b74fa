// The publish form on a real display: the description limit as the user
// meets it, the rows each pedal model gets, what a confirm hands the opener
// (or refuses to), the busy, failure and success views driven by the
// opener's notifications from other threads, and "Cancel" stopping a real
// upload that the service never answers.

#include "base/ResourceFolder.h"
#include "cloud/CloudRecords.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PublishPresetDialog.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/ScriptedPrompter.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyLoader.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <clocale>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using orvel::cloud::PublishData;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;

// Each test gets its own dialog, finds controls by id inside it and works them with synthetic
// events. `records` collects what the default opener receives and keeps growing over several runs
// within one test.
class PublishForm : public testing::Test {
protected:
    void SetUp() override {
        // The override comes before the dialog is built, so whatever its constructor loads is
        // looked up in the source resources too.
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        dialog = new PublishPresetDialog(nullptr, 10500, "Publish preset", wxDefaultPosition, wxSize(250, 400));
    }
    void TearDown() override {
        // Destroying a top-level window is deferred: it is only queued for deletion. The flush
        // after it gives the toolkit the turn to delete it before the next test builds its own
        // dialog.
        dialog->Destroy();
        flushToolkitEvents();
    }

    // Looks only among the dialog's descendants, so an equal id in another window cannot match. A
    // missing control and one of another type both record a failure naming the id and return null;
    // the failure is not fatal, so the test body goes on.
    template <typename T>
    T* control(int id) {
        auto* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, dialog));
        EXPECT_NE(window, nullptr) << "no control " << id;
        return window;
    }
    wxTextCtrl* description() { return control<wxTextCtrl>(PublishPresetDialog::ID_DESCRIPTION); }
    wxStaticText* counter() { return control<wxStaticText>(PublishPresetDialog::ID_COUNTER); }
    // IsShown reports the window's own flag, not that of its ancestors. A control inside a hidden
    // panel can still answer true, so the tests ask about panels and about "Cancel" itself.
    bool shown(int id) { return control<wxWindow>(id)->IsShown(); }
    // The busy and success views have no border: they take the dialog's whole
    // client area, whatever height the model gave it.
    bool fillsDialog(int id) {
        // GetRect is relative to the parent, so comparing it with a rectangle at (0, 0) only works
        // while the panel is a direct child of the dialog.
        const wxRect rect = control<wxWindow>(id)->GetRect();
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        EXPECT_EQ(rect, client) << "panel " << id;
        return rect == client;
    }

    // ProcessEvent runs the handlers before it returns, so a test may check their direct effects
    // on the next line. As a command event it also climbs to the parents, where the dialog can
    // handle it; neither pointer nor focus is needed.
    void click(int buttonId) {
        wxWindow* button = control<wxWindow>(buttonId);
        wxCommandEvent event(wxEVT_BUTTON, buttonId);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Delivers the timer's event at once instead of waiting for its interval. The timer itself is
    // not touched, so it goes on running unless the handler stops it.
    void fire(wxTimer& timer) {
        wxTimerEvent event(timer);
        dialog->GetEventHandler()->ProcessEvent(event);
    }

    // Runs the dialog modally with `steps` run inside its loop; the dialog is
    // closed afterwards whatever the steps did, so a failure never hangs.
    // The opener's callback records what it is given unless `opener` does
    // more.
    void runModal(WebPresetManager::Preset* preset, const std::function<void()>& steps, bool edit = false,
                  std::function<void(PublishData)> opener = {}) {
        // The call is queued here and runs only when ShowForPreset has started its modal loop.
        // That call blocks until the dialog closes, so steps may hold references to the test's
        // locals.
        dialog->CallAfter([this, steps] {
            steps();
            // A step can already have ended the loop, as firing the close timer does; a second
            // Close is then left out.
            if (dialog->IsModal()) dialog->Close();
        });
        // An empty std::function tests as false, which is how a run without its own opener gets
        // the recording one.
        if (!opener) opener = [this](PublishData data) { records.push_back(data); };
        dialog->ShowForPreset("Save to cloud", "Save", std::move(opener), edit, preset);
    }

    PublishPresetDialog* dialog = nullptr;
    std::vector<PublishData> records;
};

TEST_F(PublishForm, DescriptionStopsAt170CharactersAndTheCounterWarns) {
    const wxColour warn(250, 80, 80);
    const wxColour plain(80, 80, 80);
    wxTextCtrl* field = description();

    // SetValue raises the text event by itself, so the counter follows without a synthetic one. At
    // 169 the text is one short of the limit and the colour must still be plain.
    field->SetValue(wxString('a', 169));
    EXPECT_EQ(counter()->GetLabel(), "169/170");
    EXPECT_EQ(counter()->GetForegroundColour(), plain);

    // WriteText inserts at the caret, so the caret has to be moved to the end first.
    field->SetInsertionPointEnd();
    field->WriteText("b");
    EXPECT_EQ(counter()->GetLabel(), "170/170");
    EXPECT_EQ(counter()->GetForegroundColour(), warn) << "exactly 170 is accepted, with the warning colour";

    // The 171st character, typed in the middle.
    field->SetInsertionPoint(20);
    // The letters tell the possible outcomes apart. Inserting "c" at 20 makes 171 characters;
    // undoing the insertion leaves 169 times "a" and the "b", while cutting the tail would keep
    // the "c" and lose the "b".
    field->WriteText("c");
    // Anything the field has put off until the event loop runs is done before the value is read.
    flushToolkitEvents();
    EXPECT_EQ(field->GetValue(), wxString('a', 169) + "b");
    EXPECT_LE(field->GetInsertionPoint(), 170);
    EXPECT_EQ(counter()->GetLabel(), "170/170");
    EXPECT_EQ(counter()->GetForegroundColour(), warn);

    // Going from 170 back to 169 has to take the warning colour away again, not only set it on the
    // way up.
    field->Remove(0, 1);
    EXPECT_EQ(counter()->GetLabel(), "169/170");
    EXPECT_EQ(counter()->GetForegroundColour(), plain);

    // A paste that would go past the limit is undone whole, not cut.
    field->SetValue("short text");
    field->SetInsertionPointEnd();
    // 10 + 200 makes 210 characters. Cutting would leave 170 of them; undoing leaves the 10 that
    // were there, so the two cannot be confused.
    field->WriteText(wxString('x', 200));
    flushToolkitEvents();
    EXPECT_EQ(field->GetValue(), "short text");
    EXPECT_EQ(counter()->GetLabel(), "10/170");
    EXPECT_EQ(counter()->GetForegroundColour(), plain);

    // Title and link have no limit.
    auto* title = control<wxTextCtrl>(PublishPresetDialog::ID_TITLE);
    title->SetValue(wxString('t', 400));
    EXPECT_EQ(title->GetValue().length(), 400u);
}

TEST_F(PublishForm, EachModelGetsItsRowHeightAndChoices) {
    // A choice of -1 stands for a model that does not offer that row; 0 and up are the selected
    // tile.
    struct Case {
        int product;
        bool instrumentRow;
        bool saveForRow;
        int height;
        int saveFor;
        int instrument;
    };
    const Case cases[] = {
        {249, true, false, 450, -1, 0},
        {250, false, true, 500, 0, -1},
        {251, false, true, 500, 1, -1},
        {252, false, false, 360, -1, -1},
    };
    // The cases share one dialog, so each also checks that nothing of the model before it remains.
    // From 249 to 250 the instrument goes from 0 to -1, and from 251 to 252 the save-for choice
    // goes from 1 to -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // Read before the fit, so the later comparison shows whether fitting changed the width as
        // well as the height.
        const int width = dialog->GetSize().GetWidth();
        dialog->FitToProduct(c.product);
        EXPECT_EQ(shown(PublishPresetDialog::ID_INSTRUMENT_PANEL), c.instrumentRow);
        EXPECT_EQ(shown(PublishPresetDialog::ID_SAVE_FOR_PANEL), c.saveForRow);
        // The model's height at least, more where this platform's controls
        // need it: every row in reach.
        EXPECT_GE(dialog->GetSize().GetHeight(), c.height);
        // The outer size includes the title bar and borders. Only the client area, held against
        // the sizer's minimum, shows that the rows really have room.
        EXPECT_GE(dialog->GetClientSize().GetHeight(), dialog->GetSizer()->GetMinSize().GetHeight());
        EXPECT_EQ(dialog->GetSize().GetWidth(), width);
        EXPECT_EQ(dialog->saveForChoice(), c.saveFor);
        EXPECT_EQ(dialog->instrumentChoice(), c.instrument);
    }
    // Model 249 keeps an instrument the user chose there.
    dialog->FitToProduct(249);
    dialog->SelectInstrument(2, false);
    dialog->FitToProduct(249);
    EXPECT_EQ(dialog->instrumentChoice(), 2);
}

TEST_F(PublishForm, ConfirmHandsTheOpenerTheRecordInUtf8EvenInTheCLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer the returned
    // pointer refers to.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    // In the "C" locale a conversion that went through the current locale could not carry these
    // characters, so the record is right only if the dialog converts to UTF-8 explicitly.
    std::setlocale(LC_ALL, "C");
    const std::string title = "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac";
    // The literal is split because a hex escape takes in every hex digit that follows: with the
    // "e" attached, the last escape would be read as one longer number.
    const std::string text =
        "Gr\xc3\xbc\xc3\x9f"
        "e";
    dialog->FitToProduct(250);
    runModal(nullptr, [&] {
        dialog->SetPresetTitle(wxString::FromUTF8(title));
        description()->SetValue(wxString::FromUTF8(text));
        control<wxTextCtrl>(PublishPresetDialog::ID_LINK)->SetValue("https://youtu.be/abcdefghijk  ");
        click(PublishPresetDialog::ID_SAVE_AND_PUBLISH);
    });
    // The locale belongs to the whole process, so it is put back before the first ASSERT, which
    // could leave the test early.
    std::setlocale(LC_ALL, savedLocale.c_str());
    ASSERT_EQ(records.size(), 1u);
    const PublishData& record = records.front();
    EXPECT_EQ(record.title, title);
    EXPECT_EQ(record.description, text);
    EXPECT_EQ(record.link, "https://youtu.be/abcdefghijk") << "trailing blanks trimmed";
    EXPECT_NE(record.embedCode.find("https://www.youtube.com/embed/abcdefghijk"), std::string::npos);
    // Model 250 starts with save-for 0 and has no instrument row, hence the -1 below. The publish
    // flag comes from which button was clicked, and the null preset is the one the run was opened
    // with.
    EXPECT_EQ(record.saveFor, 0);
    EXPECT_EQ(record.instrument, -1);
    EXPECT_TRUE(record.publish);
    EXPECT_EQ(record.preset, nullptr);
}

TEST_F(PublishForm, LinkThatIsNoClipIsRefusedAndTheFormKept) {
    // The first link is a good one behind leading blanks, which shows that only trailing blanks
    // are forgiven. The second has a foreign host, and the third has the right host but no clip
    // id.
    const char* const refused[] = {"  https://youtu.be/abcdefghijk", "https://example.com/clip",
                                   "https://youtu.be/\"><script>"};
    for (const char* link : refused) {
        SCOPED_TRACE(link);
        // Made anew in every round, so the request count starts at zero each time. Its prepared
        // wxOK stands in for the user; a real message box would hold up the steps.
        orvel::test::ScriptedPrompter prompts;
        prompts.answerMessage(wxOK);
        bool keptOpen = false;
        runModal(nullptr, [&] {
            dialog->SetPresetTitle("Kept");
            control<wxTextCtrl>(PublishPresetDialog::ID_LINK)->SetValue(link);
            click(PublishPresetDialog::ID_SAVE);
            flushToolkitEvents();
            // Sampled inside the loop, because runModal closes the dialog as soon as the steps
            // return.
            keptOpen = dialog->IsModal() && shown(PublishPresetDialog::ID_FORM_PANEL) &&
                       control<wxTextCtrl>(PublishPresetDialog::ID_TITLE)->GetValue() == "Kept";
        });
        EXPECT_TRUE(keptOpen);
        EXPECT_TRUE(records.empty()) << "nothing reaches the opener";
        // A fatal check, since the lines below index the first request.
        ASSERT_EQ(prompts.requests().size(), 1u);
        EXPECT_EQ(prompts.requests()[0].message, "YouTube or SoundCloud link not valid.");
        EXPECT_EQ(prompts.requests()[0].caption, "Social link error");
    }
    // An empty link needs no check.
    runModal(nullptr, [&] { click(PublishPresetDialog::ID_SAVE); });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].embedCode, "");
}

TEST_F(PublishForm, StoredPresetOpensWithWhatFitsAndAnyInstrument) {
    WebPresetManager::Preset preset;
    preset.productID = 249;
    preset.instrumentId = -1;
    preset.name = "Stored";
    // 200 characters is more than the form takes, so opening has to shorten the text to 170. A
    // stored text is cut, unlike a paste, which is refused as a whole.
    preset.description = std::string(200, 'd');
    // Instrument 2 is selected beforehand, and fitting to 249 keeps it. The 0 expected at the end
    // can therefore only come from the stored -1, not from a default.
    dialog->SelectInstrument(2, false);
    dialog->FitToProduct(249);
    // The views are read while the dialog is open and judged after the loop, when closing may
    // already have changed the controls.
    wxString shownDescription;
    wxString shownCounter;
    wxColour counterColour;
    bool anySelected = false;
    runModal(&preset, [&] {
        shownDescription = description()->GetValue();
        shownCounter = counter()->GetLabel();
        counterColour = counter()->GetForegroundColour();
        auto* picture = control<wxStaticBitmap>(PublishPresetDialog::ID_INSTRUMENT_ANY_PICTURE);
        // The expected picture is loaded for the same appearance and content scale as the dialog's
        // own; with other values size and pixels would differ for reasons unrelated to the
        // selection.
        const wxImage expected = *loadInstrumentImage(0, true, AppearanceManager::getInstance().isDarkMode(),
                                                      dialog->GetContentScaleFactor());
        const wxImage got = picture->GetBitmap().ConvertToImage();
        // The sizes are compared first because std::equal reads as many bytes from the expected
        // image as the shown one has. Each pixel is three bytes, red, green and blue.
        anySelected =
            expected.IsOk() && got.IsOk() && got.GetSize() == expected.GetSize() &&
            std::equal(got.GetData(), got.GetData() + got.GetWidth() * got.GetHeight() * 3, expected.GetData());
    });
    EXPECT_EQ(dialog->instrumentChoice(), 0);
    EXPECT_TRUE(anySelected) << "the \"any\" tile shows its selected picture";
    EXPECT_EQ(shownDescription, wxString('d', 170));
    EXPECT_EQ(shownCounter, "170/170");
    EXPECT_EQ(counterColour, wxColour(250, 80, 80));
}

TEST_F(PublishForm, ResultsFromAnotherThreadLeadToTheSuccessViewOrBackToTheForm) {
    // gtest prints its failures to stdout too, so the results are kept in flags and most are
    // judged after the capture has ended.
    testing::internal::CaptureStdout();
    bool backToForm = false;
    bool busyShown = false;
    bool busyFills = false;
    bool resultFills = false;
    bool succeeded = false;
    bool cleared = false;
    dialog->FitToProduct(250);
    runModal(nullptr, [&] {
        dialog->SetPresetTitle("My tone");
        description()->SetValue("Warm");
        click(PublishPresetDialog::ID_SAVE);
        // The && chain stops at the first miss: form panel and timer are only looked at once the
        // busy panel has come up.
        busyShown = waitForToolkit([&] { return shown(PublishPresetDialog::ID_BUSY_PANEL); }) &&
                    !shown(PublishPresetDialog::ID_FORM_PANEL) && dialog->cancelDelayTimer().IsRunning();
        busyFills = fillsDialog(PublishPresetDialog::ID_BUSY_PANEL);

        // The join blocks the GUI thread, so NotifyResult has to return without waiting for it, or
        // both would hang. The view can change only afterwards, while waitForToolkit runs the
        // event loop.
        std::thread([this] { dialog->NotifyResult(false); }).join();
        backToForm = waitForToolkit([&] { return shown(PublishPresetDialog::ID_FORM_PANEL); }) &&
                     !shown(PublishPresetDialog::ID_BUSY_PANEL) &&
                     control<wxTextCtrl>(PublishPresetDialog::ID_TITLE)->GetValue() == "My tone" &&
                     description()->GetValue() == "Warm" && !dialog->cancelDelayTimer().IsRunning();

        // A second save from the same open form, without filling it in again. It hands over a
        // second record, which the count of 2 below relies on.
        click(PublishPresetDialog::ID_SAVE);
        std::thread([this] { dialog->NotifyResult(true); }).join();
        succeeded = waitForToolkit([&] { return shown(PublishPresetDialog::ID_RESULT_PANEL); }) &&
                    dialog->closeTimer().IsRunning() && !dialog->cancelDelayTimer().IsRunning() &&
                    !control<wxtyLoader>(PublishPresetDialog::ID_LOADER)->IsRunning();
        resultFills = fillsDialog(PublishPresetDialog::ID_RESULT_PANEL);
        // The handler ends the modal loop and clears the form while the steps still run, so the
        // state can be checked on the next line and runModal's own Close is skipped.
        fire(dialog->closeTimer());
        cleared = !dialog->IsModal() && control<wxTextCtrl>(PublishPresetDialog::ID_TITLE)->GetValue().empty() &&
                  description()->GetValue().empty() && shown(PublishPresetDialog::ID_FORM_PANEL) &&
                  !shown(PublishPresetDialog::ID_RESULT_PANEL);
    });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(busyShown);
    EXPECT_TRUE(busyFills) << "the busy view covers the whole dialog";
    EXPECT_TRUE(resultFills) << "the success view covers the whole dialog";
    EXPECT_TRUE(backToForm) << "a failure gives the form back as the user left it";
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(cleared) << "the close timer closes the dialog with its fields cleared";
    EXPECT_EQ(records.size(), 2u);
    // The run is expected to print the number of wxID_CANCEL, so the captured text is searched for
    // it in decimal.
    EXPECT_NE(out.find(std::to_string(wxID_CANCEL)), std::string::npos) << out;
}

TEST_F(PublishForm, SuccessTextFollowsTheButtonAndTheEditFlag) {
    struct Case {
        int button;
        bool edit;
        const char* text;
    };
    // Saving under the edit flag changes only the wording: the same button gives "Saved" without
    // it and "Edited" with it.
    const Case cases[] = {
        {PublishPresetDialog::ID_SAVE, false, "Preset Successfully Saved"},
        {PublishPresetDialog::ID_SAVE, true, "Preset Successfully Edited"},
        {PublishPresetDialog::ID_SAVE_AND_PUBLISH, false, "Preset Successfully Published"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wxString shownText;
        runModal(
            nullptr,
            [&] {
                click(c.button);
                // Called straight from the GUI thread here, where the test above uses another one;
                // the result view is waited for all the same.
                dialog->NotifyResult(true);
                waitForToolkit([&] { return shown(PublishPresetDialog::ID_RESULT_PANEL); });
                wxWindow* result = control<wxWindow>(PublishPresetDialog::ID_RESULT_PANEL);
                // Looks at the panel's direct children only; with several static texts the last
                // one would count.
                for (wxWindow* child : result->GetChildren()) {
                    if (auto* text = dynamic_cast<wxStaticText*>(child)) shownText = text->GetLabel();
                }
            },
            c.edit);
        EXPECT_EQ(shownText, c.text);
    }
}

// A logged-in manager whose service takes every request but never answers
// the preset file's upload, so a publication stays in flight until cancelled.
class PublishFormCancel : public PublishForm {
protected:
    using Reply = orvel::cloud::test::ScriptedHttpClient::Reply;

    void SetUp() override {
        using namespace orvel::cloud::test;
        // The dialog must exist before the end of this function, which hands it the manager.
        PublishForm::SetUp();
        // Installed before the manager is made and logs in, so the session is kept in memory for
        // this test.
        orvel::cloud::installSessionStore(store);
        service.on("POST login", Reply::answer(200, loginReply()));
        service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoReply("Ana", false)));
        service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":4})"));
        service.on(countQuery("presetPublished"), Reply::answer(200, R"({"count":7})"));
        // The one route that holds back its answer. It replies only when the request is cancelled,
        // so the busy view cannot end by itself.
        service.on("POST files/preset_" + kUserName + ".pre", Reply::noAnswerUntilCancelled());
        http->setHandler(service.handler());
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{host.url("/parse/"), "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        RecordingLoginListener login;
        SessionListenerLog told;
        manager->sessionManager().registerListener(told.listener());
        manager->sessionManager().login(kUserName, kPassword, &login);
        // Login runs asynchronously, so its result and the user notice are both waited for. A
        // fatal failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(login.waitResult(), true);
        ASSERT_TRUE(told.waitUser());
        // `login` and `told` are locals of this function; the session manager must not keep a
        // listener that dies with it.
        manager->sessionManager().clearListeners();
        dialog->SetCloudManager(manager.get());
    }
    void TearDown() override {
        // The manager's threads end before the dialog their callback reaches.
        if (manager) manager->shutdown();
        manager.reset();
        PublishForm::TearDown();
        orvel::cloud::installSessionStore(nullptr);
    }

    // Mouse events do not climb to parent windows the way command events do, so the window given
    // here has to react itself.
    void mouse(wxWindow* window, wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::shared_ptr<orvel::cloud::test::MemorySessionStore> store =
        std::make_shared<orvel::cloud::test::MemorySessionStore>();
    // The manager gets this clock by address, so it has to outlive the manager.
    orvel::cloud::test::RecordingClock clock;
    std::shared_ptr<orvel::cloud::test::ScriptedHttpClient> http =
        std::make_shared<orvel::cloud::test::ScriptedHttpClient>();
    orvel::cloud::test::ServiceRoutes service;
    orvel::cloud::test::LoopbackHttpServer host;
    // Declared last and therefore destroyed first, should TearDown not have released it already.
    std::unique_ptr<WebPresetManager::Manager> manager;
};

TEST_F(PublishFormCancel, CancelAfterTheDelayStopsTheUploadAndGivesTheFormBack) {
    // The test keeps ownership and gives the manager a plain pointer, so the preset must stay
    // alive until the publication has ended.
    std::unique_ptr<WebPresetManager::Preset> uploading = manager->newUserPreset();
    ASSERT_NE(uploading, nullptr);
    // Guards `outcomes`, which the manager's callback fills and the test reads.
    std::mutex lock;
    std::vector<bool> outcomes;
    // Logging in has already sent requests. Counting from here, one more request means the upload
    // has gone out.
    const std::size_t sentBefore = http->requests().size();
    bool uploadHeld = false;
    bool cancelHiddenAtFirst = false;
    bool cancelShown = false;
    wxColour pressed;
    wxColour released;
    bool backToForm = false;

    dialog->FitToProduct(249);
    const auto steps = [&] {
        dialog->SetPresetTitle("Held tone");
        click(PublishPresetDialog::ID_SAVE_AND_PUBLISH);
        uploadHeld = waitForToolkit([&] { return shown(PublishPresetDialog::ID_BUSY_PANEL); }) &&
                     http->waitForRequests(sentBefore + 1, orvel::cloud::test::kGuard);
        // Without an upload in flight there is nothing to cancel; runModal closes the dialog and
        // the expectations below report the miss.
        if (!uploadHeld) return;

        wxWindow* cancel = control<wxWindow>(PublishPresetDialog::ID_CANCEL_TEXT);
        cancelHiddenAtFirst = !cancel->IsShown();
        // Fires the delay at once, so the test need not sit it out before "Cancel" appears.
        fire(dialog->cancelDelayTimer());
        cancelShown = cancel->IsShown() && cancel->GetForegroundColour() == wxColour(128, 128, 128);
        // Pressing only lightens the text from 128 to 205. The release brings the grey back and
        // sets off the cancelling, so both events are needed.
        mouse(cancel, wxEVT_LEFT_DOWN);
        pressed = cancel->GetForegroundColour();
        mouse(cancel, wxEVT_LEFT_UP);
        released = cancel->GetForegroundColour();

        // The view stays busy until the opener's result comes back.
        backToForm = waitForToolkit([&] { return shown(PublishPresetDialog::ID_FORM_PANEL); }) &&
                     !shown(PublishPresetDialog::ID_BUSY_PANEL) && !cancel->IsShown() &&
                     !control<wxtyLoader>(PublishPresetDialog::ID_LOADER)->IsRunning() &&
                     control<wxTextCtrl>(PublishPresetDialog::ID_TITLE)->GetValue() == "Held tone" && dialog->IsModal();
    };
    // The opener: publishes what the form gave and reports the end to it.
    const auto opener = [&](PublishData data) {
        uploading->name = data.title;
        uploading->description = data.description;
        uploading->productID = 249;
        uploading->instrumentId = data.instrument;
        uploading->preset = "<preset/>\n";
        // `target` copies the dialog pointer into the callback, while `lock` and `outcomes` are
        // reached by reference. Those are locals of this test, which is why the manager is shut
        // down before they go.
        manager->publishPresetAsync(uploading.get(), [&, target = dialog](bool success) {
            {
                std::lock_guard<std::mutex> guard(lock);
                outcomes.push_back(success);
            }
            // The outcome is stored and the lock released before the dialog hears of it, so once
            // the form is back the entry is already there.
            target->NotifyResult(success);
        });
    };
    runModal(nullptr, steps, false, opener);
    // Ends anything still running while `uploading` and `outcomes` live.
    manager->shutdown();

    EXPECT_TRUE(uploadHeld) << "the upload reached the service";
    EXPECT_TRUE(cancelHiddenAtFirst) << "\"Cancel\" waits for its delay";
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(pressed, wxColour(205, 205, 205));
    EXPECT_EQ(released, wxColour(128, 128, 128));
    EXPECT_TRUE(backToForm) << "the cancelled upload gives the form back as the user left it";
    std::lock_guard<std::mutex> guard(lock);
    // Comparing the whole vector also catches a second notice, not just a wrong first one.
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "the publication ends once, unsuccessful";
}

TEST_F(PublishForm, ButtonsAreAtLeast120WideAndNeverClipTheirLabels) {
    // Two short labels test the minimum width; the long one needs more than a fixed width might
    // give and tests that the button grows with its text.
    const char* const saveLabels[] = {"Save", "Publish", "Save Changes to the Library"};
    for (const char* label : saveLabels) {
        SCOPED_TRACE(label);
        dialog->FitToProduct(252);
        std::vector<std::pair<wxString, wxRect>> seen;
        wxRect client;
        // Capturing by reference is fine because ShowForPreset returns only after this has run and
        // closed the dialog.
        dialog->CallAfter([&] {
            client = wxRect(dialog->GetClientAreaOrigin(), dialog->GetClientSize());
            for (int id : {PublishPresetDialog::ID_SAVE, PublishPresetDialog::ID_SAVE_AND_PUBLISH}) {
                auto* button = control<wxButton>(id);
                // A button's own position is relative to its parent, so it is taken through screen
                // coordinates into the dialog's before it is compared with the client area.
                const wxRect rect(dialog->ScreenToClient(button->GetScreenPosition()), button->GetSize());
                seen.emplace_back(button->GetLabel(), rect);
                EXPECT_GE(rect.width, 120) << button->GetLabel();
                // The text's width alone is not enough: at least 8 pixels must remain beside it.
                EXPECT_GE(rect.width, button->GetTextExtent(button->GetLabel()).x + 8) << button->GetLabel();
                EXPECT_TRUE(client.Contains(rect)) << button->GetLabel() << " lies within the dialog";
            }
            dialog->Close();
        });
        dialog->ShowForPreset(
            "Save to cloud", label, [](PublishData) {}, false, nullptr);
        // Shows that the queued check really ran, and guards the index below. The first entry is
        // the save button, the one that carries the given label.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].first, label);
    }
}

TEST(PublishFormLifetime, AppearanceChangesReachAnOpenDialogAndNeverADestroyedOne) {
    AppearanceManager& appearance = AppearanceManager::getInstance();
    // The appearance manager is shared by the whole process, so the state found here is restored
    // at the end.
    const bool wasDark = appearance.isDarkMode();
    auto* dialog = new PublishPresetDialog(nullptr, 10500, "Publish preset");
    // Every view of the form takes the palette: the panels its background,
    // the captions its text colour.
    const auto colours = [&] {
        const auto* form = wxWindow::FindWindowById(PublishPresetDialog::ID_FORM_PANEL, dialog);
        // The form's first child is expected to be the "Title" caption. If it is anything else,
        // the list ends with an invalid colour and the comparison fails instead of reading a wrong
        // control.
        const auto* caption = dynamic_cast<wxStaticText*>(form->GetChildren().front());
        return std::vector<wxColour>{
            form->GetBackgroundColour(),
            wxWindow::FindWindowById(PublishPresetDialog::ID_INSTRUMENT_PANEL, dialog)->GetBackgroundColour(),
            wxWindow::FindWindowById(PublishPresetDialog::ID_BUSY_PANEL, dialog)->GetBackgroundColour(),
            wxWindow::FindWindowById(PublishPresetDialog::ID_RESULT_PANEL, dialog)->GetBackgroundColour(),
            caption != nullptr && caption->GetLabel() == "Title" ? caption->GetForegroundColour() : wxColour()};
    };
    const wxColour darkGround(52, 52, 52);
    const wxColour lightGround(216, 216, 216);
    appearance.appearanceChanged(true);
    EXPECT_EQ(dialog->palette().panelBackground, darkGround);
    // The last entry is the caption's text: 216 on a ground of 52 when dark, and 64 on 216 when
    // light.
    EXPECT_EQ(colours(), (std::vector<wxColour>{darkGround, darkGround, darkGround, darkGround, {216, 216, 216}}));
    appearance.appearanceChanged(false);
    EXPECT_EQ(dialog->palette().panelBackground, lightGround);
    EXPECT_EQ(colours(), (std::vector<wxColour>{lightGround, lightGround, lightGround, lightGround, {64, 64, 64}}));
    // Deleted directly, not with Destroy, so the object is gone before the next appearance change
    // and not at some later idle moment.
    delete dialog;
    // A listener left behind would run on freed memory here.
    appearance.appearanceChanged(!wasDark);
    appearance.appearanceChanged(wasDark);
}

// In either appearance every text of the form reads against its ground,
// and nothing is cut or out of reach.
TEST(PublishFormLooks, EveryTextReadsAndFitsLightAndDark) {
    AppearanceManager& appearance = AppearanceManager::getInstance();
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the dialog is made, so it is built in this appearance and not recoloured
        // afterwards.
        appearance.appearanceChanged(dark);
        auto* dialog = new PublishPresetDialog(nullptr, 10500, "Publish preset");
        // The Skarvo's form: its save-for tiles and every field.
        dialog->FitToProduct(250);
        // Shown without a modal loop, so the test keeps control; the flush lets layout and
        // painting happen before the audit measures anything.
        dialog->Show();
        flushToolkitEvents();
        const std::vector<std::string> faults = orvel::test::auditLayout(*dialog, dark);
        EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
        // Each round removes its dialog before the next appearance is set, so the change does not
        // reach an old one.
        dialog->Destroy();
        flushToolkitEvents();
    }
    appearance.appearanceChanged(false);
}

}  // namespace
