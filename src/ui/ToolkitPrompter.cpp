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

#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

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

// Until a flow has run for `showDelay` it changes nothing on screen: work
// that ends sooner (most do on a quick device) leaves no window flashing up
// and waits for no window's build and first paint, nor for the repaint of
// every window that closing them to input brings, each of which takes tens
// of milliseconds. Meanwhile the program keeps painting; a click or key
// waits until the work is over, as the refreshes handle only painting and
// layout.
void paintMeanwhile() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
    }
}

class ToolkitProgress final : public Progress {
public:
    ToolkitProgress(const wxString& title, const wxString& message, int maximum, long style,
                    std::chrono::milliseconds showDelay)
        : m_title(title),
          m_message(message),
          m_maximum(std::max(maximum, 1)),
          m_style(style),
          m_parent(promptParent()),
          m_showAt(std::chrono::steady_clock::now() + showDelay) {
        if (showDelay <= std::chrono::milliseconds::zero()) {
            shownIfDue(true);
        }
    }
    bool update(int value, const wxString& message) override {
        // The toolkit asserts on a value past the maximum; a full bar says the same.
        m_value = std::clamp(value, 0, m_maximum);
        m_pulsing = false;
        if (!message.empty()) {
            m_message = message;
        }
        // A full bar on a window that does not hide itself waits for the user
        // to close it: that window is shown whenever it comes.
        if (!shownIfDue(m_value == m_maximum && (m_style & wxPD_AUTO_HIDE) == 0)) {
            return true;
        }
        return m_dialog->Update(m_value, message);
    }
    bool pulse(const wxString& message) override {
        m_pulsing = true;
        if (!message.empty()) {
            m_message = message;
        }
        if (!shownIfDue(false)) {
            return true;
        }
        return m_dialog->Pulse(message);
    }
    void setRange(int maximum) override {
        m_maximum = std::max(maximum, 1);
        m_value = std::min(m_value, m_maximum);
        if (m_dialog) {
            m_dialog->SetRange(m_maximum);
        }
    }
    // The same value again costs the window nothing but handling its events.
    bool refresh() override {
        const bool built = !m_dialog;
        if (!shownIfDue(false)) {
            return true;
        }
        // A window built just now shows the steps so far as it would have.
        if (built && m_pulsing) {
            return m_dialog->Pulse();
        }
        return m_dialog->Update(m_value);
    }

private:
    // True when the window stands; otherwise the program's windows paint.
    bool shownIfDue(bool now) {
        if (m_dialog) {
            return true;
        }
        if (!now && std::chrono::steady_clock::now() < m_showAt) {
            paintMeanwhile();
            return false;
        }
        wxWindow* parent = m_parent.get();
        m_dialog = std::make_unique<wxProgressDialog>(m_title, m_message, m_maximum, parent, static_cast<int>(m_style));
        return true;
    }

    wxString m_title;
    wxString m_message;
    int m_maximum;
    int m_value = 0;
    bool m_pulsing = false;
    long m_style;
    wxWeakRef<wxWindow> m_parent;
    std::chrono::steady_clock::time_point m_showAt;
    // Deleted at once rather than at the next idle time, so the windows it
    // disabled are usable again as soon as the work is over.
    std::unique_ptr<wxProgressDialog> m_dialog;
};

// Once the work has run for `showDelay`: the busy cursor, every window of the
// program closed to input, and the events that keep them painting handled on
// each refresh. A click or key then stays with the window it was meant for
// and is dropped there: no second command starts while the first one's
// device work runs.
class BusyIndicator final : public Progress {
public:
    explicit BusyIndicator(std::chrono::milliseconds showDelay)
        : m_showAt(std::chrono::steady_clock::now() + showDelay) {
        if (showDelay <= std::chrono::milliseconds::zero()) {
            hold();
        }
    }
    bool update(int, const wxString&) override { return refresh(); }
    bool pulse(const wxString&) override { return refresh(); }
    bool refresh() override {
        if (!m_disabled && std::chrono::steady_clock::now() >= m_showAt) {
            hold();
        }
        paintMeanwhile();
        return true;
    }

private:
    void hold() {
        m_cursor.emplace();
        m_disabled.emplace();
    }

    std::chrono::steady_clock::time_point m_showAt;
    std::optional<wxBusyCursor> m_cursor;
    // After the cursor, so the windows open to input again first.
    std::optional<wxWindowDisabler> m_disabled;
};

class ToolkitPrompter final : public Prompter {
public:
    explicit ToolkitPrompter(std::chrono::milliseconds progressDelay) : m_progressDelay(progressDelay) {}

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
        return std::make_unique<ToolkitProgress>(title, message, maximum, style, m_progressDelay);
    }
    std::unique_ptr<Progress> busy() override { return std::make_unique<BusyIndicator>(m_progressDelay); }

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
    std::chrono::milliseconds m_progressDelay;

    static wxString askFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                            const wxString& wildcard, long style) {
        // One path is all the interface returns.
        wxFileDialog dialog(promptParent(), message, defaultFolder, defaultFile, wildcard, style & ~wxFD_MULTIPLE);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    }
};

}  // namespace

std::unique_ptr<Prompter> makeToolkitPrompter(std::chrono::milliseconds progressDelay) {
    return std::make_unique<ToolkitPrompter>(progressDelay);
}

}  // namespace orvel
