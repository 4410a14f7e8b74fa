#include "base/Prompts.h"

#include <atomic>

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

Prompter& prompter() { return *currentPrompter.load(std::memory_order_acquire); }

Prompter* installPrompter(Prompter* prompter) {
    return currentPrompter.exchange(prompter != nullptr ? prompter : &silentPrompter, std::memory_order_acq_rel);
}

}  // namespace orvel
