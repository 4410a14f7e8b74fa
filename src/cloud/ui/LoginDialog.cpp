#include "cloud/ui/LoginDialog.h"

#include "base/Prompts.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/CloudDialogColours.h"
#include "cloud/ui/WindowLifeline.h"
#include "ui/AppearanceManager.h"
#include "ui/DisplayFont.h"
#include "ui/ResourceImages.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyStaticBitmap.h"

#include <cstdio>
#include <string>
#include <utility>

wxDEFINE_EVENT(wxEVT_LOGIN_RESULT, wxCommandEvent);

namespace {

// The probe's answer: int 1 reachable, extra long the probe's number.
wxDEFINE_EVENT(wxEVT_LOGIN_PROBE_ANSWER, wxCommandEvent);

const wxColour kDialogBackground(192, 192, 192);
const wxColour kSpacerColour(108, 108, 108);

using orvel::cloud_colours::kCancelColour;
using orvel::cloud_colours::kCancelPressedColour;
using orvel::cloud_colours::kLoaderBackground;

}  // namespace

LoginDialogPalette::LoginDialogPalette(int mode)
    // The dark captions light enough to read on the dark page (4.2:1).
    : textColour(mode == 0 ? wxColour(59, 59, 59) : wxColour(150, 150, 150)),
      secondaryColour(108, 108, 108),
      backgroundColour(mode == 0 ? wxColour(192, 192, 192) : wxColour(52, 52, 52)),
      dark(mode == 1) {}

bool isInternetReachable(WebPresetManager::Manager& manager) { return manager.isCloudReachable(); }

void probeInternetAsync(WebPresetManager::Manager& manager, std::function<void(bool)> answer) {
    WebPresetManager::Manager* client = &manager;
    manager.runOnThread<bool>([client] { return isInternetReachable(*client); }, false)
        .then([answer = std::move(answer)](pplx::task<bool> probe) {
            bool reachable = false;
            try {
                reachable = probe.get();
            } catch (...) {
                reachable = false;
            }
            answer(reachable);
        });
}

wxIMPLEMENT_DYNAMIC_CLASS(LoginDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(LoginDialog, wxDialog)
    EVT_CLOSE(LoginDialog::OnClose)
    EVT_TEXT_ENTER(LoginDialog::ID_PASSWORD, LoginDialog::OnPasswordEnter)
    EVT_BUTTON(LoginDialog::ID_LOGIN_BUTTON, LoginDialog::OnLoginButton)
    EVT_COMMAND(wxID_ANY, wxEVT_LOGIN_RESULT, LoginDialog::OnLoginResult)
    EVT_KEY_DOWN(LoginDialog::OnKeyDown)
wxEND_EVENT_TABLE();
// clang-format on

LoginDialog::LoginDialog() { Init(); }

LoginDialog::LoginDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style) {
    Init();
    Create(parent, id, caption, pos, size, style);
}

LoginDialog::~LoginDialog() {
    // The probe's answer, the appearance manager and a login still running
    // must not reach the dialog once it is gone.
    m_lifeline->release();
    if (m_listening) AppearanceManager::getInstance().removeListener(this);
    if (m_loginManager != nullptr) m_loginManager->sessionManager().forgetLoginListener(this);
    m_cancelTimer.Stop();
    if (m_loader != nullptr) m_loader->Stop();
}

void LoginDialog::Init() {
    loginCallback = nullptr;
    loginSucceeded = false;
    m_palette = LoginDialogPalette(0);
    m_lifeline = WindowLifeline::create(this);
}

bool LoginDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style) {
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) return false;
    CreateControls();
    orvel::fit::growToContent(*this);
    if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

WebPresetManager::Manager& LoginDialog::manager() {
    return m_manager != nullptr ? *m_manager : WebPresetManager::Manager::getInstance();
}

void LoginDialog::CreateControls() {
    SetBackgroundColour(kDialogBackground);
    auto* top = new wxtyFlexGridSizer(3, 1, 0, 0);
    top->AddGrowableRow(0);
    top->AddGrowableRow(2);
    top->AddGrowableCol(0);
    SetSizer(top);

    m_rootPanel =
        new wxtyPanel(this, ID_ROOT_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    m_rootPanel->SetBackgroundColour(kDialogBackground);
    top->Add(m_rootPanel, 1, wxEXPAND, 0);

    m_pagesSizer = new wxtyFlexGridSizer(2, 1, 0, 0);
    m_pagesSizer->AddGrowableRow(0);
    m_pagesSizer->AddGrowableRow(1);
    m_pagesSizer->AddGrowableCol(0);
    m_rootPanel->SetSizer(m_pagesSizer);

    // The login page: logo, form, a few empty lines and an empty strip.
    m_loginPage = new wxtyPanel(m_rootPanel, ID_LOGIN_PAGE, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    m_loginPage->SetBackgroundColour(kDialogBackground);
    m_pagesSizer->Add(m_loginPage, 1, wxEXPAND, 0);
    auto* page = new wxtyFlexGridSizer(5, 1, 0, 0);
    page->AddGrowableRow(0);
    page->AddGrowableRow(4);
    page->AddGrowableCol(0);
    m_loginPage->SetSizer(page);

    m_logo =
        new wxtyGenericStaticBitmap(m_loginPage, wxID_STATIC, wxNullBitmap, wxDefaultPosition, wxSize(100, 100), 0);
    page->Add(m_logo, 0, wxALIGN_CENTER | wxALL, 16);

    m_loginForm = new wxtyPanel(m_loginPage, ID_LOGIN_FORM, wxDefaultPosition, wxSize(-1, 100),
                                wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    page->Add(m_loginForm, 1, wxALIGN_CENTER, 0);
    auto* form = new wxtyBoxSizer(wxVERTICAL);
    m_loginForm->SetSizer(form);

    const auto addRow = [this, form](const wxString& caption, wxtyStaticText*& label, wxtyTextCtrl*& entry,
                                     wxWindowID id, long style) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        label = new wxtyStaticText(m_loginForm, wxID_STATIC, wxGetTranslation(caption), wxDefaultPosition,
                                   wxDefaultSize, 0, "staticText");
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL, 0);
        row->Add(5, 5, 0, 0, 0);
        entry = new wxtyTextCtrl(m_loginForm, id, wxEmptyString, wxDefaultPosition, wxSize(150, -1), style,
                                 wxDefaultValidator, "text");
        row->Add(entry, 0, 0, 0);
        form->Add(row, 0, wxALIGN_RIGHT | wxALL, 5);
    };
    addRow("Username", m_usernameLabel, m_username, ID_USERNAME, 0);
    addRow("Password", m_passwordLabel, m_password, ID_PASSWORD, wxTE_PASSWORD | wxTE_PROCESS_ENTER);

    m_loginButton = new wxtyButton(m_loginForm, ID_LOGIN_BUTTON, wxGetTranslation("Log In"), wxDefaultPosition,
                                   wxSize(80, 26), 0, wxDefaultValidator, "button");
    form->Add(m_loginButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_spacerText = new wxtyStaticText(m_loginPage, wxID_STATIC, wxGetTranslation("\n\n\n"), wxDefaultPosition,
                                      wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, "staticText");
    m_spacerText->SetFont(wxFont(wxFontInfo(10).FaceName("Rubik")));
    m_spacerText->SetForegroundColour(kSpacerColour);
    page->Add(m_spacerText, 1, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 12);

    m_strip =
        new wxtyPanel(m_loginPage, ID_STRIP, wxDefaultPosition, wxSize(-1, 24), wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    m_strip->SetBackgroundColour(kDialogBackground);
    m_strip->SetSizer(new wxtyFlexGridSizer(1, 1, 0, 0));
    page->Add(m_strip, 0, wxEXPAND | wxALL, 6);
    page->Add(5, 5, 0, wxALL, 5);

    // The busy view, hidden until a login starts.
    m_busyPanel = new wxtyPanel(m_rootPanel, ID_BUSY_PANEL, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    m_busyPanel->SetBackgroundColour(kDialogBackground);
    m_pagesSizer->Add(m_busyPanel, 1, wxEXPAND, 0);
    m_busySizer = new wxtyFlexGridSizer(2, 1, 0, 0);
    m_busySizer->AddGrowableRow(0);
    m_busySizer->AddGrowableRow(1);
    m_busySizer->AddGrowableCol(0);
    m_busyPanel->SetSizer(m_busySizer);
    m_busyPanel->Hide();

    // Return moves from the user name to the password and logs in from
    // anywhere else inside the form.
    m_rootPanel->Bind(wxEVT_CHAR_HOOK, &LoginDialog::OnKeyDown, this);
    Bind(wxEVT_LOGIN_PROBE_ANSWER, &LoginDialog::OnProbeAnswer, this);

    setupLoader();

    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const double scale = GetContentScaleFactor();
    const std::unique_ptr<wxImage> logo = loadResourceImage(dark ? "DarkMode/OrvelLogo" : "OrvelLogo", "png", 0, scale);
    if (logo && logo->IsOk()) m_logo->SetBitmap(wxBitmap(*logo, -1, scale));

    const wxFont labelFont = orvel::displayFont(10, wxFONTWEIGHT_BOLD);
    m_usernameLabel->SetFont(labelFont);
    m_passwordLabel->SetFont(labelFont);
    m_loginButton->SetFont(orvel::displayFont(10));
    m_spacerText->Wrap(200);
    Layout();
}

void LoginDialog::setupLoader() {
    auto* inner = new wxtyFlexGridSizer(2, 1, 0, 0);
    m_busySizer->Add(inner, 0, wxALIGN_CENTER, 0);

    m_loader = new wxtyLoader(m_busyPanel, ID_LOADER, wxDefaultPosition, wxSize(50, 50), wxNO_BORDER);
    m_loader->SetBackgroundColour(kLoaderBackground);
    m_loader->m_reverse = true;
    m_animation = loadLoaderAnimation();
    m_loader->SetAnimation(&m_animation);
    inner->Add(m_loader, 0, wxALIGN_CENTER, 0);

    m_cancelText = new wxtyStaticText(m_busyPanel, ID_CANCEL_TEXT, wxGetTranslation("Cancel"), wxDefaultPosition,
                                      wxSize(56, 25), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE, "staticText");
    m_cancelText->SetFont(orvel::displayFont(12));
    m_cancelText->SetForegroundColour(kCancelColour);
    m_cancelText->Hide();
    inner->Add(m_cancelText, 0, wxALIGN_CENTER | wxALL, 5);

    m_cancelTimer.SetOwner(this, ID_CANCEL_TIMER);
    Bind(wxEVT_TIMER, &LoginDialog::OnCancelTimer, this, ID_CANCEL_TIMER);
    m_cancelText->Bind(wxEVT_LEFT_DOWN, &LoginDialog::OnCancelLeftDown, this);
    m_cancelText->Bind(wxEVT_LEFT_UP, &LoginDialog::OnCancelLeftUp, this);

    AppearanceManager::getInstance().addListener(this, [this](bool dark) {
        std::printf("Appearance mode changed %d\n", dark ? 1 : 0);
        updateAppearance(dark);
    });
    m_listening = true;
}

int LoginDialog::showDialog() {
    SetSize(wxSize(350, 450));
    Centre(wxBOTH);
    return ShowModal();
}

void LoginDialog::loginFinished(bool success) {
    auto* event = new wxCommandEvent(wxEVT_LOGIN_RESULT, GetId());
    event->SetInt(success ? 1 : 0);
    m_lifeline->queue(event);
}

void LoginDialog::login() {
    // Return reaches both the form's key hook and the password's Enter
    // notification, and a login may still be running from before a close:
    // one login at a time.
    if (busy()) return;
    m_pendingUsername = m_username->GetValue().Lower();
    m_pendingPassword = m_password->GetValue();
    m_probing = true;
    const long number = ++m_probeNumber;
    showBusyView();
    // The probe may take its full two seconds: the busy view stays live
    // meanwhile instead of the whole program freezing.
    std::shared_ptr<WindowLifeline> lifeline = m_lifeline;
    const wxWindowID id = GetId();
    probeInternetAsync(manager(), [lifeline, number, id](bool reachable) {
        auto* event = new wxCommandEvent(wxEVT_LOGIN_PROBE_ANSWER, id);
        event->SetInt(reachable ? 1 : 0);
        event->SetExtraLong(number);
        lifeline->queue(event);
    });
}

void LoginDialog::OnProbeAnswer(wxCommandEvent& event) {
    if (!m_probing || event.GetExtraLong() != m_probeNumber) return;  // abandoned by a close
    m_probing = false;
    if (event.GetInt() == 0) {
        m_pendingPassword.clear();
        showLoginPage();
        orvel::prompter().message("Can't connect.", "Network error", wxOK);
        return;
    }
    WebPresetManager::Manager& client = manager();
    m_loginManager = &client;
    m_loginRunning = true;
    client.login(m_pendingUsername.ToStdWstring(), m_pendingPassword.ToStdWstring(), this);
    m_pendingPassword.clear();
    m_cancelTimer.StartOnce(kCancelDelayMs);
}

void LoginDialog::showBusyView() {
    m_spacerText->Hide();
    m_logo->Hide();
    m_loginPage->Hide();
    m_busyPanel->Show();
    m_loader->Start();
    m_pagesSizer->Layout();
    m_rootPanel->Layout();
}

void LoginDialog::showLoginPage() {
    m_loader->Stop();
    m_cancelTimer.Stop();
    m_cancelText->Hide();
    m_busyPanel->Hide();
    m_spacerText->Show();
    m_logo->Show();
    m_loginPage->Show();
    m_pagesSizer->Layout();
    m_rootPanel->Layout();
}

void LoginDialog::OnLoginResult(wxCommandEvent& event) {
    m_loginRunning = false;
    loginSucceeded = event.GetInt() > 0;
    if (event.GetInt() == 1) {
        if (loginDelegate != nullptr) loginDelegate->loggedIn();
        showLoginPage();
        m_username->Clear();
        m_password->Clear();
        Close(false);
    } else {
        // The entries keep what was typed, so a mistyped password is
        // corrected rather than typed again.
        showLoginPage();
    }
}

void LoginDialog::OnClose(wxCloseEvent& event) {
    if (m_probing) {
        // Closed before the probe answered: nothing has been sent, and
        // nothing will be.
        m_probing = false;
        m_pendingPassword.clear();
        showLoginPage();
    }
    m_spacerText->Show();
    m_logo->Show();
    m_loginPage->Show();
    m_pagesSizer->Layout();
    if (loginCallback) loginCallback(loginSucceeded);
    loginSucceeded = false;
    event.Skip();
}

void LoginDialog::OnPasswordEnter(wxCommandEvent& event) {
    event.Skip();
    login();
}

void LoginDialog::OnLoginButton(wxCommandEvent& event) {
    event.Skip();
    login();
}

void LoginDialog::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_RETURN) {
        if (event.GetEventObject() == m_username) {
            m_password->SetFocus();
        } else {
            login();
        }
    }
    event.Skip();
}

void LoginDialog::OnCancelTimer(wxTimerEvent&) {
    m_cancelText->Show();
    m_cancelText->SetForegroundColour(kCancelColour);
    m_cancelText->Refresh();
    m_busySizer->Layout();
}

void LoginDialog::OnCancelLeftDown(wxMouseEvent& event) {
    m_cancelText->SetForegroundColour(kCancelPressedColour);
    m_cancelText->Refresh();
    event.Skip();
}

void LoginDialog::OnCancelLeftUp(wxMouseEvent& event) {
    m_cancelText->SetForegroundColour(kCancelColour);
    m_cancelText->Refresh();
    // The view changes when the cancelled login reports back.
    if (m_loginRunning) manager().cancelLogin();
    event.Skip();
}

void LoginDialog::updateAppearance(bool dark) {
    m_palette = LoginDialogPalette(dark ? 1 : 0);
    for (wxWindow* panel : {static_cast<wxWindow*>(m_loginPage), static_cast<wxWindow*>(m_loginForm),
                            static_cast<wxWindow*>(m_busyPanel), static_cast<wxWindow*>(m_strip)}) {
        panel->SetBackgroundColour(m_palette.backgroundColour);
        panel->Refresh();
    }
    m_usernameLabel->SetForegroundColour(m_palette.textColour);
    m_passwordLabel->SetForegroundColour(m_palette.textColour);
    m_spacerText->SetForegroundColour(m_palette.secondaryColour);
}
