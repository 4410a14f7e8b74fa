// The log-in form on a real display with a real client on the scripted
// service: what the login sends, Return from either entry, the message when
// the service cannot be reached, "Cancel" stopping a login, the form after
// every kind of failure, the colours of both appearances, and a dialog
// destroyed while its login still runs.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/LoginDialog.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/ScriptedPrompter.h"
#include "ui/AppearanceManager.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/generic/statbmpg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using Reply = ScriptedHttpClient::Reply;

// Counts instead of remembering a flag, so a login reported twice shows up as 2.
class CountingDelegate final : public LoginDelegate {
public:
    void loggedIn() override { ++loggedInCalls; }
    int loggedInCalls = 0;
};

// The dialog talks to a real manager whose HTTP client is scripted: the routes in `service` decide
// the answers, `http` records what was sent, and `outcomes` and `delegate` record what the dialog
// reported. The reachability probe is the exception, as it connects to a real port on this
// machine.
class LoginForm : public testing::Test {
protected:
    // The default routes make a login succeed. A test that wants another ending sets "POST login"
    // again, before it clicks.
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        orvel::cloud::installSessionStore(store);
        service.on("POST login", Reply::answer(200, loginReply()));
        service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoReply("Ana", false)));
        service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":4})"));
        http->setHandler(service.handler());
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
    }
    // The dialog goes first because it holds a plain pointer to the manager. Destroy() on a
    // top-level window may only queue the deletion, so the events are flushed before the manager
    // is shut down and freed. A test that destroys the dialog itself must set `dialog` to null, or
    // it would be destroyed twice.
    void TearDown() override {
        if (dialog != nullptr) dialog->Destroy();
        flushToolkitEvents();
        if (manager) manager->shutdown();
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // The client's service lives on `host`, so the reachability probe
    // connects; with `reachable` false it names a port nothing listens on.
    void makeDialog(bool reachable = true) {
        // A second call in one test replaces the manager, so the earlier dialog has to be
        // destroyed and flushed before it.
        const std::string base =
            reachable ? host.url("/parse/")
                      : "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/parse/";
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{base, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        // Held as a plain pointer because wxWidgets frees a top-level window through Destroy(); an
        // owning pointer would delete it a second time.
        dialog = new LoginDialog(nullptr, 2011, "Login");
        dialog->SetCloudManager(manager.get());
        dialog->loginDelegate = &delegate;
        // Reports are appended, so an empty list means the dialog has not closed yet and two
        // entries mean it reported twice.
        dialog->loginCallback = [this](bool success) { outcomes.push_back(success); };
    }

    // Looks among the children of this dialog alone, so a window elsewhere with the same id is not
    // picked up. A missing id or a control of another type records a failure and gives null.
    template <typename T>
    T* control(int id) {
        auto* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, dialog));
        EXPECT_NE(window, nullptr) << "no control " << id;
        return window;
    }
    wxTextCtrl* username() { return control<wxTextCtrl>(LoginDialog::ID_USERNAME); }
    wxTextCtrl* password() { return control<wxTextCtrl>(LoginDialog::ID_PASSWORD); }
    bool shown(int id) { return control<wxWindow>(id)->IsShown(); }

    // ProcessEvent runs the handler before it returns, so a test can look at the form's immediate
    // reaction before any queued event has been handled.
    void clickLogIn() {
        wxWindow* button = control<wxWindow>(LoginDialog::ID_LOGIN_BUTTON);
        wxCommandEvent event(wxEVT_BUTTON, LoginDialog::ID_LOGIN_BUTTON);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Return as the form's key hook sees it, from the window that has it.
    void returnFrom(wxWindow* source) {
        // The hook goes straight to the root panel; the event object is what tells its handler
        // which entry had the key.
        wxKeyEvent hook(wxEVT_CHAR_HOOK);
        hook.m_keyCode = WXK_RETURN;
        hook.SetEventObject(source);
        control<wxWindow>(LoginDialog::ID_ROOT_PANEL)->GetEventHandler()->ProcessEvent(hook);
    }
    void mouse(wxWindow* window, wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
    // Counts the login requests alone, since a successful login is followed by requests for the
    // info record and the counts.
    std::size_t loginsSent() const {
        std::size_t count = 0;
        for (const orvel::cloud::HttpRequest& request : http->requests()) {
            if (request.method == "POST" && request.target == "login") ++count;
        }
        return count;
    }
    // Checks both panels, as a busy panel left visible along with the form would otherwise go
    // unnoticed.
    bool loginPageInFront() { return shown(LoginDialog::ID_LOGIN_PAGE) && !shown(LoginDialog::ID_BUSY_PANEL); }
    // The end of a login reaches the dialog through toolkit events, so the wait has to keep those
    // running; blocking this thread would hold the result back.
    bool waitUntilIdle() {
        return waitForToolkit([this] { return !dialog->busy(); });
    }

    // Members are destroyed in reverse order, so the manager is declared after the clock it points
    // to and the host its address names.
    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    ServiceRoutes service;
    LoopbackHttpServer host;
    std::unique_ptr<WebPresetManager::Manager> manager;
    // Null before makeDialog() and after a test has destroyed the dialog itself.
    LoginDialog* dialog = nullptr;
    CountingDelegate delegate;
    std::vector<bool> outcomes;
};

TEST_F(LoginForm, ALoginSendsTheNameLowerCasedAndThePasswordAsTypedThenClosesTheDialog) {
    makeDialog();
    bool busyWhileSent = false;
    // showDialog() does not return until the dialog closes, so the typing and the click are queued
    // beforehand and run inside its modal loop.
    dialog->CallAfter([&] {
        username()->SetValue("MyName");
        password()->SetValue(wxString::FromUTF8(kPassword));
        clickLogIn();
        // Read straight after the click, before the loop can deliver the probe's answer, so the
        // busy panel cannot have gone again yet.
        busyWhileSent = shown(LoginDialog::ID_BUSY_PANEL) && !shown(LoginDialog::ID_LOGIN_PAGE);
        // Success closes the dialog by itself; this only ends a failing run.
        if (!waitForToolkit([&] { return !outcomes.empty(); }) && dialog->IsModal()) dialog->Close();
    });
    dialog->showDialog();

    EXPECT_TRUE(busyWhileSent);
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(delegate.loggedInCalls, 1);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(username()->IsEmpty());
    EXPECT_TRUE(password()->IsEmpty());
    EXPECT_TRUE(loginPageInFront()) << "the next opening starts on the form";
    EXPECT_FALSE(dialog->loginSucceeded) << "the outcome is reported once";

    ASSERT_EQ(loginsSent(), 1u);
    // The login is the first recorded request because the probe does not pass through the scripted
    // client.
    const web::json::value body = web::json::value::parse(http->requests().front().body);
    EXPECT_EQ(body.at("username").as_string(), "myname");
    EXPECT_EQ(body.at("password").as_string(), kPassword);
}

TEST_F(LoginForm, ReturnInTheNameMovesToThePasswordAndReturnThereLogsInOnce) {
    makeDialog();
    dialog->Show();
    username()->SetValue("ana.lima");
    password()->SetValue("secret");
    username()->SetFocus();
    // Focus may change only once the toolkit has handled its events, so it is waited for and not
    // read at once.
    ASSERT_TRUE(waitForToolkit([&] { return wxWindow::FindFocus() == username(); }));

    returnFrom(username());
    EXPECT_TRUE(waitForToolkit([&] { return wxWindow::FindFocus() == password(); }));
    EXPECT_FALSE(dialog->busy());
    EXPECT_TRUE(loginPageInFront());

    // One key press reaches the key hook and then the entry's Enter
    // notification: one login only.
    returnFrom(password());
    // No queued events run between the key hook and this notification, so it arrives while the
    // first login is still under way.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, LoginDialog::ID_PASSWORD);
    enter.SetEventObject(password());
    password()->GetEventHandler()->ProcessEvent(enter);
    ASSERT_TRUE(waitForToolkit([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(loginsSent(), 1u);
    EXPECT_EQ(http->requests().front().target, "login") << "nothing went out before the login";
}

TEST_F(LoginForm, WithoutTheServiceTheMessageShowsAndNothingIsSent) {
    makeDialog(false);
    orvel::test::ScriptedPrompter prompts;
    // The answer is queued before the click, because the message box opens while the test waits
    // for the dialog to become idle.
    prompts.answerMessage(wxOK);
    dialog->Show();
    username()->SetValue("ana.lima");
    password()->SetValue("secret");
    clickLogIn();
    ASSERT_TRUE(waitUntilIdle());

    ASSERT_EQ(prompts.requests().size(), 1u);
    EXPECT_EQ(prompts.requests()[0].message, "Can't connect.");
    EXPECT_EQ(prompts.requests()[0].caption, "Network error");
    // The probe fails before the login request is made, so even the scripted client sees nothing.
    EXPECT_TRUE(http->requests().empty());
    EXPECT_TRUE(loginPageInFront());
    EXPECT_EQ(username()->GetValue(), "ana.lima");
    EXPECT_EQ(password()->GetValue(), "secret");
    EXPECT_TRUE(outcomes.empty()) << "the dialog stays open";
}

// Every failure gives the form back as it was, with no message; closing the
// dialog afterwards reports false.
TEST_F(LoginForm, AFailedLoginGivesTheFormBackAndClosingReportsFalse) {
    struct Case {
        const char* what;
        Reply reply;
    };
    // One dialog goes through all the cases in turn, so each case after the first also shows that
    // the form can be used again after a failure.
    const std::vector<Case> cases = {
        {"refused", Reply::answer(404, R"({"code":101,"error":"Invalid username/password."})")},
        {"401", Reply::answer(401, R"({"error":"unauthorized"})")},
        {"time-out", Reply::failure(orvel::cloud::HttpFailure::timedOut)},
        {"malformed reply", Reply::answer(200, "<html>not json</html>")},
    };
    makeDialog();
    dialog->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the false that closing the dialog added in the case before.
        outcomes.clear();
        service.on("POST login", c.reply);
        username()->SetValue("ana.lima");
        password()->SetValue("wrong");
        orvel::test::ScriptedPrompter noQuestions;
        clickLogIn();
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_TRUE(loginPageInFront());
        EXPECT_FALSE(shown(LoginDialog::ID_CANCEL_TEXT));
        EXPECT_EQ(username()->GetValue(), "ana.lima");
        EXPECT_EQ(password()->GetValue(), "wrong");
        EXPECT_TRUE(outcomes.empty()) << "a failure does not close the dialog";
        dialog->Close();
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        // Closing has hidden the dialog, and the next case needs it on screen again.
        dialog->Show();
    }
}

TEST_F(LoginForm, CancelAppearsAfterTheDelayAndStopsTheLogin) {
    // The request stays open until it is cancelled, so the login cannot end by itself while the
    // test looks at the link.
    service.on("POST login", Reply::noAnswerUntilCancelled());
    makeDialog();
    dialog->Show();
    username()->SetValue("ana.lima");
    password()->SetValue("secret");
    clickLogIn();
    // The probe answers through the dialog's queue, then the login goes out.
    ASSERT_TRUE(waitForToolkit([&] { return loginsSent() == 1 && dialog->cancelDelayTimer().IsRunning(); }));

    auto* cancel = control<wxWindow>(LoginDialog::ID_CANCEL_TEXT);
    EXPECT_FALSE(cancel->IsShown()) << "hidden for the first two seconds";
    EXPECT_TRUE(dialog->cancelDelayTimer().IsOneShot());
    EXPECT_EQ(dialog->cancelDelayTimer().GetInterval(), 2000);
    // The tick is handed over directly, so the test checks the two-second interval without waiting
    // for it.
    wxTimerEvent tick(dialog->cancelDelayTimer());
    dialog->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(cancel->IsShown());
    EXPECT_EQ(cancel->GetForegroundColour(), wxColour(128, 128, 128));

    // The press changes the colour and the release cancels, so the two are sent apart with checks
    // between them.
    mouse(cancel, wxEVT_LEFT_DOWN);
    EXPECT_EQ(cancel->GetForegroundColour(), wxColour(205, 205, 205));
    EXPECT_TRUE(dialog->busy()) << "pressing alone cancels nothing";
    mouse(cancel, wxEVT_LEFT_UP);
    EXPECT_EQ(cancel->GetForegroundColour(), wxColour(128, 128, 128));

    ASSERT_TRUE(waitUntilIdle()) << "the cancelled login reports back";
    EXPECT_TRUE(loginPageInFront());
    EXPECT_FALSE(cancel->IsShown());
    EXPECT_EQ(loginsSent(), 1u) << "a cancelled login is not tried again";
    EXPECT_EQ(password()->GetValue(), "secret");
    dialog->Close();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(LoginForm, AnAppearanceSwitchRecoloursThePagesButNotTheLogo) {
    AppearanceManager& appearance = AppearanceManager::getInstance();
    // The appearance manager is shared by the whole process, so the mode found here is put back at
    // the end.
    const bool wasDark = appearance.isDarkMode();
    // Must come before makeDialog(), because the logo is picked while the dialog is built.
    appearance.appearanceChanged(false);
    makeDialog();
    auto* logo =
        dynamic_cast<wxGenericStaticBitmap*>(control<wxWindow>(LoginDialog::ID_LOGIN_PAGE)->GetChildren().front());
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->GetBitmap().IsOk()) << "the light logo is in the resources";
    const wxImage lightLogo = logo->GetBitmap().ConvertToImage();

    const std::vector<int> panels = {LoginDialog::ID_LOGIN_PAGE, LoginDialog::ID_LOGIN_FORM, LoginDialog::ID_BUSY_PANEL,
                                     LoginDialog::ID_STRIP};
    const auto panelColours = [&] {
        std::vector<wxColour> colours;
        for (int id : panels) colours.push_back(control<wxWindow>(id)->GetBackgroundColour());
        return colours;
    };
    // Each form row is a sizer of its own with the label as its first item. The index is written
    // size_t{0} because a bare 0 could also be a null window or sizer pointer, which makes the
    // GetItem call ambiguous.
    const auto labelColour = [&](int row) {
        wxSizer* form = control<wxWindow>(LoginDialog::ID_LOGIN_FORM)->GetSizer();
        wxWindow* label = form->GetItem(static_cast<size_t>(row))->GetSizer()->GetItem(size_t{0})->GetWindow();
        return label->GetForegroundColour();
    };

    appearance.appearanceChanged(true);
    EXPECT_EQ(panelColours(), std::vector<wxColour>(4, wxColour(52, 52, 52)));
    EXPECT_EQ(labelColour(0), wxColour(150, 150, 150));
    EXPECT_EQ(labelColour(1), wxColour(150, 150, 150));
    EXPECT_EQ(dialog->GetBackgroundColour(), wxColour(192, 192, 192)) << "the dialog itself keeps its grey";
    EXPECT_EQ(control<wxWindow>(LoginDialog::ID_ROOT_PANEL)->GetBackgroundColour(), wxColour(192, 192, 192));
    const wxImage afterSwitch = logo->GetBitmap().ConvertToImage();
    EXPECT_EQ(afterSwitch.GetSize(), lightLogo.GetSize());
    // wxImage keeps three bytes per pixel, so a 10 x 10 logo would compare 300 bytes. The sizes
    // are compared first, as the length comes from the light logo.
    EXPECT_EQ(std::memcmp(afterSwitch.GetData(), lightLogo.GetData(),
                          static_cast<size_t>(lightLogo.GetWidth() * lightLogo.GetHeight() * 3)),
              0)
        << "the logo is chosen once, when the dialog is built";

    appearance.appearanceChanged(false);
    EXPECT_EQ(panelColours(), std::vector<wxColour>(4, wxColour(192, 192, 192)));
    EXPECT_EQ(labelColour(0), wxColour(59, 59, 59));

    // The flush carries out the deletion, so the next switch happens with the dialog really gone.
    dialog->Destroy();
    dialog = nullptr;
    flushToolkitEvents();
    // A listener left behind would run on freed memory here.
    appearance.appearanceChanged(true);
    appearance.appearanceChanged(wasDark);
}

TEST_F(LoginForm, ADialogDestroyedWhileItsLoginRunsIsNeverToldTheResult) {
    // Holds the reply back until release(), which lets the test destroy the dialog at a known
    // point in the middle of the login.
    HeldRoute held(Reply::answer(200, loginReply()));
    service.on("POST login", held.route());
    makeDialog();
    dialog->Show();
    username()->SetValue("ana.lima");
    password()->SetValue("secret");
    clickLogIn();
    ASSERT_TRUE(waitForToolkit([&] { return loginsSent() == 1; }));
    // Waits until the route itself has been asked, so the login is certainly waiting for its reply
    // when the dialog goes.
    ASSERT_TRUE(held.waitAsked());
    dialog->Destroy();
    dialog = nullptr;
    flushToolkitEvents();
    // The login ends now and would tell the freed dialog (ASan) were it not
    // forgotten.
    SessionListenerLog told;
    // With the dialog gone, a session listener is how the test learns that the login finished.
    manager->sessionManager().registerListener(told.listener());
    held.release();
    EXPECT_TRUE(told.waitUser()) << "the login itself still completes";
    // The listener log and the held route are locals that end before TearDown() runs, so the
    // manager is shut down here while both still exist.
    manager->shutdown();
}

TEST_F(LoginForm, EveryControlShowsWholeAndReadsLightAndDark) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the dialog is built, so that the logo and the first colours belong to the
        // mode being audited.
        AppearanceManager::getInstance().appearanceChanged(dark);
        makeDialog();
        dialog->Show();
        orvel::test::flushToolkitEvents();
        const std::vector<std::string> faults = orvel::test::auditLayout(*dialog, dark);
        EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
        // Destroyed and flushed in each round, because the next makeDialog() frees the manager
        // this dialog points to.
        dialog->Destroy();
        dialog = nullptr;
        orvel::test::flushToolkitEvents();
    }
    // The last round was dark, and the setting would carry over to later tests in the same
    // process.
    AppearanceManager::getInstance().appearanceChanged(false);
}

}  // namespace
