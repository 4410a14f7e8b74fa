#pragma once
// Every question the program puts to the user and every progress window it
// shows goes through the installed Prompter: message boxes, yes/no questions,
// text entry, single choices, open and save file dialogs, progress windows
// and the about box. The program installs the toolkit's dialogs at start-up; tests
// install a scripted prompter that answers from a list and records what was
// asked, and layers without windows reach the user through this header alone.
//
// Styles are the toolkit's flags of the window in question: wx/defs.h's
// wxOK, wxCANCEL, wxYES_NO, wxICON_* and so on. The flags of the file and
// progress windows live in GUI headers; their values are mirrored below.
//
// GUI thread only.

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <memory>
#include <optional>

namespace orvel {

// The file dialogs' flags (the toolkit's wxFD_*); openFile and saveFile add
// the open or save mode themselves.
inline constexpr long kFileOverwritePrompt = 0x0004;
inline constexpr long kFileMustExist = 0x0010;

// The progress window's flags (the toolkit's wxPD_*).
inline constexpr long kProgressCanAbort = 0x0001;
inline constexpr long kProgressAppModal = 0x0002;
inline constexpr long kProgressAutoHide = 0x0004;
inline constexpr long kProgressElapsedTime = 0x0008;
inline constexpr long kProgressEstimatedTime = 0x0010;
inline constexpr long kProgressSmooth = 0x0020;
inline constexpr long kProgressRemainingTime = 0x0040;

// The toolkit's default styles of the text entry and single choice dialogs
// (the choice dialog's also holds the window flags wxSYSTEM_MENU 0x0800,
// wxCLOSE_BOX 0x1000 and wxRESIZE_BORDER 0x0040).
inline constexpr long kTextEntryStyle = wxOK | wxCANCEL | wxCENTRE;
inline constexpr long kSingleChoiceStyle = wxCAPTION | 0x0800 | 0x1000 | wxOK | wxCANCEL | wxCENTRE | 0x0040;

// A progress window, open for as long as the object lives.
class Progress {
public:
    virtual ~Progress() = default;  // closes the window

    // Moves the bar to `value` (0 to the maximum) and shows `message` unless
    // it is empty. False once the user has cancelled: the caller stops.
    // Reaching the maximum without kProgressAutoHide leaves the window open
    // until the user closes it, as the toolkit's window does.
    virtual bool update(int value, const wxString& message = wxString()) = 0;
    // For work of unknown length: shows activity without a value. False once
    // the user has cancelled.
    virtual bool pulse(const wxString& message = wxString()) = 0;
    // Makes `maximum` the bar's end from now on, for work whose length is
    // known only after the window opened. Windows that show no bar ignore it.
    virtual void setRange(int maximum) { static_cast<void>(maximum); }
    // Lets the window handle what is pending (painting, a click on its
    // cancel button) without news for the user. False once the user has
    // cancelled.
    virtual bool refresh() { return true; }
};

// A progress object that shows nothing.
std::unique_ptr<Progress> silentProgress();

// What the program's about box shows.
struct AboutBox {
    wxString name;
    wxString version;
    wxString webSite;
    // The web site's link text; empty shows the address itself.
    wxString webSiteDescription;
    // One line naming who makes the program (the copyright line).
    wxString makerLine;
};

// Who makes the program, as its about boxes show it.
inline constexpr const char* kMakerWebSite = "https://orvel.example/desktop";
inline constexpr const char* kMakerLine = "Made by Orvel Instruments";

class Prompter {
public:
    virtual ~Prompter() = default;

    // A message box with the buttons and icon of `style`; returns the button
    // chosen: wxOK, wxYES, wxNO or wxCANCEL. Closing the window counts as
    // cancelAnswer(style).
    virtual int message(const wxString& message, const wxString& caption, long style) = 0;

    // A message box with Yes and No (wxYES_NO is added to `style`); true for
    // Yes.
    bool askYesNo(const wxString& text, const wxString& caption, long style = wxICON_QUESTION) {
        return message(text, caption, style | wxYES_NO) == wxYES;
    }

    // A line of text, starting from `value`; nothing when cancelled.
    virtual std::optional<wxString> textEntry(const wxString& message, const wxString& caption, const wxString& value,
                                              long style = kTextEntryStyle) = 0;

    // One of `choices`, starting at `selection`; its index, or -1 when
    // cancelled.
    virtual int singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices,
                             int selection, long style = kSingleChoiceStyle) = 0;

    // The full path of the file chosen, or an empty text when cancelled.
    // `wildcard` is the toolkit's filter text ("Presets (*.pre)|*.pre").
    virtual wxString openFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                              const wxString& wildcard, long style) = 0;
    virtual wxString saveFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                              const wxString& wildcard, long style) = 0;

    // Opens a progress window over 0..maximum; it closes when the object is
    // destroyed.
    virtual std::unique_ptr<Progress> progress(const wxString& title, const wxString& message, int maximum,
                                               long style) = 0;
    // For device work the user waits for without a progress window of its
    // own: the program shows it is busy and takes no other command, while
    // its windows keep painting, until the object is gone. Nothing is shown
    // by default.
    virtual std::unique_ptr<Progress> busy();

    // Shows the about box. It asks nothing, so the call need not wait for
    // the user: the toolkit's box may stay open after it returns.
    virtual void aboutBox(const AboutBox& about) = 0;
};

// What a message box of `style` answers when the user closes it instead of
// pressing a button: wxCANCEL when it has that button, else wxNO when it asks
// yes or no, else wxOK.
int cancelAnswer(long style);

// The file a save dialog's answer `chosen` stands for when the program's
// files of that kind end in `extension` (".ocfg"): a name without any
// extension gets it. The toolkit's dialog asks before overwriting only the
// name as the user typed it, so with kFileOverwritePrompt in `style` a
// completed name that already exists is asked about here, under `caption`
// (the save dialog's title); "No", or closing the question, gives an empty
// text, which the caller takes as a cancel. An empty `chosen` (a cancelled
// dialog) stays empty.
wxString completeSavePath(const wxString& chosen, const wxString& extension, const wxString& caption, long style);

// The process-wide prompter. Without one installed, a stand-in that shows
// nothing and answers every request as a closed window would (cancelAnswer,
// no text, -1, no file; its progress is never cancelled; no about box).
Prompter& prompter();

// Installs a prompter (null restores the stand-in) and returns the previous
// one, which the caller keeps alive while it may still be in use.
Prompter* installPrompter(Prompter* prompter);

}  // namespace orvel
