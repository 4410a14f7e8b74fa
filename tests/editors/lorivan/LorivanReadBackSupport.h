#pragma once
// What the filter editor's read-back tests share: the events a poll hands to
// the GUI thread, counted by kind; a poll made as the polling thread makes
// it; the requests of one command a device received; records that differ
// from one another; the keyboard focus put on a control.

#include "editors/kit/wxtyKitEditor.h"
#include "sim/DeviceEmulator.h"
#include "support/GuiTest.h"

#include <wx/event.h>
#include <wx/window.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace orvel::test::lorivan {

// Counts the hand-over events the GUI thread processes, by kind.
class HandOverEvents : public wxEventFilter {
public:
    HandOverEvents() { wxEvtHandler::AddFilter(this); }
    ~HandOverEvents() override { wxEvtHandler::RemoveFilter(this); }
    HandOverEvents(const HandOverEvents&) = delete;
    HandOverEvents& operator=(const HandOverEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_EDITOR_REFRESH) {
            ++refreshes;
        } else if (type == wxEVT_EDITOR_CURRENT_PRESET) {
            presets.push_back(static_cast<wxCommandEvent&>(event).GetInt());
        } else if (type == wxEVT_EDITOR_BLOCK_READ) {
            ++reads;
        }
        return Event_Skip;
    }

    int reads = 0;
    int refreshes = 0;
    std::vector<int> presets;
};

// One poll on a thread of its own, as the editor base's polling thread
// makes it, then its hand-over on the GUI thread.
inline void pollOnAnotherThread(wxtyEditorBase& editor) {
    std::thread poller([&editor] { editor.ReadDevicePreset(); });
    poller.join();
    flushToolkitEvents();
}

// The requests among `sent` whose command byte is `command`.
inline std::vector<sim::Report> requestsOf(const std::vector<sim::Report>& sent, std::uint8_t command) {
    std::vector<sim::Report> found;
    for (const sim::Report& report : sent) {
        if (!report.empty() && report[0] == command) {
            found.push_back(report);
        }
    }
    return found;
}

// A 128-byte record, different for each seed, with every byte below 200.
inline std::vector<std::uint8_t> filterSound(int seed) {
    std::vector<std::uint8_t> bytes(128);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>((seed * 41 + static_cast<int>(i) * 13 + 7) % 200);
    }
    return bytes;
}

// Gives `control` the keyboard focus (it or a window inside it); false when
// the display gives no window the focus.
inline bool focusOn(wxWindow& frame, wxWindow& control) {
    frame.Raise();
    control.SetFocus();
    return waitForToolkit([&] {
        for (const wxWindow* w = wxWindow::FindFocus(); w != nullptr; w = w->GetParent()) {
            if (w == &control) {
                return true;
            }
        }
        return false;
    });
}

}  // namespace orvel::test::lorivan
