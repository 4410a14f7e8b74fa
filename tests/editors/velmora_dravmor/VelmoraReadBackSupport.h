#pragma once
// What the Velmora read-back tests share: a counter of the hand-over events
// a poll queues to the GUI thread, the pedal's 32-bit byte order and its
// tap value for 500 ms, and a way to give a control the keyboard focus.

#include "editors/kit/wxtyKitEditor.h"
#include "support/GuiTest.h"

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvel::test {

// Counts the hand-over events the GUI thread processes: the read block, the
// queued refresh and the marks the editor announces.
class HandOverEvents : public wxEventFilter {
public:
    HandOverEvents() { wxEvtHandler::AddFilter(this); }
    ~HandOverEvents() override { wxEvtHandler::RemoveFilter(this); }
    HandOverEvents(const HandOverEvents&) = delete;
    HandOverEvents& operator=(const HandOverEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_EDITOR_BLOCK_READ || type == wxEVT_EDITOR_REFRESH || type == wxEVT_EDITOR_PRESET_EDITED ||
            type == wxEVT_EDITOR_CURRENT_PRESET) {
            ++count;
        }
        return Event_Skip;
    }

    int count = 0;
};

// 500 ms as the pedal takes it: 48000 samples a second, times 1024
// (00 00 77 01 in the block).
inline constexpr std::int32_t kTap500Ms = 24576000;

// A 32-bit value in the pedal's byte order (least significant first).
inline void putLe32(std::span<std::uint8_t> block, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        block[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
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

}  // namespace orvel::test
