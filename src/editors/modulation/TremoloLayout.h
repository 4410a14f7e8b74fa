#pragma once
// The controls of the tremolo editor (model 243). Unlike the modulation
// editor it has one look for its one model, set by the build itself.

#include "editors/modulation/ModulationSections.h"

class wxSizer;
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

// Non-owning: every window belongs to its parent, the box sizer to its box.
// Declared in the order the editor keeps them.
struct TremoloControls {
    using ExtColumn = sections::ExtColumn;

    wxtyScrolledWindow* scrolledWindow = nullptr;
    wxtyStatusLabel* effectTypeLabel = nullptr;
    wxtyChoice* effectType = nullptr;
    wxStaticBox* basicBox = nullptr;
    wxtyColorKnob* m_depth = nullptr;
    wxtyColorKnob* m_level = nullptr;
    wxtyColorKnob* m_shape = nullptr;
    wxtyColorKnob* m_mix = nullptr;  // "Wet/Dry Mix"
    wxtyChoice* minSpeed = nullptr;
    wxtyChoice* maxSpeed = nullptr;
    wxtyColorKnob* m_speed = nullptr;
    wxtySpinCtrlDouble* speedHz = nullptr;
    wxtySpinCtrlDouble* speedBpm = nullptr;
    wxtyButton* tapButton = nullptr;
    wxtyColorKnob* m_right_offset = nullptr;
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
    wxStaticBoxSizer* extSizer = nullptr;
    wxtyToggleButton* ext_control_enable = nullptr;
    wxtyToggleButton* m_ext_midi_clock = nullptr;
    wxtyChoice* ext_control_source = nullptr;
    wxtyChoice* ext_control_dest = nullptr;
    wxtySpinCtrlDouble* control_range = nullptr;
    wxtySpinCtrlDouble* control_min = nullptr;
    ExtColumn columns[sections::kExtColumnCount]{};
};

// Builds the editor's controls inside `editor`: a new vertical sizer on it
// holding the scrolled window (id 24301) and the five sections. The same
// online, offline and behind the hub; binds nothing and reads nothing.
TremoloControls buildTremoloControls(wxWindow& editor);

// The 12-point font of the section headings, applied once after the build.
void applyTremoloLooks(wxWindow& editor, TremoloControls& controls);

}  // namespace orvel
