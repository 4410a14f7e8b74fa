// The log-in dialog as the user meets it: "login" opens one on its form, with
// a name typed, and one waiting for the service with "Cancel" shown. The
// waiting one talks to a local server that reads the login and never
// answers, so its busy view stays up. The page prints "login: ready" once
// "Cancel" is shown (tools/screenshot.sh --ready).

#include "GalleryPages.h"
#include "LoopbackHttpServer.h"
#include "cloud/ServiceSettings.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/LoginDialog.h"

#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <memory>

namespace orvel::gallery {

// A service that takes every request and keeps it waiting; both live until
// the gallery ends, the client first. Sessions are kept in a file of the
// temporary folder, never in the desktop's keyring.
WebPresetManager::Manager& silentService() {
    static cloud::test::LoopbackHttpServer server;
    static std::unique_ptr<WebPresetManager::Manager> manager = [] {
        cloud::test::LoopbackHttpServer::Reply silence;
        silence.kind = cloud::test::LoopbackHttpServer::Reply::Kind::noAnswer;
        server.push(silence);
        WebPresetManager::ManagerOptions options;
        const std::string folder = (wxFileName::GetTempDir() + "/orvel-gallery").utf8_string();
        options.cacheFolder = folder + "/cache/";
        wxFileName::Mkdir(options.cacheFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        cloud::installSessionStore(std::make_shared<cloud::FileSessionStore>(folder + "/sessions"));
        return std::make_unique<WebPresetManager::Manager>(cloud::ServiceSettings{server.url("/parse/"), "app", "rest"},
                                                           options);
    }();
    return *manager;
}

namespace {

LoginDialog* openLoginDialog(wxWindow* page, int column, const char* title) {
    wxWindow* frame = wxGetTopLevelParent(page);
    auto* dialog = new LoginDialog(frame, 2011, "Login");
    dialog->SetTitle(title);
    dialog->SetCloudManager(&silentService());
    dialog->SetSize(wxSize(350, 450));
    dialog->Move(10 + column * 370, 0);
    frame->Move(10, 500);
    dialog->Show();
    return dialog;
}

void text(LoginDialog* dialog, int id, const char* value) {
    if (auto* entry = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(id, dialog))) entry->SetValue(value);
}

void openDialogs(wxWindow* page) {
    LoginDialog* form = openLoginDialog(page, 0, "Log in");
    text(form, LoginDialog::ID_USERNAME, "lofi_anna");

    LoginDialog* busy = openLoginDialog(page, 1, "Logging in");
    text(busy, LoginDialog::ID_USERNAME, "lofi_anna");
    text(busy, LoginDialog::ID_PASSWORD, "not a real password");
    busy->Bind(
        wxEVT_TIMER,
        [busy](wxTimerEvent& event) {
            event.Skip();
            busy->CallAfter([] {
                std::printf("login: ready\n");
                std::fflush(stdout);
            });
        },
        LoginDialog::ID_CANCEL_TIMER);
    busy->login();
}

}  // namespace

void buildLoginPage(wxWindow* page, wxSizer* sizer) {
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(new wxStaticText(page, wxID_ANY, "the form, and waiting with Cancel, above"));
    sizer->Add(labelled(page, "Log-in dialog", row), 0, wxALL, 12);
    page->CallAfter([page] { openDialogs(page); });
}

}  // namespace orvel::gallery
