#pragma once
// What the family editor needs of a modulation-family layout. The layouts of
// the modulation and tremolo editors name the shared controls alike; only
// the channel-2 offset knob differs, so the caller names it.

#include "editors/kit/ModulationFamilyEditor.h"

#include <cstddef>

namespace orvel {

template <class Layout>
ModulationFamilyControls familyControlsOf(const Layout& c, wxtyColorKnob* offset) {
    ModulationFamilyControls controls;
    controls.scrolledWindow = c.scrolledWindow;
    controls.hz = c.speedHz;
    controls.bpm = c.speedBpm;
    controls.degrees = c.degrees;
    controls.controlRange = c.control_range;
    controls.controlMin = c.control_min;
    controls.offset = offset;
    controls.lowCut = c.m_low_cut;
    controls.lowCutLabel = c.m_low_cut_label;
    controls.bass = {c.m_bass_level, c.m_bass_level_label, c.m_bass_shelf_frequency, c.m_bass_shelf_frequency_label};
    controls.midA = {c.m_mid_a_level,           c.m_mid_a_level_label, c.m_mid_a_frequency,
                     c.m_mid_a_frequency_label, c.m_mid_a_q,           c.m_mid_a_q_label};
    controls.midB = {c.m_mid_b_level,           c.m_mid_b_level_label, c.m_mid_b_frequency,
                     c.m_mid_b_frequency_label, c.m_mid_b_q,           c.m_mid_b_q_label};
    controls.treble = {c.m_treble_level, c.m_treble_level_label, c.m_treble_shelf_frequency,
                       c.m_treble_shelf_frequency_label};
    for (std::size_t n = 0; n < controls.extRows.size(); ++n) {
        controls.extRows[n] = {c.columns[n].label, c.columns[n].minimum, c.columns[n].maximum};
    }
    return controls;
}

}  // namespace orvel
