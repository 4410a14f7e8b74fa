#pragma once
// What the compressor editor's edit tests do and compare against: the user's
// actions on the page's kinds of control, the pedal's parameter report
// (`70 p vHi vLo extra`), a start record whose bytes all differ, and that
// record after a list of field writes.

#include "editors/kit/KitTestBed.h"
#include "sim/Reports.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/spinctrl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

// One parameter as the editor sends it.
struct BrovelSend {
    int number;
    int value;
    int extra = 0;
};

// A field of the record: `width` bits from `shift` of byte `byte` (8 and 0
// for a whole byte) take `value`.
struct BrovelWrite {
    std::size_t byte;
    int value;
    int shift = 0;
    int width = 8;
};

inline sim::Report brovelParamReport(const BrovelSend& send) {
    return testing::outReport({0x70, static_cast<std::uint8_t>(send.number),
                               static_cast<std::uint8_t>(send.value >> 8 & 0xFF),
                               static_cast<std::uint8_t>(send.value & 0xFF), static_cast<std::uint8_t>(send.extra)});
}

inline std::vector<sim::Report> brovelReportsOf(const std::vector<BrovelSend>& sends) {
    std::vector<sim::Report> reports;
    for (const BrovelSend& send : sends) {
        reports.push_back(brovelParamReport(send));
    }
    return reports;
}

// Most bits set and no two bytes alike, so a store that reaches a
// neighbour's bits shows.
inline std::vector<std::uint8_t> brovelStartRecord() {
    std::vector<std::uint8_t> bytes(112);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(0x9B + i * 53);
    }
    return bytes;
}

inline void applyWrite(std::vector<std::uint8_t>& bytes, const BrovelWrite& write) {
    const unsigned mask = ((1u << write.width) - 1u) << write.shift;
    bytes[write.byte] = static_cast<std::uint8_t>((bytes[write.byte] & ~mask) |
                                                  ((static_cast<unsigned>(write.value) << write.shift) & mask));
}

inline std::vector<std::uint8_t> brovelRecordAfter(const std::vector<BrovelWrite>& writes) {
    std::vector<std::uint8_t> bytes = brovelStartRecord();
    for (const BrovelWrite& write : writes) {
        applyWrite(bytes, write);
    }
    return bytes;
}

// ---- What the user does ----

inline void spinTo(wxtyCustomSpin& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
    raiseControlEvent(spin, event);
}
inline void slide(wxtyCustomSingleSlider& slider, int value) {
    slider.SetValue(value);
    raiseControlEvent(slider, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, slider.GetValue());
}
inline void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}
// The knob's value, or one end of its range, dragged.
inline void turnRange(wxtyRangeKnob& knob, double value) {
    knob.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_RANGE_KNOB_VALUE, knob.GetId(), knob.GetValue());
    raiseControlEvent(knob, event);
}
inline void dragRangeStart(wxtyRangeKnob& knob, double start) {
    knob.SetRangeStart(start);
    wxSpinDoubleEvent event(wxEVT_RANGE_KNOB_RANGE_START, knob.GetId(), knob.GetValue());
    raiseControlEvent(knob, event);
}
inline void dragRangeEnd(wxtyRangeKnob& knob, double end) {
    knob.SetRangeEnd(end);
    wxSpinDoubleEvent event(wxEVT_RANGE_KNOB_RANGE_END, knob.GetId(), knob.GetValue());
    raiseControlEvent(knob, event);
}
// A click on the knob's link symbol.
inline void clickLink(wxtyRangeKnob& knob) {
    knob.SetLinked(!knob.IsLinked());
    raiseControlEvent(knob, wxEVT_RANGE_KNOB_LINK, knob.IsLinked() ? 1 : 0);
}

}  // namespace orvel::test
