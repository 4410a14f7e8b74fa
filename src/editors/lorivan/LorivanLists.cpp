/*
 * Supplies the texts of the page's choices and puts the controls into their starting state. Lists
 * special to this page are built from the constant tables below; the others are passed on from
 * filter_family, or made from the engine's filter type names. Each accessor returns a reference to
 * a list that is made once and shared. fillLorivanChoices then walks the struct that the layout
 * pass filled, sets list and selection on each choice, and skips null pointers. Selections are
 * plain positions, so the order of the texts matters as much as their wording.
 */
#include "editors/lorivan/LorivanLists.h"

#include "documents/EngineNameTables.h"
#include "editors/kit/FilterFamilyLists.h"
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

// Keeps the order of the input, so a text's place in the table is its index in the choice. The
// bytes are read as UTF-8 whatever the system's locale.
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
// `const auto` with braces gives a std::initializer_list. At namespace scope its array lives as
// long as the program, so the span taken by arrayOf stays valid.
const auto OctaveIntervalList = {"1 Octave Down", "2 Octaves Down", "1 Octave Up"};
const auto VoiceDestinationList = {"Distortion + Filter", "Filter Only", "Direct Output"};
// Holds 44 entries, and several constants below count into it: 1, 3, 4 and the insertion point 38.
// A text added or removed ahead of one of those positions means that constant must change too.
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
// The position of "Lo-Retain" in KnobAssignList, counted from 0. Inserting there puts the new
// entry at 38 and moves "Lo-Retain" to 39.
constexpr std::size_t kExternalModulationAt = 38;
// Removed by text, so each must match its entry in KnobAssignList letter for letter; wxArrayString
// asserts when asked to remove a string it does not hold.
const auto KnobOnlyTargets = {"Filter 1+2 Frequency", "Filter 1+2 Q", "Envelope 1+2 Speed", "Envelope 1+2 Sensitivity",
                              "Envelope 1+2 Gate"};

// Works on a copy, so the knobs' own list stays whole. 44 entries plus one, less the five combined
// targets, leaves 40, with "Lo-Retain" last. Positions 0 to 37 mean the same in both lists; from
// 38 on they differ, so an index there cannot be carried from one to the other.
wxArrayString makeExtDestinationList() {
    wxArrayString list = knobAssignList();
    list.Insert(kExternalModulation, kExternalModulationAt);
    for (const char* target : KnobOnlyTargets) {
        list.Remove(target);
    }
    return list;
}

// The values from here to kExternalTarget are positions in a list, counted from 0, and not
// settings of the pedal.
constexpr int kFirstSelection = 0;
// The third entry of the tap division list.
constexpr int kQuarterBeat = 2;
constexpr int kLowNoteFourStringBass = 15;  // "E1 (4-String Bass)"
constexpr int kKnob1Target = 3;             // "Mod Source"
constexpr int kKnob2Target = 4;             // "Bass"
constexpr int kExternalTarget = 1;          // "Input 2 Gain"
// A number of decimals, not a list position.
constexpr int kTempoDigits = 2;

// The list on the choice, then its first selection; a choice not built is
// passed over.
void fill(wxtyCustomChoice* choice, const wxArrayString& list, int selection) {
    if (choice == nullptr) {
        return;
    }
    // The list must go on first, because the selection is an index into it.
    choice->Set(list);
    choice->SetSelection(selection);
}

// A call with braces picks this overload and a call with one pointer picks the one above. Each
// pointer is checked separately, so a null among them does not stop the rest from being filled.
void fill(std::initializer_list<wxtyCustomChoice*> choices, const wxArrayString& list, int selection) {
    for (wxtyCustomChoice* choice : choices) {
        fill(choice, list, selection);
    }
}

}  // namespace

// The static is made on the first call and then reused, so the reference stays good for later
// callers.
const wxArrayString& voiceSourceList() {
    static const wxArrayString list = arrayOf(VoiceSourceList);
    return list;
}
// Fills the octaves' "Source" choices, which offer an interval where the voices offer an input.
const wxArrayString& octaveIntervalList() {
    static const wxArrayString list = arrayOf(OctaveIntervalList);
    return list;
}
const wxArrayString& voiceDestinationList() {
    static const wxArrayString list = arrayOf(VoiceDestinationList);
    return list;
}
// The accessors that only forward have no text here: wording and order are changed in
// filter_family, and such a change reaches whatever else uses that list.
const wxArrayString& distortionTypeList() { return filter_family::distortionTypeList(); }
const wxArrayString& filterTypeList() {
    // The names presets and the cloud library know the stored types by.
    static const wxArrayString list = arrayOf(filterTypeNames.names());
    return list;
}
const wxArrayString& filterModSourceList() { return filter_family::filterModSourceList(); }
const wxArrayString& filterPitchTrackList() { return filter_family::pitchTrackList(); }
const wxArrayString& mixDestinationList() { return filter_family::mixDestinationList(); }
const wxArrayString& envelopeInputList() { return filter_family::audioInputList(); }
const wxArrayString& envelopeResponseList() { return filter_family::envelopeResponseList(); }
const wxArrayString& lfoShapeList() { return filter_family::lfoShapeList(); }
const wxArrayString& lfo2RateList() { return filter_family::lfo2RateList(); }
const wxArrayString& tapDivisionList() { return filter_family::tapDivisionList(); }
// The same list object as envelopeInputList, so the pitch detector and the envelopes offer
// identical inputs.
const wxArrayString& pitchInputList() { return filter_family::audioInputList(); }
const wxArrayString& pitchLowNoteList() { return filter_family::pitchLowNoteList(); }
const wxArrayString& pitchHighNoteList() { return filter_family::pitchHighNoteList(); }
const wxArrayString& pitchModeList() { return filter_family::pitchModeList(); }
const wxArrayString& knobAssignList() {
    static const wxArrayString list = arrayOf(KnobAssignList);
    return list;
}
// Making this list calls knobAssignList, which builds its own static first if nobody has asked for
// it yet.
const wxArrayString& extDestinationList() {
    static const wxArrayString list = makeExtDestinationList();
    return list;
}
const wxArrayString& extSourceList() { return filter_family::extSourceList(); }
const wxArrayString& inputRoutingList() { return filter_family::inputRoutingList(); }
const wxArrayString& presetRecallList() { return filter_family::presetRecallList(); }

// Call it after buildLorivanLayout; on a struct still full of nulls it does nothing. A repeated
// call puts the choices and the tempo unit back to their starting state, so stored settings have
// to be applied after it.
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
        // Written out instead of using fill, because the pictures go onto entries that must
        // already exist, between setting the list and selecting.
        c.m_lfo_shape->Set(lfoShapeList());
        // A picture that does not decode leaves its entry showing the text.
        addLfoShapePictures(*c.m_lfo_shape);
        c.m_lfo_shape->SetSelection(kFirstSelection);
    }
    fill(c.m_lfo2_rate, lfo2RateList(), kFirstSelection);
    fill(c.m_tap_division, tapDivisionList(), kQuarterBeat);
    if (c.m_tempo != nullptr) {
        // Sets the display only, so 120 shows as 120.00; the tempo's value is left alone.
        c.m_tempo->SetDigits(kTempoDigits);
    }

    fill(c.m_pitch_source, pitchInputList(), kFirstSelection);
    fill(c.m_pitch_low_note, pitchLowNoteList(), kLowNoteFourStringBass);
    fill(c.m_pitch_high_note, pitchHighNoteList(), kFirstSelection);
    fill(c.m_pitch_mode, pitchModeList(), kFirstSelection);

    // The tempo shows in BPM.
    if (c.m_tempo_hz != nullptr) {
        // Both toggles are written, off here and on below, so that exactly one unit is marked.
        c.m_tempo_hz->SetValue(false);
    }
    if (c.m_tempo_bpm != nullptr) {
        c.m_tempo_bpm->SetValue(true);
    }

    // Both knobs share one list but start on neighbouring targets, 3 and 4.
    fill(c.m_knob1_assign, knobAssignList(), kKnob1Target);
    fill(c.m_knob2_assign, knobAssignList(), kKnob2Target);
    // Position 1 lies below the insertion point 38, so it names the same target here as in the
    // knobs' list.
    fill({c.m_ext_option_1, c.m_ext_option_2, c.m_ext_option_3}, extDestinationList(), kExternalTarget);
    fill({c.m_ext_source_1, c.m_ext_source_2, c.m_ext_source_3}, extSourceList(), kFirstSelection);
    fill(c.m_input_routing, inputRoutingList(), kFirstSelection);
    fill(c.m_preset_recall, presetRecallList(), kFirstSelection);
}

}  // namespace orvel::lorivan
