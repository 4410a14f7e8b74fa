#pragma once
// The compressor pedal's editor page (model 252): the window ids, the 116
// controls the editor keeps, and the one construction pass that builds the
// scrolled page: the "Compressor/Expander" panel (top row, compressor rows
// A and B), then the rows of the EQ, knob assignment, external control,
// on/off and makeup panels.
//
// The ids are fixed: the editor's handlers know the controls by them.
// Builders create windows in table order, bind nothing and raise no event;
// choice items, pictures and start values come afterwards (BrovelLists).

class wxSizer;
class wxWindow;
class wxtyColorKnob;
class wxtyCompressorGraph;
class wxtyCustomChoice;
class wxtyCustomLevel;
class wxtyCustomPanel;
class wxtyCustomSingleSlider;
class wxtyCustomSpin;
class wxtyCustomToggle;
class wxtyFlatButton;
class wxtyMoreButton;
class wxtyRangeKnob;
class wxtyScrolledWindow;
class wxtyStatusLabel;

namespace orvel::brovel {

// ==== Ids and kept controls ====

// Ids rise in creation order except for the two "Type" more buttons (A's is
// the last id of the block, B's fills the gap after A's type choice), the
// knob-assignment choices (numbered by knob, created 1, 5, 2, 6, 3, 7, 4, 8)
// and 25249, which nothing uses.
enum BrovelId : int {
    kScrolledWindowId = 25201,
    kCompPanelId = 25202,
    // Top row of the "Compressor/Expander" panel.
    kCompConfigId = 25203,
    kBandSplitId = 25204,
    kRoutingOptionId = 25205,
    kAbCrossfadeId = 25206,
    kChannel1GraphId = 25207,
    kChannel1LevelAId = 25208,
    kChannel1LevelBId = 25209,
    kChannel1LevelOutId = 25210,
    kChannel2GraphId = 25211,
    kChannel2LevelAId = 25212,
    kChannel2LevelBId = 25213,
    kChannel2LevelOutId = 25214,
    kInput1GainId = 25215,
    kInput1GainReadoutId = 25216,
    kInput2GainId = 25217,
    kInput2GainReadoutId = 25218,
    kGateId = 25219,
    // Compressor A's row; B's row is kCompRowStride further on.
    kEnableAId = 25220,
    kMuteAId = 25221,
    kCompTypeAId = 25222,
    kCompTypeMoreBId = 25223,
    kCompKneeWidthAId = 25224,
    kLaEnableAId = 25225,
    kLaDelayAId = 25226,
    kCompThresholdAId = 25227,
    kCompThresholdAReadoutId = 25228,
    kCompRatioAId = 25229,
    kCompRatioAReadoutId = 25230,
    kCompAttackAId = 25231,
    kCompAttackAReadoutId = 25232,
    kCompReleaseAId = 25233,
    kCompReleaseAReadoutId = 25234,
    kCompMixAId = 25235,
    kCompMixAReadoutId = 25236,
    kCompOutputGainAId = 25237,
    kCompOutputGainAReadoutId = 25238,
    kCompScHpAId = 25239,
    kCompScHpAReadoutId = 25240,
    kCompScLpAId = 25241,
    kCompScLpAReadoutId = 25242,
    kMugEnableAId = 25243,
    kMugAdjustAId = 25244,
    kMugAdjustAReadoutId = 25245,
    // Compressor B's row.
    kEnableBId = 25246,
    kMuteBId = 25247,
    kCompTypeBId = 25248,
    kUnusedId = 25249,
    kCompKneeWidthBId = 25250,
    kLaEnableBId = 25251,
    kLaDelayBId = 25252,
    kCompThresholdBId = 25253,
    kCompThresholdBReadoutId = 25254,
    kCompRatioBId = 25255,
    kCompRatioBReadoutId = 25256,
    kCompAttackBId = 25257,
    kCompAttackBReadoutId = 25258,
    kCompReleaseBId = 25259,
    kCompReleaseBReadoutId = 25260,
    kCompMixBId = 25261,
    kCompMixBReadoutId = 25262,
    kCompOutputGainBId = 25263,
    kCompOutputGainBReadoutId = 25264,
    kCompScHpBId = 25265,
    kCompScHpBReadoutId = 25266,
    kCompScLpBId = 25267,
    kCompScLpBReadoutId = 25268,
    kMugEnableBId = 25269,
    kMugAdjustBId = 25270,
    kMugAdjustBReadoutId = 25271,
    // "Graphic EQ".
    kEqPanelId = 25272,
    kGeqLocationId = 25273,
    kEqFlatId = 25274,
    kEq1Id = 25275,  // to kEq1Id + 7 for band 8
    kEq8Id = 25282,
    // "Parametric EQ".
    kTonePanelId = 25283,
    kToneLocationId = 25284,
    kBassId = 25285,
    kBassFrequencyId = 25286,
    kMidId = 25287,
    kMidFrequencyId = 25288,
    kTrebleId = 25289,
    kTrebleFrequencyId = 25290,
    // "Knob Assignment": knob k's choice is kKnobAssignPanelId + k.
    kKnobAssignPanelId = 25291,
    kKnob1AssignId = 25292,
    kKnob8AssignId = 25299,
    // "External Control": slot n (1 to 3) of a column is its first id + n - 1.
    kExtPanelId = 25300,
    kExtSource1Id = 25301,
    kExtOption1Id = 25304,
    kExtMin1Id = 25307,
    kExtMax1Id = 25310,
    // "On/Off".
    kOnOffPanelId = 25313,
    kOnOffId = 25314,
    // "Auto-Makeup Gain".
    kMakeupPanelId = 25315,
    kMugRefAId = 25316,
    kMugIncAtkAId = 25317,
    kMugRefBId = 25318,
    kMugIncAtkBId = 25319,
    kCompTypeMoreAId = 25320,
};
// Distance from a control of compressor A's row to its twin in B's row (all
// but the more buttons).
inline constexpr int kCompRowStride = kEnableBId - kEnableAId;  // 26

// In the order the construction pass creates them; all null until then.
struct BrovelControls {
    wxtyScrolledWindow* m_scrolled_window = nullptr;
    wxtyCustomPanel* m_comp_panel = nullptr;
    // Top row.
    wxtyCustomChoice* m_comp_config = nullptr;
    wxtyCustomChoice* m_band_split = nullptr;
    wxtyCustomChoice* m_routing_option = nullptr;
    wxtyColorKnob* m_ab_crossfade = nullptr;
    wxtyCompressorGraph* m_channel1_graph = nullptr;
    wxtyCustomLevel* m_channel1_level_a = nullptr;
    wxtyCustomLevel* m_channel1_level_b = nullptr;
    wxtyCustomLevel* m_channel1_level_out = nullptr;
    wxtyCompressorGraph* m_channel2_graph = nullptr;
    wxtyCustomLevel* m_channel2_level_a = nullptr;
    wxtyCustomLevel* m_channel2_level_b = nullptr;
    wxtyCustomLevel* m_channel2_level_out = nullptr;
    wxtyColorKnob* m_input1_gain = nullptr;
    wxtyStatusLabel* m_input1_gain_readout = nullptr;
    wxtyColorKnob* m_input2_gain = nullptr;
    wxtyStatusLabel* m_input2_gain_readout = nullptr;
    wxtyColorKnob* m_gate = nullptr;
    // Compressor A.
    wxtyCustomToggle* m_enable_a = nullptr;
    wxtyCustomToggle* m_mute_a = nullptr;
    wxtyMoreButton* m_comp_type_more_a = nullptr;
    wxtyCustomChoice* m_comp_type_a = nullptr;
    wxtyCustomChoice* m_comp_knee_width_a = nullptr;
    wxtyCustomToggle* m_la_enable_a = nullptr;
    wxtyCustomSpin* m_la_delay_a = nullptr;
    wxtyRangeKnob* m_comp_threshold_a = nullptr;
    wxtyStatusLabel* m_comp_threshold_a_readout = nullptr;
    wxtyRangeKnob* m_comp_ratio_a = nullptr;
    wxtyStatusLabel* m_comp_ratio_a_readout = nullptr;
    wxtyRangeKnob* m_comp_attack_a = nullptr;
    wxtyStatusLabel* m_comp_attack_a_readout = nullptr;
    wxtyRangeKnob* m_comp_release_a = nullptr;
    wxtyStatusLabel* m_comp_release_a_readout = nullptr;
    wxtyRangeKnob* m_comp_mix_a = nullptr;
    wxtyStatusLabel* m_comp_mix_a_readout = nullptr;
    wxtyRangeKnob* m_comp_output_gain_a = nullptr;
    wxtyStatusLabel* m_comp_output_gain_a_readout = nullptr;
    wxtyRangeKnob* m_comp_sc_hp_a = nullptr;
    wxtyStatusLabel* m_comp_sc_hp_a_readout = nullptr;
    wxtyRangeKnob* m_comp_sc_lp_a = nullptr;
    wxtyStatusLabel* m_comp_sc_lp_a_readout = nullptr;
    wxtyCustomToggle* m_mug_enable_a = nullptr;
    wxtyCustomSingleSlider* m_mug_adjust_a = nullptr;
    wxtyStatusLabel* m_mug_adjust_a_readout = nullptr;
    // Compressor B.
    wxtyCustomToggle* m_enable_b = nullptr;
    wxtyCustomToggle* m_mute_b = nullptr;
    wxtyMoreButton* m_comp_type_more_b = nullptr;
    wxtyCustomChoice* m_comp_type_b = nullptr;
    wxtyCustomChoice* m_comp_knee_width_b = nullptr;
    wxtyCustomToggle* m_la_enable_b = nullptr;
    wxtyCustomSpin* m_la_delay_b = nullptr;
    wxtyRangeKnob* m_comp_threshold_b = nullptr;
    wxtyStatusLabel* m_comp_threshold_b_readout = nullptr;
    wxtyRangeKnob* m_comp_ratio_b = nullptr;
    wxtyStatusLabel* m_comp_ratio_b_readout = nullptr;
    wxtyRangeKnob* m_comp_attack_b = nullptr;
    wxtyStatusLabel* m_comp_attack_b_readout = nullptr;
    wxtyRangeKnob* m_comp_release_b = nullptr;
    wxtyStatusLabel* m_comp_release_b_readout = nullptr;
    wxtyRangeKnob* m_comp_mix_b = nullptr;
    wxtyStatusLabel* m_comp_mix_b_readout = nullptr;
    wxtyRangeKnob* m_comp_output_gain_b = nullptr;
    wxtyStatusLabel* m_comp_output_gain_b_readout = nullptr;
    wxtyRangeKnob* m_comp_sc_hp_b = nullptr;
    wxtyStatusLabel* m_comp_sc_hp_b_readout = nullptr;
    wxtyRangeKnob* m_comp_sc_lp_b = nullptr;
    wxtyStatusLabel* m_comp_sc_lp_b_readout = nullptr;
    wxtyCustomToggle* m_mug_enable_b = nullptr;
    wxtyCustomSingleSlider* m_mug_adjust_b = nullptr;
    wxtyStatusLabel* m_mug_adjust_b_readout = nullptr;
    // "Graphic EQ".
    wxtyCustomPanel* m_eq_panel = nullptr;
    wxtyCustomChoice* m_geq_location = nullptr;
    wxtyFlatButton* m_eq_flat = nullptr;
    wxtyCustomSingleSlider* m_eq1 = nullptr;
    wxtyCustomSingleSlider* m_eq2 = nullptr;
    wxtyCustomSingleSlider* m_eq3 = nullptr;
    wxtyCustomSingleSlider* m_eq4 = nullptr;
    wxtyCustomSingleSlider* m_eq5 = nullptr;
    wxtyCustomSingleSlider* m_eq6 = nullptr;
    wxtyCustomSingleSlider* m_eq7 = nullptr;
    wxtyCustomSingleSlider* m_eq8 = nullptr;
    // "Parametric EQ".
    wxtyCustomPanel* m_tone_panel = nullptr;
    wxtyCustomChoice* m_tone_location = nullptr;
    wxtyColorKnob* m_bass = nullptr;
    wxtyCustomSpin* m_bass_frequency = nullptr;
    wxtyColorKnob* m_mid = nullptr;
    wxtyCustomSpin* m_mid_frequency = nullptr;
    wxtyColorKnob* m_treble = nullptr;
    wxtyCustomSpin* m_treble_frequency = nullptr;
    // "Knob Assignment" (the panel is not kept).
    wxtyCustomChoice* m_knob1_assign = nullptr;
    wxtyCustomChoice* m_knob2_assign = nullptr;
    wxtyCustomChoice* m_knob3_assign = nullptr;
    wxtyCustomChoice* m_knob4_assign = nullptr;
    wxtyCustomChoice* m_knob5_assign = nullptr;
    wxtyCustomChoice* m_knob6_assign = nullptr;
    wxtyCustomChoice* m_knob7_assign = nullptr;
    wxtyCustomChoice* m_knob8_assign = nullptr;
    // "External Control".
    wxtyCustomPanel* m_ext_panel = nullptr;
    wxtyCustomChoice* m_ext_source_1 = nullptr;
    wxtyCustomChoice* m_ext_source_2 = nullptr;
    wxtyCustomChoice* m_ext_source_3 = nullptr;
    wxtyCustomChoice* m_ext_option_1 = nullptr;
    wxtyCustomChoice* m_ext_option_2 = nullptr;
    wxtyCustomChoice* m_ext_option_3 = nullptr;
    wxtyCustomSpin* m_ext_min_1 = nullptr;
    wxtyCustomSpin* m_ext_min_2 = nullptr;
    wxtyCustomSpin* m_ext_min_3 = nullptr;
    wxtyCustomSpin* m_ext_max_1 = nullptr;
    wxtyCustomSpin* m_ext_max_2 = nullptr;
    wxtyCustomSpin* m_ext_max_3 = nullptr;
    // "On/Off" and "Auto-Makeup Gain" (the panels are not kept).
    wxtyCustomToggle* m_on_off = nullptr;
    wxtyCustomSpin* m_mug_ref_a = nullptr;
    wxtyCustomToggle* m_mug_inc_atk_a = nullptr;
    wxtyCustomSpin* m_mug_ref_b = nullptr;
    wxtyCustomToggle* m_mug_inc_atk_b = nullptr;
};
inline constexpr int kControlCount = 116;
static_assert(sizeof(BrovelControls) == kControlCount * sizeof(void*));

// The makeup reference levels the spins offer, dB (fields 0 to 30).
inline constexpr double kMakeupReferenceLowDb = -36;
inline constexpr double kMakeupReferenceTopDb = -6;

// ==== End of ids and kept controls ====

// ==== Construction pass (BrovelLayout.cpp and the row files) ====
// Builds the whole page on `editor` (its sizer, the scrolled window and
// everything in it) and fills `controls`. Sends nothing, binds nothing, puts
// no item into any choice.
void buildBrovelLayout(wxWindow& editor, BrovelControls& controls);

// The "Compressor/Expander" panel (top row, compressor rows A and B), added
// to the scrolled window's column (BrovelCompressorPanel.cpp).
void buildCompressorPanel(wxWindow& scrolled, wxSizer& column, BrovelControls& c);
// "Graphic EQ", "Parametric EQ" and "Knob Assignment" into `row`, children of
// the scrolled window (BrovelPanelRows.cpp).
void buildEqAndAssignmentRow(wxWindow& scrolled, wxSizer& row, BrovelControls& c);
// "External Control", "On/Off" and "Auto-Makeup Gain" into `row`
// (BrovelPanelRows.cpp).
void buildGlobalRow(wxWindow& scrolled, wxSizer& row, BrovelControls& c);
// ==== End of construction pass ====

}  // namespace orvel::brovel
