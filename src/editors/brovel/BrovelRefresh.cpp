// The compressor editor's controls from its record: one table of the plain
// controls, read by the record's field names, then the sixteen range knobs
// with their links, the type settings of both compressors, the on/off label,
// the readouts and the routing view. Every setter raises no event, so
// nothing goes back to the pedal; the last steps read what the earlier ones
// set.
//
// Choices are set by item position through the widget's own rule: a position
// past the last item leaves the choice as it was (a knee nibble of 11 to 15
// keeps the knee shown); only a type of 255, "none", clears a type choice so
// that it shows its label. Spins the user is typing into keep the typing;
// the others show their field as it is, bar a look-ahead beyond its spin's
// range (see showOnSpin). The record is never written here.

#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/brovel/BrovelLayout.h"
#include "editors/brovel/TY252_Brovel_Editor.h"
#include "editors/kit/ControlBinding.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/translation.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

using Controls = orvel::brovel::BrovelControls;

// The type number that stands for no type preset.
constexpr std::int64_t kNoType = 255;
// The look-ahead field counts samples at 48 kHz; the spin shows ms.
constexpr double kSamplesPerMs = 48.0;
// The makeup reference field 0..31 is shown as dB from -36.
constexpr double kMakeupReferenceOffset = -36.0;
// The bass frequency field 0..250 is shown as Hz from 25.
constexpr double kBassFrequencyOffset = 25.0;

// How a step turns its field into what the control shows.
enum class Shown : std::uint8_t {
    plain,         // the value itself: knob, slider or spin value, item position, on when not 0
    type,          // an item position, 255 clearing the choice
    samplesToMs,   // divided by 48
    makeupOffset,  // minus 36
    bassOffset,    // plus 25
};

using Target =
    std::variant<wxtyColorKnob * Controls::*, wxtyCustomChoice * Controls::*, wxtyCustomToggle * Controls::*,
                 wxtyCustomPanel * Controls::*, wxtyCustomSpin * Controls::*, wxtyCustomSingleSlider * Controls::*>;

struct Step {
    Target control;
    std::string_view key;  // the record's field name
    int index = 0;         // for the numbered fields
    Shown shown = Shown::plain;
};

using C = Controls;

// Compressor A's controls, then B's in the same order, then the page below
// them, as the page is read.
const Step kSteps[] = {
    // Compressor A.
    {&C::m_comp_type_a, "type_a", 0, Shown::type},
    {&C::m_enable_a, "enable_a"},
    {&C::m_mute_a, "mute_a"},
    {&C::m_comp_knee_width_a, "knee_width_a"},
    {&C::m_la_enable_a, "lad_enable_a"},
    {&C::m_la_delay_a, "lad_time_a", 0, Shown::samplesToMs},
    {&C::m_mug_enable_a, "mug_auto_enable_a"},
    {&C::m_mug_inc_atk_a, "mug_inc_atk_a"},
    {&C::m_mug_ref_a, "mug_ref_a", 0, Shown::makeupOffset},
    {&C::m_mug_adjust_a, "mug_manual_a"},
    // Compressor B.
    {&C::m_comp_type_b, "type_b", 0, Shown::type},
    {&C::m_enable_b, "enable_b"},
    {&C::m_mute_b, "mute_b"},
    {&C::m_comp_knee_width_b, "knee_width_b"},
    {&C::m_la_enable_b, "lad_enable_b"},
    {&C::m_la_delay_b, "lad_time_b", 0, Shown::samplesToMs},
    {&C::m_mug_enable_b, "mug_auto_enable_b"},
    {&C::m_mug_inc_atk_b, "mug_inc_atk_b"},
    {&C::m_mug_ref_b, "mug_ref_b", 0, Shown::makeupOffset},
    {&C::m_mug_adjust_b, "mug_manual_b"},
    // Routing, inputs, tone and gate.
    {&C::m_ab_crossfade, "ab_crossfade"},
    {&C::m_comp_config, "config"},
    {&C::m_routing_option, "routing_option"},
    {&C::m_band_split, "band_split_freq"},
    {&C::m_input1_gain, "input_gain_l"},
    {&C::m_input2_gain, "input_gain_r"},
    {&C::m_bass, "bass"},
    {&C::m_bass_frequency, "bass_freq", 0, Shown::bassOffset},
    {&C::m_mid, "mid"},
    {&C::m_mid_frequency, "mid_freq"},
    {&C::m_treble, "treble"},
    {&C::m_treble_frequency, "treble_freq"},
    {&C::m_tone_location, "tone_location"},
    {&C::m_tone_panel, "tone_enable"},
    {&C::m_gate, "noise_gate"},
    // Graphic EQ.
    {&C::m_eq1, "eq_level_%d", 0},
    {&C::m_eq2, "eq_level_%d", 1},
    {&C::m_eq3, "eq_level_%d", 2},
    {&C::m_eq4, "eq_level_%d", 3},
    {&C::m_eq5, "eq_level_%d", 4},
    {&C::m_eq6, "eq_level_%d", 5},
    {&C::m_eq7, "eq_level_%d", 6},
    {&C::m_eq8, "eq_level_%d", 7},
    {&C::m_geq_location, "eq_location"},
    {&C::m_eq_panel, "eq_enable"},
    // Knob assignment.
    {&C::m_knob1_assign, "knob_assign1"},
    {&C::m_knob2_assign, "knob_assign2"},
    {&C::m_knob3_assign, "knob_assign3"},
    {&C::m_knob4_assign, "knob_assign4"},
    {&C::m_knob5_assign, "knob_assign5"},
    {&C::m_knob6_assign, "knob_assign6"},
    {&C::m_knob7_assign, "knob_assign7"},
    {&C::m_knob8_assign, "knob_assign8"},
    // External control, row by row.
    {&C::m_ext_panel, "ext_enable"},
    {&C::m_ext_source_1, "ext_source_%d", 0},
    {&C::m_ext_option_1, "ext_option_%d", 0},
    {&C::m_ext_min_1, "ext_min_%d", 0},
    {&C::m_ext_max_1, "ext_max_%d", 0},
    {&C::m_ext_source_2, "ext_source_%d", 1},
    {&C::m_ext_option_2, "ext_option_%d", 1},
    {&C::m_ext_min_2, "ext_min_%d", 1},
    {&C::m_ext_max_2, "ext_max_%d", 1},
    {&C::m_ext_source_3, "ext_source_%d", 2},
    {&C::m_ext_option_3, "ext_option_%d", 2},
    {&C::m_ext_min_3, "ext_min_%d", 2},
    {&C::m_ext_max_3, "ext_max_%d", 2},
    // On/off; its label follows after the table.
    {&C::m_on_off, "on_off"},
};

// The eight parameters of the range knobs: their fields are "<name>_a",
// "<name>_min_a", "<name>_max_a" and the same with "_b"; the link field tells
// whether B's knob shows A's value.
struct RangeKnobPair {
    wxtyRangeKnob* Controls::*a;
    wxtyRangeKnob* Controls::*b;
    std::string_view name;
    std::string_view link;
};

const RangeKnobPair kRangeKnobs[] = {
    {&C::m_comp_ratio_a, &C::m_comp_ratio_b, "ratio", "control_link_ratio"},
    {&C::m_comp_threshold_a, &C::m_comp_threshold_b, "threshold", "control_link_threshold"},
    {&C::m_comp_attack_a, &C::m_comp_attack_b, "attack", "control_link_attack"},
    {&C::m_comp_release_a, &C::m_comp_release_b, "release", "control_link_release"},
    {&C::m_comp_output_gain_a, &C::m_comp_output_gain_b, "output", "control_link_output"},
    {&C::m_comp_mix_a, &C::m_comp_mix_b, "mix", "control_link_mix"},
    {&C::m_comp_sc_hp_a, &C::m_comp_sc_hp_b, "schp", "control_link_schp"},
    {&C::m_comp_sc_lp_a, &C::m_comp_sc_lp_b, "sclp", "control_link_sclp"},
};
// A link field of this value makes B's knob show A's value; any other
// non-zero value only lights the links.
constexpr std::int64_t kLinkedValue = 1;

// The fields of one compressor's type settings, as they fill the mirror.
struct TypeFields {
    std::string_view mode;
    std::string_view detect;
    std::string_view instant;
    std::string_view attackShaping;
    std::string_view releaseShaping;
    std::string_view shapingMix;
};
constexpr TypeFields kTypeFields[2] = {
    {"mode_a", "detect_a", "instant_attack_a", "opto_attack_a", "opto_speed_a", "opto_cf_a"},
    {"mode_b", "detect_b", "instant_attack_b", "opto_attack_b", "opto_speed_b", "opto_cf_b"},
};

// The field `key` (index `index`) of the record as the preset keys see it;
// 0 for a name the table does not hold, which the tests rule out.
std::int64_t field(std::span<const std::uint8_t> record, std::string_view key, int index = 0) {
    const orvel::PresetKey* found = orvel::findPresetKey(orvel::kBrovelPresetKeys, key);
    return found != nullptr ? orvel::presetFieldValue(*found, index, record) : 0;
}

std::int64_t field(std::span<const std::uint8_t> record, const std::string& key) {
    return field(record, std::string_view(key));
}

double shownValue(std::int64_t value, Shown shown) {
    switch (shown) {
        case Shown::samplesToMs:
            return static_cast<double>(value) / kSamplesPerMs;
        case Shown::makeupOffset:
            return static_cast<double>(value) + kMakeupReferenceOffset;
        case Shown::bassOffset:
            return static_cast<double>(value) + kBassFrequencyOffset;
        case Shown::plain:
        case Shown::type:
            break;
    }
    return static_cast<double>(value);
}

// A spin set to what its field holds. The makeup reference's five bits hold
// one code past the -6 dB the spin offers, 31, which a file or a pedal may
// hold: the spin's top then reaches its -5 dB, so that it shows what the
// record holds, and comes back to -6 dB once the field holds a setting
// again. The look-ahead shows a time beyond its 0.25 to 2 ms at the nearer
// end, the record keeping the time.
void showOnSpin(wxtyCustomSpin& spin, std::int64_t value, Shown shown) {
    const double shownAs = shownValue(value, shown);
    if (shown == Shown::makeupOffset) {
        spin.SetMax(std::max(orvel::brovel::kMakeupReferenceTopDb, shownAs));
    }
    spin.SetValue(shownAs);
}

}  // namespace

void TY252_Brovel_Editor::RefreshControls() {
    const std::span<const std::uint8_t> record = GetRecord();
    if (record.size() < orvel::kBrovelPresetKeys.blockSize) {
        return;
    }
    Controls& controls = *this;
    for (const Step& step : kSteps) {
        const std::int64_t value = field(record, step.key, step.index);
        std::visit(
            [&](auto member) {
                auto* control = controls.*member;
                if (control == nullptr) {
                    return;
                }
                using Control = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<Control, wxtyCustomChoice>) {
                    // Past the last item the widget keeps what it showed.
                    control->SetSelection(step.shown == Shown::type && value == kNoType ? -1 : static_cast<int>(value));
                } else if constexpr (std::is_same_v<Control, wxtyCustomToggle>) {
                    control->SetValue(value != 0);
                } else if constexpr (std::is_same_v<Control, wxtyCustomPanel>) {
                    control->SetOn(value != 0);
                } else if constexpr (std::is_same_v<Control, wxtyCustomSpin>) {
                    if (!HasFocusWithin(*control)) {
                        showOnSpin(*control, value, step.shown);
                    }
                } else if constexpr (std::is_same_v<Control, wxtyCustomSingleSlider>) {
                    control->SetValue(static_cast<int>(value));
                } else {
                    control->SetValue(static_cast<double>(value));
                }
            },
            step.control);
    }

    // The range knobs: value, then range. B's value is A's while their link
    // field is 1; B's range is always its own. Any link lights both knobs.
    for (const RangeKnobPair& pair : kRangeKnobs) {
        const std::string name(pair.name);
        const std::int64_t link = field(record, pair.link);
        const std::int64_t valueA = field(record, name + "_a");
        const std::array<std::int64_t, 2> values{valueA, link == kLinkedValue ? valueA : field(record, name + "_b")};
        const std::array<wxtyRangeKnob*, 2> knobs{controls.*pair.a, controls.*pair.b};
        for (std::size_t i = 0; i < knobs.size(); ++i) {
            wxtyRangeKnob* knob = knobs[i];
            if (knob == nullptr) {
                continue;
            }
            const std::string suffix = i == 0 ? "_a" : "_b";
            knob->SetValue(static_cast<double>(values[i]));
            knob->SetRange(static_cast<double>(field(record, name + "_min" + suffix)),
                           static_cast<double>(field(record, name + "_max" + suffix)));
            knob->SetLinked(link != 0);
        }
    }

    // The type settings of both compressors, and their dialogs where open.
    for (const Compressor compressor : {kCompressorA, kCompressorB}) {
        const TypeFields& fields = kTypeFields[compressor];
        TypeSettings& settings = m_typeSettings[compressor];
        settings.mode = static_cast<int>(field(record, fields.mode));
        settings.detect = static_cast<int>(field(record, fields.detect));
        settings.instant = static_cast<int>(field(record, fields.instant));
        settings.attackShaping = static_cast<double>(field(record, fields.attackShaping));
        settings.releaseShaping = static_cast<double>(field(record, fields.releaseShaping));
        settings.shapingMix = static_cast<double>(field(record, fields.shapingMix));
        WriteTypeSettingsToDialog(compressor);
    }

    if (m_on_off != nullptr) {
        m_on_off->SetLabel(wxGetTranslation(m_on_off->GetValue() ? "Engaged" : "Bypassed"));
    }
    UpdateAllReadouts();
    UpdateMakeupReadouts();
    if (m_comp_config != nullptr) {
        UpdateRoutingView(m_comp_config->GetSelection());
    }
    // The next poll's meters event draws the curves from the values just
    // shown, whether or not the readings moved.
    m_curvesFollowRefresh = true;
}

void TY252_Brovel_Editor::ShowStoredSpinValue(const orvel::ControlBinding& binding) {
    auto* spin = dynamic_cast<wxtyCustomSpin*>(FindWindow(binding.controlId));
    if (spin == nullptr) {
        return;
    }
    for (const Step& step : kSteps) {
        if (step.key == binding.key && std::holds_alternative<wxtyCustomSpin * Controls::*>(step.control)) {
            showOnSpin(*spin, field(GetRecord(), step.key, step.index), step.shown);
            return;
        }
    }
}

void TY252_Brovel_Editor::ShowHubSceneSettings() {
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
