// The equaliser's fixed vocabulary: tables, choice items and the targets an
// external-control slot can drive.
#include "editors/zorb/ZorbTables.h"

#include <wx/string.h>
#include <wx/translation.h>

#include <algorithm>

namespace orvel::zorb {
namespace {

// Evaluated at compile time, and the value-initialised array lets every slot be written by index.
// The ends trace as i = 0: 5 / 10.0 = 0.5 and i = 95: 100 / 10.0 = 10.0, which is also the minimum
// and maximum of the Q rows in kTargetRows; changing kQCount or the formula moves that upper end.
constexpr std::array<double, kQCount> makeQTable() {
    std::array<double, kQCount> table{};
    for (int i = 0; i < kQCount; ++i) {
        // Tenths as integers so 0.5 + 0.1 x i lands on the nearest double.
        table[static_cast<std::size_t>(i)] = (5 + i) / 10.0;
    }
    return table;
}

}  // namespace

// The initialiser is a constant expression, so the table is filled before any dynamic
// initialisation runs and other static objects may read it while they are being built.
const std::array<double, kQCount> ZorbQTable = makeQTable();

// The position is the index zorbHighPass takes, so an entry inserted or reordered would change the
// corner that an existing index selects. Steps are 2.5 Hz up to 80 Hz at index 28, then widen to
// 250 Hz at index 42; the first 29 entries are therefore exactly the even 2.5 Hz part, which is
// where kOldHighPassCount cuts the list.
const std::array<double, kHighPassCount> ZorbHighPassTable{
    10, 12.5, 15, 17.5, 20, 22.5, 25, 27.5, 30, 32.5, 35,  37.5, 40,  42.5, 45,  47.5, 50,  52.5, 55,  57.5, 60, 62.5,
    65, 67.5, 70, 72.5, 75, 77.5, 80, 85,   90, 95,   100, 110,  120, 130,  140, 150,  160, 180,  200, 220,  250};

// The clamp has to come before the cast, since a negative int would turn into a huge size_t. Index
// 200 reads entry 95 and gives 10.0; index -3 reads entry 0 and gives 0.5.
double zorbQ(int index) { return ZorbQTable[static_cast<std::size_t>(std::clamp(index, 0, kQCount - 1))]; }

double zorbHighPass(int index) {
    return ZorbHighPassTable[static_cast<std::size_t>(std::clamp(index, 0, kHighPassCount - 1))];
}

const std::array<int, 10> kBandStartFrequencies{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

const std::array<const char*, 2> kBand1TypeItems{"Peak", "Shelf"};
// Only the last band offers a low-pass, matching ZorbResponseCurve::design, which tests the
// low-pass flag for that band alone and lets it replace a shelf when both are set.
const std::array<const char*, 3> kBand10TypeItems{"Peak", "Shelf", "Low Pass"};
const std::array<const char*, 2> kFilterConfigItems{"Parallel", "Series"};
const std::array<const char*, 4> kGateModeItems{"OFF", "Both Channels", "Channel 1", "Channel 2"};
const std::array<const char*, 2> kGateSourceItems{"Channel 1", "Channel 2"};
const std::array<const char*, 6> kRoutingItems{
    "Auto-Detect",
    "Mono Input\r\nStereo Output",
    "Stereo Input\r\nStereo Output",
    "Stereo Input\r\nMono Output",
    "External Loop\r\n2->Loop->1",
    "Cascade\r\nChannels 1->2",
};
const std::array<const char*, 5> kSwitchAssignItems{"Disabled", "Channel Swap", "Input Select", "Output Select",
                                                    "Use For External Control"};
const std::array<const char*, 2> kSwitchActionItems{"Momentary", "Latching"};
const std::array<const char*, 3> kControlSourceItems{"OFF", "Control Input Expression/Switch",
                                                     "Remote Expression (Hub/MIDI)"};

// Item i always describes table entry i, so a position in the result can go straight to
// zorbHighPass whatever the count. A count of 0 or less gives an empty list, one above 43 the full
// list, and 29 a list ending in "80.0 Hz".
wxArrayString highPassItems(int count) {
    wxArrayString out;
    const int shown = std::clamp(count, 0, kHighPassCount);
    for (int i = 0; i < shown; ++i) {
        // One decimal keeps the half steps apart: 12.5 would otherwise be rounded to a whole
        // number.
        out.Add(wxString::Format("%.1f Hz", ZorbHighPassTable[static_cast<std::size_t>(i)]));
    }
    return out;
}

// Decodes the literals as UTF-8 whatever the locale and leaves them untranslated, because
// shownItems needs the original text as its lookup key.
wxArrayString itemsOf(std::span<const char* const> items) {
    wxArrayString out;
    for (const char* item : items) {
        out.Add(wxString::FromUTF8(item));
    }
    return out;
}

// The whole item text is the translation key, line breaks included, so rewording an item also
// detaches it from its existing translations. Order and length stay the same, so positions still
// match the source list.
wxArrayString shownItems(const wxArrayString& items) {
    wxArrayString out;
    out.reserve(items.size());
    for (const wxString& item : items) {
        // An empty item skips the lookup: in gettext catalogues the empty key belongs to the
        // header entry, not to a translatable text.
        out.Add(item.empty() ? item : wxGetTranslation(item));
    }
    return out;
}

const char* const kSwitchInfoMessage =
    "Please check that your Zorb Hardware Options are set to use the Control Input jack as an External Switch "
    "input.";

// Row order is a contract with makeTargetRowTable. Up to row 62 the row equals the parameter
// number, with bands at base + 10 x channel + band, counted from 0, and bases 3, 23 and 43:
// channel 2 band 4 frequency is 23 + 10 + 3 = 36. Level limits are in dB, whereas the parameter
// block's levels are divided by 5 to reach dB. Too few rows would still compile, leaving trailing
// ones with a null name.
const std::array<TargetRow, kTargetCount> kTargetRows{{
    {"Master Volume (Output)", 0, kAssignableRaw, 0, 254},
    {"Input 1 Trim", 1, kAssignableRaw, 0, 254},
    {"Input 2 Trim", 2, kAssignableRaw, 0, 254},
    {"Channel 1, Band 1 - Level", 3, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 2 - Level", 4, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 3 - Level", 5, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 4 - Level", 6, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 5 - Level", 7, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 6 - Level", 8, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 7 - Level", 9, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 8 - Level", 10, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 9 - Level", 11, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 10 - Level", 12, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 1 - Level", 13, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 2 - Level", 14, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 3 - Level", 15, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 4 - Level", 16, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 5 - Level", 17, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 6 - Level", 18, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 7 - Level", 19, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 8 - Level", 20, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 9 - Level", 21, kAssignableLevelDb, -18, 18},
    {"Channel 2, Band 10 - Level", 22, kAssignableLevelDb, -18, 18},
    {"Channel 1, Band 1 - Frequency", 23, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 2 - Frequency", 24, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 3 - Frequency", 25, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 4 - Frequency", 26, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 5 - Frequency", 27, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 6 - Frequency", 28, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 7 - Frequency", 29, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 8 - Frequency", 30, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 9 - Frequency", 31, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 10 - Frequency", 32, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 1 - Frequency", 33, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 2 - Frequency", 34, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 3 - Frequency", 35, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 4 - Frequency", 36, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 5 - Frequency", 37, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 6 - Frequency", 38, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 7 - Frequency", 39, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 8 - Frequency", 40, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 9 - Frequency", 41, kAssignableFrequency, 20, 20000},
    {"Channel 2, Band 10 - Frequency", 42, kAssignableFrequency, 20, 20000},
    {"Channel 1, Band 1 - Q", 43, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 2 - Q", 44, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 3 - Q", 45, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 4 - Q", 46, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 5 - Q", 47, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 6 - Q", 48, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 7 - Q", 49, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 8 - Q", 50, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 9 - Q", 51, kAssignableQ, 0.5, 10},
    {"Channel 1, Band 10 - Q", 52, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 1 - Q", 53, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 2 - Q", 54, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 3 - Q", 55, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 4 - Q", 56, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 5 - Q", 57, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 6 - Q", 58, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 7 - Q", 59, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 8 - Q", 60, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 9 - Q", 61, kAssignableQ, 0.5, 10},
    {"Channel 2, Band 10 - Q", 62, kAssignableQ, 0.5, 10},
    {"Channel 1 Output Gain", 69, kAssignableLevelDb, -18, 18},
    {"Channel 2 Output Gain", 70, kAssignableLevelDb, -18, 18},
    {"Limiter Enable", 72, kAssignableSwitch, 0, 1},
    {"Noise Gate Enable", 75, kAssignableSwitch, 0, 1},
    {"Channel 1 Mute", 112, kAssignableSwitch, 0, 1},
    {"Channel 2 Mute", 113, kAssignableSwitch, 0, 1},
}};

// Entry n is built from kTargetRows[n], so a row from targetRowOf indexes this vector too. Each
// call returns a fresh copy, and changes to it don't reach the constant table.
std::vector<AssignableParam> makeAssignableParams() {
    std::vector<AssignableParam> params;
    params.reserve(kTargetRows.size());
    for (const TargetRow& row : kTargetRows) {
        params.emplace_back(wxString::FromUTF8(row.name), row.parameter, row.kind, row.minimum, row.maximum);
    }
    return params;
}

namespace {

// The size of 114 is the highest target parameter, 113, plus one.
constexpr std::array<int, kTargetRowTableSize> makeTargetRowTable() {
    std::array<int, kTargetRowTableSize> table{};  // every number not named below: row 0
    for (int parameter = 0; parameter <= 62; ++parameter) {
        table[static_cast<std::size_t>(parameter)] = parameter;
    }
    // Past 62 the parameter numbers have gaps while the rows run on, so each pair is written out:
    // kTargetRows[63] holds parameter 69. Moving or adding a row there means changing these lines
    // as well.
    table[69] = 63;
    table[70] = 64;
    table[72] = 65;
    table[75] = 66;
    table[112] = 67;
    table[113] = 68;
    return table;
}

}  // namespace

const std::array<int, kTargetRowTableSize> ZorbTargetRowTable = makeTargetRowTable();

// Row 0 is also the real row of parameter 0, so a result of 0 doesn't show that the number is a
// target. 113 gives 68, while 68 and 114 both give 0; comparing the row's own parameter with the
// number tells the cases apart.
int targetRowOf(int parameter) {
    if (parameter < 0 || parameter >= kTargetRowTableSize) {
        return 0;
    }
    return ZorbTargetRowTable[static_cast<std::size_t>(parameter)];
}

}  // namespace orvel::zorb
