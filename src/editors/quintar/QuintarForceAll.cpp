// Re-sending the whole editor to the pedal in one fixed order ("Force All",
// and the end of a configuration import). Most steps run the handler a
// control's own change runs, so a change to a handler changes this too; a
// few send a control's value themselves. The whole run goes to the pedal as
// one sequence in this order, never replaced by a later edit.

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarForceAllSteps.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/choice.h>

#include <array>
#include <cmath>
#include <variant>

namespace orvel::quintar {

namespace {

using Action = ForceAllStep::Action;
using Reading = ForceAllStep::Reading;

constexpr ForceAllStep handler(int id, ControlKind kind = ControlKind::other) {
    return {.action = Action::runHandler, .id = id, .kind = kind};
}
constexpr ForceAllStep switchOff(int id, int index) {
    return {.action = Action::switchOffAndSend, .id = id, .target = index};
}
constexpr ForceAllStep user(int parameter, int id, int offset = 0) {
    return {.action = Action::sendUser, .id = id, .target = parameter, .reading = Reading::truncated, .offset = offset};
}
constexpr ForceAllStep dsp(int index, int id, Reading reading, bool keepsHandlerWord = false) {
    return {
        .action = Action::sendDsp, .id = id, .target = index, .reading = reading, .keepsHandlerWord = keepsHandlerWord};
}

// clang-format off
constexpr std::array kSteps{
    // The hold and the tape stop are never left running by a re-send.
    switchOff(25435, 139),  // m_glitch_hold
    switchOff(25436, 143),  // m_glitch_tape_stop
    handler(25319),         // m_mix
    // The tone goes as user controls whatever the box says.
    user(2, 25320),         // m_bass
    user(3, 25321, 25),     // m_bass_frequency, 25..275 Hz as 0..250
    user(4, 25322),         // m_mid
    user(5, 25323),         // m_mid_frequency
    user(6, 25324),         // m_treble
    user(7, 25325),         // m_treble_frequency
    handler(25326),         // m_output
    dsp(232, 25305, Reading::routingFlag),  // m_routing_input
    dsp(233, 25306, Reading::routingFlag),  // m_routing_output
    handler(25328),  // m_trem_depth
    handler(25327),  // m_trem_panel
    handler(25330),  // m_bc_threshold
    handler(25332),  // m_bc_bounce
    handler(25334),  // m_bc_noise
    handler(25331),  // m_bc_inter
    dsp(183, 25333, Reading::selection),  // m_bc_inter_rate
    handler(25329),  // m_bad_panel
    handler(25339),  // m_vn_age
    handler(25338),  // m_vn_level
    handler(25340),  // m_vn_noise
    handler(25336),  // m_vn_speed
    handler(25337),  // m_vn_scratches
    handler(25335),  // m_vinyl_panel
    handler(25342),  // m_noise_type
    handler(25343),  // m_noise_level
    handler(25341),  // m_noise_panel
    handler(25345),  // m_ladder_freq
    handler(25346),  // m_ladder_q
    handler(25347),  // m_ladder_drive
    handler(25348),  // m_ladder_depth
    handler(25349),  // m_ladder_self
    handler(25344),  // m_ladder_panel
    handler(25354),  // m_comp_makeup
    handler(25352),  // m_comp_amount
    handler(25353),  // m_comp_speed
    handler(25351),  // m_comp_location
    handler(25356),  // m_og_type
    handler(25358),  // m_og_param1
    handler(25360),  // m_og_param2
    handler(25362),  // m_eq_0
    handler(25363),  // m_eq_1
    handler(25364),  // m_eq_2
    handler(25365),  // m_eq_3
    handler(25366),  // m_eq_4
    handler(25367),  // m_eq_5
    handler(25368),  // m_eq_6
    handler(25369),  // m_eq_7
    handler(25370),  // m_og_out
    handler(25355),  // m_og_panel
    handler(25372),  // m_dm_sp
    handler(25373),  // m_rm_panel
    handler(25374),  // m_dm_rm_type
    handler(25375),  // m_dm_rm_pitch
    handler(25376),  // m_dm_rm_mod
    handler(25377),  // m_dm_rm_level
    handler(25378),  // m_dist_panel
    handler(25379),  // m_dm_dist_type
    handler(25381),  // m_dm_dist_drive
    handler(25380),  // m_dm_dist_hp
    handler(25383),  // m_dm_dist_lp
    handler(25384),  // m_dm_dist_slew
    handler(25385),  // m_dm_dist_level
    handler(25386),  // m_be_panel
    handler(25387),  // m_dm_be_type
    handler(25388),  // m_dm_be_bits
    handler(25389),  // m_dm_be_lp
    handler(25390),  // m_dm_be_gate
    handler(25391),  // m_dm_be_level
    handler(25394),  // m_srr_panel
    handler(25395),  // m_dm_srr_rate
    handler(25397),  // m_dm_srr_mod
    handler(25398),  // m_dm_srr_level
    handler(25399),  // m_dm_clean_enable
    handler(25400),  // m_dm_clean_level
    handler(25401),  // m_dm_wd
    handler(25403),  // m_tb_type
    handler(25405),  // m_tb_mix
    handler(25406),  // m_tb_level
    handler(25407),  // m_tb_delay
    handler(25408),  // m_tb_feedback
    handler(25409),  // m_tb_diffusion
    handler(25410),  // m_tb_diff_enable
    handler(25411),  // m_tb_mod_depth
    handler(25412, ControlKind::rangeValue),  // m_tb_mod_rate
    handler(25412, ControlKind::rangeStart),  // m_tb_mod_rate, its range
    handler(25412, ControlKind::rangeEnd),
    handler(25413),  // m_tb_lfo_shape
    handler(25414),  // m_tb_mod_noise
    handler(25420),  // m_tb_high_cut
    handler(25421),  // m_tb_low_freq
    handler(25422),  // m_tb_low_gain
    handler(25423),  // m_tb_dist
    handler(25424),  // m_tb_crinkle_depth
    handler(25425),  // m_tb_crinkle_rate
    dsp(211, 25426, Reading::times1024),  // m_tb_grunge
    handler(25419),  // m_tb_input
    handler(25434),  // m_glitch_octave
    handler(25437),  // m_glitch_mod
    // The "Mod" handler just before may have written 146 for a pattern or
    // continuous mode: what the visible choice set stays.
    dsp(146, 25438, Reading::selection, true),  // m_glitch_mod_le
    handler(25439),  // m_glitch_pattern
    handler(25441),  // m_glitch_shift_min
    handler(25442),  // m_glitch_shift_max
    handler(25444),  // m_glitch_level
    handler(25448),  // m_glitch_exp
    handler(25433),  // m_glitch_panel
    handler(25402),  // m_tb_panel
    handler(25450),  // m_lfo_shape
    handler(25451, ControlKind::rangeValue),  // m_lfo_speed
    handler(25451, ControlKind::rangeStart),  // m_lfo_speed, its range
    handler(25451, ControlKind::rangeEnd),
    handler(25453),  // m_env_speed
    handler(25454),  // m_env_sense
    handler(25452),  // m_env_panel
    // The envelope's noise level and its eighteen destination depths, which
    // a configuration file also sets.
    handler(25457),  // m_env_noise_level
    handler(25458), handler(25459), handler(25460), handler(25461), handler(25462), handler(25463),
    handler(25464), handler(25465), handler(25466), handler(25467), handler(25468), handler(25469),
    handler(25470), handler(25471), handler(25472), handler(25473), handler(25474), handler(25475),
    // The routing once more, so the pedal ends on it.
    dsp(232, 25305, Reading::routingFlag),  // m_routing_input
    dsp(233, 25306, Reading::routingFlag),  // m_routing_output
};
// clang-format on

// A knob's or spin's value, or a choice's selection; 0 for a control that
// is missing.
double numberOf(const TY253_Quintar_Editor& editor, int id) {
    if (const auto* knob = editor.ControlAs<wxtyColorKnob>(id)) {
        return knob->GetValue();
    }
    if (const auto* spin = editor.ControlAs<wxtyCustomSpin>(id)) {
        return spin->GetValue();
    }
    if (const auto* choice = editor.ControlAs<wxtyCustomChoice>(id)) {
        return choice->GetSelection();
    }
    if (const auto* choice = editor.ControlAs<wxChoice>(id)) {
        return choice->GetSelection();
    }
    return 0;
}

std::int64_t truncated(double value) { return std::isfinite(value) ? static_cast<std::int64_t>(std::trunc(value)) : 0; }

std::int64_t readingOf(const TY253_Quintar_Editor& editor, const ForceAllStep& step) {
    const double number = numberOf(editor, step.id);
    switch (step.reading) {
        case Reading::truncated:
            return truncated(number) - step.offset;
        case Reading::selection:
            return truncated(number);
        case Reading::times1024:
            return truncated(number) * 1024;
        case Reading::routingFlag:
            return flag(truncated(number) != 0);
    }
    return 0;
}

// Whether the steps collected from `from` on write `index`.
bool writesIndex(std::span<const SequenceStep> steps, std::size_t from, int index) {
    for (std::size_t i = from; i < steps.size(); ++i) {
        if (const auto* write = std::get_if<DspStep>(&steps[i]); write != nullptr && write->index == index) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::span<const ForceAllStep> forceAllSteps() { return kSteps; }

}  // namespace orvel::quintar

void TY253_Quintar_Editor::OnForceAll(wxCommandEvent& event) {
    (void)event;
    ApplyAllControls();
}

void TY253_Quintar_Editor::ApplyAllControls() {
    using orvel::quintar::ForceAllStep;
    BeginBatch();
    // Where the step before the current one began in the batch.
    std::size_t previousStart = 0;
    for (const ForceAllStep& step : orvel::quintar::forceAllSteps()) {
        const std::size_t start = BatchSteps().size();
        switch (step.action) {
            case ForceAllStep::Action::switchOffAndSend:
                if (auto* toggle = ControlAs<wxtyCustomToggle>(step.id)) {
                    toggle->SetValue(false);
                }
                SendDspParam(step.target, 0);
                break;
            case ForceAllStep::Action::sendUser:
                SendUserParam(step.target, static_cast<int>(orvel::quintar::readingOf(*this, step)));
                break;
            case ForceAllStep::Action::sendDsp: {
                if (step.keepsHandlerWord && orvel::quintar::writesIndex(BatchSteps(), previousStart, step.target)) {
                    break;
                }
                const std::int64_t reading = orvel::quintar::readingOf(*this, step);
                // A list without a selection (a configuration file's -1) has
                // nothing to send: its -1 would reach the pedal as a word of
                // all ones.
                if (step.reading == ForceAllStep::Reading::selection && reading < 0) {
                    break;
                }
                SendDspParam(step.target, static_cast<std::uint32_t>(reading));
                break;
            }
            case ForceAllStep::Action::runHandler:
                RunControlHandler(step.id, step.kind);
                break;
        }
        previousStart = start;
    }
    EndBatch();
}
