#pragma once
// The controls of the flanger, phaser and chorus editor (models 240-242): one
// build for the three models, then the looks that differ by model.

#include "editors/modulation/ModulationSections.h"

class wxCheckBox;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStaticText;
class wxtyStatusLabel;
class wxtyToggleButton;

namespace orvel {

// Non-owning: every window belongs to its parent, the box sizer to its box.
// Declared in the order the editor keeps them.
struct ModulationControls {
    using ExtColumn = sections::ExtColumn;

    wxtyScrolledWindow* scrolledWindow = nullptr;
    wxtyStatusLabel* effectTypeLabel = nullptr;
    wxtyChoice* effectType = nullptr;
    wxStaticBox* basicBox = nullptr;
    wxStaticBoxSizer* basicSizer = nullptr;
    wxtyColorKnob* m_depth = nullptr;
    wxtyColorKnob* m_delay_freq = nullptr;
    wxtyStaticText* delayCaption = nullptr;  // the caption under m_delay_freq
    wxtyColorKnob* m_mix = nullptr;
    wxtyColorKnob* m_output = nullptr;
    wxtyColorKnob* m_speed = nullptr;
    wxtySpinCtrlDouble* speedHz = nullptr;
    wxtySpinCtrlDouble* speedBpm = nullptr;
    wxtyButton* tapButton = nullptr;
    wxtyColorKnob* m_feedback = nullptr;
    wxtyColorKnob* m_lo_retain = nullptr;
    wxtyColorKnob* m_tremolo = nullptr;
    wxtyColorKnob* m_mod_source = nullptr;
    wxtyColorKnob* m_stereo_spread = nullptr;
    wxCheckBox* mixInvert = nullptr;
    wxCheckBox* tremInvert = nullptr;
    wxtySpinCtrlDouble* degrees = nullptr;
    wxStaticBox* eqBox = nullptr;
    wxtyColorKnob* m_bass_level = nullptr;
    wxtyStatusLabel* m_bass_level_label = nullptr;
    wxtyColorKnob* m_mid_a_level = nullptr;
    wxtyStatusLabel* m_mid_a_level_label = nullptr;
    wxtyColorKnob* m_mid_b_level = nullptr;
    wxtyStatusLabel* m_mid_b_level_label = nullptr;
    wxtyColorKnob* m_treble_level = nullptr;
    wxtyStatusLabel* m_treble_level_label = nullptr;
    wxtyColorKnob* m_low_cut = nullptr;
    wxtyStatusLabel* m_low_cut_label = nullptr;
    wxtyColorKnob* m_bass_shelf_frequency = nullptr;
    wxtyStatusLabel* m_bass_shelf_frequency_label = nullptr;
    wxtyColorKnob* m_mid_a_frequency = nullptr;
    wxtyStatusLabel* m_mid_a_frequency_label = nullptr;
    wxtyColorKnob* m_mid_a_q = nullptr;
    wxtyStatusLabel* m_mid_a_q_label = nullptr;
    wxtyColorKnob* m_mid_b_frequency = nullptr;
    wxtyStatusLabel* m_mid_b_frequency_label = nullptr;
    wxtyColorKnob* m_mid_b_q = nullptr;
    wxtyStatusLabel* m_mid_b_q_label = nullptr;
    wxtyColorKnob* m_treble_shelf_frequency = nullptr;
    wxtyStatusLabel* m_treble_shelf_frequency_label = nullptr;
    wxtyStatusLabel* routingLabel = nullptr;
    wxtyChoice* routing = nullptr;
    wxStaticBox* extBox = nullptr;
    wxtyToggleButton* ext_control_enable = nullptr;
    wxtyToggleButton* ext_midi_clock = nullptr;
    wxtyChoice* ext_control_source = nullptr;
    wxtyChoice* ext_control_dest = nullptr;
    wxtySpinCtrlDouble* control_range = nullptr;
    wxtySpinCtrlDouble* control_min = nullptr;
    ExtColumn columns[sections::kExtColumnCount]{};
};

// Builds the editor's controls inside `editor`: a new vertical sizer on it
// holding the scrolled window (id 24000) and the five sections. The same for
// every model; binds nothing and reads nothing.
ModulationControls buildModulationControls(wxWindow& editor);

// What differs by model, applied once after the build: the accent colour of
// the ten knobs under "Basic Controls" (models 240, 241 and 242 have one,
// others black), the caption under m_delay_freq and the headers of the third
// and fourth external-control columns (others keep the built captions), and
// the 12-point font of the section headings.
void applyModulationModelLooks(wxWindow& editor, ModulationControls& controls, int model);

}  // namespace orvel
