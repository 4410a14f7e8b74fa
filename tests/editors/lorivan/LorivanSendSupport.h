#pragma once
// What the filter editor's send tests compare against: the pedal's reports
// (`70 id hi lo`, `74 id` with 32 bits little-endian), a start record whose
// bytes all differ, and that record after a list of sends as the pedal keeps
// them (the parameter's field, the tempo word at 71-74).

#include "editors/lorivan/LorivanRecord.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"
#include "sim/Reports.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel::test {

struct LorivanSend {
    int number;
    std::uint32_t value;
    bool longForm = false;
};

// The LFO tempo word of 2 Hz (120 BPM): encodeFixed28(2 × 1024 / 48000).
inline constexpr std::uint32_t kTempoWordOf2Hz = 357913;

inline sim::Report lorivanParamReport(int number, std::uint32_t value) {
    return testing::outReport({0x70, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(value >> 8 & 0xFF),
                               static_cast<std::uint8_t>(value & 0xFF)});
}

inline sim::Report lorivanLongReport(int number, std::uint32_t value) {
    return testing::outReport({0x74, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(value & 0xFF),
                               static_cast<std::uint8_t>(value >> 8 & 0xFF),
                               static_cast<std::uint8_t>(value >> 16 & 0xFF), static_cast<std::uint8_t>(value >> 24)});
}

inline std::vector<sim::Report> lorivanReportsOf(const std::vector<LorivanSend>& sends) {
    std::vector<sim::Report> reports;
    for (const LorivanSend& s : sends) {
        reports.push_back(s.longForm ? lorivanLongReport(s.number, s.value) : lorivanParamReport(s.number, s.value));
    }
    return reports;
}

// Most bits set and no two bytes alike, so a store that reaches a
// neighbour's bits shows.
inline std::vector<std::uint8_t> lorivanStartRecord() {
    std::vector<std::uint8_t> bytes(lorivan::kRecordSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(0x9B + i * 53);
    }
    return bytes;
}

inline std::vector<std::uint8_t> lorivanRecordAfter(const std::vector<LorivanSend>& sends) {
    std::vector<std::uint8_t> bytes = lorivanStartRecord();
    for (const LorivanSend& s : sends) {
        if (s.number == lorivan::kTempoParameter) {
            lorivan::putTempoWord(bytes, s.value);
        } else {
            lorivan::storeLorivanParameter(bytes, s.number, static_cast<int>(s.value));
        }
    }
    return bytes;
}

// The user clicks the panel's switch.
inline void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}

}  // namespace orvel::test
