#pragma once
// Driving the engineering panel in tests as a user would: change a control
// and raise the event the control raises, then read what the emulated pedal
// received.

#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/event.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace orvel::test {

using Pedal = orvel::sim::EmulatedDevice<wxtyUsbDevice, orvel::sim::DeviceEmulator>;
using Bytes = std::vector<std::uint8_t>;

// The configuration buffer's size in bytes as the panel makes it, unless a
// 24X-family spring pedal asks for its longer block.
inline constexpr std::size_t kCreateSize = 296;

// The engine's fixed-point word, written out: 23 fraction bits, negative
// values as 28-bit two's complement.
inline std::uint32_t fixedPoint(double x) {
    if (x >= 0) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(x * 8388608.0));
    }
    return static_cast<std::uint32_t>(-static_cast<std::int64_t>(-x * 8388608.0)) & 0x0FFFFFFFu;
}

// One 0x71 word as the pedal received it.
struct SentWord {
    int index;
    std::uint32_t value;
    bool operator==(const SentWord&) const = default;
};
inline void PrintTo(const SentWord& w, std::ostream* os) {
    *os << "{" << w.index << ", 0x" << std::hex << w.value << std::dec << "}";
}

// The 26X-family wide-parameter words received since report `from`.
inline std::vector<SentWord> wordsSent(Pedal& pedal, std::size_t from) {
    std::vector<SentWord> words;
    const auto sent = pedal.sent();
    for (std::size_t i = from; i < sent.size(); ++i) {
        const auto& r = sent[i];
        if (r.size() >= 8 && r[0] == 0x71) {
            words.push_back({(r[2] << 8) | r[3], (std::uint32_t{r[4]} << 24) | (std::uint32_t{r[5]} << 16) |
                                                     (std::uint32_t{r[6]} << 8) | r[7]});
        }
    }
    return words;
}

// The reports with command `command` received since report `from`.
inline std::vector<Bytes> reportsWith(Pedal& pedal, std::size_t from, std::uint8_t command) {
    std::vector<Bytes> out;
    const auto sent = pedal.sent();
    for (std::size_t i = from; i < sent.size(); ++i) {
        if (!sent[i].empty() && sent[i][0] == command) {
            out.emplace_back(sent[i].begin(), sent[i].end());
        }
    }
    return out;
}

// What a change sends goes out on the panel's sender thread: the pedal has
// it once the panel's sends are done.
inline void waitForPanelSends(wxWindow& inside) {
    for (wxWindow* window = &inside; window != nullptr; window = window->GetParent()) {
        if (auto* panel = dynamic_cast<TY261_Test_Editor*>(window)) {
            panel->WaitForSends();
            return;
        }
    }
}
inline void raise(wxWindow& control, wxEvent& event) {
    event.SetEventObject(&control);
    control.GetEventHandler()->ProcessEvent(event);
    waitForPanelSends(control);
}
inline void turn(wxtyColorKnob& knob, double v) {
    knob.SetValue(v);
    wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob.GetId(), knob.GetValue());
    raise(knob, event);
}
inline void spin(wxSpinCtrlDouble& control, double v) {
    control.SetValue(v);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, control.GetId(), control.GetValue());
    raise(control, event);
}
inline void pick(wxChoice& choice, int n) {
    choice.SetSelection(n);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetInt(n);
    raise(choice, event);
}
inline void tick(wxCheckBox& box, bool on) {
    box.SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
    event.SetInt(on ? 1 : 0);
    raise(box, event);
}

}  // namespace orvel::test
