#pragma once
// The equaliser's fixed vocabulary (model 270): the Q and input high-pass
// tables, the items of every choice, the start values of the band controls
// and the 69 targets an external-control slot can drive, with the table that
// finds a target's row from its parameter number. Data only; no window.

#include "documents/AssignableParam.h"

#include <wx/arrstr.h>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace orvel::zorb {

inline constexpr int kQCount = 96;
inline constexpr int kHighPassCount = 43;
inline constexpr int kOldHighPassCount = 29;  // the list firmware before 1.16 shows
inline constexpr int kTargetCount = 69;
inline constexpr int kTargetRowTableSize = 114;

// Q = 0.5 + 0.1 x index, index 0-95.
extern const std::array<double, kQCount> ZorbQTable;
// Input high-pass corner frequencies, 10 ... 250 Hz.
extern const std::array<double, kHighPassCount> ZorbHighPassTable;
// Lookups with the index clamped into the table (a stored byte beyond it,
// from a pedal or a file, gives the last entry; the byte itself stays).
double zorbQ(int index);
double zorbHighPass(int index);

// Start frequencies of bands 1-10 (Hz): controls, handles and the reset.
extern const std::array<int, 10> kBandStartFrequencies;

// Choice items, verbatim ("\r\n" is a line break in the choice).
extern const std::array<const char*, 2> kBand1TypeItems;      // "Peak", "Shelf"
extern const std::array<const char*, 3> kBand10TypeItems;     // "Peak", "Shelf", "Low Pass"
extern const std::array<const char*, 2> kFilterConfigItems;   // "Parallel", "Series"
extern const std::array<const char*, 4> kGateModeItems;       // "OFF", "Both Channels", ...
extern const std::array<const char*, 2> kGateSourceItems;     // "Channel 1", "Channel 2"
extern const std::array<const char*, 6> kRoutingItems;        // ... "Cascade\r\nChannels 1->2"
extern const std::array<const char*, 5> kSwitchAssignItems;   // "Disabled", ...
extern const std::array<const char*, 2> kSwitchActionItems;   // "Momentary", "Latching"
extern const std::array<const char*, 3> kControlSourceItems;  // "OFF", ...
// The high-pass items: "10.0 Hz" ... the first `count` of the 43.
wxArrayString highPassItems(int count = kHighPassCount);
// Items of a list as the choices take them.
wxArrayString itemsOf(std::span<const char* const> items);
// The items as the page shows them: each through the translation lookup.
wxArrayString shownItems(const wxArrayString& items);
inline wxArrayString shownItems(std::span<const char* const> items) { return shownItems(itemsOf(items)); }

// The message of the switch-info icon.
extern const char* const kSwitchInfoMessage;

// One external-control target: name, parameter number, value kind (0 raw,
// 1 level, 2 frequency, 3 Q, 4 switch), minimum, maximum.
struct TargetRow {
    const char* name;
    int parameter;
    int kind;
    double minimum;
    double maximum;
};
extern const std::array<TargetRow, kTargetCount> kTargetRows;
// The 69 rows as the editor keeps them, in table order.
std::vector<AssignableParam> makeAssignableParams();

// Stored parameter number -> target row: 0-62 themselves, 69 -> 63, 70 -> 64,
// 72 -> 65, 75 -> 66, 112 -> 67, 113 -> 68, every other number row 0.
extern const std::array<int, kTargetRowTableSize> ZorbTargetRowTable;
// The row for any number, by an explicit bound check (beyond the table: 0).
int targetRowOf(int parameter);

}  // namespace orvel::zorb
