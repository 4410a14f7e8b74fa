#include "editors/lorivan/LorivanLists.h"

#include "documents/EngineNameTables.h"
#include "editors/kit/LfoShapePictures.h"
#include "editors/lorivan/LorivanLayout.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace orvel::lorivan {

namespace {

wxArrayString arrayOf(std::span<const char* const> items) {
    wxArrayString list;
    list.reserve(items.size());
    for (const char* item : items) {
        list.Add(wxString::FromUTF8(item));
    }
    return list;
}

// ---- The lists as data ------------------------------------------------------

const auto VoiceSourceList = {"Mono Input 1", "Mono Input 2", "Stereo Input Mix"};
const auto OctaveIntervalList = {"1 Octave Down", "2 Octaves Down", "1 Octave Up"};
const auto VoiceDestinationList = {"Distortion + Filter", "Filter Only", "Direct Output"};
const auto DistortionTypeList = {
    "Mild",        "Moderate",       "Heavy and Bassy", "Sample Reducer",  "Octave Fuzz",
    "Gated Fuzz",  "Foldover Light", "Foldover Heavy",  "Double Foldover", "Double Octave Fuzz",
    "Triple Fold", "Single Clip",    "Max Foldover"};
const auto FilterModSourceList = {"Env/LFO 1", "Env/LFO 2"};
const auto FilterPitchTrackList = {"Pitch Track OFF", "1/3 Octave", "2/3 Octave", "1 Octave"};
const auto MixDestinationList = {"Output 1\n Only", "Output 1\n +\n Output 2", "Output 2\n Only"};
const auto AudioInputList = {"Audio Input 1", "Audio Input 2"};
const auto EnvelopeResponseList = {"Fast Attack, Adjust Decay",
                                   "Fastest Attack, Adjust Decay",
                                   "Wide Range 1, Adjust Attack/Decay",
                                   "Wide Range 2, Faster Decay",
                                   "Snappy",
                                   "Swell",
                                   "ADSR 1 Adjust Attack/Decay",
                                   "ADSR 2 Fast Attack, Adjust Decay",
                                   "ADSR 3 Adjust Attack/Decay",
                                   "ADSR 4",
                                   "ADSR 5",
                                   "ADSR 6 Slow Attack, Fast Decay"};
const auto LfoShapeList = {"Sine",
                           "Pluck",
                           "Square",
                           "Rising Saw",
                           "Falling Saw",
                           "Triangle",
                           "Sample & Hold",
                           "4 Step",
                           "4 Step + S&H",
                           "Sine + S&H",
                           "Sine Rise Skew",
                           "Sine Fall Skew",
                           "Triangle Rise Skew",
                           "Triangle Fall Skew"};
const auto Lfo2RateList = {"LFO 2 = LFO 1",     "LFO 2 = 2x LFO 1",  "LFO 2 = 3x LFO 1", "LFO 2 = 4x LFO 1",
                           "LFO 2 = 5x LFO 1",  "LFO 2 = 6x LFO 1",  "LFO 2 = 7x LFO 1", "LFO 2 = 8x LFO 1",
                           "LFO 2 = 16x LFO 1", "LFO 2 = 32x LFO 1", "LFO 2 = 64x LFO 1"};
const auto TapDivisionList = {"Whole", "Half", "Quarter", "Eighth", "Triplet", "Sixteenth"};
const auto PitchLowNoteList = {
    "G2", "F#2", "F2", "E2 (6-String Guitar)", "D#2", "D2", "C#2", "C2", "B1 (7-String Guitar)", "A#1", "A1", "G#1",
    "G1", "F#1", "F1", "E1 (4-String Bass)",   "D#1", "D1", "C#1", "C1", "B0 (5-String Bass)"};
const auto PitchModeList = {"Faster Tracking", "Higher Accuracy Tracking"};
const auto KnobAssignList = {"Input 1 Gain",
                             "Input 2 Gain",
                             "Master Depth",
                             "Mod Source",
                             "Bass",
                             "Treble",
                             "Mix",
                             "Output",
                             "Output Balance",
                             "Voice 1 Level",
                             "Voice 1 Pan",
                             "Voice 2 Level",
                             "Voice 2 Pan",
                             "Octave 1 Level",
                             "Octave 1 Pan",
                             "Octave 2 Level",
                             "Octave 2 Pan",
                             "Drive",
                             "Distortion Mix",
                             "Distortion Output",
                             "Filter 1 Depth",
                             "Filter 1 Frequency",
                             "Filter 1 Q",
                             "Filter 2 Depth",
                             "Filter 2 Frequency",
                             "Filter 2 Q",
                             "Envelope 1 Sensitivity",
                             "Envelope 1 Speed",
                             "Envelope 1 Gate",
                             "Envelope 2 Sensitivity",
                             "Envelope 2 Speed",
                             "Envelope 2 Gate",
                             "Octave 1 Filter",
                             "Octave 2 Filter",
                             "LFO Speed",
                             "LFO Envelope To Speed",
                             "LFO Envelope To Depth",
                             "LFO 2 Phase Offset",
                             "Lo-Retain",
                             "Filter 1+2 Frequency",
                             "Filter 1+2 Q",
                             "Envelope 1+2 Speed",
                             "Envelope 1+2 Sensitivity",
                             "Envelope 1+2 Gate"};
// The external rows offer the pedal's external modulation ahead of
// "Lo-Retain" and none of the combined targets the knobs have.
constexpr const char* kExternalModulation = "External Modulation";
constexpr std::size_t kExternalModulationAt = 38;
const auto KnobOnlyTargets = {"Filter 1+2 Frequency", "Filter 1+2 Q", "Envelope 1+2 Speed", "Envelope 1+2 Sensitivity",
                              "Envelope 1+2 Gate"};
const auto ExtSourceList = {"OFF", "Control Input X (TM/Dual Exp)", "Control Input Y (TM/Dual Exp)",
                            "Remote Expression (Hub/MIDI)"};
const auto InputRoutingList = {"Auto-Detect", "Single Input 1", "Dual Input 1 & 2", "Pre-Effect Ext. Loop"};
const auto PresetRecallList = {"Bypassed", "Engaged"};

// The high notes, from E6 down to A3 a semitone apart, written like the low
// notes (letter, "#" for a sharp, octave number), the instrument a note
// suits in brackets.
wxArrayString makePitchHighNoteList() {
    static constexpr std::array<const char*, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                           "F#", "G",  "G#", "A",  "A#", "B"};
    struct Remark {
        int item;
        const char* text;
    };
    static constexpr std::array<Remark, 4> kRemarks = {{{0, "Guitar with 24 Frets"},
                                                        {2, "Guitar with 22 Frets"},
                                                        {21, "Bass with 24 Frets"},
                                                        {25, "Bass with 20 Frets"}}};
    constexpr int kHighest = 6 * 12 + 4;  // E6, in semitones from C0
    constexpr int kLowest = 3 * 12 + 9;   // A3
    wxArrayString list;
    for (int note = kHighest; note >= kLowest; --note) {
        const int item = kHighest - note;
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

wxArrayString makeExtDestinationList() {
    wxArrayString list = knobAssignList();
    list.Insert(kExternalModulation, kExternalModulationAt);
    for (const char* target : KnobOnlyTargets) {
        list.Remove(target);
    }
    return list;
}

constexpr int kFirstSelection = 0;
constexpr int kQuarterBeat = 2;
constexpr int kLowNoteFourStringBass = 15;  // "E1 (4-String Bass)"
constexpr int kKnob1Target = 3;             // "Mod Source"
constexpr int kKnob2Target = 4;             // "Bass"
constexpr int kExternalTarget = 1;          // "Input 2 Gain"
constexpr int kTempoDigits = 2;

// The list on the choice, then its first selection; a choice not built is
// passed over.
void fill(wxtyCustomChoice* choice, const wxArrayString& list, int selection) {
    if (choice == nullptr) {
        return;
    }
    choice->Set(list);
    choice->SetSelection(selection);
}

void fill(std::initializer_list<wxtyCustomChoice*> choices, const wxArrayString& list, int selection) {
    for (wxtyCustomChoice* choice : choices) {
        fill(choice, list, selection);
    }
}

}  // namespace

const wxArrayString& voiceSourceList() {
    static const wxArrayString list = arrayOf(VoiceSourceList);
    return list;
}
const wxArrayString& octaveIntervalList() {
    static const wxArrayString list = arrayOf(OctaveIntervalList);
    return list;
}
const wxArrayString& voiceDestinationList() {
    static const wxArrayString list = arrayOf(VoiceDestinationList);
    return list;
}
const wxArrayString& distortionTypeList() {
    static const wxArrayString list = arrayOf(DistortionTypeList);
    return list;
}
const wxArrayString& filterTypeList() {
    // The names presets and the cloud library know the stored types by.
    static const wxArrayString list = arrayOf(filterTypeNames.names());
    return list;
}
const wxArrayString& filterModSourceList() {
    static const wxArrayString list = arrayOf(FilterModSourceList);
    return list;
}
const wxArrayString& filterPitchTrackList() {
    static const wxArrayString list = arrayOf(FilterPitchTrackList);
    return list;
}
const wxArrayString& mixDestinationList() {
    static const wxArrayString list = arrayOf(MixDestinationList);
    return list;
}
const wxArrayString& envelopeInputList() {
    static const wxArrayString list = arrayOf(AudioInputList);
    return list;
}
const wxArrayString& envelopeResponseList() {
    static const wxArrayString list = arrayOf(EnvelopeResponseList);
    return list;
}
const wxArrayString& lfoShapeList() {
    static const wxArrayString list = arrayOf(LfoShapeList);
    return list;
}
const wxArrayString& lfo2RateList() {
    static const wxArrayString list = arrayOf(Lfo2RateList);
    return list;
}
const wxArrayString& tapDivisionList() {
    static const wxArrayString list = arrayOf(TapDivisionList);
    return list;
}
const wxArrayString& pitchInputList() {
    static const wxArrayString list = arrayOf(AudioInputList);
    return list;
}
const wxArrayString& pitchLowNoteList() {
    static const wxArrayString list = arrayOf(PitchLowNoteList);
    return list;
}
const wxArrayString& pitchHighNoteList() {
    static const wxArrayString list = makePitchHighNoteList();
    return list;
}
const wxArrayString& pitchModeList() {
    static const wxArrayString list = arrayOf(PitchModeList);
    return list;
}
const wxArrayString& knobAssignList() {
    static const wxArrayString list = arrayOf(KnobAssignList);
    return list;
}
const wxArrayString& extDestinationList() {
    static const wxArrayString list = makeExtDestinationList();
    return list;
}
const wxArrayString& extSourceList() {
    static const wxArrayString list = arrayOf(ExtSourceList);
    return list;
}
const wxArrayString& inputRoutingList() {
    static const wxArrayString list = arrayOf(InputRoutingList);
    return list;
}
const wxArrayString& presetRecallList() {
    static const wxArrayString list = arrayOf(PresetRecallList);
    return list;
}

void fillLorivanChoices(LorivanControls& c) {
    fill({c.m_voice1_source, c.m_voice2_source}, voiceSourceList(), kFirstSelection);
    fill({c.m_octave1_source, c.m_octave2_source}, octaveIntervalList(), kFirstSelection);
    fill({c.m_voice1_destination, c.m_voice2_destination, c.m_octave1_destination, c.m_octave2_destination},
         voiceDestinationList(), kFirstSelection);
    fill({c.m_dist1_type, c.m_dist2_type}, distortionTypeList(), kFirstSelection);
    fill({c.m_filter1_type, c.m_filter2_type}, filterTypeList(), kFirstSelection);
    fill({c.m_filter1_mod_source, c.m_filter2_mod_source}, filterModSourceList(), kFirstSelection);
    fill({c.m_filter1_pitch_track, c.m_filter2_pitch_track}, filterPitchTrackList(), kFirstSelection);
    fill({c.m_mix1_destination, c.m_mix2_destination}, mixDestinationList(), kFirstSelection);
    fill({c.m_env1_source, c.m_env2_source}, envelopeInputList(), kFirstSelection);
    fill({c.m_env1_type, c.m_env2_type}, envelopeResponseList(), kFirstSelection);

    if (c.m_lfo_shape != nullptr) {
        c.m_lfo_shape->Set(lfoShapeList());
        // A picture that does not decode leaves its entry showing the text.
        addLfoShapePictures(*c.m_lfo_shape);
        c.m_lfo_shape->SetSelection(kFirstSelection);
    }
    fill(c.m_lfo2_rate, lfo2RateList(), kFirstSelection);
    fill(c.m_tap_division, tapDivisionList(), kQuarterBeat);
    if (c.m_tempo != nullptr) {
        c.m_tempo->SetDigits(kTempoDigits);
    }

    fill(c.m_pitch_source, pitchInputList(), kFirstSelection);
    fill(c.m_pitch_low_note, pitchLowNoteList(), kLowNoteFourStringBass);
    fill(c.m_pitch_high_note, pitchHighNoteList(), kFirstSelection);
    fill(c.m_pitch_mode, pitchModeList(), kFirstSelection);

    // The tempo shows in BPM.
    if (c.m_tempo_hz != nullptr) {
        c.m_tempo_hz->SetValue(false);
    }
    if (c.m_tempo_bpm != nullptr) {
        c.m_tempo_bpm->SetValue(true);
    }

    fill(c.m_knob1_assign, knobAssignList(), kKnob1Target);
    fill(c.m_knob2_assign, knobAssignList(), kKnob2Target);
    fill({c.m_ext_option_1, c.m_ext_option_2, c.m_ext_option_3}, extDestinationList(), kExternalTarget);
    fill({c.m_ext_source_1, c.m_ext_source_2, c.m_ext_source_3}, extSourceList(), kFirstSelection);
    fill(c.m_input_routing, inputRoutingList(), kFirstSelection);
    fill(c.m_preset_recall, presetRecallList(), kFirstSelection);
}

}  // namespace orvel::lorivan
