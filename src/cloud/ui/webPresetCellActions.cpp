// What the user does in a row of the cloud browser: selecting it with a
// click, the action buttons, the heart and saving to the library.

#include "base/Prompts.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/WindowLifeline.h"
#include "cloud/ui/webPresetCell.h"

#include <wx/app.h>

#include <memory>

void webPresetCell::OnMouseDown(wxMouseEvent& event) {
    m_pressed = true;
    event.Skip();
}

void webPresetCell::OnMouseUp(wxMouseEvent& event) {
    event.Skip();
    // Press and release may fall on different parts of the row.
    if (!m_pressed) return;
    m_pressed = false;
    if (delegate != nullptr) delegate->cellSelected(this);
}

void webPresetCell::OnEditButtonClick(wxCommandEvent& event) {
    event.Skip();
    if (delegate != nullptr && m_preset != nullptr) delegate->editPreset(m_preset, this);
}

void webPresetCell::OnPublishButtonClick(wxCommandEvent&) {
    if (delegate != nullptr && m_preset != nullptr) delegate->publishPressed(m_preset, m_index);
}

void webPresetCell::OnBurnButtonClick(wxCommandEvent&) {
    if (delegate != nullptr && m_preset != nullptr) delegate->burnPreset(m_preset, m_index);
}

bool webPresetCell::confirmWithRowDisabled(const wxString& text, const wxString& caption) {
    Enable(false);
    if (orvel::prompter().message(text, caption, wxYES_NO) == wxYES) return true;
    Enable(true);
    return false;
}

void webPresetCell::OnUnpublishButtonClick(wxCommandEvent&) {
    // The row stays disabled until it is given a preset whose unpublish is
    // not running.
    if (!confirmWithRowDisabled(_("Are you sure you want to unpublish this preset?"), _("Confirm Unpublish Preset")))
        return;
    if (delegate != nullptr) delegate->unpublishPressed(this);
}

void webPresetCell::OnDeleteButtonClick(wxCommandEvent&) {
    if (!confirmWithRowDisabled(_("Are you sure you want to permanently delete this preset?"),
                                _("Confirm Delete Preset")))
        return;
    if (delegate != nullptr) delegate->deletePressed(this);
}

void webPresetCell::OnDownloadButtonClick(wxCommandEvent& event) {
    event.Skip();
    if (orvel::prompter().message(_("Do you want to save this preset to your library?"), _("Save preset to library"),
                                  wxYES_NO) != wxYES)
        return;
    if (m_preset == nullptr) return;
    // The save reports on a client thread. Only the delegate is told, on the
    // GUI thread: its reload of My Library shows the new preset.
    manager().savePresetToLibrary(m_preset, [lifeline = m_lifeline, cell = this](WebPresetManager::Preset* saved) {
        if (saved == nullptr) return;
        lifeline->whileAlive([cell] {
            cell->CallAfter([cell] {
                if (cell->delegate != nullptr) cell->delegate->presetSavedToLibrary();
            });
        });
    });
}

void webPresetCell::OnLikeButtonClick(wxCommandEvent&) {
    if (m_preset == nullptr) return;
    WebPresetManager::Preset* clicked = m_preset;
    const bool like = !clicked->liked;
    // Shown at once; the service's answer can only take it back.
    clicked->liked = like;
    clicked->likes_count += like ? 1 : -1;
    SetLikeCount(clicked->likes_count);
    SetLiked(clicked->liked);

    pplx::task<bool> reply = like ? manager().likePreset(clicked) : manager().unlikePreset(clicked);
    reply.then([lifeline = m_lifeline, cell = this, clicked, like](pplx::task<bool> answer) {
        bool accepted = false;
        try {
            accepted = answer.get();
        } catch (...) {
            accepted = false;
        }
        if (accepted || wxTheApp == nullptr) return;
        // The preset that was clicked is put back, whichever preset the row
        // shows by the time the answer comes, and whether or not the row is
        // still there; the row is refreshed only when it shows that preset.
        wxTheApp->CallAfter([lifeline, cell, clicked, like] {
            clicked->liked = !like;
            clicked->likes_count += like ? -1 : 1;
            if (lifeline->alive() && cell->m_preset == clicked) {
                cell->SetLikeCount(clicked->likes_count);
                cell->SetLiked(clicked->liked);
            }
        });
    });
}
