// The log-in dialog and the account strip against the tests' own service:
// the seeded user logs in through the dialog, the strip shows what the
// service holds for them, and the next run of the program restores the
// session from the session store without asking again.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/LoginDialog.h"
#include "cloud/ui/UserPanel.h"

#include "../service/ServiceUnderTest.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;

class CountingSessionDelegate final : public SessionUserDelegate {
public:
    void sessionUserLoaded() override { ++loaded; }
    void sessionUserCleared() override { ++cleared; }
    int loaded = 0;
    int cleared = 0;
};

// One run of the program's cloud side: a client on the service, the strip in
// a frame and the dialog lent to it, as the preset pane sets them up.
class SessionWindowsOnService : public testing::Test {
protected:
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        installFileSessionStore(home.path());
    }
    void TearDown() override {
        endRun();
        orvel::cloud::installSessionStore(nullptr);
    }

    void startRun() {
        delegate = CountingSessionDelegate();
        manager = managerOnService(home.path());
        frame = new wxFrame(nullptr, wxID_ANY, "Cloud side", wxDefaultPosition, wxSize(520, 120));
        panel = new UserPanel(frame, 10001, wxDefaultPosition, wxSize(-1, 64), wxBORDER_NONE, manager.get());
        dialog = new LoginDialog(frame, 2011, "Login");
        dialog->SetCloudManager(manager.get());
        panel->loginDialog = dialog;
        panel->sessionDelegate = &delegate;
        frame->Show();
    }
    void endRun() {
        if (frame != nullptr) frame->Destroy();
        frame = nullptr;
        flushToolkitEvents();
        if (manager) manager->shutdown();
        manager.reset();
    }

    void click(wxWindow* window, int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
    template <typename T>
    T* dialogControl(int id) {
        return dynamic_cast<T*>(wxWindow::FindWindowById(id, dialog));
    }

    // The name and the two counts the strip shows.
    std::vector<wxString> shownUser() {
        return {panel->userNameText->GetLabel(), panel->publishedCountText->GetLabel(),
                panel->uploadedCountText->GetLabel()};
    }

    orvel::test::ScopedTempHome home;
    std::unique_ptr<WebPresetManager::Manager> manager;
    wxFrame* frame = nullptr;
    UserPanel* panel = nullptr;
    LoginDialog* dialog = nullptr;
    CountingSessionDelegate delegate;
};

TEST_F(SessionWindowsOnService, TheSeededUserLogsInThroughTheDialogAndTheNextRunRestoresTheSession) {
    // The dialog sends the name lower-cased: the seed's all-lower-case user.
    const SeededAccount account = seededAccount(1);
    const std::vector<wxString> expected = {wxString::FromUTF8(account.username), std::to_string(account.published),
                                            std::to_string(account.library)};

    startRun();
    ASSERT_TRUE(waitForToolkit([&] { return panel->state() == UserPanel::kLoggedOut; }))
        << "no saved session: the strip offers to log in";

    bool dialogClosedItself = false;
    dialog->CallAfter([&] {
        dialogControl<wxTextCtrl>(LoginDialog::ID_USERNAME)->SetValue(wxString::FromUTF8(account.username).Upper());
        dialogControl<wxTextCtrl>(LoginDialog::ID_PASSWORD)->SetValue(wxString::FromUTF8(account.password));
        click(dialog, LoginDialog::ID_LOGIN_BUTTON);
        dialogClosedItself = waitForToolkit([&] { return !dialog->IsModal(); });
        if (!dialogClosedItself) dialog->Close();
    });
    click(panel, UserPanel::ID_LOGIN_BUTTON);  // runs the dialog modally
    ASSERT_TRUE(dialogClosedItself) << "the login did not succeed";

    ASSERT_TRUE(
        waitForToolkit([&] { return panel->state() == UserPanel::kLoggedIn && panel->avatarImage() != nullptr; }));
    EXPECT_EQ(shownUser(), expected);
    EXPECT_EQ(panel->avatarImage()->GetSize(), wxSize(8, 8)) << "the seeded photo";
    endRun();

    // The next run finds the session in the store and shows the user
    // without the dialog.
    startRun();
    ASSERT_TRUE(
        waitForToolkit([&] { return panel->state() == UserPanel::kLoggedIn && panel->avatarImage() != nullptr; }));
    EXPECT_EQ(shownUser(), expected);
    EXPECT_EQ(delegate.loaded, 1);
    EXPECT_FALSE(dialog->IsShown());

    // Logging out ends the session on the service and in the store.
    {
        orvel::test::ScriptedPrompter prompts;
        prompts.answerMessage(wxYES);
        click(panel, UserPanel::ID_LOGOUT_BUTTON);
        ASSERT_TRUE(waitForToolkit([&] { return panel->state() == UserPanel::kLoggedOut; }));
    }
    EXPECT_EQ(delegate.cleared, 1);
    EXPECT_FALSE(manager->sessionManager().readSavedSession().has_value());
}

}  // namespace
