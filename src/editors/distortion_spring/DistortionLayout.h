#pragma once
// The distortion editor's controls (models 244-246): one construction pass
// that builds the six groups of the panel, and the relabelling of the two
// knob-assign rows by the pedal's model.
//
// The pass binds nothing and reads nothing from a device, so all three models
// get the same panel; only applyDistortionAssignLabels tells them apart. The
// editor keeps the pointers below (non-owning: every window belongs to its
// parent) and reaches its controls only through them.

#include <array>

class wxStaticBox;
class wxWindow;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtySlider;
class wxtySpinCtrlDouble;
class wxtyStaticText;
class wxtyStatusLabel;
class wxtyToggleButton;

namespace orvel {

// Members named like snake_case carry the window name of their control;
// the others (boxes, value labels, row and heading labels) have none of
// their own.
struct DistortionControls {
    wxtyScrolledWindow* scrolledWindow = nullptr;

    // "Left (Channel 1) Controls"
    wxStaticBox* leftGroup = nullptr;
    wxtyChoice* left_engine = nullptr;
    wxtyColorKnob* left_drive = nullptr;
    wxtyColorKnob* left_output = nullptr;
    wxtyColorKnob* left_voice = nullptr;
    wxtyColorKnob* left_voice_frequency = nullptr;
    wxtyColorKnob* left_drive_balance = nullptr;
    wxtyColorKnob* left_drive_maximum = nullptr;
    wxtyColorKnob* left_clean_mix = nullptr;
    wxtyColorKnob* left_bass_level = nullptr;
    wxtyStatusLabel* leftBassLevelLabel = nullptr;
    wxtyColorKnob* left_mid_a_level = nullptr;
    wxtyStatusLabel* leftMidALevelLabel = nullptr;
    wxtyColorKnob* left_mid_b_level = nullptr;
    wxtyStatusLabel* leftMidBLevelLabel = nullptr;
    wxtyColorKnob* left_treble_level = nullptr;
    wxtyStatusLabel* leftTrebleLevelLabel = nullptr;
    wxtyToggleButton* link_channels = nullptr;

    // "Right (Channel 2) Controls"
    wxStaticBox* rightGroup = nullptr;
    wxtyChoice* right_engine = nullptr;
    wxtyColorKnob* right_drive = nullptr;
    wxtyColorKnob* right_output = nullptr;
    wxtyColorKnob* right_voice = nullptr;
    wxtyColorKnob* right_voice_frequency = nullptr;
    wxtyColorKnob* right_drive_balance = nullptr;
    wxtyColorKnob* right_drive_maximum = nullptr;
    wxtyColorKnob* right_clean_mix = nullptr;
    wxtyColorKnob* right_bass_level = nullptr;
    wxtyStatusLabel* rightBassLevelLabel = nullptr;
    wxtyColorKnob* right_mid_a_level = nullptr;
    wxtyStatusLabel* rightMidALevelLabel = nullptr;
    wxtyColorKnob* right_mid_b_level = nullptr;
    wxtyStatusLabel* rightMidBLevelLabel = nullptr;
    wxtyColorKnob* right_treble_level = nullptr;
    wxtyStatusLabel* rightTrebleLevelLabel = nullptr;

    // "Parametric Equalizer"
    wxStaticBox* equalizerGroup = nullptr;
    wxtyColorKnob* bass_shelf_frequency = nullptr;
    wxtyStatusLabel* bassShelfFrequencyLabel = nullptr;
    wxtyColorKnob* mid_a_frequency = nullptr;
    wxtyStatusLabel* midAFrequencyLabel = nullptr;
    wxtyColorKnob* mid_a_q = nullptr;
    wxtyStatusLabel* midAQLabel = nullptr;
    wxtyColorKnob* mid_b_frequency = nullptr;
    wxtyStatusLabel* midBFrequencyLabel = nullptr;
    wxtyColorKnob* mid_b_q = nullptr;
    wxtyStatusLabel* midBQLabel = nullptr;
    wxtyColorKnob* treble_shelf_frequency = nullptr;
    wxtyStatusLabel* trebleShelfFrequencyLabel = nullptr;
    wxtyChoice* bass_cut_filter_type = nullptr;
    wxtyChoice* bass_shelf_slope = nullptr;
    wxtySlider* bass_boost_rolloff = nullptr;
    wxtyChoice* treble_cut_filter_type = nullptr;
    wxtyChoice* treble_shelf_slope = nullptr;
    wxtySlider* treble_boost_rolloff = nullptr;
    wxtyChoice* treble_boost_maximum = nullptr;

    // "Noise Gate and Additional Filters"
    wxStaticBox* gateGroup = nullptr;
    wxtyColorKnob* low_cut_filter = nullptr;
    wxtyStatusLabel* lowCutFilterLabel = nullptr;
    wxtyColorKnob* clean_high_cut = nullptr;
    wxtyStatusLabel* cleanHighCutLabel = nullptr;
    wxtyToggleButton* noise_gate = nullptr;
    wxtyChoice* filter_gate_mode = nullptr;
    wxtyColorKnob* noise_gate_threshold = nullptr;

    // "I/O Routing and Control Options"
    wxStaticBox* routingGroup = nullptr;
    wxtyChoice* io_routing_option = nullptr;
    wxtyChoice* external_switch_mode = nullptr;
    wxtyChoice* external_switch_control_option = nullptr;
    wxtyStaticText* bassCleanAssignLabel = nullptr;
    wxtyChoice* bass_clean_knob_assign = nullptr;
    wxtyStaticText* trebleAssignLabel = nullptr;
    wxtyChoice* treble_knob_assign = nullptr;

    // "External Control"
    wxStaticBox* externalGroup = nullptr;
    wxtyToggleButton* ext_control_enable = nullptr;
    wxtyChoice* ext_control_source = nullptr;
    wxtyChoice* ext_control_dest = nullptr;
    wxtySpinCtrlDouble* control_range = nullptr;
    wxtySpinCtrlDouble* control_min = nullptr;
    // Headings of the Drive, Output, Bass/Clean and Treble columns, which the
    // editor highlights while a column's minimum and maximum differ.
    std::array<wxtyStatusLabel*, 4> extColumnHeadings{};
    wxtyColorKnob* extmin_0 = nullptr;
    wxtyColorKnob* extmax_0 = nullptr;
    wxtyColorKnob* extmin_1 = nullptr;
    wxtyColorKnob* extmax_1 = nullptr;
    wxtyColorKnob* extmin_2 = nullptr;
    wxtyColorKnob* extmax_2 = nullptr;
    wxtyColorKnob* extmin_3 = nullptr;
    wxtyColorKnob* extmax_3 = nullptr;
};

// Builds every control of the distortion editor on `editor` (which gets a new
// sizer), gives the six group boxes the editor's font at 12 points and limits
// the "Input Low Cut" knob to 0..28, as the editor shows them before any read.
DistortionControls buildDistortionControls(wxWindow& editor);

// Renames the two knob-assign rows after the knobs the model has: 244 and 245
// "Bass"/"Treble", 246 "Clean"/"Tone". Any other model (or none) keeps the
// labels as they are. The column heading "Bass/Clean" never changes.
void applyDistortionAssignLabels(DistortionControls& controls, int model);

}  // namespace orvel
