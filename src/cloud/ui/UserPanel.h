#pragma once
// The account strip at the top of the cloud side of the preset pane. It
// shows one of four pages: a busy loader, "Log In", "Reload" (the service
// cannot be reached) or the logged-in user with avatar, name, the counts of
// published and uploaded presets and a log-out icon; at its right end sits
// the Device/Cloud tab switcher. It restores the saved session the first
// time it is painted.
//
// The cloud client answers on its own threads, possibly after the panel has
// gone. Every such answer reaches the panel only as an event queued through
// its lifeline; all widget work happens on the GUI thread.

#include "cloud/CloudListeners.h"
#include "cloud/SessionManager.h"

#include <wx/animate.h>
#include <wx/clntdata.h>
#include <wx/colour.h>
#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class LoginDialog;
class TabPanel;
class WindowLifeline;
class wxFlexGridSizer;
class wxImage;
class wxtyFlatButton;
class wxtyImageButton;
class wxtyImageView;
class wxtyLoader;
class wxtyPanel;
class wxtyStaticText;

namespace WebPresetManager {
class Manager;
}

// Queued to the panel (with its id) from the client's threads.
// USER_LOADED carries a UserPanelUser as client object; STATE the state to
// show as its int; COUNTERS nothing.
wxDECLARE_EVENT(wxEVT_USERPANEL_USER_LOADED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USERPANEL_STATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USERPANEL_COUNTERS, wxCommandEvent);

// The colours of the cloud side's strip for an appearance mode (0 light,
// 1 dark; any other mode takes the dark colours but is not dark).
struct CloudPanelPalette {
    explicit CloudPanelPalette(int mode);

    wxColour background;     // the panel, its pages and the loader
    wxColour secondary;      // no colour in either mode
    wxColour tabBackground;  // the tab switcher
    wxColour tabLabel;       // the tab switcher's two label colours
    wxColour tabOtherLabel;
    bool dark = false;
};

// What the panel shows of a session user, copied while the session manager
// tells of the user: its record may be freed (at log-out) before the GUI
// thread gets to it. Everything comes from the user's info record.
struct UserPanelUser : public wxClientData {
    explicit UserPanelUser(const SessionUser& user);

    bool hasInfo = false;
    std::string userName;  // UTF-8
    std::int32_t publishCount = 0;
    std::int32_t uploadedCount = 0;
    // The cached copy of the photo; set whenever the record names a photo,
    // empty when its download failed.
    std::optional<std::string> photoPath;
};

class UserPanel : public wxPanel {
public:
    enum {
        ID_USER_PAGE = 10001,
        ID_COUNTER_SEPARATOR = 10002,
        ID_LOADING_PAGE = 10003,
        ID_NAME_SPACER = 10004,
        ID_LOGIN_PAGE = 10005,
        ID_LOGOUT_BUTTON = 11301,
        ID_LOGIN_BUTTON = 19902,
        ID_RELOAD_PAGE = 19906,
        ID_RELOAD_BUTTON = 19907,
        ID_LOADER = 2001,
        ID_STATIC = 5105,
    };
    // The pages, by the state that shows them.
    enum State { kBusy = 0, kLoggedOut = 1, kUnreachable = 2, kLoggedIn = 3 };

    UserPanel();
    // `manager` null: the process-wide client.
    UserPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxSize(-1, 64), long style = wxBORDER_NONE,
              WebPresetManager::Manager* manager = nullptr);
    ~UserPanel() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(-1, 64), long style = wxBORDER_NONE,
                WebPresetManager::Manager* manager = nullptr);

    // Any thread; returns at once. Re-reads the user's info record and then
    // shows its counts, without changing the page.
    void updateCounters();
    // 0 light, 1 dark.
    void UpdateAppearance(int mode);
    // Shows the loader, probes the service off the GUI thread and, when it
    // answers, restores the saved session.
    void restoreUserSession();

    int state() const { return m_state; }
    wxWindow* shownPage() const { return m_shownPage; }
    const CloudPanelPalette& palette() const { return m_palette; }
    // The picture the avatar shows (the view owns it); null for none.
    const wxImage* avatarImage() const { return m_avatarImage; }

    // Lent by the owner right after construction; not owned, may be null.
    LoginDialog* loginDialog = nullptr;
    // Asked for the log-in dialog when none was lent yet: an owner that
    // makes the dialog only once somebody wants to log in. May be empty.
    std::function<LoginDialog*()> loginDialogSource;
    SessionUserDelegate* sessionDelegate = nullptr;

    // The windows, owned by the window tree.
    wxtyPanel* userPage = nullptr;
    wxtyImageView* avatarView = nullptr;
    wxtyStaticText* userNameText = nullptr;
    wxtyStaticText* publishedCountText = nullptr;
    wxtyStaticText* uploadedCountText = nullptr;
    wxtyImageButton* logoutButton = nullptr;
    wxtyPanel* loginPage = nullptr;
    wxtyFlatButton* loginButton = nullptr;
    wxtyPanel* loadingPage = nullptr;
    wxtyPanel* reloadPage = nullptr;
    wxtyFlatButton* reloadButton = nullptr;
    wxtyLoader* loader = nullptr;
    // The owner gives it its delegate.
    TabPanel* tabPanel = nullptr;

protected:
    // As wide as its widest page beside the tabs, whichever page shows: the
    // pane that holds it is sized before the user is known, and the user's
    // page, the widest, would otherwise lose its log-out button.
    wxSize DoGetBestSize() const override;

private:
    void Init();
    void CreateControls();
    void CreateLoader();
    void setState(int state);
    // The loading page with its loader running; the state stays.
    void showBusy();
    void probeThenRestore(bool reload);
    void startRestore();
    void showCounts(std::int32_t published, std::int32_t uploaded);
    // The view takes `image` (null: none).
    void setAvatar(wxImage* image);
    wxWindow* pageOf(int state) const;

    void OnPaint(wxPaintEvent& event);
    void OnUserOptionButtonClick(wxCommandEvent& event);
    void OnShowLoginButtonClick(wxCommandEvent& event);
    void OnUserReloadButtonClick(wxCommandEvent& event);
    void OnUserLoaded(wxCommandEvent& event);
    void OnCountersUpdated(wxCommandEvent& event);
    void OnStateEvent(wxCommandEvent& event);
    void OnProbeAnswer(wxCommandEvent& event);
    void OnTellDelegate(wxCommandEvent& event);

    WebPresetManager::Manager* m_manager = nullptr;
    SessionManager* m_sessionManager = nullptr;
    SessionManager::ListenerId m_listenerId = 0;
    std::shared_ptr<WindowLifeline> m_lifeline;
    CloudPanelPalette m_palette{0};
    int m_state = kBusy;
    wxWindow* m_shownPage = nullptr;
    bool m_firstPaint = true;
    wxImage* m_avatarImage = nullptr;
    wxAnimation m_animation;
    wxFlexGridSizer* m_counterSizer = nullptr;

    wxDECLARE_DYNAMIC_CLASS(UserPanel);
    wxDECLARE_EVENT_TABLE();
};
