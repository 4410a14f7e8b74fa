/*
 * Answers prompts from queues filled in advance, one per kind of question, and records each
 * request for the test to inspect. A question with no answer queued, an answer the prompt could
 * not give and answers left over at destruction become test failures without stopping the run. The
 * object installs itself when constructed and puts its predecessor back when destroyed, so nested
 * ones must go in reverse order. Progress windows write into records shared with the prompter,
 * which a test can read after the window is gone.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace orvel::test {

namespace {

const char* kindName(ScriptedPrompter::Kind kind) {
    switch (kind) {
        case ScriptedPrompter::Kind::Message:
            return "message box";
        case ScriptedPrompter::Kind::TextEntry:
            return "text entry";
        case ScriptedPrompter::Kind::SingleChoice:
            return "single choice";
        case ScriptedPrompter::Kind::OpenFile:
            return "open file dialog";
        case ScriptedPrompter::Kind::SaveFile:
            return "save file dialog";
        case ScriptedPrompter::Kind::Progress:
            return "progress window";
        case ScriptedPrompter::Kind::About:
            return "about box";
    }
    return "prompt";
}

std::string describe(const ScriptedPrompter::Request& request) {
    return std::string(kindName(request.kind)) + " captioned \"" + request.caption.utf8_string() + "\" saying \"" +
           request.message.utf8_string() + "\"";
}

// Tells whether a box of this style has the button: wxYES_NO with wxCANCEL offers yes, no and
// cancel but not OK, while a style without yes or no offers OK even if wxOK is not set.
bool offers(long style, int answer) {
    switch (answer) {
        case wxOK:
            return (style & wxYES_NO) == 0;
        case wxYES:
        case wxNO:
            return (style & wxYES_NO) != 0;
        case wxCANCEL:
            return (style & wxCANCEL) != 0;
        default:
            return false;
    }
}

// Takes the next scripted answer, or fails the test and returns `closed`.
template <typename Answer>
Answer nextAnswer(std::deque<Answer>& answers, const ScriptedPrompter::Request& request, Answer closed) {
    if (answers.empty()) {
        ADD_FAILURE() << "no answer scripted for the " << describe(request);
        return closed;
    }
    // Moved out before pop_front destroys the element.
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

class ScriptedProgress final : public Progress {
public:
    explicit ScriptedProgress(std::shared_ptr<ScriptedPrompter::ProgressWindow> window, int maximum)
        : m_window(std::move(window)), m_maximum(maximum) {}
    ~ScriptedProgress() override { m_window->open = false; }

    bool update(int value, const wxString& message) override {
        // Both ends are allowed, and a value outside them is still recorded.
        EXPECT_TRUE(value >= 0 && value <= m_maximum)
            << "progress value " << value << " outside 0.." << m_maximum << " (\"" << message.utf8_string() << "\")";
        return step(value, message);
    }
    bool pulse(const wxString& message) override { return step(-1, message); }
    void setRange(int maximum) override {
        EXPECT_GE(maximum, 0) << "progress range " << maximum;
        // Later updates are checked against the new maximum. A maximum of 0 or more in the range
        // field keeps this entry out of the count in step.
        m_maximum = maximum;
        m_window->steps.push_back({.value = -1, .message = wxString(), .range = maximum});
    }

private:
    bool step(int value, const wxString& message) {
        // Recorded before counting so that the current step is included. With cancelAtStep 2 the
        // first call counts 1 and returns true, the second counts 2 and returns false, as does
        // each later one; a setRange between them changes nothing.
        m_window->steps.push_back({value, message});
        const int cancelAt = m_window->cancelAtStep;
        // Range changes are recorded among the steps but are no update.
        const auto updates = std::count_if(m_window->steps.begin(), m_window->steps.end(),
                                           [](const ScriptedPrompter::ProgressStep& s) { return s.range < 0; });
        return cancelAt == 0 || static_cast<int>(updates) < cancelAt;
    }

    std::shared_ptr<ScriptedPrompter::ProgressWindow> m_window;
    int m_maximum;
};

}  // namespace

ScriptedPrompter::ScriptedPrompter() : m_previous(installPrompter(this)) {}

ScriptedPrompter::~ScriptedPrompter() {
    installPrompter(m_previous);
    // A cancel is used up when a progress window opens and takes it, even if that window never
    // reaches the step.
    const std::size_t unused = m_messageAnswers.size() + m_textAnswers.size() + m_choiceAnswers.size() +
                               m_openFileAnswers.size() + m_saveFileAnswers.size() + m_progressCancels.size();
    EXPECT_EQ(unused, 0u) << "scripted answers never asked for: " << m_messageAnswers.size() << " message, "
                          << m_textAnswers.size() << " text, " << m_choiceAnswers.size() << " choice, "
                          << m_openFileAnswers.size() << " open file, " << m_saveFileAnswers.size() << " save file, "
                          << m_progressCancels.size() << " progress cancel";
}

void ScriptedPrompter::answerMessage(int answer) { m_messageAnswers.push_back(answer); }
void ScriptedPrompter::answerText(std::optional<wxString> text) { m_textAnswers.push_back(std::move(text)); }
void ScriptedPrompter::answerChoice(int index) { m_choiceAnswers.push_back(index); }
void ScriptedPrompter::answerOpenFile(const wxString& path) { m_openFileAnswers.push_back(path); }
void ScriptedPrompter::answerSaveFile(const wxString& path) { m_saveFileAnswers.push_back(path); }
// A step of 0 takes up one window without cancelling it: queueing 0 and then 2 leaves the first
// window alone and cancels the second at its second update.
void ScriptedPrompter::cancelProgressAt(int step) { m_progressCancels.push_back(step); }

const ScriptedPrompter::ProgressWindow& ScriptedPrompter::progressWindow(std::size_t n) const {
    // Throws std::out_of_range if no such window was opened. The reference stays valid as more
    // windows open, since the vector holds pointers to the records.
    return *m_progressWindows.at(n);
}

ScriptedPrompter::Request& ScriptedPrompter::record(Kind kind, const wxString& message, const wxString& caption,
                                                    long style) {
    // The reference lasts only until the next request, which may move the vector's elements, so
    // callers fill in their remaining fields at once.
    Request& request = m_requests.emplace_back();
    request.kind = kind;
    request.message = message;
    request.caption = caption;
    request.style = style;
    return request;
}

int ScriptedPrompter::message(const wxString& message, const wxString& caption, long style) {
    const Request& request = record(Kind::Message, message, caption, style);
    const int answer = nextAnswer(m_messageAnswers, request, cancelAnswer(style));
    // The fallback from an empty queue is checked as well, and an answer without a button is still
    // returned after the failure.
    EXPECT_TRUE(offers(style, answer)) << "answer " << answer << " is not a button of the " << describe(request)
                                       << " (style 0x" << std::hex << style << std::dec << ")";
    return answer;
}

std::optional<wxString> ScriptedPrompter::textEntry(const wxString& message, const wxString& caption,
                                                    const wxString& value, long style) {
    Request& request = record(Kind::TextEntry, message, caption, style);
    request.value = value;
    // The type is spelled out because nextAnswer deduces one type from both the queue and the
    // fallback; a bare std::nullopt would not match.
    return nextAnswer(m_textAnswers, request, std::optional<wxString>());
}

int ScriptedPrompter::singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices,
                                   int selection, long style) {
    Request& request = record(Kind::SingleChoice, message, caption, style);
    request.choices = choices;
    request.selection = selection;
    const int answer = nextAnswer(m_choiceAnswers, request, -1);
    // With three choices -1 to 2 are valid, -1 being the cancel.
    EXPECT_TRUE(answer >= -1 && answer < static_cast<int>(choices.size()))
        << "answer " << answer << " is not an item of the " << describe(request) << " (" << choices.size() << " items)";
    return answer;
}

wxString ScriptedPrompter::openFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                                    const wxString& wildcard, long style) {
    Request& request = record(Kind::OpenFile, message, wxString(), style);
    request.value = defaultFile;
    request.folder = defaultFolder;
    request.wildcard = wildcard;
    return nextAnswer(m_openFileAnswers, request, wxString());
}

wxString ScriptedPrompter::saveFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                                    const wxString& wildcard, long style) {
    Request& request = record(Kind::SaveFile, message, wxString(), style);
    request.value = defaultFile;
    request.folder = defaultFolder;
    request.wildcard = wildcard;
    // An empty path stands for the cancelled dialog, scripted or not. The queue is separate from
    // the one in openFile, so an answer for one never serves the other.
    return nextAnswer(m_saveFileAnswers, request, wxString());
}

std::unique_ptr<Progress> ScriptedPrompter::progress(const wxString& title, const wxString& message, int maximum,
                                                     long style) {
    record(Kind::Progress, message, title, style).maximum = maximum;
    auto window = std::make_shared<ProgressWindow>();
    // An index rather than a pointer, as the vector may reallocate; it must be taken after record
    // has appended the request, so the third request gives 2.
    window->request = m_requests.size() - 1;
    if (!m_progressCancels.empty()) {
        window->cancelAtStep = m_progressCancels.front();
        m_progressCancels.pop_front();
    }
    // Copied into the list first, because the next line moves window away.
    m_progressWindows.push_back(window);
    return std::make_unique<ScriptedProgress>(std::move(window), maximum);
}

void ScriptedPrompter::aboutBox(const AboutBox& about) { record(Kind::About, wxString(), about.name, 0).about = about; }

}  // namespace orvel::test
