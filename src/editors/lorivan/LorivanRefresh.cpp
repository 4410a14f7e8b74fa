// The filter editor's controls from its record: one table of steps in the
// order the page is read (master, voices, octave voices, the distortion shown
// in both chains, filters and mixes, envelopes, LFO and tempo, pitch
// detector, external control, knob assignment, routing), then the Inputs
// monitors. Every control is set without an event, so nothing goes back to
// the pedal.
//
// Choices are set by item position through the widget's own rule: a position
// past the last item leaves the choice as it was; a code no item stands for
// clears it (the choice then shows its label). Spins the user is typing into
// keep the typing.

#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/BlockFields.h"
#include "editors/lorivan/LorivanRecord.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

namespace {

using namespace orvel::lorivan;
using Controls = LorivanControls;

// Where a control's value lives: a byte, or `width` bits of it from `offset`,
// as the parameter map describes its fields.
using Field = ParamField;

int fieldValue(std::span<const std::uint8_t> record, Field field) {
    return orvel::block_fields::getBits(record, field.byte, field.width, field.offset);
}

// The pitch-shifted voices keep their interval in two fields: the source
// (its own code for an octave up, another for the octaves down) and the
// octave, which tells one octave down from two.
struct OctaveRule {
    Field source;
    Field octave;
    int upCode;
    int downCode;
};
constexpr int kOneOctaveDownItem = 0;
constexpr int kTwoOctavesDownItem = 1;
constexpr int kOneOctaveUpItem = 2;
constexpr int kOneOctaveDown = 3;
constexpr int kTwoOctavesDown = 2;
constexpr OctaveRule kOctave1{{29, 4, 2}, {28, 3, 0}, 5, 3};
constexpr OctaveRule kOctave2{{36, 4, 2}, {35, 3, 0}, 6, 4};

int octaveItem(std::span<const std::uint8_t> record, const OctaveRule& rule) {
    const int source = fieldValue(record, rule.source);
    if (source == rule.upCode) {
        return kOneOctaveUpItem;
    }
    if (source == rule.downCode) {
        switch (fieldValue(record, rule.octave)) {
            case kOneOctaveDown:
                return kOneOctaveDownItem;
            case kTwoOctavesDown:
                return kTwoOctavesDownItem;
            default:
                break;
        }
    }
    return -1;
}

// How a step turns its field into what the control shows.
enum class Shown : std::uint8_t {
    plain,            // the value itself: knob value, item position, toggle or switch on when not 0
    code,             // a device code: the first item whose code it is, none when no item has it
    octaveSource,     // the octave rule's item
    octaveFiltering,  // the field, only while the source is the rule's octaves-down code
    tempo,            // the LFO tempo word, in Hz or BPM as the toggles show
    percent,          // a byte 0-254 as whole percent, rounded up
};

using Target = std::variant<wxtyColorKnob * Controls::*, wxtyCustomChoice * Controls::*, wxtyCustomToggle * Controls::*,
                            wxtyCustomPanel * Controls::*, wxtySpinCtrlDouble * Controls::*>;

struct Step {
    Target control;
    Field field;
    Shown shown = Shown::plain;
    std::span<const std::uint8_t> codes{};
    const OctaveRule* octave = nullptr;
};

constexpr Field byteAt(std::uint8_t byte) { return {byte, 8, 0}; }
constexpr Field bitsAt(std::uint8_t byte, std::uint8_t width, std::uint8_t offset) { return {byte, width, offset}; }

const Step kSteps[] = {
    // Master controls, bytes 0-9.
    {&Controls::m_input1_gain, byteAt(0)},
    {&Controls::m_input2_gain, byteAt(1)},
    {&Controls::m_master_depth, byteAt(2)},
    {&Controls::m_mod_source, byteAt(3)},
    {&Controls::m_bass, byteAt(4)},
    {&Controls::m_treble, byteAt(5)},
    {&Controls::m_mix, byteAt(6)},
    {&Controls::m_lo_retain, byteAt(7)},
    {&Controls::m_output_volume, byteAt(8)},
    {&Controls::m_output_balance, byteAt(9)},
    // Voice 1.
    {&Controls::m_voice1_source, bitsAt(15, 4, 2), Shown::code, lorivanSourceCodes},
    {&Controls::m_voice1_level, byteAt(10)},
    {&Controls::m_voice1_pan, byteAt(11)},
    {&Controls::m_voice1_destination, bitsAt(16, 2, 0)},
    {&Controls::m_voice1_panel, bitsAt(16, 1, 4)},
    // Voice 2.
    {&Controls::m_voice2_source, bitsAt(22, 4, 2), Shown::code, lorivanSourceCodes},
    {&Controls::m_voice2_level, byteAt(17)},
    {&Controls::m_voice2_pan, byteAt(18)},
    {&Controls::m_voice2_destination, bitsAt(23, 2, 0)},
    {&Controls::m_voice2_panel, bitsAt(23, 1, 4)},
    // Octave 1.
    {&Controls::m_octave1_source, kOctave1.source, Shown::octaveSource, {}, &kOctave1},
    {&Controls::m_octave1_level, byteAt(24)},
    {&Controls::m_octave1_pan, byteAt(25)},
    {&Controls::m_octave1_filtering, byteAt(63), Shown::octaveFiltering, {}, &kOctave1},
    {&Controls::m_octave1_destination, bitsAt(30, 2, 0)},
    {&Controls::m_octave1_panel, bitsAt(30, 1, 4)},
    // Octave 2.
    {&Controls::m_octave2_source, kOctave2.source, Shown::octaveSource, {}, &kOctave2},
    {&Controls::m_octave2_level, byteAt(31)},
    {&Controls::m_octave2_pan, byteAt(32)},
    {&Controls::m_octave2_filtering, byteAt(64), Shown::octaveFiltering, {}, &kOctave2},
    {&Controls::m_octave2_destination, bitsAt(37, 2, 0)},
    {&Controls::m_octave2_panel, bitsAt(37, 1, 4)},
    // The one distortion, shown in both chains.
    {&Controls::m_dist1_drive, byteAt(56)},
    {&Controls::m_dist1_clean_mix, byteAt(57)},
    {&Controls::m_dist1_output, byteAt(58)},
    {&Controls::m_dist1_type, bitsAt(59, 4, 0)},
    {&Controls::m_dist1_panel, bitsAt(59, 1, 4)},
    {&Controls::m_dist2_drive, byteAt(56)},
    {&Controls::m_dist2_clean_mix, byteAt(57)},
    {&Controls::m_dist2_output, byteAt(58)},
    {&Controls::m_dist2_type, bitsAt(59, 4, 0)},
    {&Controls::m_dist2_panel, bitsAt(59, 1, 4)},
    // Filter 1 and mix 1.
    {&Controls::m_filter1_depth, byteAt(38)},
    {&Controls::m_filter1_frequency, byteAt(39)},
    {&Controls::m_filter1_q, byteAt(40)},
    {&Controls::m_filter1_type, bitsAt(41, 5, 0)},
    {&Controls::m_filter1_invert, bitsAt(41, 1, 6)},
    {&Controls::m_filter1_mod_source, bitsAt(41, 1, 5)},
    {&Controls::m_filter1_pitch_track, bitsAt(42, 2, 0)},
    {&Controls::m_filter1_panel, bitsAt(41, 1, 7)},
    {&Controls::m_mix1_destination, bitsAt(42, 2, 2)},
    {&Controls::m_mix1_panel, bitsAt(42, 1, 4)},
    // Filter 2 and mix 2.
    {&Controls::m_filter2_depth, byteAt(43)},
    {&Controls::m_filter2_frequency, byteAt(44)},
    {&Controls::m_filter2_q, byteAt(45)},
    {&Controls::m_filter2_type, bitsAt(46, 5, 0)},
    {&Controls::m_filter2_invert, bitsAt(46, 1, 6)},
    {&Controls::m_filter2_mod_source, bitsAt(46, 1, 5)},
    {&Controls::m_filter2_pitch_track, bitsAt(47, 2, 0)},
    {&Controls::m_filter2_panel, bitsAt(46, 1, 7)},
    {&Controls::m_mix2_destination, bitsAt(47, 2, 2)},
    {&Controls::m_mix2_panel, bitsAt(47, 1, 4)},
    // Envelopes.
    {&Controls::m_env1_source, bitsAt(51, 1, 5)},
    {&Controls::m_env1_type, bitsAt(51, 5, 0), Shown::code, lorivanEnvelopeTypeCodes},
    {&Controls::m_env1_speed, byteAt(49)},
    {&Controls::m_env1_sensitivity, byteAt(48)},
    {&Controls::m_env1_gate, byteAt(50)},
    {&Controls::m_env2_source, bitsAt(55, 1, 5)},
    {&Controls::m_env2_type, bitsAt(55, 5, 0), Shown::code, lorivanEnvelopeTypeCodes},
    {&Controls::m_env2_speed, byteAt(53)},
    {&Controls::m_env2_sensitivity, byteAt(52)},
    {&Controls::m_env2_gate, byteAt(54)},
    // LFO and tempo.
    {&Controls::m_lfo_speed, byteAt(65)},
    {&Controls::m_lfo_env_to_speed, byteAt(66)},
    {&Controls::m_lfo_env_to_depth, byteAt(67)},
    {&Controls::m_lfo2_phase, byteAt(68)},
    {&Controls::m_lfo_shape, bitsAt(70, 4, 0)},
    {&Controls::m_lfo_restart, bitsAt(70, 1, 4)},
    {&Controls::m_lfo2_rate, byteAt(69)},
    {&Controls::m_tap_division, bitsAt(70, 3, 5)},
    {&Controls::m_midi_clock, bitsAt(116, 1, 6)},
    {&Controls::m_tempo, byteAt(static_cast<std::uint8_t>(kTempoWordByte)), Shown::tempo},
    // Pitch detector.
    {&Controls::m_pitch_source, bitsAt(112, 1, 0)},
    {&Controls::m_pitch_low_note, bitsAt(112, 5, 2)},
    {&Controls::m_pitch_mode, bitsAt(112, 1, 1)},
    {&Controls::m_pitch_high_note, bitsAt(113, 6, 0)},
    // External control, row by row.
    {&Controls::m_ext_source_1, bitsAt(117, 2, 6)},
    {&Controls::m_ext_option_1, bitsAt(117, 6, 0), Shown::code, lorivanExtDestinationCodes},
    {&Controls::m_ext_min_1, byteAt(118), Shown::percent},
    {&Controls::m_ext_max_1, byteAt(119), Shown::percent},
    {&Controls::m_ext_source_2, bitsAt(120, 2, 6)},
    {&Controls::m_ext_option_2, bitsAt(120, 6, 0), Shown::code, lorivanExtDestinationCodes},
    {&Controls::m_ext_min_2, byteAt(121), Shown::percent},
    {&Controls::m_ext_max_2, byteAt(122), Shown::percent},
    {&Controls::m_ext_source_3, bitsAt(123, 2, 6)},
    {&Controls::m_ext_option_3, bitsAt(123, 6, 0), Shown::code, lorivanExtDestinationCodes},
    {&Controls::m_ext_min_3, byteAt(124), Shown::percent},
    {&Controls::m_ext_max_3, byteAt(125), Shown::percent},
    {&Controls::m_ext_panel, bitsAt(116, 1, 5)},
    // Knob assignment and routing.
    {&Controls::m_knob1_assign, byteAt(114), Shown::code, lorivanKnobAssignCodes},
    {&Controls::m_knob2_assign, byteAt(115), Shown::code, lorivanKnobAssignCodes},
    {&Controls::m_input_routing, bitsAt(116, 3, 0)},
    {&Controls::m_preset_recall, bitsAt(116, 1, 4)},
};

// The item whose code the value is; -1 (no selection) when none is.
int itemOfCode(std::span<const std::uint8_t> codes, int value) {
    const auto found = std::find(codes.begin(), codes.end(), value);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

// The byte 0-254 as whole percent, rounded up, so a percentage stored and
// read back is the same.
int percentOfByte(int value) { return (value * 100 + 253) / 254; }

// The voices' processor pans, bar by bar.
constexpr std::size_t kPanBytes[wxtyCustomMonitor::kVoices] = {11, 18, 25, 32};

// Which Inputs monitors a voice feeds, by its destination item.
struct Feeds {
    bool distortion;
    bool filter;
    bool mix;
};
constexpr Feeds kFeedsByDestination[] = {
    {true, true, true},    // "Distortion + Filter"
    {false, true, true},   // "Filter Only"
    {false, false, true},  // "Direct Output"
};

void setActive(wxtyCustomMonitor* monitor, int bar, bool active) {
    if (monitor != nullptr) {
        monitor->SetVoiceActive(bar, active);
    }
}

// One voice's bar on the six monitors: nothing feeds from a voice switched
// off; a voice with no destination shown leaves the bars as they are.
void updateVoiceMonitors(Controls& c, int bar, const wxtyCustomPanel* panel, const wxtyCustomChoice* destination) {
    if (panel == nullptr) {
        return;
    }
    Feeds feeds{false, false, false};
    if (panel->IsOn()) {
        const int item = destination != nullptr ? destination->GetSelection() : -1;
        if (item < 0 || item >= static_cast<int>(std::size(kFeedsByDestination))) {
            return;
        }
        feeds = kFeedsByDestination[item];
    }
    setActive(c.m_dist1_inputs, bar, feeds.distortion);
    setActive(c.m_dist2_inputs, bar, feeds.distortion);
    setActive(c.m_filter1_inputs, bar, feeds.filter);
    setActive(c.m_filter2_inputs, bar, feeds.filter);
    setActive(c.m_mix1_inputs, bar, feeds.mix);
    setActive(c.m_mix2_inputs, bar, feeds.mix);
}

}  // namespace

void TY248_Lorivan_Editor::RefreshControls() {
    const std::span<const std::uint8_t> record = GetBlock();
    if (record.size() < kRecordSize) {
        return;
    }
    Controls& controls = *this;
    for (const Step& step : kSteps) {
        const int value = fieldValue(record, step.field);
        std::visit(
            [&](auto member) {
                auto* control = controls.*member;
                if (control == nullptr) {
                    return;
                }
                using Control = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<Control, wxtyColorKnob>) {
                    if (step.shown == Shown::octaveFiltering &&
                        fieldValue(record, step.octave->source) != step.octave->downCode) {
                        return;  // the knob belongs to another source: it keeps its value
                    }
                    control->SetValue(static_cast<double>(value));
                } else if constexpr (std::is_same_v<Control, wxtyCustomChoice>) {
                    switch (step.shown) {
                        case Shown::code:
                            control->SetSelection(itemOfCode(step.codes, value));
                            break;
                        case Shown::octaveSource:
                            control->SetSelection(octaveItem(record, *step.octave));
                            break;
                        default:
                            control->SetSelection(value);
                            break;
                    }
                } else if constexpr (std::is_same_v<Control, wxtyCustomToggle>) {
                    control->SetValue(value != 0);
                } else if constexpr (std::is_same_v<Control, wxtyCustomPanel>) {
                    control->SetOn(value != 0);
                } else if constexpr (std::is_same_v<Control, wxtySpinCtrlDouble>) {
                    if (HasFocusWithin(*control)) {
                        return;  // the user is typing into it
                    }
                    if (step.shown == Shown::percent) {
                        control->SetValue(percentOfByte(value));
                    } else if (step.shown == Shown::tempo) {
                        // In the unit the toggles show; with neither on the spin stays.
                        const double hertz = hertzOfTempoWord(tempoWord(record));
                        if (m_tempo_hz != nullptr && m_tempo_hz->GetValue()) {
                            control->SetValue(hertz);
                        }
                        if (m_tempo_bpm != nullptr && m_tempo_bpm->GetValue()) {
                            control->SetValue(hertz * 60.0);
                        }
                    }
                }
            },
            step.control);
    }

    // The Inputs monitors: chain 1 takes what a voice's pan leaves, chain 2
    // what it sends.
    for (int bar = 0; bar < wxtyCustomMonitor::kVoices; ++bar) {
        const int pan = std::min<int>(record[kPanBytes[bar]], wxtyCustomMonitor::kMaxLevel);
        for (wxtyCustomMonitor* monitor : {m_dist1_inputs, m_filter1_inputs, m_mix1_inputs}) {
            if (monitor != nullptr) {
                monitor->SetVoiceLevel(bar, wxtyCustomMonitor::kMaxLevel - pan);
            }
        }
        for (wxtyCustomMonitor* monitor : {m_dist2_inputs, m_filter2_inputs, m_mix2_inputs}) {
            if (monitor != nullptr) {
                monitor->SetVoiceLevel(bar, pan);
            }
        }
    }
    UpdateVoice1Monitors();
    UpdateVoice2Monitors();
    UpdateOctave1Monitors();
    UpdateOctave2Monitors();
}

void TY248_Lorivan_Editor::UpdateVoice1Monitors() {
    updateVoiceMonitors(*this, 0, m_voice1_panel, m_voice1_destination);
}
void TY248_Lorivan_Editor::UpdateVoice2Monitors() {
    updateVoiceMonitors(*this, 1, m_voice2_panel, m_voice2_destination);
}
void TY248_Lorivan_Editor::UpdateOctave1Monitors() {
    updateVoiceMonitors(*this, 2, m_octave1_panel, m_octave1_destination);
}
void TY248_Lorivan_Editor::UpdateOctave2Monitors() {
    updateVoiceMonitors(*this, 3, m_octave2_panel, m_octave2_destination);
}

void TY248_Lorivan_Editor::ShowHubSceneSettings() {
    // A linked slot that holds another model's settings is not this pedal's:
    // the record stays, and the header still names the scene.
    if (m_sceneDocument != nullptr && m_sceneDocument->scene() != nullptr) {
        const HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
        if (slot != nullptr && slot->productId != kModel) {
            SetHubHeaderSceneName(m_sceneDocument->scene()->name);
            return;
        }
    }
    // The slot's settings, as many as it holds and never more than the
    // record takes; the controls from them; the scene's name in the header,
    // also without a linked slot.
    wxtyKitEditor::ShowHubSceneSettings();
}
