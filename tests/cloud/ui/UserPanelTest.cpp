// The account strip on a real display with a real cloud client on a
// scripted service: the page it starts on with and without network and a
// saved session, the restored user, "Reload", the log-out question and its
// outcomes, what a user event shows, counter refreshes from other threads,
// the appearance, and a panel destroyed while its restore is still running.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/LoginDialog.h"
#include "cloud/ui/UserPanel.h"
#include "device/ui/TabPanel.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"
#include "widgets/wxtyLoader.h"

#include "LoopbackHttpServer.h"
#include "PngBytes.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/thread.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using Reply = ScriptedHttpClient::Reply;

// Accepts connections on a loopback port and never answers: all the
// reachability probe needs to find the service there.
class ListeningPort {
public:
    // A failed socket, bind or listen is reported through the one expectation below. It is not
    // fatal, so the test runs on and its later checks fail too.
    explicit ListeningPort(unsigned short port) : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Lets bind take a port on which old connections still linger in TIME_WAIT, which matters
        // when a test takes over a port that another server has just given up.
        const int yes = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // There is no accept call anywhere: the kernel completes the handshake for connections
        // waiting in the backlog, so a client's connect succeeds although nobody reads from it.
        EXPECT_TRUE(bound && ::listen(m_fd, 8) == 0) << "cannot listen on port " << port;
    }
    ~ListeningPort() { ::close(m_fd); }
    // The descriptor has one owner; a copy would close the same number a second time, perhaps
    // after it had been given to another socket.
    ListeningPort(const ListeningPort&) = delete;
    ListeningPort& operator=(const ListeningPort&) = delete;

private:
    int m_fd;
};

// Also notes any call that does not come on the GUI thread.
class RecordingDelegate final : public SessionUserDelegate {
public:
    void sessionUserLoaded() override { record("loaded"); }
    void sessionUserCleared() override { record("cleared"); }
    // Returns a copy taken under the lock, so a test can compare it while calls may still be
    // arriving.
    std::vector<std::string> calls() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }
    bool offGuiThread() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_offGuiThread;
    }
    // Clears the list but not the off-thread flag: one call on a wrong thread keeps failing the
    // checks of all later cases in the same test.
    void forget() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.clear();
    }

private:
    // May run on any thread, hence the lock. The thread is noted here, where the call arrives,
    // because it can't be told from the list afterwards.
    void record(const std::string& call) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.push_back(call);
        if (!wxThread::IsMain()) m_offGuiThread = true;
    }
    // Mutable because the const readers have to lock it as well.
    mutable std::mutex m_lock;
    std::vector<std::string> m_calls;
    bool m_offGuiThread = false;
};

class UserPanelTest : public testing::Test {
protected:
    // Sets the routes that are the same for each service address. The info record's route is left
    // to makeManager, since its reply contains the address. No manager exists yet, so a test can
    // still add or replace routes first.
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        orvel::cloud::installSessionStore(store);
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        service.on("GET sessions/me", Reply::answer(200, sessionMeReply()));
        service.on("GET classes/_User/" + kUserId, Reply::answer(200, userReply()));
        service.on("GET /app/me.png", Reply::answer(200, pngOf(3, 2)));
        service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":4})"));
        service.on("POST logout", Reply::answer(200, "{}"));
        http->setHandler(service.handler());
    }
    // The panel and the manager go before the session store is taken away, so neither is alive
    // when the store is uninstalled.
    void TearDown() override {
        closeAll();
        orvel::cloud::installSessionStore(nullptr);
    }

    // The address of a server that really listens, so a reachability probe finds it. The requests
    // themselves go through the scripted `http` client and are answered by `service`.
    std::string onlineBase() const { return host.url("/parse/"); }
    static std::string baseOnPort(unsigned short port) {
        return "http://127.0.0.1:" + std::to_string(port) + "/parse/";
    }

    // The user's info object, its photo (if any) under the service's files.
    std::string infoText(const std::string& name, int publishCount, bool photo = true) const {
        // The name goes into the JSON unescaped, so it must not contain quotes or backslashes. The
        // count may be negative. The photo's address is built from `base`, which must be set
        // before the call. With name "ana", count 2 and no photo, the text after the objectId is
        // "username":"ana","publishCount":2.
        std::string text = R"({"objectId":")" + kInfoId + R"(","username":")" + name + R"(","publishCount":)" +
                           std::to_string(publishCount);
        if (photo) text += R"(,"photo":{"__type":"File","name":"me.png","url":")" + base + R"(files/app/me.png"})";
        return text + "}";
    }

    // The order counts: `base` comes first because the saved session is stored under it and
    // infoText builds on it, and the session is saved before the manager exists, so that the
    // manager can find it from the start.
    void makeManager(const std::string& baseUrl, bool savedSession) {
        base = baseUrl;
        if (savedSession) store->save(base, kSavedToken);
        service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoText(kUserName, 2)));
        // The same scripted client is passed twice, so whatever is sent through either lands in
        // one request list. The clock is lent by address and has to outlive the manager.
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{base, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
    }

    // makeManager must have run, because the panel is given the manager's raw pointer. The panel
    // becomes a child of the frame, which deletes it.
    void openPanel(bool fromFactory = false) {
        frame = new wxFrame(nullptr, wxID_ANY, "cloud", wxDefaultPosition, wxSize(700, 120));
        if (fromFactory) {
            // Two-step creation by class name, as the toolkit's resource loading does it: a
            // default-constructed object first, then Create with the arguments the other branch
            // gives the constructor. The cast yields null if the class isn't registered under that
            // name.
            panel = wxDynamicCast(wxCreateDynamicObject("UserPanel"), UserPanel);
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->Create(frame, 10001, wxDefaultPosition, wxSize(-1, 64), wxBORDER_NONE, manager.get()));
        } else {
            panel = new UserPanel(frame, 10001, wxDefaultPosition, wxSize(-1, 64), wxBORDER_NONE, manager.get());
        }
        // Set before the frame is shown: the first paint starts the restore, and its calls must
        // find the delegate in place.
        panel->sessionDelegate = &delegate;
        frame->Show();
    }

    // The panel has left its first busy page.
    bool settled() {
        // Tells only that some outcome was reached. Callers check the state afterwards to learn
        // which one.
        return waitForToolkit([&] { return panel->state() != UserPanel::kBusy; });
    }

    // The first paint restored the saved session and the user's page shows.
    void openLoggedIn() {
        makeManager(onlineBase(), true);
        openPanel();
        // Waits for both the state and the delegate's call, since the two need not happen in the
        // same event. The list must equal one "loaded", so calls left over from an earlier case
        // would keep this from ever being true.
        ASSERT_TRUE(waitForToolkit([&] {
            return panel->state() == UserPanel::kLoggedIn && delegate.calls() == std::vector<std::string>{"loaded"};
        }));
    }

    void closePanel() {
        // Deletes at once, where Destroy would put it off until the event loop is idle. The flush
        // comes after the pointers are cleared, so events still queued run with the panel already
        // gone. Deleting null is harmless, so a second call does no damage.
        delete frame;
        frame = nullptr;
        panel = nullptr;
        flushToolkitEvents();
    }
    // The panel holds the manager's raw pointer, so it goes first. Tests call this after each case
    // and TearDown calls it again, so it must work with nothing open.
    void closeAll() {
        closePanel();
        if (manager) manager->shutdown();
        manager.reset();
    }

    // Handled synchronously: when this returns the handler has finished, including any modal
    // dialog it ran. Only what the handler started in the background is still open.
    void click(wxWindow* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void sendState(int state) {
        wxCommandEvent event(wxEVT_USERPANEL_STATE, panel->GetId());
        event.SetInt(state);
        panel->GetEventHandler()->ProcessEvent(event);
    }

    // Matches the whole "METHOD target" text, for example "POST logout". The client lives as long
    // as the fixture, so the number includes earlier cases of the same test; compare it with a
    // count taken beforehand.
    std::size_t sentCount(const std::string& methodAndTarget) const {
        const auto all = http->requests();
        return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const auto& request) {
            return request.method + " " + request.target == methodAndTarget;
        }));
    }

    // Exactly the page of the state is shown.
    bool showsOnly(wxWindow* page) const {
        // IsShown reads each page's own flag, whatever its parents do. Three things must agree:
        // one page is shown, it is the expected one, and the panel itself names that page.
        int shown = 0;
        for (wxWindow* each : {panel->userPage, panel->loginPage, panel->loadingPage, panel->reloadPage}) {
            shown += each->IsShown() ? 1 : 0;
        }
        return shown == 1 && page->IsShown() && panel->shownPage() == page;
    }
    wxString published() const { return panel->publishedCountText->GetLabelText(); }
    wxString uploaded() const { return panel->uploadedCountText->GetLabelText(); }

    // Members are destroyed in reverse order, so the temporary folder, the clock and the HTTP
    // client declared before the manager are still there when it goes.
    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::string base;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    ServiceRoutes service;
    LoopbackHttpServer host;
    RecordingDelegate delegate;
    std::unique_ptr<WebPresetManager::Manager> manager;
    // Deleted by closePanel, not by a smart pointer. `panel` below only points at the frame's
    // child and must not be deleted separately.
    wxFrame* frame = nullptr;
    UserPanel* panel = nullptr;
};

TEST_F(UserPanelTest, StartPageFollowsTheNetworkAndTheSavedSessionWithoutAskingTheService) {
    struct Case {
        const char* name;
        bool online;
        bool savedSession;
        bool fromFactory;
        int state;
    };
    const Case cases[] = {
        {"no saved session, network", true, false, false, UserPanel::kLoggedOut},
        {"no network", false, false, false, UserPanel::kUnreachable},
        {"saved session, no network, made by the class factory", false, true, true, UserPanel::kUnreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offline is a port on which nothing listens, so connecting to it fails; the scripted
        // client would still answer, which makes the empty request list below meaningful.
        makeManager(c.online ? onlineBase() : baseOnPort(LoopbackHttpServer::unusedPort()), c.savedSession);
        openPanel(c.fromFactory);
        // Checked before the event loop has been run by the test, so this is the page the panel is
        // built with, not the outcome of the probe.
        EXPECT_EQ(panel->state(), UserPanel::kBusy);
        EXPECT_TRUE(showsOnly(panel->loadingPage));
        ASSERT_TRUE(settled());
        EXPECT_EQ(panel->state(), c.state);
        EXPECT_TRUE(showsOnly(c.state == UserPanel::kLoggedOut ? panel->loginPage : panel->reloadPage));
        EXPECT_FALSE(panel->loader->IsRunning());
        // Gives a late request or delegate call the chance to show up before the lists are checked
        // for being empty.
        flushToolkitEvents();
        EXPECT_TRUE(http->requests().empty()) << "nothing is sent to the service";
        EXPECT_TRUE(delegate.calls().empty());
        closeAll();
        // The store outlives the manager, so a session saved by this case must be removed by hand.
        store->clear(base);
    }
}

TEST_F(UserPanelTest, RestoredSessionShowsTheUserAndTellsTheOwnerOnce) {
    openLoggedIn();
    // openLoggedIn has already seen one "loaded"; running the remaining events would bring out a
    // second one.
    flushToolkitEvents();
    EXPECT_EQ(delegate.calls(), std::vector<std::string>{"loaded"});
    EXPECT_FALSE(delegate.offGuiThread());
    EXPECT_TRUE(showsOnly(panel->userPage));
    EXPECT_FALSE(panel->loader->IsRunning());
    EXPECT_EQ(panel->userNameText->GetLabelText(), kUserName);
    // The 2 comes from the info record that makeManager sets up, the 4 from the counting query
    // answered in SetUp. Using different numbers shows that the two labels aren't swapped.
    EXPECT_EQ(published(), "2");
    EXPECT_EQ(uploaded(), "4");
    ASSERT_NE(panel->avatarImage(), nullptr);
    EXPECT_EQ(panel->avatarImage()->GetSize(), wxSize(3, 2)) << "the downloaded photo";
}

TEST_F(UserPanelTest, ReloadWarnsWhileOfflineAndRestoresOnceTheServiceAnswers) {
    // A short-lived server supplies a port number and gives it up at the end of the block. The
    // manager keeps its address for good, so the service has to "come back" on this same port
    // later.
    unsigned short port = 0;
    {
        LoopbackHttpServer gone;
        port = gone.port();
    }
    makeManager(baseOnPort(port), true);
    openPanel();
    ASSERT_TRUE(settled());
    ASSERT_EQ(panel->state(), UserPanel::kUnreachable);

    {
        orvel::test::ScriptedPrompter prompts;
        prompts.answerMessage(wxOK);
        click(panel->reloadButton);
        EXPECT_TRUE(showsOnly(panel->loadingPage) && panel->loader->IsRunning()) << "busy while the probe runs";
        // The busy page is up but the state still says unreachable: a reload changes the state
        // when its outcome is known, not at the click.
        EXPECT_EQ(panel->state(), UserPanel::kUnreachable);
        // Waits for the prompt because the state can't serve as a signal here: it is kUnreachable
        // before, during and after the failed reload.
        ASSERT_TRUE(waitForToolkit([&] { return !prompts.requests().empty(); }));
        EXPECT_EQ(prompts.requests()[0].message, "Can't connect.");
        EXPECT_EQ(prompts.requests()[0].caption, "Network error");
        EXPECT_EQ(prompts.requests()[0].style, wxOK);
        EXPECT_EQ(panel->state(), UserPanel::kUnreachable);
        EXPECT_TRUE(showsOnly(panel->reloadPage));
        EXPECT_FALSE(panel->loader->IsRunning());
        EXPECT_TRUE(http->requests().empty());
    }

    // A bare listener is enough: the probe only has to connect, while the restore's requests are
    // answered by the scripted client.
    ListeningPort back(port);
    click(panel->reloadButton);
    ASSERT_TRUE(waitForToolkit([&] { return panel->state() == UserPanel::kLoggedIn; }));
    EXPECT_TRUE(showsOnly(panel->userPage));
    EXPECT_EQ(panel->userNameText->GetLabelText(), kUserName);
    EXPECT_TRUE(waitForToolkit([&] { return delegate.calls() == std::vector<std::string>{"loaded"}; }));
}

TEST_F(UserPanelTest, LogInComesBackToTheLogInPageUnlessTheLoginSucceeded) {
    service.on("POST login", Reply::answer(200, loginReply()));
    makeManager(onlineBase(), false);
    openPanel();
    ASSERT_TRUE(settled());
    ASSERT_EQ(panel->state(), UserPanel::kLoggedOut);

    click(panel->loginButton);
    EXPECT_EQ(panel->state(), UserPanel::kLoggedOut) << "no dialog lent: nothing happens";

    auto* dialog = new LoginDialog(frame, wxID_ANY, "Log In");
    dialog->SetCloudManager(manager.get());
    panel->loginDialog = dialog;
    // Runs `steps` inside the dialog's modal loop; the dialog is closed
    // afterwards whatever they did, so a failure never hangs.
    const auto runDialog = [&](const std::function<void()>& steps) {
        // Queued before the click, because the click doesn't return until the dialog closes. The
        // dialog's own event loop then picks the steps up.
        dialog->CallAfter([&, steps] {
            steps();
            // A successful login has already ended the modal loop, so the dialog is closed here
            // only if it is still open.
            if (dialog->IsModal()) dialog->Close();
        });
        click(panel->loginButton);
    };

    bool busyWhileOpen = false;
    // The state is noted while the dialog is open and checked after it: once the click returns,
    // the panel has left the busy page.
    runDialog([&] { busyWhileOpen = panel->state() == UserPanel::kBusy && panel->loader->IsRunning(); });
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_EQ(panel->state(), UserPanel::kLoggedOut) << "closed without a login";
    EXPECT_TRUE(showsOnly(panel->loginPage));
    EXPECT_FALSE(panel->loader->IsRunning());

    bool loggedIn = false;
    runDialog([&] {
        dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(LoginDialog::ID_USERNAME, dialog))->SetValue(kUserName);
        dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(LoginDialog::ID_PASSWORD, dialog))
            ->SetValue(wxString::FromUTF8(kPassword));
        dialog->login();
        // Runs events inside the modal loop until the login's answer ends it. Returning earlier
        // would let runDialog close the dialog in the middle of the login.
        loggedIn = waitForToolkit([&] { return !dialog->IsModal(); });
    });
    EXPECT_TRUE(loggedIn) << "the dialog closes itself after the login";
    // The dialog closing doesn't mean that the user is on display yet, so the page is waited for
    // separately.
    ASSERT_TRUE(waitForToolkit([&] { return panel->state() == UserPanel::kLoggedIn; }));
    EXPECT_TRUE(showsOnly(panel->userPage));
    EXPECT_EQ(panel->userNameText->GetLabelText(), kUserName);
    EXPECT_EQ(published(), "2");
    EXPECT_EQ(uploaded(), "4");

    // The panel must not keep a pointer to a dialog that is going away. Destroy is deferred for
    // top-level windows, and the flush lets it happen before the frame is deleted.
    panel->loginDialog = nullptr;
    dialog->Destroy();
    flushToolkitEvents();
}

TEST_F(UserPanelTest, LogOutAsksFirstAndFollowsTheOutcome) {
    struct Case {
        const char* name;
        int answer;
        Reply logoutReply;
        int state;
        // The full list of delegate calls for the case, starting with the "loaded" of its own
        // login.
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"answered No", wxNO, Reply::answer(200, "{}"), UserPanel::kLoggedIn, {"loaded"}},
        {"accepted", wxYES, Reply::answer(200, "{}"), UserPanel::kLoggedOut, {"loaded", "cleared"}},
        {"refused",
         wxYES,
         Reply::answer(400, R"({"code":209,"error":"invalid session token"})"),
         UserPanel::kLoggedOut,
         {"loaded", "cleared"}},
        {"no reply", wxYES, Reply::failure(orvel::cloud::HttpFailure::timedOut), UserPanel::kLoggedIn, {"loaded"}},
    };
    // A refusal by the service (400 with code 209) ends logged out just like an accepted request,
    // whereas a timeout leaves the user logged in and the owner untold. Each case gets a new
    // manager and panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.on("POST logout", c.logoutReply);
        openLoggedIn();
        orvel::test::ScriptedPrompter prompts;
        prompts.answerMessage(c.answer);
        // Requests of earlier cases stay in the list. "accepted" starts at 0 and ends at 1,
        // "refused" goes from 1 to 2, and "no reply" from 2 to 3.
        const std::size_t logoutsBefore = sentCount("POST logout");
        click(panel->logoutButton);
        ASSERT_EQ(prompts.requests().size(), 1u);
        EXPECT_EQ(prompts.requests()[0].message, "Are you sure you want to log out?");
        EXPECT_EQ(prompts.requests()[0].caption, "Orvel Logout");
        EXPECT_EQ(prompts.requests()[0].style, wxYES_NO);

        if (c.answer == wxNO) {
            flushToolkitEvents();
            EXPECT_EQ(sentCount("POST logout"), logoutsBefore);
            EXPECT_TRUE(showsOnly(panel->userPage));
        } else {
            // The question was answered inside the click, but the reply is handled by later
            // events, so the panel is still busy at this point.
            EXPECT_EQ(panel->state(), UserPanel::kBusy);
            EXPECT_TRUE(panel->loader->IsRunning());
            ASSERT_TRUE(waitForToolkit([&] { return panel->state() == c.state; }));
            EXPECT_EQ(sentCount("POST logout"), logoutsBefore + 1);
            EXPECT_TRUE(showsOnly(c.state == UserPanel::kLoggedIn ? panel->userPage : panel->loginPage));
        }
        EXPECT_TRUE(waitForToolkit([&] { return delegate.calls() == c.told; }));
        // The wait above stops as soon as the list matches; the flush and second comparison catch
        // a surplus call that comes after it.
        flushToolkitEvents();
        EXPECT_EQ(delegate.calls(), c.told);
        EXPECT_FALSE(delegate.offGuiThread());
        EXPECT_EQ(panel->userNameText->GetLabelText(), kUserName) << "the user's page keeps what it showed";
        closeAll();
        store->clear(base);
        // Without this the next openLoggedIn would see the old calls before its own "loaded" and
        // wait in vain.
        delegate.forget();
    }
}

TEST_F(UserPanelTest, UserEventShowsWhatWasCopiedOfTheUser) {
    // With no service and no saved session the panel comes to rest by itself, so the events sent
    // below are all that changes it.
    makeManager(baseOnPort(LoopbackHttpServer::unusedPort()), false);
    openPanel();
    ASSERT_TRUE(settled());
    const std::string photo = (home.path() / "photo.png").string();
    const std::string broken = (home.path() / "broken.png").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the panel reads it.
    std::ofstream(photo, std::ios::binary) << pngOf(5, 4);
    std::ofstream(broken, std::ios::binary) << kPng;

    struct Step {
        const char* name;
        bool info;
        std::string userName;
        int publishCount;
        int uploadedCount;
        std::optional<std::string> photo;
        // The avatar's picture size afterwards; none: no picture.
        std::optional<wxSize> avatar;
        // True if the picture must be the same object as before the event, not just one of equal
        // size.
        bool avatarKept;
    };
    // The steps build on each other. The first loads a 5 by 4 picture, the next three bring no
    // photo and must keep it, and the last brings a file that can't be decoded, which removes it.
    const Step steps[] = {
        {"with a photo", true, "ana.lima", 2, 4, photo, wxSize(5, 4), false},
        {"without a photo", true, "Bea & Co", 1, 0, std::nullopt, wxSize(5, 4), true},
        {"counts below zero", true, "bea", -3, -1, std::nullopt, wxSize(5, 4), true},
        {"without an info record", false, "", 0, 0, std::nullopt, wxSize(5, 4), true},
        {"photo that does not decode", true, "cy", 1, 1, broken, std::nullopt, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Leaves the user's page first, so that finding it afterwards is the work of the event and
        // not left from the previous step.
        sendState(UserPanel::kLoggedOut);
        const wxImage* before = panel->avatarImage();
        SessionUser user;
        user.objectId = kUserId;
        // The name on display comes from the info record. Without that record the label is empty,
        // and this name must not appear in its place.
        user.username = "not-shown";
        if (step.info) {
            user.info = std::make_shared<SessionUserInfo>();
            user.info->username = step.userName;
            user.info->publishCount = step.publishCount;
            user.info->uploadedCount = step.uploadedCount;
            if (step.photo) {
                user.info->photo = std::make_shared<WebPresetManager::File>();
                user.info->photo->localPath = *step.photo;
            }
        }
        // Lives on the stack, which works because the event doesn't own its client object and
        // ProcessEvent finishes before the copy goes out of scope. A queued event would find it
        // gone.
        UserPanelUser copy(user);
        // The copy stands alone: the session may drop its record at once.
        user.info.reset();
        wxCommandEvent event(wxEVT_USERPANEL_USER_LOADED, panel->GetId());
        event.SetClientObject(&copy);
        panel->GetEventHandler()->ProcessEvent(event);

        EXPECT_EQ(panel->state(), UserPanel::kLoggedIn);
        EXPECT_TRUE(showsOnly(panel->userPage));
        // GetLabelText strips mnemonic markers, so "Bea & Co" compares equal only if the panel
        // escaped the ampersand when it set the label.
        EXPECT_EQ(panel->userNameText->GetLabelText(), wxString::FromUTF8(step.userName));
        // Negative counts are shown as zero: -3 published and -1 uploaded both read "0".
        EXPECT_EQ(published(), std::to_string(std::max(step.publishCount, 0)));
        EXPECT_EQ(uploaded(), std::to_string(std::max(step.uploadedCount, 0)));
        if (step.avatar) {
            ASSERT_NE(panel->avatarImage(), nullptr);
            EXPECT_EQ(panel->avatarImage()->GetSize(), *step.avatar);
        } else {
            EXPECT_EQ(panel->avatarImage(), nullptr);
        }
        if (step.avatarKept) {
            EXPECT_EQ(panel->avatarImage(), before);
        }
    }

    // An event without a user changes nothing.
    sendState(UserPanel::kLoggedOut);
    // Its client object is null because none was set.
    wxCommandEvent empty(wxEVT_USERPANEL_USER_LOADED, panel->GetId());
    panel->GetEventHandler()->ProcessEvent(empty);
    EXPECT_EQ(panel->state(), UserPanel::kLoggedOut);
}

TEST_F(UserPanelTest, StateEventsShowTheirPageAndOthersAreIgnored) {
    makeManager(baseOnPort(LoopbackHttpServer::unusedPort()), false);
    openPanel();
    ASSERT_TRUE(settled());
    struct Step {
        int sent;
        int state;
        bool loaderRunning;
    };
    // The state carries over from step to step. 7 is unknown and leaves state 1; -1 leaves state 0
    // with the loader still running; 4 leaves state 3.
    const Step steps[] = {
        {1, 1, false}, {7, 1, false}, {0, 0, true}, {-1, 0, true}, {3, 3, false}, {4, 3, false}, {2, 2, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sent);
        sendState(step.sent);
        EXPECT_EQ(panel->state(), step.state);
        // Indexed by the state's number: 0 loading, 1 log in, 2 reload, 3 user. Renumbering the
        // panel's states means reordering this array.
        wxWindow* const pages[] = {panel->loadingPage, panel->loginPage, panel->reloadPage, panel->userPage};
        EXPECT_TRUE(showsOnly(pages[step.state]));
        EXPECT_EQ(panel->loader->IsRunning(), step.loaderRunning);
    }
}

TEST_F(UserPanelTest, CountersRefreshFromAnotherThreadWithoutChangingThePage) {
    openLoggedIn();
    // Replaces the replies used for the login, so the new numbers can only come from the refresh.
    // The -5 must show as "0" and the 6 as "6".
    service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoText(kUserName, -5)));
    service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":6})"));
    // Counts arriving while another page is up leave that page in front.
    sendState(UserPanel::kLoggedOut);
    // The join blocks the GUI thread until updateCounters returns, so that method must not wait
    // for the GUI thread itself. The labels change later, when the events are run.
    std::thread([this] { panel->updateCounters(); }).join();
    ASSERT_TRUE(waitForToolkit([&] { return uploaded() == "6"; }));
    // Read without a wait of its own, so the published count has to be on display by the time the
    // uploaded one is.
    EXPECT_EQ(published(), "0");
    EXPECT_EQ(panel->state(), UserPanel::kLoggedOut);
    EXPECT_TRUE(showsOnly(panel->loginPage));
}

TEST_F(UserPanelTest, AppearanceRecoloursThePanelItsPagesAndTheTabs) {
    makeManager(baseOnPort(LoopbackHttpServer::unusedPort()), false);
    openPanel();
    ASSERT_TRUE(settled());
    struct Case {
        int mode;
        wxColour background;
        wxColour tabBackground;
        bool dark;
    };
    // Only mode 1 counts as dark. Mode 2 has the same colours but leaves the flag off, so the flag
    // can't be derived from the background. In this order, each call changes the background from
    // that of the case before.
    const Case cases[] = {
        {1, {52, 52, 52}, {52, 52, 52}, true},
        {0, {108, 108, 108}, {120, 169, 217}, false},
        {2, {52, 52, 52}, {52, 52, 52}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        panel->UpdateAppearance(c.mode);
        EXPECT_EQ(panel->palette().background, c.background);
        EXPECT_EQ(panel->palette().tabBackground, c.tabBackground);
        EXPECT_EQ(panel->palette().dark, c.dark);
        for (wxWindow* window : {static_cast<wxWindow*>(panel), static_cast<wxWindow*>(panel->userPage),
                                 static_cast<wxWindow*>(panel->loginPage), static_cast<wxWindow*>(panel->loadingPage),
                                 static_cast<wxWindow*>(panel->reloadPage), static_cast<wxWindow*>(panel->loader)}) {
            EXPECT_EQ(window->GetBackgroundColour(), c.background) << window->GetId();
        }
        EXPECT_EQ(panel->tabPanel->m_darkMode, c.dark ? 1 : 0);
    }
}

// The restore's answer, or the client's shutdown, comes after the panel has
// gone: nothing of it may reach the panel (the sanitizer sees any use).
TEST_F(UserPanelTest, PanelDestroyedWhileItsRestoreRunsIsNeverReached) {
    // The first pass lets the answer arrive after the panel has gone; the second ends the pending
    // request by shutting the client down.
    for (const bool shutDownFirst : {false, true}) {
        SCOPED_TRACE(shutDownFirst ? "client shut down" : "answer released");
        HeldRoute held(Reply::answer(200, sessionMeReply()));
        if (shutDownFirst) {
            service.on("GET sessions/me", Reply::noAnswerUntilCancelled());
        } else {
            service.on("GET sessions/me", held.route());
        }
        makeManager(onlineBase(), true);
        // A second listener on the same session manager. It shows that the answer really was
        // delivered, so the delegate's silence isn't just a restore that stopped.
        SessionListenerLog others;
        manager->sessionManager().registerListener(others.listener());
        const std::size_t sentBefore = sentCount("GET sessions/me");
        openPanel();
        // The panel may go only once its request is out; closed earlier, it would have no restore
        // running and the test would prove nothing.
        ASSERT_TRUE(waitForToolkit([&] { return sentCount("GET sessions/me") == sentBefore + 1; }));
        closePanel();

        if (shutDownFirst) {
            // closeAll calls shutdown on this manager again, so a repeated call has to be
            // harmless.
            manager->shutdown();
        } else {
            held.release();
            // The other window still hears of the user: only the panel's
            // own listener went with it.
            EXPECT_TRUE(others.waitUser());
        }
        // Runs whatever the answer or the shutdown has queued for the GUI thread, which is where a
        // call to the deleted panel would come to light.
        flushToolkitEvents();
        EXPECT_TRUE(delegate.calls().empty());
        closeAll();
        store->clear(base);
    }
}

}  // namespace
