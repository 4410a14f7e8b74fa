/*
 * Supplies the fixed choice texts for filter, envelope, LFO, pitch and routing settings as
 * wxArrayString lists. Each accessor builds its list on the first call, through arrayOf or, for
 * the high notes, makePitchHighNoteList, and then returns a reference to that same list. The lists
 * are constant and shared by all callers, and an entry is identified by its position alone, so
 * inserting or reordering entries changes the index of those after it.
 */
#include "editors/kit/FilterFamilyLists.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace orvel::filter_family {

namespace {

// The items are read as UTF-8 whatever the system's locale, so a text outside ASCII has to be
// stored in that encoding.
wxArrayString arrayOf(std::initializer_list<const char*> items) {
    wxArrayString list;
    list.reserve(items.size());
    for (const char* item : items) {
        list.Add(wxString::FromUTF8(item));
    }
    return list;
}

// The high notes, from E6 down to A3 a semitone apart, written like the low
// notes (letter, "#" for a sharp, octave number), the instrument a note
// suits in brackets.
wxArrayString makePitchHighNoteList() {
    // Indexed by semitones above C, so C must stay first for note % 12 to pick the right name.
    static constexpr std::array<const char*, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                           "F#", "G",  "G#", "A",  "A#", "B"};
    // The item is a position in the finished list, counted from the top note, not a note number.
    // Moving kHighest would attach the remarks to other notes.
    struct Remark {
        int item;
        const char* text;
    };
    // Item 21 is note 76 - 21 = 55, which is G4, and item 25 is note 51, D#4.
    static constexpr std::array<Remark, 4> kRemarks = {{{0, "Guitar with 24 Frets"},
                                                        {2, "Guitar with 22 Frets"},
                                                        {21, "Bass with 24 Frets"},
                                                        {25, "Bass with 20 Frets"}}};
    // E6 is 76 and A3 is 45; both ends are included, which makes 32 entries.
    constexpr int kHighest = 6 * 12 + 4;  // E6, in semitones from C0
    constexpr int kLowest = 3 * 12 + 9;   // A3
    wxArrayString list;
    for (int note = kHighest; note >= kLowest; --note) {
        const int item = kHighest - note;
        // Note 75 gives 75 % 12 = 3 and 75 / 12 = 6, so the text is "D#6".
        std::string text = kNames[static_cast<std::size_t>(note % 12)] + std::to_string(note / 12);
        for (const Remark& remark : kRemarks) {
            if (remark.item == item) {
                text += std::string(" (") + remark.text + ")";
            }
        }
        list.Add(wxString::FromUTF8(text));
    }
    return list;
}

}  // namespace

// The static keeps the returned reference valid after the call, and the list is built only once.
const wxArrayString& distortionTypeList() {
    static const wxArrayString list = arrayOf({"Mild", "Moderate", "Heavy and Bassy", "Sample Reducer", "Octave Fuzz",
                                               "Gated Fuzz", "Foldover Light", "Foldover Heavy", "Double Foldover",
                                               "Double Octave Fuzz", "Triple Fold", "Single Clip", "Max Foldover"});
    return list;
}
// Indexes start at 0 while the labels count from 1, so "Env/LFO 2" is index 1.
const wxArrayString& filterModSourceList() {
    static const wxArrayString list = arrayOf({"Env/LFO 1", "Env/LFO 2"});
    return list;
}
// The index equals the number of thirds of an octave, with 0 for no tracking.
const wxArrayString& pitchTrackList() {
    static const wxArrayString list = arrayOf({"Pitch Track OFF", "1/3 Octave", "2/3 Octave", "1 Octave"});
    return list;
}
// The line breaks are part of the texts, so a comparison with an entry has to include them.
const wxArrayString& mixDestinationList() {
    static const wxArrayString list = arrayOf({"Output 1\n Only", "Output 1\n +\n Output 2", "Output 2\n Only"});
    return list;
}
const wxArrayString& audioInputList() {
    static const wxArrayString list = arrayOf({"Audio Input 1", "Audio Input 2"});
    return list;
}
const wxArrayString& envelopeResponseList() {
    static const wxArrayString list =
        arrayOf({"Fast Attack, Adjust Decay", "Fastest Attack, Adjust Decay", "Wide Range 1, Adjust Attack/Decay",
                 "Wide Range 2, Faster Decay", "Snappy", "Swell", "ADSR 1 Adjust Attack/Decay",
                 "ADSR 2 Fast Attack, Adjust Decay", "ADSR 3 Adjust Attack/Decay", "ADSR 4", "ADSR 5",
                 "ADSR 6 Slow Attack, Fast Decay"});
    return list;
}
const wxArrayString& lfoShapeList() {
    static const wxArrayString list = arrayOf(
        {"Sine", "Pluck", "Square", "Rising Saw", "Falling Saw", "Triangle", "Sample & Hold", "4 Step", "4 Step + S&H",
         "Sine + S&H", "Sine Rise Skew", "Sine Fall Skew", "Triangle Rise Skew", "Triangle Fall Skew"});
    return list;
}
// The index is the multiple less one only up to 8x at index 7. After that the multiples double:
// index 8 is 16x, 9 is 32x and 10 is 64x.
const wxArrayString& lfo2RateList() {
    static const wxArrayString list =
        arrayOf({"LFO 2 = LFO 1", "LFO 2 = 2x LFO 1", "LFO 2 = 3x LFO 1", "LFO 2 = 4x LFO 1", "LFO 2 = 5x LFO 1",
                 "LFO 2 = 6x LFO 1", "LFO 2 = 7x LFO 1", "LFO 2 = 8x LFO 1", "LFO 2 = 16x LFO 1", "LFO 2 = 32x LFO 1",
                 "LFO 2 = 64x LFO 1"});
    return list;
}
// Ordered from longest to shortest, which puts the triplet between the eighth and the sixteenth.
const wxArrayString& tapDivisionList() {
    static const wxArrayString list = arrayOf({"Whole", "Half", "Quarter", "Eighth", "Triplet", "Sixteenth"});
    return list;
}
// Runs down in semitones from G2 to B0, 21 entries, so a higher index is a lower note, as in the
// high note list. The instrument remarks are part of the texts here.
const wxArrayString& pitchLowNoteList() {
    static const wxArrayString list = arrayOf({"G2",
                                               "F#2",
                                               "F2",
                                               "E2 (6-String Guitar)",
                                               "D#2",
                                               "D2",
                                               "C#2",
                                               "C2",
                                               "B1 (7-String Guitar)",
                                               "A#1",
                                               "A1",
                                               "G#1",
                                               "G1",
                                               "F#1",
                                               "F1",
                                               "E1 (4-String Bass)",
                                               "D#1",
                                               "D1",
                                               "C#1",
                                               "C1",
                                               "B0 (5-String Bass)"});
    return list;
}
// Only the first call computes the notes; later calls return the stored list.
const wxArrayString& pitchHighNoteList() {
    static const wxArrayString list = makePitchHighNoteList();
    return list;
}
const wxArrayString& pitchModeList() {
    static const wxArrayString list = arrayOf({"Faster Tracking", "Higher Accuracy Tracking"});
    return list;
}
// "OFF" holds index 0, so the real sources start at 1.
const wxArrayString& extSourceList() {
    static const wxArrayString list = arrayOf(
        {"OFF", "Control Input X (TM/Dual Exp)", "Control Input Y (TM/Dual Exp)", "Remote Expression (Hub/MIDI)"});
    return list;
}
const wxArrayString& inputRoutingList() {
    static const wxArrayString list =
        arrayOf({"Auto-Detect", "Single Input 1", "Dual Input 1 & 2", "Pre-Effect Ext. Loop"});
    return list;
}
// Index 0 is bypassed and 1 engaged, so the index reads directly as an on/off value.
const wxArrayString& presetRecallList() {
    static const wxArrayString list = arrayOf({"Bypassed", "Engaged"});
    return list;
}

}  // namespace orvel::filter_family
