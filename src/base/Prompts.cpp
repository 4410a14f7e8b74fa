#include "base/Prompts.h"

#include <wx/filename.h>

#include <atomic>
#include <filesystem>

namespace orvel {

int cancelAnswer(long style) {
    if ((style & wxCANCEL) != 0) {
        return wxCANCEL;
    }
    if ((style & wxYES_NO) != 0) {
        return wxNO;
    }
    return wxOK;
}

wxString completeSavePath(const wxString& chosen, const wxString& extension, const wxString& caption, long style) {
    if (chosen.empty() || !wxFileName(chosen).GetExt().empty()) {
        return chosen;
    }
    const wxString path = chosen + extension;
    if ((style & kFileOverwritePrompt) == 0) {
        return path;
    }
    // A link there counts as a file, even one that points nowhere.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(path.utf8_string()), error))) {
        return path;
    }
    const wxString text = wxString::Format("A file named \"%s\" already exists. Do you want to replace it?",
                                           wxFileName(path).GetFullName());
    return prompter().message(text, caption, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) == wxYES ? path : wxString();
}

namespace {

class SilentProgress final : public Progress {
public:
    bool update(int, const wxString&) override { return true; }
    bool pulse(const wxString&) override { return true; }
};

// Shows nothing and declines every request.
class SilentPrompter final : public Prompter {
public:
    int message(const wxString&, const wxString&, long style) override { return cancelAnswer(style); }
    std::optional<wxString> textEntry(const wxString&, const wxString&, const wxString&, long) override {
        return std::nullopt;
    }
    int singleChoice(const wxString&, const wxString&, const wxArrayString&, int, long) override { return -1; }
    wxString openFile(const wxString&, const wxString&, const wxString&, const wxString&, long) override {
        return wxString();
    }
    wxString saveFile(const wxString&, const wxString&, const wxString&, const wxString&, long) override {
        return wxString();
    }
    std::unique_ptr<Progress> progress(const wxString&, const wxString&, int, long) override {
        return std::make_unique<SilentProgress>();
    }
    void aboutBox(const AboutBox&) override {}
};

SilentPrompter silentPrompter;
std::atomic<Prompter*> currentPrompter{&silentPrompter};

}  // namespace

std::unique_ptr<Progress> silentProgress() { return std::make_unique<SilentProgress>(); }

std::unique_ptr<Progress> Prompter::busy() { return silentProgress(); }

Prompter& prompter() { return *currentPrompter.load(std::memory_order_acquire); }

Prompter* installPrompter(Prompter* prompter) {
    return currentPrompter.exchange(prompter != nullptr ? prompter : &silentPrompter, std::memory_order_acq_rel);
}

}  // namespace orvel
