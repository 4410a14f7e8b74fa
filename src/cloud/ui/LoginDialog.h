#pragma once
// The modal log-in form of the cloud library: user name, password and
// "Log In", and a busy view with a loader while a login runs ("Cancel"
// appears after 2 s). It is made once, hidden when closed and shown again
// with showDialog. It offers log-in only; there is no way to make an account
// here. The answer of a login comes on a client thread and is handled on
// the GUI thread through a queued wxEVT_LOGIN_RESULT.

#include "cloud/CloudListeners.h"

#include <wx/animate.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class wxFlexGridSizer;
class wxtyButton;
class wxtyGenericStaticBitmap;
class wxtyLoader;
class wxtyPanel;
class wxtyStaticText;
class wxtyTextCtrl;
class WindowLifeline;

// Queued to the dialog by loginFinished; the int is 1 for a login that
// succeeded, 0 otherwise.
wxDECLARE_EVENT(wxEVT_LOGIN_RESULT, wxCommandEvent);

struct LoginDialogPalette {
    explicit LoginDialogPalette(int mode);  // 0 light, 1 dark

    wxColour textColour;
    wxColour secondaryColour;
    wxColour backgroundColour;
    bool dark = false;
};

// Whether the cloud service's host answers a connection within 2 s. It
// blocks for that long at worst: the windows run it on a client thread.
bool isInternetReachable(WebPresetManager::Manager& manager);
// Runs that probe on one of the client's threads and calls `answer` there
// with the result (false when the client can start no thread).
void probeInternetAsync(WebPresetManager::Manager& manager, std::function<void(bool)> answer);

class LoginDialog : public wxDialog, public WebPresetManager::LoginListener {
public:
    enum {
        ID_LOGIN_PAGE = 10301,
        ID_USERNAME = 10302,
        ID_PASSWORD = 10303,
        ID_LOGIN_BUTTON = 10304,
        ID_ROOT_PANEL = 10305,
        ID_BUSY_PANEL = 10306,
        ID_CANCEL_TEXT = 10316,
        ID_CANCEL_TIMER = 10317,
        ID_LOGIN_FORM = 10321,
        ID_STRIP = 14524,
        ID_LOADER = 2001,
    };
    static constexpr int kCancelDelayMs = 2000;

    LoginDialog();
    LoginDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~LoginDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // 350 x 450, centred, modal; returns the modal result.
    int showDialog();

    // Any thread: queues wxEVT_LOGIN_RESULT and returns.
    void loginFinished(bool success) override;

    // Starts a login with what the entries hold (the user name lower-cased):
    // first the service is probed off the GUI thread with the busy view in
    // front, then the login is sent. Nothing while one is under way.
    void login();
    void updateAppearance(bool dark);

    // Whether a probe or a login started here has not ended yet.
    bool busy() const { return m_probing || m_loginRunning; }

    // The client the dialog logs in with; the process-wide one when none.
    void SetCloudManager(WebPresetManager::Manager* manager) { m_manager = manager; }

    wxTimer& cancelDelayTimer() { return m_cancelTimer; }
    const LoginDialogPalette& palette() const { return m_palette; }

    // Told when a login succeeds; not owned, set by the creator.
    LoginDelegate* loginDelegate = nullptr;
    // Called with the outcome whenever the dialog closes; the opener
    // assigns it before each opening.
    std::function<void(bool)> loginCallback;
    bool loginSucceeded = false;

private:
    void Init();
    void CreateControls();
    void setupLoader();
    WebPresetManager::Manager& manager();
    // The login page in front (busy view hidden, its loader and timer off).
    void showLoginPage();
    void showBusyView();

    void OnClose(wxCloseEvent& event);
    void OnPasswordEnter(wxCommandEvent& event);
    void OnLoginButton(wxCommandEvent& event);
    void OnLoginResult(wxCommandEvent& event);
    void OnProbeAnswer(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCancelTimer(wxTimerEvent& event);
    void OnCancelLeftDown(wxMouseEvent& event);
    void OnCancelLeftUp(wxMouseEvent& event);

    LoginDialogPalette m_palette{0};
    WebPresetManager::Manager* m_manager = nullptr;
    // The client a login was started with, told to forget the dialog when
    // it goes.
    WebPresetManager::Manager* m_loginManager = nullptr;
    std::shared_ptr<WindowLifeline> m_lifeline;
    bool m_listening = false;
    bool m_probing = false;
    bool m_loginRunning = false;
    // Numbers the probes, so that the answer of one abandoned by a close is
    // not taken for the next one's.
    long m_probeNumber = 0;
    // The entries as they were when "Log In" was pressed, until the probe
    // answers.
    wxString m_pendingUsername;
    wxString m_pendingPassword;

    wxTimer m_cancelTimer;
    wxAnimation m_animation;

    wxFlexGridSizer* m_pagesSizer = nullptr;
    wxtyPanel* m_rootPanel = nullptr;
    wxtyPanel* m_loginPage = nullptr;
    wxtyGenericStaticBitmap* m_logo = nullptr;
    wxtyPanel* m_loginForm = nullptr;
    wxtyStaticText* m_usernameLabel = nullptr;
    wxtyTextCtrl* m_username = nullptr;
    wxtyStaticText* m_passwordLabel = nullptr;
    wxtyTextCtrl* m_password = nullptr;
    wxtyButton* m_loginButton = nullptr;
    wxtyStaticText* m_spacerText = nullptr;
    wxtyPanel* m_strip = nullptr;
    wxtyPanel* m_busyPanel = nullptr;
    wxFlexGridSizer* m_busySizer = nullptr;
    wxtyLoader* m_loader = nullptr;
    wxtyStaticText* m_cancelText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(LoginDialog);
    wxDECLARE_EVENT_TABLE();
};
