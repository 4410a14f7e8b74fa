#pragma once
// The notice of newer releases of the program: their notes, newest as the
// service sent them, and a button that opens the download page in the web
// browser. The page is the program's own address, never one taken from a
// note (the notes come from outside).

#include "cloud/ReleaseNote.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include <functional>
#include <vector>

class wxRichTextCtrl;
class wxtyButton;
class wxtyStaticText;

// Queued to the main window with the notes to show: the event's payload is a
// std::vector<WebPresetManager::ReleaseNote> that the event owns, so the
// notes go with the event whether or not a handler ever sees it.
wxDECLARE_EVENT(wxEVT_UPDATE_NOTES_READY, wxThreadEvent);

class UpdateDialog : public wxDialog {
public:
    enum : int {
        kUpdateButtonId = 10001,
        kNotesId = 15531,
    };
    static constexpr const char* kDownloadPage = "https://orvel.example/desktop/download";

    // How the button opens a web page; the toolkit's default browser unless
    // replaced (tests put a recorder here so no browser starts).
    using PageOpener = std::function<void(const wxString& address)>;
    // Installs `opener` (an empty one restores the browser) and returns the
    // one it replaces.
    static PageOpener SetPageOpener(PageOpener opener);

    // For creation by class name: no window, no controls.
    UpdateDialog() = default;
    UpdateDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                 long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Writes the notes in order: each title bold at 22 points, its
    // description at 14 points, then three empty lines.
    void SetReleaseNotes(const std::vector<WebPresetManager::ReleaseNote>& notes);

    // Opens the download page and closes the dialog.
    void OnUpdateClicked(wxCommandEvent& event);

    wxtyStaticText* m_titleText = nullptr;
    wxRichTextCtrl* m_notesText = nullptr;
    wxtyButton* m_updateButton = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(UpdateDialog);
    wxDECLARE_EVENT_TABLE();
};
