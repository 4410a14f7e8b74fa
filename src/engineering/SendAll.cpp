// Send all: every control of the selected algorithm sent again, in the
// engine's order, then the algorithm's fixed words stored.
//
// Each block is a list of steps. A control step raises the control's own
// change event, so exactly the handler a user change runs sends its words
// (a control nothing is bound to sends nothing). Fixed words are only
// stored: the engine's firmware fills them itself, the buffer needs them for
// the configuration text.

#include "engineering/EngineMath.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using P = TY261_Test_Editor;

// Selects what `SendAll` does with a `Step`. Its switch there has no default branch, so a new
// value does nothing until a case is added for it.
enum class Op {
    // Raise the named control's change event.
    Control,
    // Put the pre-delay tap 1 knob at its off position (no event).
    TapToOff,
    // Run a biquad section's update.
    Section,
    // Hands the whole spring page to `SendExParamPage`, using `springExInfos` and
    // `springExControls`. No change events are raised here for its rows, unlike `HallPage`.
    SpringPage,
    // Works like `SpringPage`, but with the reverse engine's own pair, `reverseExInfos` and
    // `reverseExControls`.
    ReversePage,
    // Walks `hallExControls` and raises a change event for each entry that is not null, so the
    // words come from the handlers bound to those rows.
    HallPage,
    // Covers the sixteen sequencer sliders. They need their own step because `raiseChange` has no
    // branch for a `wxSlider`, so naming them in a `Control` step would send nothing.
    SequencerLoop,
    // Store `word` at every index of `indices`, without sending.
    Store,
};

// Default for `Step::only`, meaning the step is never filtered out. It must stay different from
// every real algorithm number; `algorithmBlock` uses 0 to 12.
constexpr int kAnyAlgorithm = -2;
// The spring engine with the distortion stage.
constexpr int kAlgorithmOutboardSpring = 11;

// One entry of a send list. `op` decides which of the other fields are read, and the rest keep
// their defaults. The helpers below fill it with designated initializers, which C++ requires in
// declaration order, so moving a field breaks them.
struct Step {
    // Has no default of its own. An initializer that leaves it out gets zero, which is
    // `Op::Control`, with a null name, so each helper sets it explicitly.
    Op op;
    // Read only by `Control` steps. The pointer is not owned: the lists live in function statics,
    // so it must point to something that lasts as long, as the string literals used here do.
    const char* name = nullptr;
    // Read only by `Section` steps and called on the panel without a null check, so such a step
    // must be built with `section()`.
    void (P::*section)() = nullptr;
    // Read only by `Store` steps. An empty list is harmless: the loop over it stores nothing.
    std::vector<int> indices{};
    // The finished word, already converted by `fraction` or taken as it is by `whole`. One step
    // holds a single word, so indices that need different values need separate steps.
    std::uint32_t word = 0;
    // The step runs only under this algorithm.
    int only = kAnyAlgorithm;
};

using Steps = std::vector<Step>;

// Turns a list of control names into `Control` steps in the same order. The order is the send
// order, so moving a name in a block changes when its words go out. `only` applies to the whole
// list, which is how the spring block limits its distortion controls to one algorithm.
Steps controls(std::initializer_list<const char*> names, int only = kAnyAlgorithm) {
    Steps steps;
    steps.reserve(names.size());
    for (const char* name : names) {
        // Only the pointer is copied, and nothing checks here that the control exists. The lookup
        // happens on every run, so the cached lists hold no window pointers that could go stale.
        steps.push_back({.op = Op::Control, .name = name, .only = only});
    }
    return steps;
}

// The method is stored, not called. It runs when `SendAll` reaches the step, so it sees the
// controls as they are at that moment.
Step section(void (P::*update)()) { return {.op = Op::Section, .section = update}; }
// For the operations that need no data of their own, such as the page steps and the sequencer
// loop.
Step op(Op what) { return {.op = what}; }

// Fixed words: a fraction is stored as a fixed-point word, a whole number
// as itself.
Step fraction(std::vector<int> indices, double x, int only = kAnyAlgorithm) {
    // The conversion happens once, while the list is being built, so all indices of the step get
    // exactly the same word. `fraction({27, 28}, 0.25)` gives one step that stores the word for
    // 0.25 at both 27 and 28.
    return {.op = Op::Store, .indices = std::move(indices), .word = orvel::engineering::fixedWord(x), .only = only};
}
// The number goes in without scaling. `whole({46}, 1)` would store the integer 1, whereas
// `fraction({46}, 1.0)` would store the fixed-point word for 1.0, so choosing the wrong helper
// changes the value completely.
Step whole(std::vector<int> indices, std::uint32_t n, int only = kAnyAlgorithm) {
    return {.op = Op::Store, .indices = std::move(indices), .word = n, .only = only};
}
// Integer words, one per consecutive index from `first`.
Steps wholeRun(int first, std::initializer_list<std::uint32_t> words) {
    Steps steps;
    // Counts up by one for each word, so the position in the list alone decides the index.
    // Inserting or removing a word shifts every later one to a different index.
    int index = first;
    for (const std::uint32_t w : words) {
        // The index is used first and then raised. The plate block's call starts at 10 with 28
        // words and so fills 10 to 37; the comb block's starts at 47 with 22 words and fills 47 to
        // 68.
        steps.push_back(whole({index++}, w));
    }
    return steps;
}
// Both ends are included: `span(89, 103)` gives 15 indices. If `last` is below `first` the result
// is empty.
std::vector<int> span(int first, int last) {
    std::vector<int> indices;
    for (int i = first; i <= last; ++i) {
        indices.push_back(i);
    }
    return indices;
}

// Chains the parts of a block into one flat list and keeps their order, which lets a block put a
// special step between two runs of controls. Each part is a `Steps`, so even a single step has to
// stand in its own braces.
Steps join(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts) {
        // The steps are copied, since the elements of an initializer list are const and cannot be
        // moved from. This costs little because each block is joined once and then kept.
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The −1/750 of the engine's fixed words.
constexpr double kNegativeStep = -1.0 / 750.0;

// Sent first for algorithms 0 to 5, before the block that `algorithmBlock` picks. The higher
// numbers skip it: their blocks bring their own time, mix, output and input controls.
const Steps& commonBlock() {
    // Built on the first call and then reused until the program ends, which is why the blocks can
    // hand out references. `TapToOff` stands right before `m_pd_tap1` and applies to algorithm 0
    // alone: it moves the knob silently, and the following control step then sends the word for
    // the new position. Swapping the two would send the old position.
    static const Steps steps = join({
        controls({"m_sub_type", "m_time", "m_time_scale", "m_mix", "m_kill_dry", "m_pre_pd_mix", "m_post_pd_mix",
                  "m_analog_dry", "m_pre_delay"}),
        {{.op = Op::TapToOff, .only = 0}},
        controls({"m_pd_tap1",
                  "m_pd_tap2",
                  "m_pd_crossfade",
                  "m_hf_damping",
                  "m_diffusion",
                  "m_dlpt_ap_input",
                  "m_dlpt_ap_pd",
                  "m_dlpt_ap_loop",
                  "m_output",
                  "m_reverb_mod",
                  "m_pd_mod",
                  "m_pd_tap2_depth",
                  "m_ps_mod",
                  "m_mod_rate",
                  "m_mod_rate_scale",
                  "m_pd_phase",
                  "m_ps_phase",
                  "m_phase_mode",
                  "m_ps_feedback",
                  "m_send",
                  "m_early_level",
                  "m_reverb_level",
                  "m_pd_feedback",
                  "m_pd_lowpass",
                  "m_pd_highpass",
                  "m_bass_shelf_level",
                  "m_bass_shelf_freq",
                  "m_treble_shelf_level",
                  "m_treble_shelf_freq",
                  "m_wet_lp1",
                  "m_wet_lp2",
                  "m_wet_highpass"}),
        {section(&P::UpdateCommonBiquad)},
        controls({"m_left_input", "m_right_input", "m_stereo_blend", "m_left_direct", "m_use_left", "m_mono_stereo",
                  "m_input_selection"}),
        {fraction({50, 51}, 0.707107), fraction({66}, 1.0), fraction({67}, 2.0), fraction({68}, 1.0),
         fraction({69}, 2.0), whole({46}, 0), fraction({28}, kNegativeStep)},
    });
    return steps;
}

// Shared by algorithms 0 and 5. It runs after the common block, so it lists just the five controls
// that block lacks, followed by the indices that must hold zero.
const Steps& orsoloEchoBlock() {
    static const Steps steps = join({
        controls({"m_hf_damp_coeff", "m_lf_damping", "m_lf_damp_cutoff", "m_dif_in_scale", "m_dif_pd_scale"}),
        {whole({7, 8, 9, 10, 13, 14, 15}, 0)},
    });
    return steps;
}

// The swell and duck envelope, shared by Lo-Fi and Tremolo.
Steps envelopeControls() {
    // Returned by value, because `join` copies the steps into each of the two blocks that use it.
    // A change here affects both Lo-Fi and Tremolo.
    return controls({"m_env_mode", "m_env_gain", "m_env_gate", "m_env_attack", "m_swell_wet", "m_swell_send",
                     "m_swell_mod", "m_swell_speed", "m_swell_dry"});
}

// Sends the envelope and the effect's own controls first, then stores the fixed words. Indices 52
// and 53 get the same size with opposite signs, 0.82 and -0.82, and so need two `fraction` steps.
const Steps& lofiBlock() {
    static const Steps steps = join({
        envelopeControls(),
        controls({"m_quantizer", "m_srr", "m_drive", "m_symmetry", "m_clean_mix", "m_lofi_high_cut", "m_lofi_low_cut",
                  "m_lofi_mod_noise", "m_lofi_mod_noise_filter", "m_lofi_mod_sine"}),
        // The formant sections' words (89 to 103) are cleared, not re-sent.
        {whole({3}, 0), fraction({52}, 0.82), fraction({53}, -0.82), whole({8, 9, 13, 14, 15}, 0),
         whole({83, 84, 85}, 0), whole({104, 105, 106, 107}, 0), whole(span(89, 103), 0)},
    });
    return steps;
}

// The sequencer sliders follow the enable, steps and rate controls and come before the shifter's
// delays, which is why the control list is split in two around `SequencerLoop`. The zero at 72 is
// likewise stored between two runs of controls.
const Steps& pitchSingleBlock() {
    static const Steps steps = join({
        controls({"m_ps_detune", "m_pitch_seq_enable", "m_pitch_seq_steps", "m_pitch_seq_rate"}),
        {op(Op::SequencerLoop)},
        controls({"m_ps_pd", "m_ps_normal_pd", "m_ps_pd_cf"}),
        {whole({72}, 0)},
        controls({"m_hf_damp_coeff", "m_lf_damping", "m_lf_damp_cutoff", "m_pitch_portamento", "m_pitch_region",
                  "m_pitch_low_pass"}),
    });
    return steps;
}

// Made of control steps alone, so `controls` is used directly without `join`. The three damping
// controls in it also appear in the single pitch block: one widget serves several algorithms and
// is listed again wherever its words are needed.
const Steps& pitchDoubleBlock() {
    static const Steps steps = controls({
        "m_pitch_double_detune_1",
        "m_pitch_double_detune_2",
        "m_pitch_double_ps1_pd",
        "m_pitch_double_ps2_pd",
        "m_pitch_double_pd",
        "m_pitch_double_ps1_feedback",
        "m_pitch_double_ps2_feedback",
        "m_pitch_double_master_feedback",
        "m_pitch_double_ps_mod",
        "m_pitch_double_pd_phase",
        "m_pitch_double_ps_phase",
        "m_pitch_double_ps1_level",
        "m_pitch_double_ps2_level",
        "m_pitch_double_ps_crossfade",
        "m_hf_damp_coeff",
        "m_lf_damping",
        "m_lf_damp_cutoff",
        "m_pitch_double_portamento",
        "m_pitch_double_region",
        "m_pitch_double_ps1_lp",
        "m_pitch_double_ps2_lp",
    });
    return steps;
}

// Runs after the common block for algorithm 4. The envelope knobs behind the shapes switch are
// left out of the list on purpose: naming them as well would send their words over those of a
// selected shape.
const Steps& tremoloBlock() {
    // The use-shapes switch stands for the envelope knobs: it re-sends them
    // or the selected shape.
    static const Steps steps = join({
        envelopeControls(),
        controls({"m_trem_swell_depth", "m_trem_swell_rate", "m_trem_rate", "m_trem_rate_scale", "m_trem_lfo_sync",
                  "m_trem_lr_offset", "m_trem_use_shapes", "m_trem_depth", "m_trem_sw_dry", "m_trem_sw_send",
                  "m_trem_sw_wet", "m_trem_sw_mix", "m_trem_sw_loop", "m_hf_damp_coeff"}),
        {whole({3, 8, 9, 13, 14, 15}, 0)},
    });
    return steps;
}

// Serves algorithms 6 and 11 with one list. The difference lies in the steps marked
// `kAlgorithmOutboardSpring`: the five distortion controls and the zero at 169, which are skipped
// under 6. Drive and distortion mix both send index 170, so their order in the list matters: the
// mix comes later and its word is the one that remains.
const Steps& springBlock() {
    static const Steps steps = join({
        controls({"m_spring_time",
                  "m_spring_time_scale",
                  "m_spring_delay_sr",
                  "m_spring_delay_sl",
                  "m_spring_delay_lr",
                  "m_spring_delay_ll",
                  "m_spring_mix",
                  "m_spring_kill_dry",
                  "m_spring_analog_dry",
                  "m_spring_diffusion",
                  "m_spring_output",
                  "m_spring_dispersion",
                  "m_spring_master_pd",
                  "m_spring_pd_feedback",
                  "m_spring_pd_center",
                  "m_spring_pd_right",
                  "m_spring_pd_left",
                  "m_spring_pd_mod_center",
                  "m_spring_pd_mod_right",
                  "m_spring_pd_mod_left",
                  "m_spring_pd_mod_master",
                  "m_spring_pd_center_lowpass",
                  "m_spring_pd_center_highpass",
                  "m_spring_pd_right_lowpass",
                  "m_spring_pd_right_highpass",
                  "m_spring_pd_left_lowpass",
                  "m_spring_pd_left_highpass",
                  "m_spring_ap_master_mod",
                  "m_spring_ap1_mod",
                  "m_spring_ap2_mod",
                  "m_spring_lfo_center_rate",
                  "m_spring_lfo_right_rate",
                  "m_spring_lfo_left_rate",
                  "m_spring_lfo_center_scale",
                  "m_spring_lfo_right_scale",
                  "m_spring_lfo_left_scale",
                  "m_spring_center_lock",
                  "m_spring_lfo_right_lock",
                  "m_spring_pd_send",
                  "m_spring_reverb_send",
                  "m_spring_early_level",
                  "m_spring_reverb_level",
                  "m_spring_loop_bass_level",
                  "m_spring_loop_bass_freq",
                  "m_spring_loop_treble_level",
                  "m_spring_loop_treble_freq",
                  "m_spring_wet_bass_level",
                  "m_spring_wet_bass_freq",
                  "m_spring_wet_treble_level",
                  "m_spring_wet_treble_freq",
                  "m_spring_wet_hp",
                  "m_spring_wet_lp"}),
        {section(&P::UpdateSpringWetBiquad)},
        controls({"m_spring_trem_rate", "m_spring_trem_scale", "m_spring_trem_lr_offset", "m_spring_use_shapes",
                  "m_spring_trem_depth", "m_spring_trem_sw_dry", "m_spring_trem_sw_wet", "m_spring_trem_sw_mix",
                  "m_spring_left_input", "m_spring_right_input", "m_spring_stereo_blend", "m_spring_left_direct",
                  "m_spring_use_left", "m_spring_mono_stereo", "m_spring_input_selection", "m_spring_dispersion_option",
                  "m_spring_crosstalk"}),
        // The distortion stage exists only in the outboard engine.
        controls({"m_spring_drive", "m_spring_sym", "m_spring_dist_high_cut", "m_spring_dist_mix", "m_spring_dist_dry"},
                 kAlgorithmOutboardSpring),
        {whole({169}, 0, kAlgorithmOutboardSpring), op(Op::SpringPage), whole({31}, 0), fraction({42}, kNegativeStep),
         fraction({49}, 1.0), whole({3, 6, 28, 38, 41}, 0), whole({91, 94, 97, 100, 103, 106}, 0),
         whole({127, 130, 133, 136, 139, 142, 145, 148}, 0), whole({155}, 0), fraction({159}, 1.0),
         fraction({160}, 2.0), fraction({161}, 1.0), fraction({162}, 2.0)},
    });
    return steps;
}

// The controls go first, then the reverse page as a whole, then the stored words. Index numbers
// belong to one engine: the word for -1/750 sits at 94 here but at 28 in the common block and 42
// in the spring block, so entries cannot be copied from one block to another.
const Steps& reverseBlock() {
    static const Steps steps = join({
        controls({"m_reverse_time",
                  "m_reverse_time_scale",
                  "m_reverse_delay_left",
                  "m_reverse_delay_right",
                  "m_reverse_pd_left",
                  "m_reverse_pd_right",
                  "m_reverse_pd_master",
                  "m_reverse_mix",
                  "m_reverse_kill_dry",
                  "m_reverse_analog_dry",
                  "m_reverse_diffusion",
                  "m_reverse_output",
                  "m_reverse_send",
                  "m_reverse_reverb_level",
                  "m_reverse_early_level",
                  "m_reverse_loop_bass_level",
                  "m_reverse_loop_bass_freq",
                  "m_reverse_loop_treble_level",
                  "m_reverse_loop_treble_freq",
                  "m_reverse_loop_lp",
                  "m_reverse_pd_hp",
                  "m_reverse_pd_lp",
                  "m_reverse_pd_left_left",
                  "m_reverse_pd_left_right",
                  "m_reverse_pd_right_left",
                  "m_reverse_pd_right_right",
                  "m_reverse_pd_feedback",
                  "m_reverse_pd_mix",
                  "m_reverse_pd_io_mix",
                  "m_reverse_ap1",
                  "m_reverse_ap2",
                  "m_reverse_ap3",
                  "m_reverse_ap4",
                  "m_reverse_diffusion_scale",
                  "m_reverse_pd_diffusion_scale",
                  "m_reverse_diffusion_tap_spacing",
                  "m_reverse_pd_mod_depth",
                  "m_reverse_pd_mod_rate",
                  "m_reverse_pd_mod_scale",
                  "m_reverse_pd_mod_offset",
                  "m_reverse_ap_mod_depth",
                  "m_reverse_ap_mod_rate",
                  "m_reverse_ap_mod_scale",
                  "m_reverse_ap_lr_offset",
                  "m_reverse_ap_lfo2",
                  "m_reverse_wet_bass_level",
                  "m_reverse_wet_bass_freq",
                  "m_reverse_wet_treble_level",
                  "m_reverse_wet_treble_freq",
                  "m_reverse_wet_hp",
                  "m_reverse_wet_lp",
                  "m_reverse_reverb_out_mix",
                  "m_reverse_left_input",
                  "m_reverse_right_input",
                  "m_reverse_left_direct",
                  "m_reverse_use_left",
                  "m_reverse_input_selection"}),
        {op(Op::ReversePage), fraction({94}, kNegativeStep), whole({122, 123}, 0), fraction({127}, 1.0),
         fraction({128}, 2.0), fraction({129}, 1.0), fraction({130}, 2.0), fraction({131}, 1.0)},
    });
    return steps;
}

// The wet biquad's update stands between the wet filters and the tremolo controls, so the control
// list is split there. `HallPage` comes after all the named controls and before the fixed words.
// The value 0.001953125 stored at 26 is exactly 1/512.
const Steps& hallBlock() {
    static const Steps steps = join({
        controls({"m_hall_time",
                  "m_hall_time_scale",
                  "m_hall_delay_left1",
                  "m_hall_delay_right1",
                  "m_hall_delay_left2",
                  "m_hall_delay_right2",
                  "m_hall_pd_left",
                  "m_hall_pd_right",
                  "m_hall_pd_master",
                  "m_hall_mix",
                  "m_hall_kill_dry",
                  "m_hall_analog_dry",
                  "m_hall_diffusion",
                  "m_hall_main_ap",
                  "m_hall_pd_ap",
                  "m_hall_dif_time_scale",
                  "m_hall_dif_pd_scale",
                  "m_hall_output",
                  "m_hall_pd_mod_depth",
                  "m_hall_pd_ap_depth",
                  "m_hall_delay_depth_scale",
                  "m_hall_delay1_depth",
                  "m_hall_delay2_depth",
                  "m_hall_ap_depth_scale",
                  "m_hall_ap1_depth",
                  "m_hall_ap2_depth",
                  "m_hall_pd_left_left",
                  "m_hall_pd_left_right",
                  "m_hall_pd_right_left",
                  "m_hall_pd_right_right",
                  "m_hall_pd_feedback",
                  "m_hall_pd_mix",
                  "m_hall_pd_hp",
                  "m_hall_pd_lp",
                  "m_hall_lfo_rate_left",
                  "m_hall_lfo_rate_right",
                  "m_hall_lfo_lock_right",
                  "m_hall_send",
                  "m_hall_reverb_level",
                  "m_hall_early_level",
                  "m_hall_loop_bass_level",
                  "m_hall_loop_bass_freq",
                  "m_hall_loop_treble_level",
                  "m_hall_loop_treble_freq",
                  "m_hall_loop_lp",
                  "m_hall_wet_bass_level",
                  "m_hall_wet_bass_freq",
                  "m_hall_wet_treble_level",
                  "m_hall_wet_treble_freq",
                  "m_hall_wet_hp",
                  "m_hall_wet_lp"}),
        {section(&P::UpdateHallWetBiquad)},
        controls({"m_hall_trem_depth",   "m_hall_trem_rate",    "m_hall_trem_scale",       "m_hall_trem_lr_offset",
                  "m_hall_trem_attack",  "m_hall_trem_release", "m_hall_trem_duty_cycle",  "m_hall_trem_sw_dry",
                  "m_hall_trem_sw_send", "m_hall_trem_sw_wet",  "m_hall_trem_sw_mix",      "m_hall_phaser_depth",
                  "m_hall_phaser_rate",  "m_hall_phaser_scale", "m_hall_phaser_lr_offset", "m_hall_phaser_feedback",
                  "m_hall_phaser_hp",    "m_hall_phaser_mix",   "m_hall_reverb_out_mix",   "m_hall_left_input",
                  "m_hall_right_input",  "m_hall_left_direct",  "m_hall_use_left",         "m_hall_input_selection"}),
        {op(Op::HallPage), fraction({59}, kNegativeStep), fraction({27, 28}, 0.25), whole({30, 112, 122}, 0),
         fraction({123}, 0.8), whole({134, 135}, 0), fraction({26}, 0.001953125), fraction({25}, 1.0),
         fraction({139}, 1.0), fraction({140}, 2.0), fraction({141}, 1.0), fraction({142}, 2.0)},
    });
    return steps;
}

// Needs no section or page step: controls first, then the constants. The indices in the long zero
// list are not sorted, which makes no difference, since each one receives the same word.
const Steps& laserBlock() {
    static const Steps steps = join({
        controls({"m_laser_time",
                  "m_laser_time_scale",
                  "m_laser_pd_left",
                  "m_laser_pd_right",
                  "m_laser_pd_master",
                  "m_laser_mix",
                  "m_laser_kill_dry",
                  "m_laser_analog_dry",
                  "m_laser_diffusion",
                  "m_laser_output",
                  "m_laser_send",
                  "m_laser_reverb_level",
                  "m_laser_early_level",
                  "m_laser_loop_bass_level",
                  "m_laser_loop_bass_freq",
                  "m_laser_loop_treble_level",
                  "m_laser_loop_treble_freq",
                  "m_laser_loop_lp",
                  "m_laser_pd_hp",
                  "m_laser_pd_lp",
                  "m_laser_pd_left_left",
                  "m_laser_pd_left_right",
                  "m_laser_pd_right_left",
                  "m_laser_pd_right_right",
                  "m_laser_pd_feedback",
                  "m_laser_pd_mix",
                  "m_laser_pd_io_mix",
                  "m_laser_chain_ap",
                  "m_laser_pd_ap",
                  "m_laser_ap_fb_plex",
                  "m_laser_offset_cascade",
                  "m_laser_mono_chain",
                  "m_laser_base_master",
                  "m_laser_base_right",
                  "m_laser_base_left",
                  "m_laser_offset_master",
                  "m_laser_offset_right",
                  "m_laser_offset_left",
                  "m_laser_double_lengths",
                  "m_laser_pd_depth",
                  "m_laser_pd_rate",
                  "m_laser_pd_scale",
                  "m_laser_pd_offset",
                  "m_laser_ap_depth",
                  "m_laser_ap_rate",
                  "m_laser_ap_scale",
                  "m_laser_ap_offset",
                  "m_laser_delay_depth",
                  "m_laser_delay_rate",
                  "m_laser_delay_scale",
                  "m_laser_delay_offset",
                  "m_laser_wet_bass_level",
                  "m_laser_wet_bass_freq",
                  "m_laser_wet_treble_level",
                  "m_laser_wet_treble_freq",
                  "m_laser_wet_hp",
                  "m_laser_wet_lp",
                  "m_laser_hfe_pre_hp",
                  "m_laser_hfe_pre_lp",
                  "m_laser_hfe_distortion",
                  "m_laser_hfe_drive",
                  "m_laser_hfe_odd",
                  "m_laser_hfe_odd_drive",
                  "m_laser_hfe_even",
                  "m_laser_hfe_even_drive",
                  "m_laser_hfe_post_hp",
                  "m_laser_hfe_post_lp",
                  "m_laser_left_input",
                  "m_laser_right_input",
                  "m_laser_left_direct",
                  "m_laser_use_left",
                  "m_laser_input_selection"}),
        {fraction({38}, kNegativeStep), whole({9, 8, 23, 24, 25, 80, 81, 62, 64}, 0), fraction({85}, 1.0),
         fraction({86}, 2.0), fraction({87}, 1.0), fraction({88}, 2.0)},
    });
    return steps;
}

// Has the largest set of constants. After the controls come 28 whole lengths at 10 to 37, then
// fractions from 53 upwards. The lengths have to go through `wholeRun`, because they are sample
// counts and must not be scaled to fixed point.
const Steps& plateBlock() {
    static const Steps steps = join({
        controls({"m_plate_time",
                  "m_plate_time_warp",
                  "m_plate_time_scale",
                  "m_plate_pd_master",
                  "m_plate_pd_left",
                  "m_plate_pd_right",
                  "m_plate_pd_cf",
                  "m_plate_pd_fb",
                  "m_plate_pd_fb_mix",
                  "m_plate_mix",
                  "m_plate_kill_dry",
                  "m_plate_analog_dry",
                  "m_plate_diffusion",
                  "m_plate_dif_ap_long",
                  "m_plate_dif_ap_short",
                  "m_plate_dif_ap_loop",
                  "m_plate_dif_ap_pd",
                  "m_plate_output",
                  "m_plate_delay_scale",
                  "m_plate_long_ap_scale",
                  "m_plate_reverb_plexor",
                  "m_plate_pd_mod_depth",
                  "m_plate_pd_mod_rate",
                  "m_plate_pd_mod_scale",
                  "m_plate_pd_mod_offset",
                  "m_plate_ap_mod_depth",
                  "m_plate_ap_mod_rate",
                  "m_plate_ap_mod_scale",
                  "m_plate_ap_mod_offset",
                  "m_plate_send",
                  "m_plate_reverb_level",
                  "m_plate_early_level",
                  "m_plate_loop_bass_level",
                  "m_plate_loop_bass_freq",
                  "m_plate_loop_treble_level",
                  "m_plate_loop_treble_freq",
                  "m_plate_loop_lp",
                  "m_plate_pd_hp",
                  "m_plate_pd_lp",
                  "m_plate_wet_bass_level",
                  "m_plate_wet_bass_freq",
                  "m_plate_wet_treble_level",
                  "m_plate_wet_treble_freq",
                  "m_plate_wet_hp",
                  "m_plate_wet_lp",
                  "m_plate_metal_mix",
                  "m_plate_left_input",
                  "m_plate_right_input",
                  "m_plate_left_direct",
                  "m_plate_use_left",
                  "m_plate_input_selection",
                  "m_plate_pd_left_left",
                  "m_plate_pd_left_right",
                  "m_plate_pd_right_left",
                  "m_plate_pd_right_right",
                  "m_plate_pd_out",
                  "m_plate_ap2_out",
                  "m_plate_ap4_out",
                  "m_plate_early_lp"}),
        {fraction({69}, kNegativeStep)},
        // The delay and all-pass lengths of the plate's network, in samples.
        wholeRun(10, {1872, 2208, 1008, 912, 2544, 3360, 7200, 5808, 3714, 3996, 2331, 2355, 2741, 2533,
                      2147, 2219, 804,  572, 1370, 1439, 2165, 1853, 1842, 1560, 737,  997,  1313, 1038}),
        {fraction({53}, 0.0625), fraction({54}, 0.625), fraction({55}, 0.375), fraction({56}, 0.92),
         fraction({57}, 0.91),   fraction({58}, 0.82),  fraction({59}, 0.8),   fraction({60}, 0.62),
         fraction({61}, 0.65),   fraction({62}, 0.51),  fraction({63}, 0.47),  fraction({64}, 0.9),
         fraction({65}, 0.85),   fraction({66}, 0.55),  fraction({67}, 0.45),  fraction({98}, -0.8),
         fraction({100}, 1.0),   fraction({109}, 1.0),  fraction({110}, 2.0),  fraction({111}, 1.0),
         fraction({112}, 2.0)},
    });
    return steps;
}

// The 22 comb lengths fill 47 to 68 as whole numbers. The fractions from 71 to 81 follow as
// separate steps, most of them covering two neighbouring indices with one value, such as 0.3 at 71
// and 72.
const Steps& combBlock() {
    static const Steps steps = join({
        controls({"m_comb_time",
                  "m_comb_time_warp",
                  "m_comb_time_scale",
                  "m_comb_pd_master",
                  "m_comb_pd_left",
                  "m_comb_pd_right",
                  "m_comb_pd_cf",
                  "m_comb_pd_fb",
                  "m_comb_pd_fb_mix",
                  "m_comb_mix",
                  "m_comb_kill_dry",
                  "m_comb_analog_dry",
                  "m_comb_diffusion",
                  "m_comb_dif_long",
                  "m_comb_dif_comb",
                  "m_comb_dif_pd",
                  "m_comb_output",
                  "m_comb_pd_left_left",
                  "m_comb_pd_left_right",
                  "m_comb_pd_right_left",
                  "m_comb_pd_right_right",
                  "m_comb_pd_mod_depth",
                  "m_comb_pd_mod_rate",
                  "m_comb_pd_mod_scale",
                  "m_comb_pd_mod_offset",
                  "m_comb_comb_low_pass",
                  "m_comb_comb_bass_freq",
                  "m_comb_comb_bass_level",
                  "m_comb_send",
                  "m_comb_wet_bass_level",
                  "m_comb_wet_bass_freq",
                  "m_comb_wet_treble_level",
                  "m_comb_wet_treble_freq",
                  "m_comb_wet_hp",
                  "m_comb_wet_lp",
                  "m_comb_pd_fb_hp",
                  "m_comb_pd_fb_lp",
                  "m_comb_hfe_mix",
                  "m_comb_scale",
                  "m_comb_reverb_level",
                  "m_comb_early_level",
                  "m_comb_phaser_ap",
                  "m_comb_phaser_depth",
                  "m_comb_phaser_rate",
                  "m_comb_phaser_scale",
                  "m_comb_phaser_lr_offset",
                  "m_comb_phaser_feedback",
                  "m_comb_phaser_hp",
                  "m_comb_phaser_mix",
                  "m_comb_left_input",
                  "m_comb_right_input",
                  "m_comb_left_direct",
                  "m_comb_use_left",
                  "m_comb_input_selection",
                  "m_comb_long_ap_scale",
                  "m_comb_long_ap_L1",
                  "m_comb_long_ap_L2",
                  "m_comb_long_ap_L3",
                  "m_comb_long_ap_R1",
                  "m_comb_long_ap_R2",
                  "m_comb_long_ap_R3"}),
        {fraction({25}, kNegativeStep)},
        // The comb lengths, in samples.
        wholeRun(47, {3255, 3360, 3056, 3154, 2870, 2962, 2694, 2781, 2530, 2611, 2375,
                      2451, 2230, 2302, 2094, 2161, 1966, 2029, 1846, 1905, 1733, 1789}),
        {fraction({71, 72}, 0.3), fraction({73, 74}, 0.2832), fraction({75, 76}, 0.2673), fraction({77, 78}, 0.2523),
         fraction({79, 80}, 0.2382), fraction({81}, 0.2247), fraction({98}, 1.0), fraction({99}, 2.0),
         fraction({100}, 1.0), fraction({101}, 2.0), whole({93, 94}, 0)},
    });
    return steps;
}

// The block of algorithm n after the common block; none for an algorithm
// without one.
const Steps* algorithmBlock(int n) {
    // An empty list that stands for "no block". Returning its address instead of null lets
    // `SendAll` dereference the result without a check.
    static const Steps none;
    // A block is built the first time its case is reached, so algorithms that are never selected
    // cost nothing. Two cases may share a block; what differs between them is then handled by
    // `Step::only`.
    switch (n) {
        case 0:
        case 5:
            return &orsoloEchoBlock();
        case 1:
            return &lofiBlock();
        case 2:
            return &pitchSingleBlock();
        case 3:
            return &pitchDoubleBlock();
        case 4:
            return &tremoloBlock();
        case 6:
        case 11:
            return &springBlock();
        case 7:
            return &reverseBlock();
        case 8:
            return &hallBlock();
        case 9:
            return &laserBlock();
        case 10:
            return &plateBlock();
        case 12:
            return &combBlock();
        // Reached by a negative number or one above 12. The run over the empty list then does
        // nothing.
        default:
            return &none;
    }
}

// Raises the change event the control raises on a user change, so the
// handler bound to it runs exactly as then.
void raiseChange(wxWindow& control) {
    // The event must carry the control's own id: handlers in a static event table are matched by
    // id, and so are those bound with one.
    const int id = control.GetId();
    // `ProcessEvent` runs the handlers before it returns. The event can therefore live on the
    // stack, and the words of one control are sent before the next step begins. Going through
    // `GetEventHandler` rather than the window itself also includes any handler pushed onto it.
    auto raise = [&control](wxEvent& event) {
        event.SetEventObject(&control);
        control.GetEventHandler()->ProcessEvent(event);
    };
    // The control's type decides which event it gets, and the first match wins. A control of a
    // type not listed here raises nothing, so a new kind of widget in the blocks needs a branch of
    // its own.
    if (auto* knob = dynamic_cast<wxtyColorKnob*>(&control)) {
        // The event carries the current value, so a handler reading it from the event gets the
        // same number as one asking the knob.
        wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, id, knob->GetValue());
        raise(event);
    } else if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(&control)) {
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, id, spin->GetValue());
        raise(event);
    } else if (auto* box = dynamic_cast<wxCheckBox*>(&control)) {
        // `wxCommandEvent::IsChecked` reads the event's integer, so without `SetInt` a handler
        // that uses it would always see an unticked box.
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetInt(box->GetValue() ? 1 : 0);
        raise(event);
    } else if (auto* choice = dynamic_cast<wxChoice*>(&control)) {
        // Both the index and the text are filled in, as wxWidgets does for a real choice event.
        // With nothing selected the index is -1 and the text is empty, and the event is still
        // raised.
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetInt(choice->GetSelection());
        event.SetString(choice->GetStringSelection());
        raise(event);
    }
}

}  // namespace

void TY261_Test_Editor::SendAll() {
    // Read once, so the choice of block and every `only` test use the same number even though
    // handlers run in between.
    const int n = algorithm();
    // Plays one list from front to back. The lists are const and shared between runs, so anything
    // that depends on the current state, such as the algorithm or the control values, is looked up
    // here.
    const auto run = [this, n](const Steps& steps) {
        for (const Step& step : steps) {
            // For example, a step with `only` set to 11 is skipped when `n` is 6 and runs when `n`
            // is 11. The steps after it still run.
            if (step.only != kAnyAlgorithm && step.only != n) {
                continue;
            }
            switch (step.op) {
                case Op::Control:
                    // A name that finds no control is passed over without a message. A misspelt
                    // name in a block therefore shows up only as a missing word.
                    if (wxWindow* control = FindNamed(step.name)) {
                        raiseChange(*control);
                    }
                    break;
                case Op::TapToOff:
                    // This changes the knob on the panel itself, and the earlier position is not
                    // put back afterwards. `SetValue` alone sends nothing; the `m_pd_tap1` step
                    // that follows does.
                    m_pd_tap1->SetValue(255);
                    break;
                case Op::Section:
                    (this->*step.section)();
                    break;
                case Op::SpringPage:
                    // Both page steps use this one method, and the pair of arguments picks the
                    // page. The infos and the controls must belong to the same engine.
                    SendExParamPage(springExInfos, springExControls);
                    break;
                case Op::ReversePage:
                    SendExParamPage(reverseExInfos, reverseExControls);
                    break;
                case Op::HallPage:
                    // Each row through the page's own handler.
                    for (wxWindow* control : hallExControls) {
                        // The array may have empty places; they are skipped and the remaining rows
                        // are still sent.
                        if (control != nullptr) {
                            raiseChange(*control);
                        }
                    }
                    break;
                case Op::SequencerLoop:
                    for (int i = 0; i < 16; ++i) {
                        // The names run from `m_pitch_seq_0` to `m_pitch_seq_15`. `dynamic_cast`
                        // turns a null pointer into null, so the single check below covers both a
                        // missing control and one that is not a slider.
                        auto* slider = dynamic_cast<wxSlider*>(FindNamed(wxString::Format("m_pitch_seq_%d", i)));
                        if (slider == nullptr) {
                            continue;
                        }
                        // Built by hand with the slider as its source, so the handler can tell
                        // from the event which of the sixteen steps it is dealing with.
                        wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
                        event.SetEventObject(slider);
                        event.SetInt(slider->GetValue());
                        // Called directly instead of through event processing, so exactly this
                        // handler runs and no other one bound to the slider.
                        OnPitchSequencerSlider(event);
                        // Brings the number beside the slider in line with the value just sent.
                        // The label is looked up separately, so a missing one does not stop the
                        // sending.
                        if (wxWindow* label = FindNamed(wxString::Format("t_seq_%d_label", i))) {
                            label->SetLabel(wxString::Format("%d", slider->GetValue()));
                        }
                    }
                    break;
                case Op::Store:
                    // Stores after whatever steps came earlier in the list. If an earlier control
                    // also wrote one of these indices, the stored word is the one left in the
                    // buffer.
                    for (const int index : step.indices) {
                        StoreConfigWord(index, step.word);
                    }
                    break;
            }
        }
    };
    // Puts the common block and the algorithm's block into one batch. The lambda captures `run`
    // and `n` by reference, so it must be called before `SendAll` returns and must not be kept for
    // later.
    RunBatched([&] {
        // Algorithms 0 to 5 are built on the common controls. A negative number passes this test
        // as well: it would get the common block and then the empty list.
        if (n <= 5) {
            run(commonBlock());
        }
        // Comes second so that the algorithm's own words have the last say on any index that both
        // blocks write.
        run(*algorithmBlock(n));
    });
}

// The event's contents are not used: whichever control raised it, the full list for the current
// algorithm goes out.
void TY261_Test_Editor::OnForceAll(wxCommandEvent&) { SendAll(); }
