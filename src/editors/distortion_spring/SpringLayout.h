#pragma once
// The spring reverb editor's controls (model 247): one construction pass that
// builds the panel's groups from top to bottom, the hidden engineering group
// included, and reports the scrolled window's minimum size.
//
// The pass binds nothing and reads nothing from a device: every model-247
// editor (online, offline, behind the hub) gets the same panel. The editor
// keeps the pointers below (non-owning: every window belongs to its parent).

#include <array>

class wxCheckBox;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStatusLabel;
class wxtyToggleButton;

namespace orvel {

struct SpringControls {
    wxtyScrolledWindow* scrolledWindow = nullptr;  // id 24701

    // "Spring Reverb Engine" and "I/O Routing Option"
    wxStaticBox* engineBox = nullptr;
    wxtyChoice* engine = nullptr;
    wxStaticBox* ioRoutingBox = nullptr;
    wxtyChoice* io_routing_option = nullptr;

    // "Basic Controls"
    wxStaticBox* basicBox = nullptr;
    wxtyChoice* spring_size = nullptr;
    wxtyColorKnob* mix = nullptr;
    wxtyColorKnob* level = nullptr;
    wxtyColorKnob* dwell = nullptr;
    wxtyColorKnob* tone = nullptr;

    // "Reverb Controls"
    wxStaticBox* reverbBox = nullptr;
    wxtyColorKnob* time = nullptr;
    wxtyColorKnob* bass = nullptr;
    wxtyColorKnob* pre_delay = nullptr;
    wxtyColorKnob* diffusion = nullptr;
    wxtyColorKnob* mod_depth = nullptr;
    wxtyColorKnob* mod_rate = nullptr;

    // The engineering group: hidden for the panel's whole life.
    wxStaticBox* specialParamsBox = nullptr;
    wxtySpinCtrlDouble* spring_delay_sr = nullptr;
    wxtySpinCtrlDouble* spring_delay_sl = nullptr;
    wxtySpinCtrlDouble* spring_delay_lr = nullptr;
    wxtySpinCtrlDouble* spring_delay_ll = nullptr;
    wxtySpinCtrlDouble* spring_crosstalk = nullptr;
    wxtyToggleButton* dispersion_enable = nullptr;
    wxtyColorKnob* wet_bass_shelf = nullptr;
    wxtyColorKnob* wet_treble_shelf = nullptr;
    wxtyButton* readSpecialParams = nullptr;

    // "Tremolo Controls"
    wxStaticBox* tremoloBox = nullptr;
    wxtyChoice* tremolo_type = nullptr;
    wxtyChoice* tremolo_assign = nullptr;
    wxtyColorKnob* tremolo_depth = nullptr;
    wxtyColorKnob* tremolo_rate = nullptr;
    wxtyColorKnob* tremolo_offset = nullptr;
    wxtyColorKnob* tremolo_boost = nullptr;
    wxCheckBox* tremolo_start = nullptr;  // "Start Off"

    // "Tap Tempo"
    wxStaticBox* tapTempoBox = nullptr;
    wxtyChoice* beat_division = nullptr;
    wxtyChoice* tap_assign = nullptr;

    // "Dwell Knob Assign", "Tone Knob Assign", "Input Low Cut Filter", "ON/OFF State"
    wxStaticBox* dwellAssignBox = nullptr;
    wxtyChoice* dwell_assign = nullptr;
    wxtyChoice* dwell_alt_assign = nullptr;
    wxStaticBox* toneAssignBox = nullptr;
    wxtyChoice* tone_assign = nullptr;
    wxtyChoice* tone_alt_assign = nullptr;
    wxStaticBox* inputLowCutBox = nullptr;
    wxtyChoice* input_low_cut = nullptr;
    wxStaticBox* engagedBox = nullptr;
    wxtyChoice* engaged = nullptr;

    // "External Control" (box 24719)
    wxStaticBox* extControlBox = nullptr;
    wxStaticBoxSizer* extControlSizer = nullptr;
    wxtyToggleButton* ext_control_enable = nullptr;
    wxtyToggleButton* ext_midi_clock = nullptr;
    wxtyChoice* ext_control_source = nullptr;
    wxtyChoice* ext_control_destination = nullptr;
    wxtySpinCtrlDouble* control_range = nullptr;
    wxtySpinCtrlDouble* control_min = nullptr;
    // "Mix", "Level", "Dwell", "Tone": highlighted while a column's minimum
    // and maximum differ.
    std::array<wxtyStatusLabel*, 4> extLabels{};
    std::array<wxtyColorKnob*, 4> extMin{};  // 24726, 24728, 24730, 24732
    std::array<wxtyColorKnob*, 4> extMax{};  // 24727, 24729, 24731, 24733
};

// Builds every control of the spring editor on `editor` (which gets a new
// sizer), as an editor shows them before any read; gives the titles of
// "Spring Reverb Engine", "I/O Routing Option", "Basic Controls", "Reverb
// Controls", "Tremolo Controls", "External Control" and "Tap Tempo" the
// editor's font at 12 points; and writes the scrolled window's minimum size
// (500, 890) as a trace line.
SpringControls buildSpringControls(wxWindow& editor);

// The item lists, position = the value stored.
extern const std::array<const char*, 11> kSpringEngines;
extern const std::array<const char*, 6> kSpringSizes;
extern const std::array<const char*, 12> kSpringKnobAssignments;

}  // namespace orvel
