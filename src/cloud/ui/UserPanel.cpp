/*
 * Shows the state of the cloud session as one of four pages: loading, log in, reload, or the
 * user's own. The first paint starts a connection probe, and a reachable network leads on to
 * restoring the session. Answers from the client's threads are queued through the lifeline as
 * events, whose handlers then switch pages on the GUI thread. The user's data takes a separate
 * path: the session listener copies it into a UserPanelUser, and OnUserLoaded displays it. Init
 * must precede Create, because the listener registered there holds the lifeline that Init makes.
 */
#include "cloud/ui/UserPanel.h"

#include "base/Prompts.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/CappedPicture.h"
#include "cloud/ui/LoginDialog.h"
#include "cloud/ui/WindowLifeline.h"
#include "device/ui/TabPanel.h"
#include "ui/DisplayFont.h"
#include "ui/OwnedRequestEvent.h"
#include "ui/ResourceImages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"
#include "widgets/wxtyLoader.h"

#include <wx/intl.h>

#include <algorithm>
#include <utility>

// USER_LOADED carries a UserPanelUser as its client object and STATE a page state in its int.
// COUNTERS carries no data; its handler reads the record afresh.
wxDEFINE_EVENT(wxEVT_USERPANEL_USER_LOADED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USERPANEL_STATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USERPANEL_COUNTERS, wxCommandEvent);

namespace {

// The reachability probe's answer: int 1 reachable; extra long 1 when
// "Reload" asked.
wxDEFINE_EVENT(wxEVT_USERPANEL_PROBED, wxCommandEvent);
// Tells the owner on the GUI thread: int 0 sessionUserLoaded, 1 sessionUserCleared.
wxDEFINE_EVENT(wxEVT_USERPANEL_TELL, wxCommandEvent);

enum Tell { kTellLoaded = 0, kTellCleared = 1 };

// The same grey as the light palette's background, so pages match the panel before
// UpdateAppearance is first called.
const wxColour kPageColour(108, 108, 108);
const wxColour kAvatarColour(192, 192, 192);

// Touches no window, so client threads may call it. The event is handed over to the lifeline and
// not deleted here. What value means depends on the type: a page state for wxEVT_USERPANEL_STATE,
// a Tell for wxEVT_USERPANEL_TELL.
void queueCommand(WindowLifeline& lifeline, wxEventType type, int id, int value) {
    auto* event = new wxCommandEvent(type, id);
    event->SetInt(value);
    lifeline.queue(event);
}

// Translates its text, so callers pass message keys; a text without a catalogue entry comes out
// unchanged.
wxtyStaticText* whiteText(wxWindow* parent, const wxString& text) {
    auto* item = new wxtyStaticText(parent, UserPanel::ID_STATIC, wxGetTranslation(text), wxDefaultPosition,
                                    wxDefaultSize, 0, "staticText");
    item->SetForegroundColour(*wxWHITE);
    return item;
}

// Makes a page 68 high with its width left to the sizer. Just one page may be made with shown
// true, the one that m_shownPage starts with.
wxtyPanel* makePage(wxWindow* parent, wxWindowID id, bool shown) {
    auto* page = new wxtyPanel(parent, id, wxDefaultPosition, wxSize(-1, 68), wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    page->SetBackgroundColour(kPageColour);
    page->Show(shown);
    return page;
}

// A 1 x 1 grid that centres its one item, however large the page is.
wxFlexGridSizer* centringGrid(wxWindow* page) {
    // The page owns the grid; the pointer is returned only for adding the item. The growable row
    // and column give all spare room to the one cell, which is what leaves space to centre in.
    auto* grid = new wxtyFlexGridSizer(1, 1, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(0);
    page->SetSizer(grid);
    return grid;
}

// A negative count is shown as zero: -1 gives "0" and 12 gives "12".
wxString countText(std::int32_t count) { return wxString::Format("%d", std::max<std::int32_t>(count, 0)); }

}  // namespace

// Mode 0 is light and 1 is dark. In the dark palette the tabs share the panel's background, while
// in the light one they stand apart in blue.
CloudPanelPalette::CloudPanelPalette(int mode) : dark(mode == 1) {
    if (mode == 0) {
        background = wxColour(108, 108, 108);
        tabBackground = wxColour(120, 169, 217);
        tabOtherLabel = wxColour(206, 226, 244);
    } else {
        background = wxColour(52, 52, 52);
        tabBackground = wxColour(52, 52, 52);
        tabOtherLabel = wxColour(113, 113, 113);
    }
    tabLabel = wxColour(255, 255, 255);
}

// Runs inside the session listener, under the session lock, so it should do no more than copy.
// Without an info record the fields keep their defaults and hasInfo is not set; photoPath is
// filled only when there is a photo record.
UserPanelUser::UserPanelUser(const SessionUser& user) {
    if (!user.info) return;
    const SessionUserInfo& info = *user.info;
    hasInfo = true;
    userName = info.username;
    publishCount = info.publishCount;
    uploadedCount = info.uploadedCount;
    if (info.photo) photoPath = info.photo->localPath;
}

wxIMPLEMENT_DYNAMIC_CLASS(UserPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(UserPanel, wxPanel)
    EVT_PAINT(UserPanel::OnPaint)
    EVT_BUTTON(UserPanel::ID_LOGOUT_BUTTON, UserPanel::OnUserOptionButtonClick)
    EVT_BUTTON(UserPanel::ID_LOGIN_BUTTON, UserPanel::OnShowLoginButtonClick)
    EVT_BUTTON(UserPanel::ID_RELOAD_BUTTON, UserPanel::OnUserReloadButtonClick)
    EVT_COMMAND(wxID_ANY, wxEVT_USERPANEL_USER_LOADED, UserPanel::OnUserLoaded)
    EVT_COMMAND(wxID_ANY, wxEVT_USERPANEL_COUNTERS, UserPanel::OnCountersUpdated)
    EVT_COMMAND(wxID_ANY, wxEVT_USERPANEL_STATE, UserPanel::OnStateEvent)
    EVT_COMMAND(wxID_ANY, wxEVT_USERPANEL_PROBED, UserPanel::OnProbeAnswer)
    EVT_COMMAND(wxID_ANY, wxEVT_USERPANEL_TELL, UserPanel::OnTellDelegate)
wxEND_EVENT_TABLE();
// clang-format on

UserPanel::UserPanel() { Init(); }

UserPanel::UserPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     WebPresetManager::Manager* manager) {
    Init();
    Create(parent, id, pos, size, style, manager);
}

UserPanel::~UserPanel() {
    // First and on its own: the session listener takes the lifeline's lock
    // under the session lock, so taking the session lock while holding the
    // lifeline's would deadlock. Once released, nothing queues to us.
    m_lifeline->release();
    // Only our own listener: the other windows' listeners stay.
    if (m_sessionManager != nullptr && m_listenerId != 0) m_sessionManager->removeListener(m_listenerId);
    // The loader exists only once Create has built the controls, so a panel that never got that
    // far skips this.
    if (loader != nullptr) {
        loader->Stop();
        // The animation is a member and goes before the window tree does.
        loader->SetAnimation(nullptr);
    }
}

// Sets up what Create depends on: CreateControls hands the lifeline to the session listener, and
// CreateLoader reads the palette.
void UserPanel::Init() {
    m_state = kBusy;
    m_firstPaint = true;
    m_lifeline = WindowLifeline::create(this);
    m_palette = CloudPanelPalette(0);
}

// Chooses the client, makes the window and then builds the controls, which also registers the
// session listener. When the window cannot be made it returns before that step, so no listener is
// left behind.
bool UserPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       WebPresetManager::Manager* manager) {
    m_manager = manager != nullptr ? manager : &WebPresetManager::Manager::getInstance();
    m_sessionManager = &m_manager->sessionManager();
    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
    CreateControls();
    // No centring: the strip is placed by the sizer that holds it.
    if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
    return true;
}

// A sizer leaves hidden windows out, so the default best size would follow whichever page is
// showing. Measuring all four pages keeps the width steady across switches. With pages 200, 80, 50
// and 80 wide and tabs of 120, the result is at least 320. The null checks allow a call before all
// controls exist.
wxSize UserPanel::DoGetBestSize() const {
    wxSize best = wxPanel::DoGetBestSize();
    int widest = 0;
    for (const wxWindow* page : {static_cast<const wxWindow*>(userPage), static_cast<const wxWindow*>(loginPage),
                                 static_cast<const wxWindow*>(loadingPage), static_cast<const wxWindow*>(reloadPage)}) {
        if (page != nullptr) {
            widest = std::max(widest, page->GetBestSize().x);
        }
    }
    const int tabs = tabPanel != nullptr ? tabPanel->GetBestSize().x : 0;
    best.x = std::max(best.x, widest + tabs);
    return best;
}

// Lays out two columns: the four pages in one, the tab panel in the other. The pages share a
// single-column sizer in which hidden ones take no room, so the visible page fills the strip.
void UserPanel::CreateControls() {
    auto* mainSizer = new wxtyFlexGridSizer(1, 2, 0, 0);
    SetSizer(mainSizer);
    auto* pages = new wxtyFlexGridSizer(4, 1, 0, 0);
    mainSizer->Add(pages, 1, wxEXPAND | wxALL, 0);

    // The user's page: avatar, name over the counters, log-out icon.
    userPage = makePage(this, ID_USER_PAGE, false);
    pages->Add(userPage, 1, wxEXPAND | wxALL, 0);
    auto* userSizer = new wxtyFlexGridSizer(1, 5, 0, 0);
    userPage->SetSizer(userSizer);

    auto* avatarCell = new wxtyFlexGridSizer(1, 1, 0, 0);
    userSizer->Add(avatarCell, 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    avatarView = new wxtyImageView(userPage, ID_STATIC, wxDefaultPosition, wxSize(48, 48), wxTAB_TRAVERSAL);
    avatarView->SetBackgroundColour(kAvatarColour);
    avatarCell->Add(avatarView, 1, wxALIGN_CENTER | wxALL, 10);

    auto* textCell = new wxtyFlexGridSizer(2, 1, 0, 0);
    textCell->AddGrowableCol(0);
    userSizer->Add(textCell, 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    auto* nameRow = new wxtyFlexGridSizer(0, 2, 0, 0);
    textCell->Add(nameRow, 0, wxEXPAND | wxALIGN_BOTTOM | wxTOP | wxBOTTOM, 1);
    // A long name ends in an ellipsis (the whole name is its tool tip)
    // rather than pushing the log-out button out of the strip.
    userNameText = new wxtyStaticText(userPage, ID_STATIC, wxGetTranslation("general"), wxDefaultPosition,
                                      wxDefaultSize, wxST_ELLIPSIZE_END, "staticText");
    userNameText->SetForegroundColour(*wxWHITE);
    nameRow->Add(userNameText, 0, wxEXPAND | wxALIGN_BOTTOM, 5);
    nameRow->Add(new wxtyPanel(userPage, ID_NAME_SPACER, wxDefaultPosition, wxSize(-1, 12), wxTAB_TRAVERSAL, "panel"),
                 0, wxALL, 5);

    // Five columns: count, caption, separator, count, caption. The sizer is kept in a member
    // because new counts change the text widths and the row must then be laid out again.
    m_counterSizer = new wxtyFlexGridSizer(0, 5, 0, 0);
    textCell->Add(m_counterSizer, 0, wxEXPAND | wxTOP | wxBOTTOM, 1);
    // Initial text only; OnUserLoaded puts in the real counts before it shows this page.
    publishedCountText = whiteText(userPage, "7");
    m_counterSizer->Add(publishedCountText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP, 2);
    wxtyStaticText* publishedCaption = whiteText(userPage, "published");
    m_counterSizer->Add(publishedCaption, 0, wxRIGHT, 5);
    auto* separator =
        new wxtyPanel(userPage, ID_COUNTER_SEPARATOR, wxDefaultPosition, wxSize(1, 12), wxBORDER_NONE, "panel");
    separator->SetBackgroundColour(*wxWHITE);
    m_counterSizer->Add(separator, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 2);
    uploadedCountText = whiteText(userPage, "7");
    m_counterSizer->Add(uploadedCountText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 2);
    wxtyStaticText* uploadedCaption = whiteText(userPage, "uploaded");
    m_counterSizer->Add(uploadedCaption, 0, wxRIGHT, 5);

    auto* logoutCell = new wxtyFlexGridSizer(1, 1, 0, 0);
    logoutCell->AddGrowableRow(0);
    userSizer->Add(logoutCell, 0, wxEXPAND | wxALIGN_RIGHT | wxALL, 0);
    logoutButton = new wxtyImageButton(userPage, ID_LOGOUT_BUTTON, wxNullBitmap, wxDefaultPosition, wxSize(24, 24), 0);
    logoutCell->Add(logoutButton, 0, wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxTOP | wxBOTTOM, 10);
    userSizer->AddGrowableRow(0);
    // Column 1 holds the name and counters. It takes all spare width, which pushes the log-out
    // icon to the right edge.
    userSizer->AddGrowableCol(1);

    loginPage = makePage(this, ID_LOGIN_PAGE, false);
    pages->Add(loginPage, 1, wxEXPAND | wxALL, 0);
    loginButton = new wxtyFlatButton(loginPage, ID_LOGIN_BUTTON, wxGetTranslation("Log In"), wxDefaultPosition,
                                     wxSize(80, 24), 0);
    loginButton->SetForegroundColour(*wxWHITE);
    centringGrid(loginPage)->Add(loginButton, 0, wxALIGN_CENTER | wxALL, 0);

    loadingPage = makePage(this, ID_LOADING_PAGE, true);
    pages->Add(loadingPage, 1, wxEXPAND | wxALL, 0);
    // The grid stays empty for now; CreateLoader fetches it through GetSizer() and adds the
    // loader.
    centringGrid(loadingPage);
    // Must name the page that is really visible, since setState and showBusy hide only the page it
    // points to.
    m_shownPage = loadingPage;

    reloadPage = makePage(this, ID_RELOAD_PAGE, false);
    pages->Add(reloadPage, 1, wxEXPAND | wxALL, 0);
    reloadButton = new wxtyFlatButton(reloadPage, ID_RELOAD_BUTTON, wxGetTranslation("Reload"), wxDefaultPosition,
                                      wxSize(80, 24), 0);
    reloadButton->SetForegroundColour(*wxWHITE);
    centringGrid(reloadPage)->Add(reloadButton, 0, wxALIGN_CENTER | wxALL, 0);

    pages->AddGrowableCol(0);
    mainSizer->AddGrowableRow(0);
    mainSizer->AddGrowableCol(0);

    userNameText->SetFont(orvel::displayFont(18, wxFONTWEIGHT_NORMAL));
    publishedCountText->SetFont(orvel::displayFont(14, wxFONTWEIGHT_NORMAL));
    uploadedCountText->SetFont(orvel::displayFont(14, wxFONTWEIGHT_NORMAL));
    publishedCaption->SetFont(orvel::displayFont(14, wxFONTWEIGHT_LIGHT));
    uploadedCaption->SetFont(orvel::displayFont(14, wxFONTWEIGHT_LIGHT));
    reloadButton->SetFont(orvel::displayFont(11, wxFONTWEIGHT_LIGHT));

    SetMinSize(wxSize(-1, 68));
    userPage->SetMinSize(wxSize(-1, 68));
    // The avatar ends up 44 by 44. The minimum size is what the sizer goes by, so it has to change
    // along with the size given at construction.
    avatarView->SetMinSize(wxSize(44, 44));
    avatarView->SetSize(wxSize(44, 44));
    logoutButton->SetSize(wxSize(24, 24));

    // The pressed and mouse-over looks share one picture; each state owns
    // its copy.
    const double scale = GetContentScaleFactor();
    logoutButton->SetImage(loadResourceImage("Buttons/Logout", "png", 0, scale).release(), true);
    logoutButton->SetPressedImage(loadResourceImage("Buttons/Logout", "png", 4, scale).release());
    logoutButton->SetHighlightedImage(loadResourceImage("Buttons/Logout", "png", 4, scale).release());

    CreateLoader();

    // A copy of what the panel shows, taken under the session lock while the
    // record is sure to live, goes to the GUI thread.
    m_listenerId = m_sessionManager->registerListener([lifeline = m_lifeline, id = GetId()](SessionUser* user) {
        // A null user carries nothing to show. The move to the log-in page comes from the restore
        // and log-out callbacks instead, as a state event.
        if (user == nullptr) return;
        // The event owns its copy, also when it is deleted unhandled.
        lifeline->queue(new OwnedRequestEvent(wxEVT_USERPANEL_USER_LOADED, id, std::make_shared<UserPanelUser>(*user)));
    });

    // Sits outside the pages' sizer and so stays visible whichever page is shown.
    tabPanel = new TabPanel(this, ID_STATIC, wxDefaultPosition, wxSize(-1, 68), wxBORDER_NONE);
    mainSizer->Add(tabPanel, 0, wxEXPAND | wxALIGN_RIGHT | wxALL, 0);
    Fit();
}

// Needs the loading page and its grid, so CreateControls calls it after making both.
void UserPanel::CreateLoader() {
    loader = new wxtyLoader(loadingPage, ID_LOADER, wxDefaultPosition, wxSize(50, 50), wxBORDER_NONE | 0x10);
    // Plays from the last frame backwards.
    loader->m_reverse = true;
    m_animation = loadLoaderAnimation();
    // The loader gets the member's address, so m_animation must stay in place for as long as the
    // loader uses it.
    loader->SetAnimation(&m_animation);
    loader->SetBackgroundColour(m_palette.background);
    loadingPage->GetSizer()->Add(loader, 0, wxALIGN_CENTER | wxALL, 0);
}

// kBusy, like a value not named here, leads to the loading page, so the result is not null once
// the controls exist.
wxWindow* UserPanel::pageOf(int state) const {
    switch (state) {
        case kLoggedOut:
            return loginPage;
        case kUnreachable:
            return reloadPage;
        case kLoggedIn:
            return userPage;
        default:
            return loadingPage;
    }
}

// Records the state and shows its page, keeping m_state, m_shownPage and the loader in agreement.
// It touches windows, so other threads must queue wxEVT_USERPANEL_STATE instead of calling it.
void UserPanel::setState(int state) {
    m_state = state;
    wxWindow* page = pageOf(state);
    // Setting the same state again leaves its page visible rather than hiding and showing it.
    if (m_shownPage != nullptr && m_shownPage != page) m_shownPage->Hide();
    m_shownPage = page;
    if (state == kBusy) {
        loader->Start();
    } else {
        loader->Stop();
    }
    page->Show();
    // Has to follow Hide and Show: laid out earlier, the sizer would still make room for the old
    // page.
    Layout();
}

// Shows the loading page but, unlike setState(kBusy), leaves m_state alone. OnProbeAnswer relies
// on this to return to the earlier page with setState(m_state).
void UserPanel::showBusy() {
    loader->Start();
    if (m_shownPage != loadingPage) {
        m_shownPage->Hide();
        m_shownPage = loadingPage;
        loadingPage->Show();
    }
    Layout();
}

void UserPanel::OnPaint(wxPaintEvent& event) {
    event.Skip();
    if (!m_firstPaint) return;
    // Cleared before the restore starts, so the repaints caused by switching pages cannot start a
    // second one.
    m_firstPaint = false;
    restoreUserSession();
}

void UserPanel::restoreUserSession() {
    showBusy();
    // False marks the automatic attempt: a failed probe then leads to the reload page without a
    // message.
    probeThenRestore(false);
}

// Sends reload along with the answer, in the event's extra long, so that OnProbeAnswer can tell
// the two cases apart. The callback holds the lifeline and the id rather than this, since the
// panel may be gone when the probe ends.
void UserPanel::probeThenRestore(bool reload) {
    // The probe may block for its whole time limit: never on the GUI thread.
    probeInternetAsync(*m_manager, [lifeline = m_lifeline, id = GetId(), reload](bool reachable) {
        auto* event = new wxCommandEvent(wxEVT_USERPANEL_PROBED, id);
        event->SetInt(reachable ? 1 : 0);
        event->SetExtraLong(reload ? 1 : 0);
        lifeline->queue(event);
    });
}

// Chooses the step after the probe. A reachable network starts the restore while the loader keeps
// running. Otherwise the first attempt ends on the reload page, and a press of "Reload" ends in a
// message.
void UserPanel::OnProbeAnswer(wxCommandEvent& event) {
    if (event.GetInt() != 0) {
        startRestore();
        return;
    }
    if (event.GetExtraLong() == 0) {
        setState(kUnreachable);
        return;
    }
    // The page the user pressed "Reload" on comes back before the message.
    setState(m_state);
    orvel::prompter().message(_("Can't connect."), _("Network error"), wxOK);
}

// Each of the three outcomes is queued: a restored session tells the delegate, no session shows
// the log-in page, and a failure shows the reload page.
void UserPanel::startRestore() {
    const int id = GetId();
    // done and failed run on the client's threads, some under its session
    // lock: they only queue.
    m_manager->restoreSession(
        [lifeline = m_lifeline, id](bool restored) {
            if (restored) {
                // The user's page comes with the session listener's event.
                queueCommand(*lifeline, wxEVT_USERPANEL_TELL, id, kTellLoaded);
            } else {
                queueCommand(*lifeline, wxEVT_USERPANEL_STATE, id, kLoggedOut);
            }
        },
        [lifeline = m_lifeline, id] { queueCommand(*lifeline, wxEVT_USERPANEL_STATE, id, kUnreachable); });
}

void UserPanel::OnUserReloadButtonClick(wxCommandEvent&) {
    // Not setState(kBusy): m_state must go on holding kUnreachable, so that a failed probe can
    // bring this page back.
    showBusy();
    probeThenRestore(true);
}

void UserPanel::OnShowLoginButtonClick(wxCommandEvent&) {
    // The dialog is fetched on first use and kept for later clicks. Without a source, or when the
    // source gives null, the click does nothing.
    if (loginDialog == nullptr && loginDialogSource) loginDialog = loginDialogSource();
    if (loginDialog == nullptr) return;
    // Read before setState(kBusy) overwrites it; a failed or abandoned login returns to this
    // state.
    const int remembered = m_state;
    // The dialog calls this on the GUI thread as it closes; a login that
    // succeeded brings the user through the session listener instead.
    loginDialog->loginCallback = [this, lifeline = m_lifeline, remembered](bool success) {
        // The lifeline is tested before anything of this is used, as the panel may have gone while
        // the dialog was open.
        if (success || !lifeline->alive()) return;
        setState(remembered);
    };
    // The callback and the busy page are both in place before the dialog opens. If showDialog
    // reports before it returns, the page restored by the callback is not overwritten.
    setState(kBusy);
    loginDialog->showDialog();
}

void UserPanel::OnUserOptionButtonClick(wxCommandEvent&) {
    const int answer = orvel::prompter().message(_("Are you sure you want to log out?"), _("Orvel Logout"), wxYES_NO);
    if (answer != wxYES) return;
    // Read here on the GUI thread and captured as a plain number, so the callbacks need not ask
    // the window for it.
    const int id = GetId();
    m_manager->logout(
        [lifeline = m_lifeline, id](bool) {
            // Whatever the service said, the client has ended the session.
            queueCommand(*lifeline, wxEVT_USERPANEL_STATE, id, kLoggedOut);
            // Queued after the state, so the log-in page is already showing when the delegate
            // hears that the user is gone.
            queueCommand(*lifeline, wxEVT_USERPANEL_TELL, id, kTellCleared);
        },
        // No answer: the session is kept, and so is the user's page.
        [lifeline = m_lifeline, id] { queueCommand(*lifeline, wxEVT_USERPANEL_STATE, id, kLoggedIn); });
    // The callbacks only queue events, and those are handled after this function returns. Even an
    // immediate answer is therefore not overwritten by the busy state.
    setState(kBusy);
}

// The delegate is looked up when the event is handled, not when it was queued; without one the
// event is dropped.
void UserPanel::OnTellDelegate(wxCommandEvent& event) {
    if (sessionDelegate == nullptr) return;
    if (event.GetInt() == kTellLoaded) {
        sessionDelegate->sessionUserLoaded();
    } else {
        sessionDelegate->sessionUserCleared();
    }
}

void UserPanel::setAvatar(wxImage* image) {
    m_avatarImage = image;
    avatarView->SetImage(image);
}

void UserPanel::showCounts(std::int32_t published, std::int32_t uploaded) {
    publishedCountText->SetLabelText(countText(published));
    uploadedCountText->SetLabelText(countText(uploaded));
}

// Fills in the name and counts before switching, so the page appears with them in place.
void UserPanel::OnUserLoaded(wxCommandEvent& event) {
    const auto* user = dynamic_cast<const UserPanelUser*>(event.GetClientObject());
    // An event without a UserPanelUser as its client object is ignored and the page stays as it
    // was.
    if (user == nullptr) return;
    if (user->photoPath) {
        const wxImage picture = orvel::cloud::loadCappedPicture(wxString::FromUTF8(*user->photoPath));
        // A picture that could not be loaded is passed on as null.
        setAvatar(picture.IsOk() ? new wxImage(picture) : nullptr);
    }
    // Set as text: a name with '&' keeps it.
    userNameText->SetLabelText(wxString::FromUTF8(user->userName));
    userNameText->SetToolTip(wxString::FromUTF8(user->userName));
    showCounts(user->publishCount, user->uploadedCount);
    setState(kLoggedIn);
    // New counts change the width of their texts, for example from "7" to "1204", so the captions
    // beside them have to move.
    m_counterSizer->Layout();
}

// Asks for fresh user information and returns without waiting. The continuation takes the task
// itself rather than a result, so it runs after a failure too and the counters event is queued
// either way.
void UserPanel::updateCounters() {
    // Touches no window: the cloud browser calls this from its workers.
    m_sessionManager->updateUserInfo().then([lifeline = m_lifeline, id = GetId()](pplx::task<void> refreshed) {
        try {
            // Rethrows whatever the refresh failed with. The exception has to be observed here,
            // because pplx can end the process over one that nobody looked at.
            refreshed.get();
        } catch (...) {
            // Whatever could be re-read is in the record: show that.
        }
        queueCommand(*lifeline, wxEVT_USERPANEL_COUNTERS, id, 0);
    });
}

void UserPanel::OnCountersUpdated(wxCommandEvent&) {
    const std::shared_ptr<const SessionUserInfo> info = m_sessionManager->userInfo();
    // The shared pointer keeps the record alive while it is read. Without a record the counters
    // keep their present text.
    if (!info) return;
    showCounts(info->publishCount, info->uploadedCount);
    m_counterSizer->Layout();
}

void UserPanel::OnStateEvent(wxCommandEvent& event) {
    const int state = event.GetInt();
    // Drops values that are not page states. The test relies on kBusy being the lowest state and
    // kLoggedIn the highest, so a new state has to go between them.
    if (state < kBusy || state > kLoggedIn) return;
    setState(state);
}

// Recolours each page and the loader by itself, because they were given colours of their own and
// do not follow the panel's. The tab panel applies its own colours. The controls must exist by
// then.
void UserPanel::UpdateAppearance(int mode) {
    m_palette = CloudPanelPalette(mode);
    for (wxWindow* window :
         {static_cast<wxWindow*>(this), static_cast<wxWindow*>(userPage), static_cast<wxWindow*>(loginPage),
          static_cast<wxWindow*>(loadingPage), static_cast<wxWindow*>(reloadPage), static_cast<wxWindow*>(loader)}) {
        window->SetBackgroundColour(m_palette.background);
    }
    tabPanel->ApplyAppearance(mode == 1);
    Refresh();
}
