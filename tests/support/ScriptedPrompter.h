#pragma once
// A prompter for tests. Each request is answered from the answers scripted
// for its kind, in order, and recorded with its texts and style. A question
// with no answer left fails the running test and gets the answer of a closed
// window; nothing ever waits for a user. Progress windows need no script:
// they record their steps and are never cancelled unless a test asks for it;
// about boxes ask nothing and are only recorded.
// While it lives the object is the process-wide prompter; answers left unused
// when it is destroyed fail the test, since the question they were meant for
// was never asked.

#include "base/Prompts.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace orvel::test {

class ScriptedPrompter final : public Prompter {
public:
    enum class Kind { Message, TextEntry, SingleChoice, OpenFile, SaveFile, Progress, About };

    struct Request {
        Kind kind = Kind::Message;
        wxString message;  // a file dialog's title
        wxString caption;  // a progress window's title; none for file dialogs
        long style = 0;
        wxString value;         // text entry: the starting text; file dialogs: the default file
        wxString folder;        // file dialogs: the default folder
        wxString wildcard;      // file dialogs
        wxArrayString choices;  // single choice
        int selection = -1;     // single choice: the starting selection
        int maximum = 0;        // progress window
        AboutBox about;         // about box (its name also in caption)
    };

    // One call on a progress window; a pulse has no value (-1). A setRange
    // call is a step of its own with the new maximum in `range` (no value,
    // no message); every other step has range -1.
    struct ProgressStep {
        int value = -1;
        wxString message;
        int range = -1;
        bool operator==(const ProgressStep&) const = default;
    };
    struct ProgressWindow {
        std::size_t request = 0;  // its index in requests()
        std::vector<ProgressStep> steps;
        bool open = true;
        int cancelAtStep = 0;  // 1-based; 0: never cancelled
    };

    ScriptedPrompter();
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;
    ~ScriptedPrompter() override;

    // The next message box (or yes/no question) answers `answer` (wxOK,
    // wxYES, wxNO or wxCANCEL); one its style does not offer fails the test.
    void answerMessage(int answer);
    // The next text entry answers `text`; std::nullopt cancels it.
    void answerText(std::optional<wxString> text);
    // The next single choice answers `index`; -1 cancels it.
    void answerChoice(int index);
    // The next open or save dialog answers `path`; an empty path cancels it.
    void answerOpenFile(const wxString& path);
    void answerSaveFile(const wxString& path);
    // The next progress window reports the user's cancel from its `step`-th
    // update or pulse (counted from 1) on.
    void cancelProgressAt(int step);

    // Every request so far, in order.
    const std::vector<Request>& requests() const { return m_requests; }
    // The n-th progress window opened (from 0).
    const ProgressWindow& progressWindow(std::size_t n) const;
    std::size_t progressWindowCount() const { return m_progressWindows.size(); }

    int message(const wxString& message, const wxString& caption, long style) override;
    std::optional<wxString> textEntry(const wxString& message, const wxString& caption, const wxString& value,
                                      long style) override;
    int singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices, int selection,
                     long style) override;
    wxString openFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                      const wxString& wildcard, long style) override;
    wxString saveFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                      const wxString& wildcard, long style) override;
    std::unique_ptr<Progress> progress(const wxString& title, const wxString& message, int maximum,
                                       long style) override;
    void aboutBox(const AboutBox& about) override;

private:
    Request& record(Kind kind, const wxString& message, const wxString& caption, long style);

    Prompter* m_previous = nullptr;
    std::vector<Request> m_requests;
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<wxString>> m_textAnswers;
    std::deque<int> m_choiceAnswers;
    std::deque<wxString> m_openFileAnswers;
    std::deque<wxString> m_saveFileAnswers;
    std::deque<int> m_progressCancels;
    // Shared with the progress objects, which may outlive the prompter.
    std::vector<std::shared_ptr<ProgressWindow>> m_progressWindows;
};

}  // namespace orvel::test
