/*
 * The tables here hold what distinguishes the reverb engines, and small functions hand them out as
 * read-only views. Each row of kEngines points at shared size and caption lists in static storage,
 * so the spans and row pointers returned stay valid for the whole run and nobody frees them. An
 * engine's position in kEngines is its number, so the order of the rows is part of the data. The
 * external-control targets work differently: their codes have gaps, so targetIndexOfCode searches
 * for the item that belongs to a code.
 */
#include "editors/oskaran/OskaranEngines.h"

#include <array>

namespace orvel::oskaran {

namespace {

// Size lists.
constexpr std::array<const char*, 11> kVenueSizes{
    "Room",           "Club",           "Stage",           "Arena",           "E-Dome",
    "Orsolo Plate 1", "Orsolo Plate 2", "Orsolo Spring 1", "Orsolo Spring 2", "Orsolo Modverb",
    "Metal Box"};
constexpr std::array<const char*, 5> kHallSizes{"Normal", "Medium", "Large", "Extra Large", "Enormo-Hall"};
constexpr std::array<const char*, 6> kLargeSizes{"Normal", "Medium", "Large", "Extra Large", "XXL", "XXXL"};
constexpr std::array<const char*, 3> kPlateSizes{"Small", "Large", "Enormo-Plate"};
constexpr std::array<const char*, 5> kRoomSizes{"Room", "Club", "Stage", "Arena", "E-Dome"};
constexpr std::array<const char*, 6> kShimmerSizes{"Room", "Club", "Stage", "Arena", "E-Dome", "Pitch Hall"};

// Caption lists.
constexpr std::array<const char*, 6> kRoomCaptions{"Pre-Delay FB High Cut",  "Pre-Delay FB Low Cut",
                                                   "Early Reflections",      "Reverb Level",
                                                   "Early/Reverb Crossfade", "--"};
// Position in a caption list is the engine value's number, so "--" is a placeholder that must stay
// even at the end or in the middle.
constexpr std::array<const char*, 6> kHallCaptions{"Phase Shift Modulation", "--", "--", "--", "--", "--"};
constexpr std::array<const char*, 6> kNoCaptions{"--", "--", "--", "--", "--", "--"};
constexpr std::array<const char*, 6> kPlateCaptions{"Metallic Mix", "Reverb Level", "Early Reflections",
                                                    "--",           "--",           "--"};
constexpr std::array<const char*, 6> kLofiCaptions{"Distortion", "Sample Rate", "Quantizer",
                                                   "Clean Mix",  "High Cut",    "--"};
// Value 4 has no caption here, but its "--" keeps "Tremolo Offset" at value 5 and "Tremolo Wet/Dry
// Depth" at value 6.
constexpr std::array<const char*, 6> kModVerbCaptions{"Tremolo Depth",  "Tremolo Rate",         "Tremolo Shapes", "--",
                                                      "Tremolo Offset", "Tremolo Wet/Dry Depth"};
constexpr std::array<const char*, 6> kShimmerCaptions{
    "Pitch/Normal Crossfade", "Pitch Shift Modulation", "--", "--", "Feedback (Regen)", "--"};
constexpr std::array<const char*, 6> kEchoVerbCaptions{
    "Feedback High Cut", "Feedback Low Cut", "Early Reflections", "Reverb Level", "Early/Reverb Crossfade", "--"};
constexpr std::array<const char*, 6> kSwellCaptions{
    "Envelope Gain", "Swell Time (Attack)", "Swell Reverb Send", "Swell Dry", "--", "--"};
constexpr std::array<const char*, 6> kOffspringCaptions{"Delay Offset", "Pre-Delay", "Early Reflections",
                                                        "Reverb Level", "--",        "--"};
// The reverse engine names three values only.
constexpr std::array<const char*, 3> kReverseCaptions{"Curve Shape", "Curve Filtering", "--"};
constexpr std::array<const char*, 6> kSpringCaptions{"Drive", "--", "--", "--", "--", "--"};

// EchoVerb, Offspring and Reverse share this empty span, so a reader of sizes must cope with zero
// items.
constexpr std::span<const char* const> kNoSizes{};

// The row index is the engine number: Room is 0, Shimmer 7, Metal Box 13. Moving a row renumbers
// engines and would also part Reverse from kReverseEngine. Caption lists differ in length, since
// Reverse has three entries and the other engines six, so loop over captions.size() instead of a
// fixed six.
const std::array<EngineRow, kEngineCount> kEngines{{
    {"Room", PanelKind::basic, kVenueSizes, kRoomCaptions},
    {"Hall L", PanelKind::basic, kHallSizes, kHallCaptions},
    {"E-Dome", PanelKind::basic, kVenueSizes, kRoomCaptions},
    {"Yelvin", PanelKind::none, kLargeSizes, kNoCaptions},
    {"Plate", PanelKind::basic, kPlateSizes, kPlateCaptions},
    {"Lo-Fi", PanelKind::lofi, kRoomSizes, kLofiCaptions},
    {"ModVerb", PanelKind::tremolo, kLargeSizes, kModVerbCaptions},
    {"Shimmer", PanelKind::shimmer, kShimmerSizes, kShimmerCaptions},
    {"EchoVerb", PanelKind::basic, kNoSizes, kEchoVerbCaptions},
    {"Swell", PanelKind::basic, kRoomSizes, kSwellCaptions},
    {"Offspring", PanelKind::basic, kNoSizes, kOffspringCaptions},
    {"Reverse", PanelKind::reverse, kNoSizes, kReverseCaptions},
    {"Outboard Spring", PanelKind::basic, kLargeSizes, kSpringCaptions},
    {"Metal Box", PanelKind::basic, kVenueSizes, kRoomCaptions},
}};

// These eight fill items 0 to 7 of a knob-assignment choice, so the caption of engine value 1
// lands on item 8 and that of value 6 on item 13.
constexpr std::array<const char*, 8> kStandardKnobs{
    "Bass", "Output", "Diffusion", "Reverb Mod Depth", "Mod Rate", "Pre-Delay Feedback", "Pre-Delay Mod Depth", "Size"};

// The item index is the stored value, so inserting or sorting entries would change the meaning of
// stored settings; "Swap Engine Latching", for example, is 6.
constexpr std::array<const char*, 10> kTapItems{"Pre-Delay Tap Tempo",
                                                "Modulation Tap Tempo",
                                                "Tremolo Tap Tempo",
                                                "Pre-Delay+Tremolo Tap Tempo",
                                                "Reverb Hold Latching",
                                                "Pre-Delay Hold Latching",
                                                "Swap Engine Latching",
                                                "Add Engine Latching",
                                                "Pitch Drop Latching - Shimmer Only",
                                                "Pitch Rise Latching - Shimmer Only"};

// As with the tap items, the index is what is stored. The two lists number similar functions
// differently: the pitch drop is 8 there and 3 here.
constexpr std::array<const char*, 8> kHoldItems{"Reverb Hold",
                                                "Pre-Delay Hold",
                                                "Pre-Delay Build",
                                                "Pitch Drop - Shimmer Only",
                                                "Pitch Rise - Shimmer Only",
                                                "Swap Engine - Momentary",
                                                "Add Engine - Momentary",
                                                "Hold Other Engine"};

// Item index and code run apart at the gaps. Items 0-18 carry codes 2-20, items 19-37 codes 26-44,
// and items 38-40 codes 49, 54 and 55. An engine B target thus lies 19 items but 24 codes after
// its engine A counterpart: "Mix A" is item 1 with code 3, "Mix B" item 20 with code 27.
constexpr std::array<TargetRow, 41> kTargets{{
    {"Time A", 2},
    {"Mix A", 3},
    {"Pre-Delay A", 4},
    {"Treble A", 5},
    {"Output A", 6},
    {"Bass A", 7},
    {"Diffusion A", 8},
    {"Modulation Depth A", 9},
    {"Modulation Rate A", 10},
    {"Pre-Delay Feedback A", 11},
    {"Pre-Delay Mod Depth A", 12},
    {"Size A", 13},
    {"Input Low Cut Filter A", 14},
    {"Engine Param 1 A", 15},
    {"Engine Param 2 A", 16},
    {"Engine Param 3 A", 17},
    {"Engine Param 4 A", 18},
    {"Engine Param 5 A", 19},
    {"Engine Special Control A", 20},
    {"Time B", 26},
    {"Mix B", 27},
    {"Pre-Delay B", 28},
    {"Treble B", 29},
    {"Output B", 30},
    {"Bass B", 31},
    {"Diffusion B", 32},
    {"Modulation Depth B", 33},
    {"Modulation Rate B", 34},
    {"Pre-Delay Feedback B", 35},
    {"Pre-Delay Mod Depth B", 36},
    {"Size B", 37},
    {"Input Low Cut Filter B", 38},
    {"Engine Param 1 B", 39},
    {"Engine Param 2 B", 40},
    {"Engine Param 3 B", 41},
    {"Engine Param 4 B", 42},
    {"Engine Param 5 B", 43},
    {"Engine Special Control B", 44},
    {"Analog Dry Level", 49},
    {"Reverb Send", 54},
    {"Crossfade A/B Engine", 55},
}};

// Must equal the index of the "Reverse" row in kEngines; nothing ties the two together at compile
// time.
constexpr int kReverseEngine = 11;

}  // namespace

std::span<const EngineRow> engineRows() { return kEngines; }

const EngineRow* engineRow(int engine) {
    // The test comes before the cast because a negative number, such as the -1 wxWidgets reports
    // for no selection, would turn into a huge index. 13 is the last number accepted.
    if (engine < 0 || engine >= kEngineCount) {
        return nullptr;
    }
    return &kEngines[static_cast<std::size_t>(engine)];
}

std::span<const char* const> standardKnobItems() { return kStandardKnobs; }
std::span<const char* const> tapItems() { return kTapItems; }
std::span<const char* const> holdItems() { return kHoldItems; }

// Numbers outside the engine range are allowed here and get the ordinary "Pre-Delay" caption, so
// no engineRow check is needed first.
const char* preDelayCaption(int engine) { return engine == kReverseEngine ? "Rise Time" : "Pre-Delay"; }

Rgb engineColour(int engineFlag) { return engineFlag == kEngineA ? Rgb{173, 255, 47} : Rgb{0, 128, 192}; }

std::span<const TargetRow> targetRows() { return kTargets; }

int targetIndexOfCode(int code) {
    // A linear search returns the item position: code 26 gives 19 ("Time B"), while code 21 falls
    // in a gap and gives -1. Callers must test for -1 before using the result as an index or
    // selection.
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        if (kTargets[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace orvel::oskaran
