/*
 * Gives the code that builds, fills and handles the page one shared vocabulary: a fixed number for
 * each window and a struct of plain pointers to the windows worth keeping. The caller owns a
 * LorivanControls, passes it to buildLorivanLayout to have it filled, and then hands the same
 * struct to later steps such as fillLorivanChoices. The ids run without a gap from 14801 to 14920,
 * which makes 120. Five group panels have an id but no field, and that leaves the 115 pointers the
 * assertion at the end checks.
 */
#pragma once
// The filter pedal's editor page (model 248): the window ids, the 115
// controls the editor keeps, and the one construction pass that builds the
// scrolled page: "Master Controls" on top, then seven rows of titled groups
// (voices, octaves, the two processor chains, envelopes and LFO, pitch
// detector, knob assignment and routing, external control).
//
// The ids are fixed: the pedal's preset tools and the editor's handlers know
// the controls by them. Builders create windows in table order, bind
// nothing and raise no event; choice items and selections come afterwards
// (LorivanLists).

#include "editors/kit/PanelSections.h"

// Forward declarations are enough because the struct holds only pointers. A source file that calls
// a widget's methods, or passes it as a wxWindow, must include that widget's own header.
class wxWindow;
class wxtyButton;
class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomMonitor;
class wxtyCustomPanel;
class wxtyCustomToggle;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;

namespace orvel::lorivan {

// ---- Window ids ------------------------------------------------------------

enum LorivanId : int {
    // The enum is unscoped with int beneath it, so its values go straight into the int id fields
    // of the layout tables. Each number is written out, so that adding a name in the middle cannot
    // shift the ones after it.
    kScrolledWindowId = 14801,
    kMasterPanelId = 14802,
    kInput1GainId = 14803,
    kInput2GainId = 14804,
    kMasterDepthId = 14805,
    kModSourceId = 14806,
    kBassId = 14807,
    kTrebleId = 14808,
    kMixId = 14809,
    kLoRetainId = 14810,
    kOutputVolumeId = 14811,
    kOutputBalanceId = 14812,
    // Id order is not creation order. Here both voices come before both octaves and the
    // destination comes last in its block, while the page creates Octave 1 between the voices and
    // each destination right after its source.
    kVoice1PanelId = 14813,
    kVoice1SourceId = 14814,
    kVoice1LevelId = 14815,
    kVoice1PanId = 14816,
    kVoice1DestinationId = 14817,
    kVoice2PanelId = 14818,
    kVoice2SourceId = 14819,
    kVoice2LevelId = 14820,
    kVoice2PanId = 14821,
    kVoice2DestinationId = 14822,
    // An octave block takes six ids against a voice's five, for the filtering knob: 14823 + 6 =
    // 14829, where Octave 2 starts.
    kOctave1PanelId = 14823,
    kOctave1SourceId = 14824,
    kOctave1LevelId = 14825,
    kOctave1PanId = 14826,
    kOctave1FilteringId = 14827,
    kOctave1DestinationId = 14828,
    kOctave2PanelId = 14829,
    kOctave2SourceId = 14830,
    kOctave2LevelId = 14831,
    kOctave2PanId = 14832,
    kOctave2FilteringId = 14833,
    kOctave2DestinationId = 14834,
    // Chain 1 (row 3); chain 2 (row 4) is kChainStride further on.
    kDist1PanelId = 14835,
    kDist1InputsId = 14836,
    kDist1TypeId = 14837,
    kDist1DriveId = 14838,
    kDist1CleanMixId = 14839,
    kDist1OutputId = 14840,
    kFilter1PanelId = 14841,
    kFilter1InputsId = 14842,
    kFilter1TypeId = 14843,
    kFilter1InvertId = 14844,
    kFilter1DepthId = 14845,
    kFilter1FrequencyId = 14846,
    kFilter1QId = 14847,
    kFilter1ModSourceId = 14848,
    kFilter1PitchTrackId = 14849,
    kMix1PanelId = 14850,
    kMix1InputsId = 14851,
    kMix1DestinationId = 14852,
    // Must repeat chain 1's block name for name, because one constant offset maps the two. For
    // example kFilter1QId is 14847, and 14847 + 18 = 14865 is kFilter2QId. An id put into one
    // chain alone would break the mapping for those behind it.
    kDist2PanelId = 14853,
    kDist2InputsId = 14854,
    kDist2TypeId = 14855,
    kDist2DriveId = 14856,
    kDist2CleanMixId = 14857,
    kDist2OutputId = 14858,
    kFilter2PanelId = 14859,
    kFilter2InputsId = 14860,
    kFilter2TypeId = 14861,
    kFilter2InvertId = 14862,
    kFilter2DepthId = 14863,
    kFilter2FrequencyId = 14864,
    kFilter2QId = 14865,
    kFilter2ModSourceId = 14866,
    kFilter2PitchTrackId = 14867,
    kMix2PanelId = 14868,
    kMix2InputsId = 14869,
    kMix2DestinationId = 14870,
    kEnv1PanelId = 14871,
    kEnv1SourceId = 14872,
    kEnv1TypeId = 14873,
    kEnv1SpeedId = 14874,
    kEnv1SensitivityId = 14875,
    kEnv1GateId = 14876,
    // Same order as the first envelope, six further on: kEnv1GateId 14876 becomes kEnv2GateId
    // 14882.
    kEnv2PanelId = 14877,
    kEnv2SourceId = 14878,
    kEnv2TypeId = 14879,
    kEnv2SpeedId = 14880,
    kEnv2SensitivityId = 14881,
    kEnv2GateId = 14882,
    kLfoPanelId = 14883,
    kLfoShapeId = 14884,
    kLfoRestartId = 14885,
    kLfo2RateId = 14886,
    kLfoSpeedId = 14887,
    kLfoEnvToSpeedId = 14888,
    kLfoEnvToDepthId = 14889,
    kLfo2PhaseId = 14890,
    kTapId = 14891,
    kTapDivisionId = 14892,
    kTempoHzId = 14893,
    kTempoBpmId = 14894,
    kTempoId = 14895,
    kMidiClockId = 14896,
    kPitchPanelId = 14897,
    kPitchSourceId = 14898,
    kPitchLowNoteId = 14899,
    kPitchHighNoteId = 14900,
    kPitchModeId = 14901,
    kKnobPanelId = 14902,
    kKnob1AssignId = 14903,
    kKnob2AssignId = 14904,
    kRoutingPanelId = 14905,
    kInputRoutingId = 14906,
    kPresetRecallId = 14907,
    kExtPanelId = 14908,
    // The external ids are grouped by kind and not by slot, so a slot's id is the first of its
    // kind plus 0, 1 or 2. There is no room for a fourth slot: 14909 + 3 is already kExtOption1Id.
    kExtSource1Id = 14909,  // slots 2 and 3 follow
    kExtOption1Id = 14912,
    kExtMin1Id = 14915,
    kExtMax1Id = 14918,
    // Equals kExtMax1Id + 2, the maximum of the third slot. It has to move up when ids are added
    // at the end.
    kLastId = 14920,
};
// Derived from the two panels' ids: 14853 - 14835.
inline constexpr int kChainStride = kDist2PanelId - kDist1PanelId;  // 18
// The tap button's one-shot timer (no window).
inline constexpr int kTapTimerId = 14799;

// ---- The controls the editor keeps -------------------------------------------

// In the order the construction pass creates them; all null until then.
struct LorivanControls {
    // None of these pointers owns its window. The windows belong to their parents, so the pointers
    // must not be deleted here and must not be used after the editor is destroyed.
    wxtyScrolledWindow* m_scrolled_window = nullptr;
    wxtyCustomPanel* m_master_panel = nullptr;
    wxtyColorKnob* m_input1_gain = nullptr;
    wxtyColorKnob* m_input2_gain = nullptr;
    wxtyColorKnob* m_master_depth = nullptr;
    wxtyColorKnob* m_mod_source = nullptr;
    wxtyColorKnob* m_bass = nullptr;
    wxtyColorKnob* m_treble = nullptr;
    wxtyColorKnob* m_mix = nullptr;
    wxtyColorKnob* m_lo_retain = nullptr;
    wxtyColorKnob* m_output_volume = nullptr;
    wxtyColorKnob* m_output_balance = nullptr;
    // In each voice and octave block the destination stands before the level and pan, as the page
    // creates them, although its id is the last of the block.
    wxtyCustomPanel* m_voice1_panel = nullptr;
    wxtyCustomChoice* m_voice1_source = nullptr;
    wxtyCustomChoice* m_voice1_destination = nullptr;
    wxtyColorKnob* m_voice1_level = nullptr;
    wxtyColorKnob* m_voice1_pan = nullptr;
    wxtyCustomPanel* m_octave1_panel = nullptr;
    wxtyCustomChoice* m_octave1_source = nullptr;
    wxtyCustomChoice* m_octave1_destination = nullptr;
    wxtyColorKnob* m_octave1_level = nullptr;
    wxtyColorKnob* m_octave1_pan = nullptr;
    wxtyColorKnob* m_octave1_filtering = nullptr;
    wxtyCustomPanel* m_voice2_panel = nullptr;
    wxtyCustomChoice* m_voice2_source = nullptr;
    wxtyCustomChoice* m_voice2_destination = nullptr;
    wxtyColorKnob* m_voice2_level = nullptr;
    wxtyColorKnob* m_voice2_pan = nullptr;
    wxtyCustomPanel* m_octave2_panel = nullptr;
    wxtyCustomChoice* m_octave2_source = nullptr;
    wxtyCustomChoice* m_octave2_destination = nullptr;
    wxtyColorKnob* m_octave2_level = nullptr;
    wxtyColorKnob* m_octave2_pan = nullptr;
    wxtyColorKnob* m_octave2_filtering = nullptr;
    // Chain 1.
    wxtyCustomPanel* m_dist1_panel = nullptr;
    // Each chain has 18 fields, in the same order as its 18 ids: six for the distortion, nine for
    // the filter and three for the mix.
    wxtyCustomMonitor* m_dist1_inputs = nullptr;
    wxtyCustomChoice* m_dist1_type = nullptr;
    wxtyColorKnob* m_dist1_drive = nullptr;
    wxtyColorKnob* m_dist1_clean_mix = nullptr;
    wxtyColorKnob* m_dist1_output = nullptr;
    wxtyCustomPanel* m_filter1_panel = nullptr;
    wxtyCustomMonitor* m_filter1_inputs = nullptr;
    wxtyCustomChoice* m_filter1_type = nullptr;
    wxtyCustomToggle* m_filter1_invert = nullptr;
    wxtyColorKnob* m_filter1_depth = nullptr;
    wxtyColorKnob* m_filter1_frequency = nullptr;
    wxtyColorKnob* m_filter1_q = nullptr;
    wxtyCustomChoice* m_filter1_mod_source = nullptr;
    wxtyCustomChoice* m_filter1_pitch_track = nullptr;
    wxtyCustomPanel* m_mix1_panel = nullptr;
    wxtyCustomMonitor* m_mix1_inputs = nullptr;
    wxtyCustomChoice* m_mix1_destination = nullptr;
    // Chain 2.
    wxtyCustomPanel* m_dist2_panel = nullptr;
    wxtyCustomMonitor* m_dist2_inputs = nullptr;
    wxtyCustomChoice* m_dist2_type = nullptr;
    wxtyColorKnob* m_dist2_drive = nullptr;
    wxtyColorKnob* m_dist2_clean_mix = nullptr;
    wxtyColorKnob* m_dist2_output = nullptr;
    wxtyCustomPanel* m_filter2_panel = nullptr;
    wxtyCustomMonitor* m_filter2_inputs = nullptr;
    wxtyCustomChoice* m_filter2_type = nullptr;
    wxtyCustomToggle* m_filter2_invert = nullptr;
    wxtyColorKnob* m_filter2_depth = nullptr;
    wxtyColorKnob* m_filter2_frequency = nullptr;
    wxtyColorKnob* m_filter2_q = nullptr;
    wxtyCustomChoice* m_filter2_mod_source = nullptr;
    wxtyCustomChoice* m_filter2_pitch_track = nullptr;
    wxtyCustomPanel* m_mix2_panel = nullptr;
    wxtyCustomMonitor* m_mix2_inputs = nullptr;
    wxtyCustomChoice* m_mix2_destination = nullptr;
    // Rows 5 to 7.
    wxtyCustomChoice* m_env1_source = nullptr;
    wxtyCustomChoice* m_env1_type = nullptr;
    wxtyColorKnob* m_env1_speed = nullptr;
    wxtyColorKnob* m_env1_sensitivity = nullptr;
    wxtyColorKnob* m_env1_gate = nullptr;
    wxtyCustomChoice* m_env2_source = nullptr;
    wxtyCustomChoice* m_env2_type = nullptr;
    wxtyColorKnob* m_env2_speed = nullptr;
    wxtyColorKnob* m_env2_sensitivity = nullptr;
    wxtyColorKnob* m_env2_gate = nullptr;
    wxtyCustomChoice* m_lfo_shape = nullptr;
    wxtyCustomToggle* m_lfo_restart = nullptr;
    wxtyCustomChoice* m_lfo2_rate = nullptr;
    wxtyColorKnob* m_lfo_speed = nullptr;
    wxtyColorKnob* m_lfo_env_to_speed = nullptr;
    wxtyColorKnob* m_lfo_env_to_depth = nullptr;
    wxtyColorKnob* m_lfo2_phase = nullptr;
    wxtyButton* m_tap = nullptr;
    wxtyCustomChoice* m_tap_division = nullptr;
    // The two unit toggles belong together: fillLorivanChoices starts with this one off and the
    // BPM one on. Both units share the single m_tempo field.
    wxtyCustomToggle* m_tempo_hz = nullptr;
    wxtyCustomToggle* m_tempo_bpm = nullptr;
    wxtySpinCtrlDouble* m_tempo = nullptr;
    wxtyCustomToggle* m_midi_clock = nullptr;
    wxtyCustomChoice* m_pitch_source = nullptr;
    wxtyCustomChoice* m_pitch_low_note = nullptr;
    wxtyCustomChoice* m_pitch_high_note = nullptr;
    wxtyCustomChoice* m_pitch_mode = nullptr;
    wxtyCustomChoice* m_knob1_assign = nullptr;
    wxtyCustomChoice* m_knob2_assign = nullptr;
    // Of the group panels in rows 5 to 7, only this one and the external one are kept. The panels
    // of both envelopes, the LFO, the pitch detector and the knob assignment have ids but no
    // field.
    wxtyCustomPanel* m_routing_panel = nullptr;
    wxtyCustomChoice* m_input_routing = nullptr;
    wxtyCustomChoice* m_preset_recall = nullptr;
    wxtyCustomPanel* m_ext_panel = nullptr;
    wxtyCustomChoice* m_ext_source_1 = nullptr;
    // The external controls are kept by kind, three of each, in the same order as their ids.
    wxtyCustomChoice* m_ext_source_2 = nullptr;
    wxtyCustomChoice* m_ext_source_3 = nullptr;
    wxtyCustomChoice* m_ext_option_1 = nullptr;
    wxtyCustomChoice* m_ext_option_2 = nullptr;
    wxtyCustomChoice* m_ext_option_3 = nullptr;
    wxtySpinCtrlDouble* m_ext_min_1 = nullptr;
    wxtySpinCtrlDouble* m_ext_min_2 = nullptr;
    wxtySpinCtrlDouble* m_ext_min_3 = nullptr;
    wxtySpinCtrlDouble* m_ext_max_1 = nullptr;
    wxtySpinCtrlDouble* m_ext_max_2 = nullptr;
    wxtySpinCtrlDouble* m_ext_max_3 = nullptr;
};
// Goes up or down with each field added to or taken from the struct.
inline constexpr int kControlCount = 115;
// Works because each field is an object pointer, so there is no padding: with 8-byte pointers the
// struct is 920 bytes. It catches a field added without updating the count, but not two fields
// that were swapped.
static_assert(sizeof(LorivanControls) == kControlCount * sizeof(void*));

// ==== Construction pass (LorivanLayout.cpp, LorivanProcessorRows.cpp, LorivanModulationRows.cpp) ====
// Builds the whole page on `editor` (its top sizer, the scrolled window and
// everything in it) and fills `controls`. Sends nothing, binds nothing, puts
// no item into any choice.
void buildLorivanLayout(wxWindow& editor, LorivanControls& controls);
// ==== End of construction pass ====

}  // namespace orvel::lorivan
