#pragma once
// What the two backup commands (device backups, the Gandrel's memory backup)
// share: the style of their message boxes and progress windows, the window
// that opens once its flow is under way, and the filesystem path of a chosen
// file name.

#include "base/Prompts.h"

#include <wx/defs.h>
#include <wx/string.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace orvel::backup_commands {

inline constexpr long kMessageStyle = wxOK | wxCENTRE;
inline constexpr long kProgressStyle = kProgressAppModal | kProgressAutoHide;
inline constexpr int kProgressRange = 100;

inline std::filesystem::path pathOf(const wxString& path) { return std::filesystem::path(path.utf8_string()); }

// A progress window that opens at its first step instead of before its flow:
// building and showing the toolkit's window takes several milliseconds the
// flow's worker need not wait for. It opens on the GUI thread all the same,
// when the flow shows the worker's first step, so the user sees the window
// and its steps as before; open() opens it for a flow that reported nothing.
class ProgressOpenedAtFirstStep final : public Progress {
public:
    using Open = std::function<std::unique_ptr<Progress>()>;
    explicit ProgressOpenedAtFirstStep(Open open) : m_open(std::move(open)) {}

    bool update(int value, const wxString& message) override { return open().update(value, message); }
    bool pulse(const wxString& message) override { return open().pulse(message); }
    void setRange(int maximum) override { open().setRange(maximum); }
    bool refresh() override { return open().refresh(); }

    Progress& open() {
        if (!m_window) {
            m_window = m_open();
        }
        return *m_window;
    }

private:
    Open m_open;
    std::unique_ptr<Progress> m_window;
};

// The commands' progress window, opened at the first step of its flow.
inline std::unique_ptr<ProgressOpenedAtFirstStep> progressAtFirstStep(const wxString& title, const wxString& message) {
    return std::make_unique<ProgressOpenedAtFirstStep>(
        [title, message] { return prompter().progress(title, message, kProgressRange, kProgressStyle); });
}

}  // namespace orvel::backup_commands
