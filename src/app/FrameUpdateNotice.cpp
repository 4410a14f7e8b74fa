// The main window's preferences command and the notice of newer versions of
// the program.

#include "app/OD_Preferences.h"
#include "app/OrvelDesktopFrame.h"
#include "app/UpdateDialog.h"

#include <wx/app.h>
#include <wx/intl.h>

#include <utility>

namespace {

constexpr int kPreferencesDialogId = 31001;
constexpr int kUpdateDialogId = 2012;

}  // namespace

void OrvelDesktopFrame::bindUpdateNotice() {
    // The frame's member keeps this target alive, while a pending update check holds just a weak
    // reference, so an answer that outlives the target finds nothing to lock.
    m_updateNoticeTarget = std::make_shared<UpdateNoticeTarget>(UpdateNoticeTarget{this});
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnPreferences, this, kPreferencesId);
    Bind(wxEVT_UPDATE_NOTES_READY, &OrvelDesktopFrame::OnUpdatesAvailable, this);
}

void OrvelDesktopFrame::OnPreferences(wxCommandEvent& WXUNUSED(event)) {
    OD_Preferences dialog(this, kPreferencesDialogId, _("Orvel Desktop Preferences"), wxDefaultPosition,
                          wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.ShowModal();
}

void OrvelDesktopFrame::ContinueUpdateCheck(const std::weak_ptr<UpdateNoticeTarget>& target,
                                            std::vector<WebPresetManager::ReleaseNote> notes) {
    std::vector<WebPresetManager::ReleaseNote> newer = orvel::newerReleaseNotes(notes);
    notes.clear();
    notes.shrink_to_fit();
    // With no newer note, or once the application object is gone, the check ends silently.
    if (newer.empty() || wxTheApp == nullptr) {
        return;
    }
    // Queuing a call to the application is safe from any thread; the target
    // is looked at only once the call runs on the GUI thread.
    wxTheApp->CallAfter([target, newer = std::move(newer)] {
        // Locking here, on the GUI thread, keeps the target alive until the event is queued.
        const std::shared_ptr<UpdateNoticeTarget> alive = target.lock();
        if (!alive) {
            return;
        }
        auto* event = new wxThreadEvent(wxEVT_UPDATE_NOTES_READY, alive->frame->GetId());
        event->SetPayload(newer);
        // The queue takes ownership of the event, so it is not deleted here; OnUpdatesAvailable
        // runs later from the event loop.
        wxQueueEvent(alive->frame, event);
    });
}

void OrvelDesktopFrame::OnUpdatesAvailable(wxThreadEvent& event) {
    // The type must match the one given to SetPayload in ContinueUpdateCheck exactly, vector and
    // element alike.
    const auto notes = event.GetPayload<std::vector<WebPresetManager::ReleaseNote>>();
    UpdateDialog dialog(this, kUpdateDialogId, _("New updates available"), wxDefaultPosition, wxSize(400, 350),
                        wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.SetReleaseNotes(notes);
    // This replaces the 400 by 350 passed to the constructor; centring comes after it because it
    // depends on the final size.
    dialog.SetSize(350, 450);
    dialog.Centre();
    dialog.ShowModal();
}
