/*
 * Stands in for the program's dialogs while an object of the class lives: the constructor installs
 * it as the current prompter and the destructor puts the previous one back. In between, each
 * prompt returns at once with a fixed answer, so a timed flow never waits for a user.
 */
#pragma once
// A prompter for benchmarks: picks the one file for every file dialog,
// confirms every question and shows nothing.

#include "base/Prompts.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvel::bench {

class BenchPrompter final : public orvel::Prompter {
public:
    explicit BenchPrompter(wxString path) : m_path(std::move(path)), m_previous(orvel::installPrompter(this)) {}
    ~BenchPrompter() override { orvel::installPrompter(m_previous); }
    // A copy's destructor would also reinstall the previous prompter, while the original is still
    // meant to answer.
    BenchPrompter(const BenchPrompter&) = delete;
    BenchPrompter& operator=(const BenchPrompter&) = delete;

    // The messages shown, to tell a run that failed.
    std::vector<wxString> messages;

    // Texts pile up in call order over the object's whole life; the caption and style are dropped.
    int message(const wxString& text, const wxString&, long) override {
        messages.push_back(text);
        return wxOK;
    }
    std::optional<wxString> textEntry(const wxString&, const wxString&, const wxString&, long) override {
        return std::nullopt;
    }
    int singleChoice(const wxString&, const wxString&, const wxArrayString&, int, long) override { return -1; }
    wxString openFile(const wxString&, const wxString&, const wxString&, const wxString&, long) override {
        return m_path;
    }
    wxString saveFile(const wxString&, const wxString&, const wxString&, const wxString&, long) override {
        return m_path;
    }
    std::unique_ptr<orvel::Progress> progress(const wxString&, const wxString&, int, long) override {
        struct Silent final : orvel::Progress {
            bool update(int, const wxString&) override { return true; }
            bool pulse(const wxString&) override { return true; }
        };
        return std::make_unique<Silent>();
    }
    void aboutBox(const orvel::AboutBox&) override {}

private:
    wxString m_path;
    // Not owned; it must outlive this object, and nested prompters must end in reverse order.
    orvel::Prompter* m_previous;
};

}  // namespace orvel::bench
