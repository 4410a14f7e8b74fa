/*
 * Holds the texts of the editor's drop-down lists as constant arrays and publishes them as choice
 * tables, each with a title and, for most, a starting row. Two arrays carry more than text: the
 * band splits have their frequencies and the assignable parameters their numbers, and the name
 * lists are derived from those rows so that the order cannot drift apart. bandSplitPresets() and
 * assignableParams() turn the same rows into wxString-based objects, so a list position and a
 * vector position mean the same row. Positions matter throughout: inserting or reordering a row
 * changes what an existing selection refers to.
 */
#include "editors/skarvo/SkarvoChoiceTables.h"

#include <cstddef>

namespace orvel::skarvo {

namespace {

// BandSplitPreset's constructor takes an array of exactly ten doubles, so this size and that
// parameter have to change together.
constexpr std::size_t kMaxSplitFrequencies = 10;

// The frequency count relates to the band count in two ways. Rows with multiband set list one
// frequency per band: "8-band Low" has eight. The others list the split points between bands, one
// fewer than the bands: "3-band 1" has 200 and 600, and "1-band (no split)" has none.
struct BandSplitRow {
    const char* name;
    bool multiband;
    // Zero means "unused", so it can never stand for a real frequency; the constructor below drops
    // it.
    std::array<double, kMaxSplitFrequencies> frequencies;  // padded with zeros
};

// clang-format off
constexpr std::array<BandSplitRow, 37> kBandSplitRows{{
    {"10-band 1 (Guitar)", true, {98, 138, 192, 273, 377, 544, 770, 1089, 1530, 2175}},
    {"10-band 2 (Bass)", true, {37.5, 56, 75, 112, 150, 225, 300, 425, 600, 850}},
    {"10-band 3", true, {56, 75, 112, 150, 225, 300, 425, 600, 850, 1200}},
    {"10-band 4", true, {75, 112, 150, 225, 300, 425, 600, 850, 1200, 1700}},
    {"10-band 5", true, {112, 150, 225, 300, 425, 600, 850, 1200, 1700, 2400}},
    {"10-band 6", true, {150, 225, 300, 425, 600, 850, 1200, 1700, 2400, 3400}},
    {"10-band 7", true, {225, 300, 425, 600, 850, 1200, 1700, 2400, 3400, 4800}},
    {"10-band 8", true, {300, 425, 600, 850, 1200, 1700, 2400, 3400, 4800, 6800}},
    {"10-Band 9 (Full Octave 1)", true, {30, 60, 120, 240, 480, 960, 1920, 3840, 7680, 15000}},
    {"10-band 10 (Full Octave 2)", true, {45, 90, 180, 360, 720, 1440, 2880, 5760, 11520, 18000}},
    {"10-band 11 Gtr w/ HP", true, {98, 138, 192, 273, 377, 544, 770, 1089, 1530, 12000}},
    {"10-band 12 NN Bass 1", true, {40, 165, 375, 625, 875, 1250, 2250, 5500, 10000, 18000}},
    {"10-band 13 NN Bass 2", true, {40, 120, 205, 350, 575, 1050, 1950, 3150, 5400, 15000}},
    {"1-band (no split)", false, {}},
    {"2-band 1 (100 Hz)", false, {100}},
    {"2-band 2 (150 Hz)", false, {150}},
    {"2-band 3 (200 Hz)", false, {200}},
    {"2-band 4 (300 Hz)", false, {300}},
    {"2-band 5 (500 Hz)", false, {500}},
    {"2-band 6 (800 Hz)", false, {800}},
    {"3-band 1", false, {200, 600}},
    {"3-band 2", false, {400, 1000}},
    {"4-band 1", false, {150, 350, 750}},
    {"4-band 2", false, {50, 110, 3200}},
    {"8-band Low", true, {37.5, 56, 75, 112, 150, 225, 300, 425}},
    {"8-band High", true, {600, 850, 1200, 1700, 2400, 3400, 4800, 6800}},
    {"Quarter Octave A-1", true, {31.8, 45, 63.6, 90, 127, 180, 255, 360, 509, 720}},
    {"Quarter Octave A-2", true, {45, 63.6, 90, 127, 180, 255, 360, 509, 720, 1018}},
    {"Quarter Octave A-3", true, {63.6, 90, 127, 180, 255, 360, 509, 720, 1018, 1440}},
    {"Quarter Octave A-4", true, {90, 127, 180, 255, 360, 509, 720, 1018, 1440, 2036}},
    {"Quarter Octave A-5", true, {127, 180, 255, 360, 509, 720, 1018, 1440, 2036, 2880}},
    {"Quarter Octave B-1", true, {37.8, 53.5, 76, 107, 151, 214, 303, 428, 605, 856}},
    {"Quarter Octave B-2", true, {53.5, 76, 107, 151, 214, 303, 428, 605, 856, 1211}},
    {"Quarter Octave B-3", true, {76, 107, 151, 214, 303, 428, 605, 856, 1211, 1712}},
    {"Quarter Octave B-4", true, {107, 151, 214, 303, 428, 605, 856, 1211, 1712, 2421}},
    {"Quarter Octave B-5", true, {151, 214, 303, 428, 605, 856, 1211, 1712, 2421, 3424}},
    {"10-band 14 NN Bass 3", true, {30, 60, 120, 205, 325, 575, 1050, 2200, 5000, 15000}},
}};
// clang-format on

constexpr auto kBandSplitNames = [] {
    // Taken from the rows at compile time, so name i is the name of row i by construction. The
    // pointers refer to string literals and need no owner.
    std::array<const char*, kBandSplitRows.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kBandSplitRows[i].name;
    return names;
}();

// A row's position and its parameter number are different things: "Treble Ch 1" is row 4 but
// number 6. Channel 1 fills rows 0 to 25, channel 2 rows 26 to 51 in the same order, and the
// shared settings rows 52 to 56. The counterpart on channel 2 is therefore 26 rows on, with a
// number 61 higher: row 30 is "Treble Ch 2", number 67.
struct AssignableRow {
    const char* name;
    int parameter;  // the number the parameter's own control sends
};

// Channel 1, channel 2 (its numbers are channel 1's plus 61), then the common
// settings. The two "LFO To Morph" rows carry no channel in their text.
constexpr std::array<AssignableRow, 57> kAssignableRows{{
    {"Master Drive Ch 1", 0},
    {"Master Level Ch 1", 1},
    {"Bass Ch 1", 2},
    {"Mid Ch 1", 4},
    {"Treble Ch 1", 6},
    {"Noise Gate Ch 1", 8},
    {"Wet/Dry Mix Ch 1", 58},
    {"Morph Ch 1", 9},
    {"Envelope To Morph Ch 1", 10},
    {"LFO To Morph", 11},
    {"Compressor Input Gain Ch 1", 16},
    {"Compressor Threshold Ch 1", 17},
    {"Compressor Ratio Ch 1", 18},
    {"Compressor Attack Ch 1", 19},
    {"Compressor Release Ch 1", 20},
    {"Compressor Output Gain Ch 1", 21},
    {"Compressor Mix Ch 1", 22},
    {"LFO Rate Ch 1", 46},
    {"LFO Attack Ch 1", 47},
    {"LFO Release Ch 1", 48},
    {"LFO Shape Ch 1", 49},
    {"LFO On Time Ch 1", 50},
    {"LFO Envelope To Rate Ch 1", 51},
    {"Single Tremolo Pre Depth Ch 1", 52},
    {"Single Tremolo Post Depth Ch 1", 53},
    {"Multi-band Tremolo Depth Ch 1", 54},
    {"Master Drive Ch 2", 61},
    {"Master Level Ch 2", 62},
    {"Bass Ch 2", 63},
    {"Mid Ch 2", 65},
    {"Treble Ch 2", 67},
    {"Noise Gate Ch 2", 69},
    {"Wet/Dry Mix Ch 2", 119},
    {"Morph Ch 2", 70},
    {"Envelope To Morph Ch 2", 71},
    {"LFO To Morph", 72},
    {"Compressor Input Gain Ch 2", 77},
    {"Compressor Threshold Ch 2", 78},
    {"Compressor Ratio Ch 2", 79},
    {"Compressor Attack Ch 2", 80},
    {"Compressor Release Ch 2", 81},
    {"Compressor Output Gain Ch 2", 82},
    {"Compressor Mix Ch 2", 83},
    {"LFO Rate Ch 2", 107},
    {"LFO Attack Ch 2", 108},
    {"LFO Release Ch 2", 109},
    {"LFO Shape Ch 2", 110},
    {"LFO On Time Ch 2", 111},
    {"LFO Envelope To Rate Ch 2", 112},
    {"Single Tremolo Pre Depth Ch 2", 113},
    {"Single Tremolo Post Depth Ch 2", 114},
    {"Multi-band Tremolo Depth Ch 2", 115},
    {"Envelope Input Gain", 123},
    {"Envelope Attack", 124},
    {"Balance", 125},
    {"Envelope To Balance", 126},
    {"LFO To Balance", 127},
}};

// These names do not identify a row by themselves: "LFO To Morph" stands at row 9 (number 11) and
// at row 35 (number 72). A selection has to be resolved by position, since a search by text would
// stop at channel 1's.
constexpr auto kAssignableNames = [] {
    std::array<const char*, kAssignableRows.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kAssignableRows[i].name;
    return names;
}();

// A knob stores 0 for its own function, r + 1 for assignable row r.
constexpr auto kKnobAssignmentNames = [] {
    // One entry longer than the rows. The initialiser fills entry 0 and leaves the rest null until
    // the loop below sets them.
    std::array<const char*, kAssignableRows.size() + 1> names{"Default"};
    // The shift by one makes "Treble Ch 1", row 4, entry 5 here, while it stays entry 4 in
    // kAssignableNames. A knob's value and an external control's option thus differ by one for the
    // same parameter.
    for (std::size_t i = 0; i < kAssignableRows.size(); ++i) names[i + 1] = kAssignableRows[i].name;
    return names;
}();

// In this and the other lists the array size is written by hand. A name too many fails to compile,
// but a name too few leaves a null pointer at the end without any error, so the size must follow
// when a name is removed.
constexpr std::array<const char*, 2> kCompressorModes{"Compressor", "Expander"};
constexpr std::array<const char*, 2> kCompressorLocations{"Pre-Distortion", "Post-Distortion"};
// After "OFF", entry i stands for 3 * i dB, so entry 4 is "12dB".
constexpr std::array<const char*, 6> kSoftKneeWidths{"OFF", "3dB", "6dB", "9dB", "12dB", "15dB"};
// Entry 0 is the undivided input, so band n's output is simply entry n: "Band 10 Output" is entry
// 10.
constexpr std::array<const char*, 11> kCleanOptions{
    "Distortion Input", "Band 1 Output", "Band 2 Output", "Band 3 Output", "Band 4 Output",  "Band 5 Output",
    "Band 6 Output",    "Band 7 Output", "Band 8 Output", "Band 9 Output", "Band 10 Output",
};

// Each name begins with its own value; "Mininum" is the pedal's own spelling.
constexpr std::array<const char*, 45> kDistortionTypes{
    "0 Clean",
    "1 Basic Distortion",
    "2 Hard Clip",
    "3 Basic Offset",
    "4 Clip Offset",
    "5 Diode (positive only)",
    "6 Diode Gate",
    "7 Diode Harder Gate",
    "8 Diode Fold 1",
    "9 Diode Fold 2",
    "10 Diode Fold Gate",
    "11 Fold 1",
    "12 Fold 2",
    "13 Fold Offset 1",
    "14 Fold Offset 2",
    "15 Fold 3",
    "16 Fold 4",
    "17 Fold 5",
    "18 Fold 6",
    "19 Fold 7",
    "20 Absolute Value",
    "21 Abs Fold 1",
    "22 Abs Fold 2",
    "23 Abs Fold 3",
    "24 Abs Oct",
    "25 Abs Oct Fold 1",
    "26 Abs Oct Fold 2",
    "27 Abs Oct Fold 3",
    "28 Abs Oct Fold Gate 1",
    "29 Abs Oct Fold Gate 2",
    "30 Abs Oct Fold Gate 3",
    "31 Abs Oct Fold Gate 4",
    "32 Abs Fold Zone-Gate",
    "33 Octave Fold 1",
    "34 Octave Fold 2",
    "35 Octave Fold 3",
    "36 Octave Fold 4",
    "37 Octave Fold 5",
    "38 Octave Fold 6",
    "39 Octave Fold 7",
    "40 Octave Fold 8",
    "41 Fold Zone-Gate 1",
    "42 Fold Zone-Gate 2",
    "43 Fold Zone-Gate 3",
    "44 Mininum Fold",
};

// Row 0 is a prompt: a drive shape is applied to the sliders, and the choice
// goes back to it.
constexpr std::array<const char*, 8> kDriveShapes{
    "Select Preset...", "Flat", "Linear Up", "Linear Down", "Log Up", "Log Down", "Curve Up", "Curve Down",
};

// 1.5 dB steps around 0 dB (row 7); whole numbers without a decimal.
constexpr std::array<const char*, 15> kMidpointAdjustments{
    "-10.5 dB", "-9 dB", "-7.5 dB", "-6 dB", "-4.5 dB", "-3 dB", "-1.5 dB",  "0 dB",
    "+1.5 dB",  "+3 dB", "+4.5 dB", "+6 dB", "+7.5 dB", "+9 dB", "+10.5 dB",
};

// Serves two lists, the multiband tremolo position and envelope to volume, so an edit here changes
// both.
constexpr std::array<const char*, 3> kTremoloPositions{"OFF", "Pre-Distortion", "Post-Distortion"};

// The leading digits are part of the name, not the row, unlike those of the distortion types: "4
// Pattern" is row 0 and "10 Rise" is row 17.
constexpr std::array<const char*, 40> kPhasePatterns{
    "4 Pattern",      "4 Up",          "4 Down",       "2 Straight",   "2 Swing",
    "3 Straight",     "5 Up",          "5 Down",       "5 Take",       "6 Down",
    "6 Up",           "6 (3-1-1)",     "8 Up",         "8 Down",       "8 Pattern",
    "8 (4-1-1-1)",    "8 (3-3-2)",     "10 Rise",      "10 Fall",      "10 Pattern 1",
    "10 Pattern 2",   "1 Strum Up",    "1 Strum Down", "2 Strum Up",   "2 Strum Up/Down",
    "2 Slow Up/Down", "1 Slow Up",     "1 Slower Up",  "1 Speed Up",   "1 Speeder Up",
    "10 Scramble 1",  "10 Scramble 2", "8 Scramble 1", "8 Scramble 2", "6 Scramble 1",
    "6 Scramble 2",   "4 Scramble 1",  "4 Scramble 2", "3 Scramble 1", "3 Scramble 2",
};

constexpr std::array<const char*, 2> kWaveforms{"Sine", "Attack/Release"};
constexpr std::array<const char*, 6> kLfoDivisions{"Whole", "Half", "Quarter", "Eighth", "Triplet", "Sixteenth"};
// With "Sync OFF" in front, entry n is the ratio 1:n, up to entry 16.
constexpr std::array<const char*, 17> kChannelSyncs{
    "Sync OFF", "1:1",  "1:2",  "1:3",  "1:4",  "1:5",  "1:6",  "1:7",  "1:8",
    "1:9",      "1:10", "1:11", "1:12", "1:13", "1:14", "1:15", "1:16",
};

// 10 to 80 Hz in 2.5 Hz steps, then 85 to 100 in 5, 110 to 160 in 10, and four wider steps to 250.
constexpr std::array<const char*, 43> kInputHighPass{
    "10.0 Hz",  "12.5 Hz",  "15.0 Hz",  "17.5 Hz",  "20.0 Hz",  "22.5 Hz",  "25.0 Hz",  "27.5 Hz",  "30.0 Hz",
    "32.5 Hz",  "35.0 Hz",  "37.5 Hz",  "40.0 Hz",  "42.5 Hz",  "45.0 Hz",  "47.5 Hz",  "50.0 Hz",  "52.5 Hz",
    "55.0 Hz",  "57.5 Hz",  "60.0 Hz",  "62.5 Hz",  "65.0 Hz",  "67.5 Hz",  "70.0 Hz",  "72.5 Hz",  "75.0 Hz",
    "77.5 Hz",  "80.0 Hz",  "85.0 Hz",  "90.0 Hz",  "95.0 Hz",  "100.0 Hz", "110.0 Hz", "120.0 Hz", "130.0 Hz",
    "140.0 Hz", "150.0 Hz", "160.0 Hz", "180.0 Hz", "200.0 Hz", "220.0 Hz", "250.0 Hz",
};

constexpr std::array<const char*, 2> kEnvelopeInputs{"Input 1", "Input 2"};
constexpr std::array<const char*, 6> kRoutings{
    "Auto-Detect",         "Mono In, Stereo Out",  "Stereo In, Stereo Out",
    "Stereo In, Mono Out", "Cascade Channel 1->2", "Mono->Stereo->Mono",
};
constexpr std::array<const char*, 4> kControlSources{
    "OFF",
    "Control Input X - Expression",
    "Control Input Y - Expression",
    "Remote Expression (Hub/MIDI)",
};

}  // namespace

// In these definitions the last value is the row a new editor starts on, counted from 0, and
// std::nullopt names no such row. constinit makes the compiler reject a table that cannot be set
// up at compile time, so other static objects can use them whatever the start-up order.
constinit const ChoiceTable kCompressorModeList{"compressor mode", kCompressorModes, 0};
constinit const ChoiceTable kCompressorLocationList{"compressor location", kCompressorLocations, 0};
constinit const ChoiceTable kSoftKneeWidthList{"soft-knee width", kSoftKneeWidths, 0};
constinit const ChoiceTable kBandSplitList{"band-split preset", kBandSplitNames, 0};
constinit const ChoiceTable kCleanOptionList{"clean option", kCleanOptions, 0};
// "1 Basic Distortion": a new editor does not start on the clean path.
constinit const ChoiceTable kDistortionTypeList{"distortion type", kDistortionTypes, 1};
// Starts on row 0, the prompt, so no shape counts as chosen until the user picks one.
constinit const ChoiceTable kDriveShapeList{"drive shape", kDriveShapes, 0};
// Row 7 is "0 dB", the middle of the fifteen steps, so the start is neutral; adding steps on the
// low side would move it.
constinit const ChoiceTable kMidpointAdjustmentList{"midpoint adjustment", kMidpointAdjustments, 7};
// Row 2 is "Post-Distortion". The envelope list below uses the same names but starts on row 0,
// "OFF".
constinit const ChoiceTable kMultibandTremoloPositionList{"multiband tremolo position", kTremoloPositions, 2};
constinit const ChoiceTable kPhasePatternList{"phase pattern", kPhasePatterns, 0};
constinit const ChoiceTable kWaveformList{"waveform", kWaveforms, 0};
// Row 2 is "Quarter".
constinit const ChoiceTable kLfoDivisionList{"LFO division", kLfoDivisions, 2};
// Row 1 is "1:1", so the start is synced, not "Sync OFF".
constinit const ChoiceTable kChannelSyncList{"channel sync", kChannelSyncs, 1};
constinit const ChoiceTable kEnvelopeToVolumeList{"envelope to volume", kTremoloPositions, 0};
// Up to row 28 (80 Hz) the frequency is 10 + 2.5 * row, but row 29 is already 85 Hz, so the
// formula cannot be used for the whole list.
constinit const ChoiceTable kInputHighPassList{"input high-pass frequency", kInputHighPass, 0};
constinit const ChoiceTable kEnvelopeInputList{"envelope input", kEnvelopeInputs, 0};
constinit const ChoiceTable kRoutingList{"routing", kRoutings, std::nullopt};
constinit const ChoiceTable kKnobAssignmentList{"knob assignment", kKnobAssignmentNames, std::nullopt};
constinit const ChoiceTable kControlSourceList{"control source", kControlSources, std::nullopt};
// Uses the names without "Default", so entry r is assignable row r itself, whereas the knob list
// above has it at r + 1.
constinit const ChoiceTable kControlOptionList{"control option", kAssignableNames, std::nullopt};

// Turns a fixed ten-slot row into a list of its real length: {200, 600, 0, ...} yields two
// frequencies and the no-split row an empty vector, which callers have to expect.
BandSplitPreset::BandSplitPreset(const wxString& presetName, bool isMultiband,
                                 const std::array<double, 10>& paddedFrequencies)
    : name(presetName), multiband(isMultiband) {
    for (double frequency : paddedFrequencies) {
        // An exact comparison of doubles is fine here, because slots left out of a row's braces
        // are initialised to exactly 0.
        if (frequency != 0) frequencies.push_back(frequency);
    }
}

// Each call builds a new vector that the caller owns, so one fetched once is better kept than
// requested again in a loop. Entry i matches entry i of kBandSplitList.
std::vector<BandSplitPreset> bandSplitPresets() {
    std::vector<BandSplitPreset> presets;
    presets.reserve(kBandSplitRows.size());
    for (const BandSplitRow& row : kBandSplitRows) {
        // The row's ten slots are passed whole; the constructor does the trimming. FromUTF8()
        // means a name with non-ASCII characters has to be saved as UTF-8.
        presets.emplace_back(wxString::FromUTF8(row.name), row.multiband, row.frequencies);
    }
    return presets;
}

// Follows the row order without a "Default" entry, so a knob value v above 0 belongs to element v
// - 1, and 0 has no element. Value 5 leads to element 4, "Treble Ch 1", number 6.
std::vector<AssignableParam> assignableParams() {
    std::vector<AssignableParam> params;
    params.reserve(kAssignableRows.size());
    for (const AssignableRow& row : kAssignableRows) {
        // Scale and limits are the same for every row; only the name and the number vary. A
        // parameter that needed limits of its own would need new fields in AssignableRow.
        params.emplace_back(wxString::FromUTF8(row.name), row.parameter, kAssignableRaw, 0, 254);
    }
    return params;
}

}  // namespace orvel::skarvo
