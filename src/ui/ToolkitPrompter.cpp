#include "ui/ToolkitPrompter.h"

#include <wx/aboutdlg.h>
#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>

namespace orvel {

static_assert(kFileOverwritePrompt == wxFD_OVERWRITE_PROMPT && kFileMustExist == wxFD_FILE_MUST_EXIST);
static_assert(kProgressCanAbort == wxPD_CAN_ABORT && kProgressAppModal == wxPD_APP_MODAL &&
              kProgressAutoHide == wxPD_AUTO_HIDE && kProgressElapsedTime == wxPD_ELAPSED_TIME &&
              kProgressEstimatedTime == wxPD_ESTIMATED_TIME && kProgressSmooth == wxPD_SMOOTH &&
              kProgressRemainingTime == wxPD_REMAINING_TIME);
static_assert(kTextEntryStyle == wxTextEntryDialogStyle && kSingleChoiceStyle == wxCHOICEDLG_STYLE);

namespace {

// The window a prompt belongs over: the active top-level window (a dialog
// when one is up), else the application's main window.
wxWindow* promptParent() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window);
        if (topLevel != nullptr && topLevel->IsShown() && topLevel->IsActive() && !topLevel->IsBeingDeleted()) {
            return topLevel;
        }
    }
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

class ToolkitProgress final : public Progress {
public:
    ToolkitProgress(const wxString& title, const wxString& message, int maximum, long style)
        : m_maximum(std::max(maximum, 1)),
          m_dialog(
              std::make_unique<wxProgressDialog>(title, message, m_maximum, promptParent(), static_cast<int>(style))) {}

    bool update(int value, const wxString& message) override {
        // The toolkit asserts on a value past the maximum; a full bar says the same.
        return m_dialog->Update(std::clamp(value, 0, m_maximum), message);
    }
    bool pulse(const wxString& message) override { return m_dialog->Pulse(message); }
    void setRange(int maximum) override {
        m_maximum = std::max(maximum, 1);
        m_dialog->SetRange(m_maximum);
    }
    // The same value again costs the window nothing but handling its events.
    bool refresh() override { return m_dialog->Update(std::clamp(m_dialog->GetValue(), 0, m_maximum)); }

private:
    int m_maximum;
    // Deleted at once rather than at the next idle time, so the windows it
    // disabled are usable again as soon as the work is over.
    std::unique_ptr<wxProgressDialog> m_dialog;
};

// The busy cursor, every window of the program closed to input, and the
// events that keep them painting handled on each refresh. A click or key
// stays with the window it was meant for and is dropped there: no second
// command starts while the first one's device work runs.
class BusyIndicator final : public Progress {
public:
    bool update(int, const wxString&) override { return refresh(); }
    bool pulse(const wxString&) override { return refresh(); }
    bool refresh() override {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
            loop->YieldFor(wxEVT_CATEGORY_UI);
        }
        return true;
    }

private:
    wxBusyCursor m_cursor;
    wxWindowDisabler m_disabled;
};

class ToolkitPrompter final : public Prompter {
public:
    int message(const wxString& message, const wxString& caption, long style) override {
        const int answer = wxMessageBox(message, caption, static_cast<int>(style), promptParent());
        // Whatever the window reports, the caller sees one of its buttons.
        const bool offered = (answer == wxOK && (style & wxYES_NO) == 0) ||
                             ((answer == wxYES || answer == wxNO) && (style & wxYES_NO) != 0) ||
                             (answer == wxCANCEL && (style & wxCANCEL) != 0);
        return offered ? answer : cancelAnswer(style);
    }

    std::optional<wxString> textEntry(const wxString& message, const wxString& caption, const wxString& value,
                                      long style) override {
        wxTextEntryDialog dialog(promptParent(), message, caption, value, style);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dialog.GetValue();
    }

    int singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices, int selection,
                     long style) override {
        if (choices.empty()) {
            return -1;
        }
        wxSingleChoiceDialog dialog(promptParent(), message, caption, choices, nullptr, style);
        if (selection >= 0 && static_cast<size_t>(selection) < choices.size()) {
            dialog.SetSelection(selection);
        }
        return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
    }

    wxString openFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                      const wxString& wildcard, long style) override {
        return askFile(message, defaultFolder, defaultFile, wildcard, (style & ~wxFD_SAVE) | wxFD_OPEN);
    }
    wxString saveFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                      const wxString& wildcard, long style) override {
        return askFile(message, defaultFolder, defaultFile, wildcard, (style & ~wxFD_OPEN) | wxFD_SAVE);
    }

    std::unique_ptr<Progress> progress(const wxString& title, const wxString& message, int maximum,
                                       long style) override {
        return std::make_unique<ToolkitProgress>(title, message, maximum, style);
    }
    std::unique_ptr<Progress> busy() override { return std::make_unique<BusyIndicator>(); }

    void aboutBox(const AboutBox& about) override {
        wxAboutDialogInfo info;
        info.SetName(about.name);
        info.SetVersion(about.version);
        if (!about.webSite.empty()) {
            info.SetWebSite(about.webSite, about.webSiteDescription);
        }
        if (!about.makerLine.empty()) {
            info.SetCopyright(about.makerLine);
        }
        // No parent: the box belongs to the program, not to a window.
        wxAboutBox(info);
    }

private:
    static wxString askFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                            const wxString& wildcard, long style) {
        // One path is all the interface returns.
        wxFileDialog dialog(promptParent(), message, defaultFolder, defaultFile, wildcard, style & ~wxFD_MULTIPLE);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }
};

}  // namespace

std::unique_ptr<Prompter> makeToolkitPrompter() { return std::make_unique<ToolkitPrompter>(); }

}  // namespace orvel
