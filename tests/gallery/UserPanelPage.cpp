// The account strip of the cloud side in its four states, one above the
// other: busy, log-in, reload and a logged-in user with photo and counts.
// Each strip first restores the (absent) saved session as it does at start;
// once all four show the log-in page they are set to their states, and the
// page prints "user-panel: ready" (tools/screenshot.sh --ready).

#include "GalleryPages.h"
#include "base/ResourceFolder.h"
#include "cloud/SessionRecords.h"
#include "cloud/ui/UserPanel.h"
#include "ui/AppearanceManager.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <array>
#include <cstdio>
#include <memory>

namespace orvel::gallery {

namespace {

void queueState(UserPanel* panel, int state) {
    auto* event = new wxCommandEvent(wxEVT_USERPANEL_STATE, panel->GetId());
    event->SetInt(state);
    panel->GetEventHandler()->QueueEvent(event);
}

void queueUser(UserPanel* panel) {
    SessionUser user;
    user.info = std::make_shared<SessionUserInfo>();
    user.info->username = "lofi_anna";
    user.info->publishCount = 12;
    user.info->uploadedCount = 3;
    user.info->photo = std::make_shared<WebPresetManager::File>();
    user.info->photo->localPath = (resourceFolder() + "/img_profile_placeholder.png").utf8_string();
    auto* event = new wxCommandEvent(wxEVT_USERPANEL_USER_LOADED, panel->GetId());
    event->SetClientObject(new UserPanelUser(user));
    panel->GetEventHandler()->QueueEvent(event);
}

}  // namespace

void buildUserPanelPage(wxWindow* page, wxSizer* sizer) {
    static const char* const captions[] = {"0 busy", "1 logged out", "2 service unreachable", "3 logged in"};
    auto panels = std::make_shared<std::array<UserPanel*, 4>>();
    for (int state = 0; state < 4; ++state) {
        auto* panel = new UserPanel(page, 10001, wxDefaultPosition, wxSize(520, 64), wxBORDER_NONE, &silentService());
        panel->SetMinSize(wxSize(520, 68));
        // As the preset pane does for the strip it owns.
        panel->UpdateAppearance(AppearanceManager::getInstance().isDarkMode() ? 1 : 0);
        (*panels)[static_cast<std::size_t>(state)] = panel;
        auto* row = new wxBoxSizer(wxVERTICAL);
        row->Add(panel, 0, wxEXPAND);
        sizer->Add(labelled(page, captions[state], row), 0, wxALL | wxEXPAND, 8);
    }
    // The strips restore at their first paint; the states are set after that.
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [panels, timer](wxTimerEvent&) {
        for (UserPanel* panel : *panels) {
            if (panel->state() != UserPanel::kLoggedOut) return;
        }
        timer->Stop();
        queueState((*panels)[0], UserPanel::kBusy);
        queueState((*panels)[2], UserPanel::kUnreachable);
        queueUser((*panels)[3]);
        (*panels)[3]->CallAfter([timer] {
            delete timer;
            std::printf("user-panel: ready\n");
            std::fflush(stdout);
        });
    });
    timer->Start(50);
}

}  // namespace orvel::gallery
