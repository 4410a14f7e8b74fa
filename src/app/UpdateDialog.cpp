/*
 * Builds a dialog with a title, a read-only rich text field and one button, fills the field with
 * release notes and opens the download page when the button is pressed. Create makes the window
 * and then its controls, so it has to succeed before SetReleaseNotes can write anything. The
 * button handler goes through a page opener shared by the whole program, which SetPageOpener can
 * replace, and falls back to the default browser when none is set.
 */
#include "app/UpdateDialog.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/intl.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

wxDEFINE_EVENT(wxEVT_UPDATE_NOTES_READY, wxThreadEvent);

// Creation by class name uses the default constructor, so such an object still needs a call to
// Create.
wxIMPLEMENT_DYNAMIC_CLASS(UpdateDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(UpdateDialog, wxDialog)
    EVT_BUTTON(UpdateDialog::kUpdateButtonId, UpdateDialog::OnUpdateClicked)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

constexpr const char* kFaceName = "SF Pro Display";

// The family is the fallback: the toolkit picks another face from it where the named one is not
// installed.
wxFont faceFont(int points) { return wxFont(wxFontInfo(points).FaceName(kFaceName).Family(wxFONTFAMILY_DEFAULT)); }

// Returned by reference so that SetPageOpener and the button handler work on the same object. As a
// function-local static it is built on first use, whatever the order in which other statics start.
UpdateDialog::PageOpener& pageOpener() {
    static UpdateDialog::PageOpener opener;
    return opener;
}

}  // namespace

UpdateDialog::PageOpener UpdateDialog::SetPageOpener(PageOpener opener) {
    return std::exchange(pageOpener(), std::move(opener));
}

UpdateDialog::UpdateDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool UpdateDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style) {
    // The button's command event stays in the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The controls take this dialog as their parent, so they are made only once the window exists.
    // On failure the three control pointers stay null.
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        // Fits the dialog to its contents and makes that its minimum size, so centring has to come
        // after it.
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void UpdateDialog::CreateControls() {
    // Six rows for the six items added below, in order. Rows count from 0: spacer 0, title 1,
    // spacer 2, notes 3, button 4, spacer 5. Row 3 is the growable one, so extra height goes to
    // the notes; adding an item above them means changing both numbers.
    auto* sizer = new wxtyFlexGridSizer(6, 1, 0, 0);
    sizer->AddGrowableRow(3);
    sizer->AddGrowableCol(0);
    SetSizer(sizer);

    // (wxEXPAND fills the cell, so the rows that expand need no alignment.)
    sizer->Add(5, 16, 0, wxEXPAND | wxALL, 0);

    m_titleText =
        new wxtyStaticText(this, wxID_STATIC, _("ReleaseNotes"), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_titleText->SetForegroundColour(wxColour(141, 141, 141));
    m_titleText->SetFont(faceFont(14));
    m_titleText->SetLabel(_("Release Notes"));
    sizer->Add(m_titleText, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    sizer->Add(5, 5, 0, wxEXPAND | wxALL, 0);

    m_notesText = new wxRichTextCtrl(this, kNotesId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxRE_MULTILINE | wxRE_READONLY, wxDefaultValidator, "text");
    m_notesText->SetEditable(false);
    // A reader has nothing to type here: focus brings no caret.
    m_notesText->Bind(wxEVT_SET_FOCUS, [](wxFocusEvent&) {});
    sizer->Add(m_notesText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    m_updateButton = new wxtyButton(this, kUpdateButtonId, _("Update"), wxDefaultPosition, wxSize(110, -1), 0,
                                    wxDefaultValidator, "button");
    m_updateButton->SetFont(faceFont(16));
    m_updateButton->SetLabel(_("Open Update Page"));
    // 110 pixels is the intended width, but the label at 16 points is wider
    // where the face is missing and a wider one stands in: cut, it would read
    // "n Update P". The button grows to show it whole.
    m_updateButton->SetMinSize(wxSize(std::max(110, m_updateButton->GetBestSize().GetWidth()), -1));
    sizer->Add(m_updateButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    sizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 0);
}

// Adds to whatever the field already holds, as nothing clears it first. An empty list writes no
// text.
void UpdateDialog::SetReleaseNotes(const std::vector<WebPresetManager::ReleaseNote>& notes) {
    m_notesText->SetFont(faceFont(14));
    m_notesText->BeginSuppressUndo();
    for (const WebPresetManager::ReleaseNote& note : notes) {
        // Text that is not valid UTF-8 converts to an empty string, so the note keeps its place
        // but shows nothing there.
        const wxString title = wxString::FromUTF8(note.title);
        const wxString description = wxString::FromUTF8(note.description);

        // Begin and End calls work as a stack, so each style is closed in reverse order. This
        // spacing stays open under the description's own, and the two End calls at the bottom of
        // the loop close both; one missing would carry over into the next note.
        m_notesText->BeginParagraphSpacing(0, 40);
        m_notesText->BeginAlignment(wxTEXT_ALIGNMENT_LEFT);
        m_notesText->BeginBold();
        m_notesText->BeginFontSize(22);
        m_notesText->WriteText(title);
        m_notesText->EndFontSize();
        m_notesText->EndBold();
        m_notesText->EndAlignment();
        m_notesText->Newline();

        m_notesText->BeginParagraphSpacing(0, 15);
        m_notesText->BeginFontSize(14);
        m_notesText->WriteText(description);
        m_notesText->EndFontSize();
        for (int i = 0; i < 3; ++i) {
            m_notesText->Newline();
        }
        m_notesText->EndParagraphSpacing();
        m_notesText->EndParagraphSpacing();
    }
    m_notesText->EndSuppressUndo();
}

void UpdateDialog::OnUpdateClicked(wxCommandEvent& event) {
    event.Skip();
    // An empty std::function tests false, which selects the browser.
    if (const PageOpener& opener = pageOpener()) {
        opener(kDownloadPage);
    } else {
        wxLaunchDefaultBrowser(kDownloadPage);
    }
    // A close request, as the close box makes: it ends the modal run.
    Close();
}
