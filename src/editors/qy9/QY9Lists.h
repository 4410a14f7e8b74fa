#pragma once
// The synth editor's choice lists, each defined once by name, and the step
// of the editor's construction that hands them to the choices with their
// first selections and item states.
//
// Each list is built once and every choice that shows it gets its own copy
// (wxtyCustomChoice::Set copies). Items are the pedal's texts exactly; "\n"
// breaks a destination item into lines on the choice face. Three lists grow
// from firmware 1.13 on (the "gate"): the filter types and the two target
// lists.

#include <wx/arrstr.h>

#include <cstdint>
#include <span>

namespace orvel::qy9 {

struct QY9Controls;

// The firmware from which the pedal knows the extra filter type and targets.
inline constexpr int kExtendedListsFirmware = 113;  // hundredths
// 0 (no device) keeps the gate closed.
constexpr bool extendedListsOpen(int firmwareHundredths) { return firmwareHundredths >= kExtendedListsFirmware; }

// ---- Voice strips ----
const wxArrayString& voiceSourceList();
const wxArrayString& voiceEnvelopeList();
const wxArrayString& octaveList();
const wxArrayString& semitoneList();
const wxArrayString& voiceModeList();
const wxArrayString& tremoloSourceList();
const wxArrayString& fmInputList();
const wxArrayString& voiceDestinationList();

// ---- Processors ----
const wxArrayString& distortionTypeList();
// 28 types; with the gate open also 28 "6 Pole All-Pass".
wxArrayString filterTypeList(int firmwareHundredths);
const wxArrayString& filterEnvelopeList();
const wxArrayString& pitchTrackList();
const wxArrayString& mixDestinationList();

// ---- Envelopes, LFO, sequencers ----
const wxArrayString& audioInputList();
// Item index and device value differ: see envelopeTypeValueOfIndex.
const wxArrayString& envelopeTypeList();
const wxArrayString& lfoShapeList();
const wxArrayString& lfoMultiplyList();
const wxArrayString& beatDivisionList();
const wxArrayString& sequencerStepsList();
const wxArrayString& sequencerPresetList();

// ---- Pitch detector, harmony, knob assignment, external control, routing ----
const wxArrayString& lowNoteList();
// E6 down to A3 by semitones, four items with the instrument they suit.
const wxArrayString& highNoteList();
const wxArrayString& trackingModeList();
const wxArrayString& harmonyKeyList();
const wxArrayString& harmonyModeList();
const wxArrayString& harmonyIntervalList();
// Targets 0-47; with the gate open also "Lo-Retain" … "Envelope 1+2 Gate"
// (items 48-53, which send 49-54: knobTargetValueOfIndex).
wxArrayString knobTargetList(int firmwareHundredths);
// Targets 0-48 ending "External Modulation"; with the gate open also 49
// "Lo-Retain". The item index is the target number.
wxArrayString externalTargetList(int firmwareHundredths);
const wxArrayString& externalSourceList();
const wxArrayString& routingOptionList();
const wxArrayString& onOffStatusList();

// The name of pedal modulation target 0-54; empty for any other number.
const char* modulationTargetName(int target);

// ---- Sequencer patterns ----
inline constexpr int kSequencerPresetCount = 17;
inline constexpr int kSequencerPatternSteps = 16;
// The sixteen step offsets in semitones (-24 … 24, step 1 first) of pattern
// `index` of sequencerPresetList(); empty for an index without a pattern.
// A step's value is stepValueOfOffset(offset).
std::span<const std::int8_t> sequencerPresetPattern(int index);

// Fills every choice of the page: its own copy of its list, its initial
// selection, the items never greyed, the disabled voice controls, the
// Hz/BPM toggles, the tempo spin's decimals and the pattern choices' label.
// `firmwareHundredths` opens the 1.13 gate (0: no device, closed). Controls
// not built (null) are passed over.
void fillQY9Choices(QY9Controls& controls, int firmwareHundredths);

}  // namespace orvel::qy9
