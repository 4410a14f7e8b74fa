/*
 * Turns the synth editor's item texts into wxArrayString lists that the page's choices show, and
 * supplies the sequencer preset patterns. Fixed lists are built from literal tables on the first
 * call and handed out by reference afterwards, while lists shared with other editors are forwarded
 * from filter_family. The filter types and the two modulation target lists depend on the firmware,
 * so they are assembled anew on each call and returned by value. Position carries meaning
 * throughout: callers work with item indices, so reordering a table changes what a selection
 * stands for.
 */
#include "editors/qy9/QY9Lists.h"

#include "documents/EngineNameTables.h"
#include "editors/kit/FilterFamilyLists.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace orvel::qy9 {

namespace {

// Decodes each literal as UTF-8 explicitly, so a text with non-ASCII characters would not depend
// on the user's locale.
wxArrayString arrayOf(std::initializer_list<const char*> items) {
    wxArrayString list;
    list.reserve(items.size());
    for (const char* item : items) {
        list.Add(wxString::FromUTF8(item));
    }
    return list;
}

// ---- The lists as data ------------------------------------------------------

const auto VoiceSourceList = {"Stereo Input Mix",
                              "Polyphonic Pitch 1",
                              "Polyphonic Pitch 2",
                              "Monophonic Pitch 1",
                              "Monophonic Pitch 2",
                              "Saw 1",
                              "Saw 2",
                              "Sine 1",
                              "Sine 2",
                              "Square 1",
                              "Square 2",
                              "Mono Input 1",
                              "Mono Input 2"};
// With braces, `const auto` deduces std::initializer_list<const char*>. At namespace scope its
// backing array lives as long as the variable, so arrayOf can still read it when an accessor is
// first called much later.
const auto VoiceEnvelopeList = {"Envelope OFF", "Envelope 1", "Envelope 2"};
// Runs downwards: item i is a shift of 3 - i octaves, so item 0 is +3, item 3 is no shift and item
// 6 is -3.
const auto OctaveList = {"Oct +3", "Oct +2", "Oct +1", "Oct --", "Oct -1", "Oct -2", "Oct -3"};
// Also descending, 23 items with the unshifted one in the middle: item i is 11 - i semitones, so
// item 11 is "Semi --" and item 22 is -11.
const auto SemitoneList = {"Semi +11", "Semi +10", "Semi +9", "Semi +8", "Semi +7", "Semi +6",  "Semi +5", "Semi +4",
                           "Semi +3",  "Semi +2",  "Semi +1", "Semi --", "Semi -1", "Semi -2",  "Semi -3", "Semi -4",
                           "Semi -5",  "Semi -6",  "Semi -7", "Semi -8", "Semi -9", "Semi -10", "Semi -11"};
const auto VoiceModeList = {"Fixed Interval", "Interval + Harmony 1", "Interval + Sequencer 1"};
const auto TremoloSourceList = {"LFO 1", "LFO 2"};
const auto FmInputList = {"Input", "Other"};
const auto VoiceDestinationList = {"Distortion\n +\n Filter", "Filter\n Only", "Direct\n Output"};

// Holds indices 0-27. The late type is appended behind them, so inserting a type here would also
// move that one off index 28.
const auto FilterTypeList = {"3 Parallel Low-Pass",
                             "6 Pole Low-Pass",
                             "2 Pole Low-Pass",
                             "Notch, Low-Pass, Peak",
                             "Notch, Notch, Low-Pass",
                             "Peak, Notch, Low-Pass",
                             "Low-Pass, Peak, Peak",
                             "2 Parallel Low-Pass",
                             "4 Pole Low-Pass",
                             "Low-Pass, Peak",
                             "4 Pole Low-Pass, Peak",
                             "Peak, 4 Pole Low-Pass",
                             "Bandpass 1",
                             "Peak",
                             "Triple Peak 1",
                             "Triple Peak 2",
                             "Triple Peak 3",
                             "Triple Peak 4",
                             "Peak, Notch, Peak",
                             "Notch, Peak, Notch",
                             "2-Stage Phaser",
                             "3-Stage Phaser",
                             "1-Stage Phaser",
                             "High-Pass",
                             "High-Pass, Peak",
                             "Classic Wah",
                             "Bandpass 2",
                             "Double Peak"};
// The pedal knows this filter type from firmware 1.13 on.
constexpr const char* kLateFilterType = "6 Pole All-Pass";

// Starts at two steps, so item i means i + 2 steps: item 0 is 2 and item 14 is 16.
const auto SequencerStepsList = {"2 Steps",  "3 Steps",  "4 Steps",  "5 Steps",  "6 Steps",
                                 "7 Steps",  "8 Steps",  "9 Steps",  "10 Steps", "11 Steps",
                                 "12 Steps", "13 Steps", "14 Steps", "15 Steps", "16 Steps"};
// Parallel to SequencerPresetPatterns: name i belongs to row i there. The compiler does not check
// the pairing, so an entry added, removed or moved here needs the same change in the patterns and
// in kSequencerPresetCount.
const auto SequencerPresetList = {"Groove: Octaves 1",
                                  "Groove: Octaves 2",
                                  "Groove: 1, 4, 5",
                                  "Groove: 1, 5, b7",
                                  "Groove: 1, b3, b7",
                                  "Groove: Phrygian Dominant",
                                  "Texture: Major Scale",
                                  "Texture: Minor b13",
                                  "Texture: Augmented b7",
                                  "Texture: Diminished",
                                  "Texture: Phrygian Dominant",
                                  "Texture: Chromatic",
                                  "Arpeggio: Major",
                                  "Arpeggio: Minor",
                                  "Arpeggio: Augmented",
                                  "Arpeggio: Diminished",
                                  "Blank Sequence"};

// Chromatic from A, so the index is the number of semitones above A: "C" is item 3.
const auto HarmonyKeyList = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
// Grouped by parent scale: items 0-6 are the modes of the major scale, 7-13 those of harmonic
// minor, 14-20 those of melodic minor, and 21-22 the two diminished scales.
const auto HarmonyModeList = {
    "Ionian (Major)", "Dorian",         "Phrygian",       "Lydian",          "Mixolydian", "Aeolian (Natural Minor)",
    "Locrian",        "Harmonic Minor", "Locrian nat. 6", "Ionian #5",       "Dorian #4",  "Phrygian nat. 3",
    "Lydian #2",      "Altered bb7",    "Jazz Minor",     "Phrygian nat. 6", "Lydian #5",  "Lydian b7",
    "Mixolydian b6",  "Locrian nat. 2", "Altered Scale",  "Half-Whole",      "Whole-Half"};
const auto HarmonyIntervalList = {"+2nd", "+3rd", "+4th", "+5th", "+6th", "+7th"};

// The pedal's modulation targets by number: 0-47 are the parameters the
// preset documents name the two control knobs' assignments by; the pedal
// added the rest later.
constexpr const char* kLaterTargets[] = {
    "External Modulation",       // 48
    "Lo-Retain",                 // 49
    "Filter 1+2 Frequency",      // 50
    "Filter 1+2 Q",              // 51
    "Envelope 1+2 Speed",        // 52
    "Envelope 1+2 Sensitivity",  // 53
    "Envelope 1+2 Gate",         // 54
};

// Does three jobs in makeTargetLists: the target's number, the end of the loop over the lower
// targets, and the index at which the name is inserted. These agree only while the lower targets
// fill 0-47 without a gap.
constexpr int kExternalModulation = 48;
constexpr int kLoRetain = 49;
constexpr int kLastTarget = 54;

// Looks in the shared name table first and continues in kLaterTargets, whose index is the target
// minus the first table's size. With 48 early names, target 50 gives 50 - 48 = 2, "Filter 1+2
// Frequency". Negative numbers and those past the last name give an empty string, never null.
const char* targetName(int target) {
    const auto early = synthControlNames.names();
    if (target >= 0 && static_cast<std::size_t>(target) < early.size()) {
        return early[static_cast<std::size_t>(target)];
    }
    const int later = target - static_cast<int>(early.size());
    return later >= 0 && later < static_cast<int>(std::size(kLaterTargets)) ? kLaterTargets[later] : "";
}

constexpr int kPatternItems = kSequencerPresetCount;
// One row per preset, one semitone offset per step, where 0 leaves the pitch alone. The array size
// rejects surplus rows or steps at compile time, but missing ones are silently filled with zeros,
// so a forgotten row would look like the blank sequence.
constexpr std::array<std::array<std::int8_t, kSequencerPatternSteps>, kPatternItems> SequencerPresetPatterns = {{
    {0, 12, 0, 12, 24, 12, 0, 12, 12, 12, 0, 12, 0, 0, 12, 0},
    {-12, 12, 0, -12, 12, 0, -12, 12, -12, 12, 24, 0, -12, 24, 0, 12},
    {0, 0, 0, 0, 5, 5, 7, 7, 12, 12, 7, 7, 5, 5, 7, 7},
    {0, 0, 0, 0, -5, -5, -2, -2, 0, 0, 0, 0, -2, -2, -5, -5},
    {0, 0, 12, 0, 12, 0, 0, 12, 0, 12, 0, 0, 10, 0, 15, 0},
    {0, 0, 13, 12, 0, 10, 0, 0, 7, 0, 0, 8, 0, 0, 5, 4},
    {0, 5, 7, 12, 11, 7, 9, 5, 2, 0, 7, 14, 12, 11, 7, 4},
    {-24, -17, -21, -18, -12, -5, -9, -4, 0, 7, 3, 8, 12, 19, 15, 20},
    {0, -4, -8, -12, 4, 0, -2, -4, 12, 8, 4, 0, 16, 12, 10, 8},
    {-12, -6, -9, -3, 0, 6, 3, 9, 12, 18, 15, 9, 6, 3, -3, -6},
    {0, 16, 8, 19, 12, 20, 4, 22, 0, 17, 4, 13, 8, 4, 12, 1},
    {0, 5, 10, 2, 4, 8, 7, 1, 11, 9, 3, 6, 10, 8, 4, 5},
    {0, 7, 4, 7, 12, 16, 12, 16, 19, 16, 12, 16, 12, 7, 4, 7},
    {0, 7, 3, 7, 12, 15, 12, 15, 19, 15, 12, 15, 12, 7, 3, 7},
    {0, 8, 4, 8, 12, 16, 12, 16, 20, 16, 12, 16, 12, 8, 4, 8},
    {0, 6, 3, 6, 12, 15, 12, 15, 18, 15, 12, 15, 12, 6, 3, 6},
    {},  // "Blank Sequence": every step untransposed
}};

// The two target lists come from one list edited between the two hand-outs,
// as the pedal numbers them: knobs never offer target 48, the external
// destinations list it ahead of the late targets but only "Lo-Retain" of
// those.
struct TargetLists {
    // 48 items with the gate closed, 54 with it open. Past item 47 the index is one less than the
    // target number, because 48 is left out.
    wxArrayString knob;
    // 49 items with the gate closed, 50 with it open.
    wxArrayString external;
};

// Builds both lists in one pass; `open` is the firmware gate. The order matters: the knob list
// must be copied out before target 48 goes in, since the later edits are meant for the external
// list alone.
TargetLists makeTargetLists(bool open) {
    TargetLists lists;
    wxArrayString list;
    for (int target = 0; target < kExternalModulation; ++target) {
        list.Add(targetName(target));
    }
    if (open) {
        for (int target = kLoRetain; target <= kLastTarget; ++target) {
            list.Add(targetName(target));
        }
    }
    lists.knob = list;
    if (open) {
        // Inserting at 48 pushes "Lo-Retain" from index 48 to 49, so every index equals its target
        // number again. The removal below counts on that: of the 55 items it drops five from index
        // 50, leaving 0-49.
        list.Insert(targetName(kExternalModulation), kExternalModulation);
        // Everything after "Lo-Retain" goes: the five combined targets.
        list.RemoveAt(kLoRetain + 1, kLastTarget - kLoRetain);
    } else {
        // Lands at index 48 because exactly the 48 lower targets precede it.
        list.Add(targetName(kExternalModulation));
    }
    lists.external = list;
    return lists;
}

}  // namespace

// The pattern of the fixed lists here: a function-local static is built on the first call, with
// thread-safe initialisation, and the returned reference stays valid until program exit. Building
// it on demand also avoids depending on the order in which globals of different source files are
// initialised.
const wxArrayString& voiceSourceList() {
    static const wxArrayString list = arrayOf(VoiceSourceList);
    return list;
}
const wxArrayString& voiceEnvelopeList() {
    static const wxArrayString list = arrayOf(VoiceEnvelopeList);
    return list;
}
const wxArrayString& octaveList() {
    static const wxArrayString list = arrayOf(OctaveList);
    return list;
}
const wxArrayString& semitoneList() {
    static const wxArrayString list = arrayOf(SemitoneList);
    return list;
}
const wxArrayString& voiceModeList() {
    static const wxArrayString list = arrayOf(VoiceModeList);
    return list;
}
const wxArrayString& tremoloSourceList() {
    static const wxArrayString list = arrayOf(TremoloSourceList);
    return list;
}
const wxArrayString& fmInputList() {
    static const wxArrayString list = arrayOf(FmInputList);
    return list;
}
const wxArrayString& voiceDestinationList() {
    static const wxArrayString list = arrayOf(VoiceDestinationList);
    return list;
}

// Forwarded lists belong to filter_family, so a change to their items or order there reaches this
// editor too.
const wxArrayString& distortionTypeList() { return filter_family::distortionTypeList(); }
// Not cached in a static, because the result would then keep the firmware of the first call. 112
// gives 28 items, 113 gives 29.
wxArrayString filterTypeList(int firmwareHundredths) {
    wxArrayString list = arrayOf(FilterTypeList);
    if (extendedListsOpen(firmwareHundredths)) {
        list.Add(kLateFilterType);
    }
    return list;
}
const wxArrayString& filterEnvelopeList() { return filter_family::filterModSourceList(); }
const wxArrayString& pitchTrackList() { return filter_family::pitchTrackList(); }
const wxArrayString& mixDestinationList() { return filter_family::mixDestinationList(); }

const wxArrayString& audioInputList() { return filter_family::audioInputList(); }
const wxArrayString& envelopeTypeList() { return filter_family::envelopeResponseList(); }
const wxArrayString& lfoShapeList() { return filter_family::lfoShapeList(); }
const wxArrayString& lfoMultiplyList() { return filter_family::lfo2RateList(); }
const wxArrayString& beatDivisionList() { return filter_family::tapDivisionList(); }
const wxArrayString& sequencerStepsList() {
    static const wxArrayString list = arrayOf(SequencerStepsList);
    return list;
}
const wxArrayString& sequencerPresetList() {
    static const wxArrayString list = arrayOf(SequencerPresetList);
    return list;
}

const wxArrayString& lowNoteList() { return filter_family::pitchLowNoteList(); }
const wxArrayString& highNoteList() { return filter_family::pitchHighNoteList(); }
const wxArrayString& trackingModeList() { return filter_family::pitchModeList(); }
const wxArrayString& harmonyKeyList() {
    static const wxArrayString list = arrayOf(HarmonyKeyList);
    return list;
}
const wxArrayString& harmonyModeList() {
    static const wxArrayString list = arrayOf(HarmonyModeList);
    return list;
}
const wxArrayString& harmonyIntervalList() {
    static const wxArrayString list = arrayOf(HarmonyIntervalList);
    return list;
}
// Must be given the same firmware as the code that maps its indices to targets, since items from
// 48 on exist only with the gate open.
wxArrayString knobTargetList(int firmwareHundredths) {
    return makeTargetLists(extendedListsOpen(firmwareHundredths)).knob;
}
wxArrayString externalTargetList(int firmwareHundredths) {
    return makeTargetLists(extendedListsOpen(firmwareHundredths)).external;
}
const wxArrayString& externalSourceList() { return filter_family::extSourceList(); }
const wxArrayString& routingOptionList() { return filter_family::inputRoutingList(); }
const wxArrayString& onOffStatusList() { return filter_family::presetRecallList(); }

// Takes no firmware, so the late targets are named even when the gate keeps them out of the lists.
const char* modulationTargetName(int target) { return targetName(target); }

// The span views the constant table, so it stays valid for the whole run and the caller owns
// nothing. An empty span means there is no such preset, unlike index 16, the blank sequence, which
// returns sixteen zeros.
std::span<const std::int8_t> sequencerPresetPattern(int index) {
    if (index < 0 || index >= kPatternItems) {
        return {};
    }
    return SequencerPresetPatterns[static_cast<std::size_t>(index)];
}

}  // namespace orvel::qy9
