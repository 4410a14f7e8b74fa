// "Force All" (send all) of the engineering panel on an emulated reverb: for
// every algorithm and for no selection, the reports the pedal receives and
// the configuration buffer left behind equal those of a reference run that
// walks the engine's send-all order written out below, raising each
// control's own change event, running the filter sections, sending the
// extended pages' rows by their kind and storing the fixed words. Then the
// cases of the order worth a look of their own: the Orsolo tap at its off
// position, the Yelvin fixed words over the sent ones, the outboard
// distortion stage, the Lo-Fi formant words, Pitch Single's word 72, a
// missing sequencer slider, and the button.

#include "engineering/AlgorithmPositions.h"
#include "engineering/GroupControlsFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatorCatalog.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;

// The value of wxNOT_FOUND, which is what a wxChoice reports with nothing selected. Being
// negative, it passes the n <= 5 test in sendAllOrder, so a panel without a selection gets the
// common block.
constexpr int kNoSelection = -1;

// −1/750 as the engine's fixed-point word.
constexpr std::uint32_t kMinusOneIn750 = 0xFFFD450;

// Raises the change event a user change of the control raises.
void raiseOwnEvent(wxWindow& control) {
    // The class of the control decides the event type, and the event carries the value the control
    // holds now. Handler code may read either the event or the control, and both have to agree for
    // the step to count as a user change.
    if (auto* knob = dynamic_cast<wxtyColorKnob*>(&control)) {
        wxSpinDoubleEvent event(wxEVT_COLOR_KNOB_CHANGED, knob->GetId(), knob->GetValue());
        raise(control, event);
    } else if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(&control)) {
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin->GetId(), spin->GetValue());
        raise(control, event);
    } else if (auto* box = dynamic_cast<wxCheckBox*>(&control)) {
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        // A real checkbox click delivers 1 or 0 in the event's integer, and IsChecked() on the
        // event reads that integer. Left unset it would stay 0, and a ticked box would look
        // cleared to a handler that asks the event.
        event.SetInt(box->GetValue() ? 1 : 0);
        raise(control, event);
    } else if (auto* choice = dynamic_cast<wxChoice*>(&control)) {
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(choice->GetSelection());
        raise(control, event);
    } else if (auto* slider = dynamic_cast<wxSlider*>(&control)) {
        wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
        event.SetInt(slider->GetValue());
        raise(control, event);
    } else {
        // A control of another class is a mistake in the name lists or a changed widget. The
        // failure is recorded without throwing or returning from the test, so the remaining steps
        // still run and further mismatches show in the same pass.
        ADD_FAILURE() << "no change event for " << control.GetName();
    }
}

// One step of the reference run, acting on the reference panel.
using SendStep = std::function<void(P&)>;
using SendSteps = std::vector<SendStep>;

// Adds one step for each name, in the order given. Nothing is looked up here: the control is found
// when the step runs, in the panel passed to it, so the list is bound to no panel and raises the
// event with the value the control has at that moment.
void append(SendSteps& steps, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // The closure copies the pointer and not the characters. That holds because the names are
        // string literals, which live as long as the program; a name built at run time would be
        // gone before the step ran.
        steps.emplace_back([name](P& p) {
            wxWindow* control = p.FindWindow(name);
            if (control == nullptr) {
                ADD_FAILURE() << "no control named " << name;
                // Leaves this one step. The others go on, so a renamed control is reported by name
                // and the report comparison afterwards still says where the two runs part.
                return;
            }
            raiseOwnEvent(*control);
        });
    }
}
// Fixed words: stored, never sent.
void store(SendSteps& steps, std::vector<std::pair<int, std::uint32_t>> words) {
    // The closure owns its words, since the lists at the call sites are temporaries that end
    // before any step runs. Storing is a step of its own so that it happens at its place in the
    // order: when a control earlier in the order has written the same word, the stored value
    // replaces it in the buffer, while the pedal keeps what was sent.
    steps.emplace_back([words = std::move(words)](P& p) {
        for (const auto& [index, w] : words) {
            p.StoreConfigWord(index, w);
        }
    });
}
// Shorthand for words that are stored as zero. The indices are kept in the order given and go into
// a single store step, so zeroing takes effect at the point of the call like any other fixed word.
void storeZero(SendSteps& steps, std::vector<int> indices) {
    std::vector<std::pair<int, std::uint32_t>> words;
    for (const int i : indices) {
        words.emplace_back(i, 0);
    }
    store(steps, std::move(words));
}

// The extended pages, each row by its kind, written out.
void sendPageRow(P& p, const orvel::engineering::ExParamInfo& row, wxWindow* control, bool reversePage) {
    using K = orvel::engineering::ExParamKind;
    // A control that is no wxSpinCtrlDouble counts as 0.0 here instead of failing, so a row with
    // an unexpected widget shows up as a differing report rather than as a crash.
    auto* spinControl = dynamic_cast<wxSpinCtrlDouble*>(control);
    const double v = spinControl != nullptr ? spinControl->GetValue() : 0.0;
    const int i = row.paramIndex;
    switch (row.kind) {
        case K::Fraction:
            p.SendParam(i, word(v));
            return;
        case K::Integer:
            // Truncates toward zero and goes through a signed 64-bit value first, because
            // converting a negative double straight to an unsigned type is undefined. By this path
            // -3.7 becomes -3 and then 0xFFFFFFFD.
            p.SendParam(i, static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
            return;
        case K::MixAngle:
            // An angle in degrees becomes two gains in neighbouring words, cosine at i and sine at
            // i + 1, so 60 gives 0.5 and about 0.866. On the spring page a row of this kind is
            // expected to send nothing, and it returns without a failure.
            if (reversePage) {
                p.SendParam(i, word(std::cos(radians(v))));
                p.SendParam(i + 1, word(std::sin(radians(v))));
            }
            return;
        case K::TapLength:
            if (reversePage) {
                // The value is scaled by 43200 and the fraction dropped, so 0.5 gives 21600. As
                // with the angle, this kind is sent on the reverse page alone and passed over in
                // silence on the spring page.
                p.SendParam(i, static_cast<std::uint32_t>(static_cast<std::int64_t>(v * 43200)));
            }
            return;
        default:
            // Kinds that belong to other pages, such as the hall page's Choice and PhaseAngle, end
            // here. A new kind added to a spring or reverse page therefore fails the test until
            // its conversion is written out above.
            ADD_FAILURE() << "a page row of kind " << static_cast<int>(row.kind);
            return;
    }
}
SendStep springPage() {
    // Controls and infos are parallel vectors: entry i of one describes entry i of the other, and
    // the loop runs over the controls, so there must be at least as many infos. The rows go out in
    // table order. The final false selects the spring behaviour, where angle and tap length rows
    // are skipped.
    return [](P& p) {
        for (std::size_t i = 0; i < p.springExControls.size(); ++i) {
            sendPageRow(p, p.springExInfos[i], p.springExControls[i], false);
        }
    };
}
SendStep reversePage() {
    // Walks the rows as springPage does, with true as the last argument, so that angle and tap
    // length rows are sent too. An angle row accounts for two reports here, which matters when
    // counting reports by hand.
    return [](P& p) {
        for (std::size_t i = 0; i < p.reverseExControls.size(); ++i) {
            sendPageRow(p, p.reverseExInfos[i], p.reverseExControls[i], true);
        }
    };
}
SendStep hallPage() {
    // Has its own loop because the hall rows use kinds that sendPageRow rejects. The kind also
    // tells which widget to expect: a Choice row needs a wxChoice and the others a
    // wxSpinCtrlDouble, since the casts are used without a null check.
    return [](P& p) {
        using K = orvel::engineering::ExParamKind;
        for (std::size_t i = 0; i < p.hallExControls.size(); ++i) {
            const auto& row = p.hallExInfos[i];
            const int at = row.paramIndex;
            if (row.kind == K::Choice) {
                // Sends the position of the selection as a plain integer, not as a fixed-point
                // fraction: the third entry goes out as 2. The continue is needed because the code
                // below reads the control as a spin control.
                p.SendParam(at,
                            static_cast<std::uint32_t>(dynamic_cast<wxChoice*>(p.hallExControls[i])->GetSelection()));
                continue;
            }
            const double v = dynamic_cast<wxSpinCtrlDouble*>(p.hallExControls[i])->GetValue();
            if (row.kind == K::Fraction) {
                p.SendParam(at, word(v));
            } else if (row.kind == K::PhaseAngle) {
                // The sine goes two words after the cosine, not one as for a MixAngle row. A row
                // at index 40 set to 90 would send about 0 to word 40 and 1.0 to word 42, leaving
                // word 41 alone.
                p.SendParam(at, word(std::cos(radians(v))));
                p.SendParam(at + 2, word(std::sin(radians(v))));
            } else {
                ADD_FAILURE() << "a hall row of kind " << static_cast<int>(row.kind);
            }
        }
    };
}
SendStep sequencer() {
    // Raises the sliders' events from 0 to 15. Unlike append, it passes over a slider that is not
    // found without a failure, because send all is expected to do the same; the test that renames
    // slider 5 depends on that reading.
    return [](P& p) {
        for (int i = 0; i < 16; ++i) {
            if (wxWindow* slider = p.FindWindow(wxString::Format("m_pitch_seq_%d", i))) {
                raiseOwnEvent(*slider);
            }
        }
    };
}

// The engine's send-all order for algorithm n (kNoSelection: none).
SendSteps sendAllOrder(int n) {
    SendSteps s;
    // The common block. Positions 0 to 5 run it before their own controls, and so does no
    // selection, whose -1 is also below the limit. Higher positions start with an empty list and
    // send nothing from these controls.
    if (n <= 5) {
        append(s, {"m_sub_type", "m_time", "m_time_scale", "m_mix", "m_kill_dry", "m_pre_pd_mix", "m_post_pd_mix",
                   "m_analog_dry", "m_pre_delay"});
        if (n == kOrsolo) {
            // The knob is moved when the step runs and not while the list is built, directly
            // before the m_pd_tap1 event below reads it. Placed after that event, the reference
            // run would send the old position. The knob stays at 255 on the panel afterwards, so
            // later runs on the same panel start from there.
            s.emplace_back([](P& p) { p.m_pd_tap1->SetValue(255); });
        }
        append(s, {"m_pd_tap1",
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
                   "m_wet_highpass"});
        // The common filter section goes out once, after the shelf and wet filter controls above
        // have raised their events. The explicit call is part of the order: without it the
        // reference run would lack a report that send all produces.
        s.emplace_back([](P& p) { p.UpdateCommonBiquad(); });
        append(s, {"m_left_input", "m_right_input", "m_stereo_blend", "m_left_direct", "m_use_left", "m_mono_stereo",
                   "m_input_selection"});
        // These follow the common controls, so they win over a word that one of those controls has
        // put in the buffer. An algorithm's own controls come later still and can write over them
        // again. In this format 0x800000 is 1.0 and 0x1000000 is 2.0, as the knob words further
        // down show.
        store(s, {{50, 0x5A827B},
                  {51, 0x5A827B},
                  {66, 0x800000},
                  {67, 0x1000000},
                  {68, 0x800000},
                  {69, 0x1000000},
                  {46, 0},
                  {28, kMinusOneIn750}});
    }
    // The Lo-Fi order and the order at position 4 both begin with the same nine envelope and swell
    // controls. The lambda holds s by reference and appends on the spot, so it has to be called
    // where those steps belong and before s is returned.
    const auto envelope = [&s] {
        append(s, {"m_env_mode", "m_env_gain", "m_env_gate", "m_env_attack", "m_swell_wet", "m_swell_send",
                   "m_swell_mod", "m_swell_speed", "m_swell_dry"});
    };
    switch (n) {
        case kOrsolo:
        case kEcho:
            append(s, {"m_hf_damp_coeff", "m_lf_damping", "m_lf_damp_cutoff", "m_dif_in_scale", "m_dif_pd_scale"});
            // Words that have no control in these two orders' own lists are cleared in the buffer,
            // so values left by an algorithm used earlier on the same panel do not survive.
            // Nothing goes to the pedal for them.
            storeZero(s, {7, 8, 9, 10, 13, 14, 15});
            break;
        case kLofi: {
            envelope();
            append(s, {"m_quantizer", "m_srr", "m_drive", "m_symmetry", "m_clean_mix", "m_lofi_high_cut",
                       "m_lofi_low_cut", "m_lofi_mod_noise", "m_lofi_mod_noise_filter", "m_lofi_mod_sine"});
            storeZero(s, {3});
            store(s, {{52, 0x68F5C2}, {53, 0xF970A3E}});
            // The zeroed words are split over several store steps. Their indices do not overlap,
            // so the grouping makes no difference to the buffer, and since storing sends nothing
            // it cannot show in the reports either.
            storeZero(s, {8, 9, 13, 14, 15, 83, 84, 85, 104, 105, 106, 107});
            std::vector<int> formants;
            // Both ends are included, which makes 15 words, 89 up to 103. They are stored and not
            // sent, and the formant test below checks both halves of that for the same range.
            for (int i = 89; i <= 103; ++i) {
                formants.push_back(i);
            }
            storeZero(s, formants);
            break;
        }
        case kPitchSingle:
            append(s, {"m_ps_detune", "m_pitch_seq_enable", "m_pitch_seq_steps", "m_pitch_seq_rate"});
            // The slider steps come between the sequencer rate and the m_ps_pd controls. Moving
            // them to the end would leave the same words in the buffer but change the order of the
            // reports, and the comparison goes report by report.
            s.push_back(sequencer());
            append(s, {"m_ps_pd", "m_ps_normal_pd", "m_ps_pd_cf"});
            // Stored in the middle of the order instead of at its end. The place matters for the
            // buffer: a control after this point that wrote word 72 would replace the zero, while
            // one before it is overruled.
            storeZero(s, {72});
            append(s, {"m_hf_damp_coeff", "m_lf_damping", "m_lf_damp_cutoff", "m_pitch_portamento", "m_pitch_region",
                       "m_pitch_low_pass"});
            break;
        case 3:
            // Runs after the common block, as position 3 is within its limit. Three damping
            // controls in this list, m_hf_damp_coeff, m_lf_damping and m_lf_damp_cutoff, are the
            // same widgets that Orsolo, Echo and Pitch Single use, so a change to their handlers
            // touches four algorithms.
            append(s, {"m_pitch_double_detune_1",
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
                       "m_pitch_double_ps2_lp"});
            break;
        case 4:
            // The envelope controls go before the tremolo ones. m_hf_damp_coeff closes the list
            // without the two low-frequency damping controls that accompany it in the other orders
            // that use it.
            envelope();
            append(s, {"m_trem_swell_depth", "m_trem_swell_rate", "m_trem_rate", "m_trem_rate_scale", "m_trem_lfo_sync",
                       "m_trem_lr_offset", "m_trem_use_shapes", "m_trem_depth", "m_trem_sw_dry", "m_trem_sw_send",
                       "m_trem_sw_wet", "m_trem_sw_mix", "m_trem_sw_loop", "m_hf_damp_coeff"});
            storeZero(s, {3, 8, 9, 13, 14, 15});
            break;
        case kYelvin:
        case kOutboardSpring:
            // One list serves both spring algorithms, up to and including the controls after the
            // filter section. A control added here is therefore expected from both; one that
            // belongs to the outboard spring alone goes in the branch below.
            append(s, {"m_spring_time",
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
                       "m_spring_wet_lp"});
            // The spring wet filter section is sent after its six wet controls and before the
            // tremolo controls. The same pattern returns in the hall order; the remaining
            // algorithm blocks have no separate filter step.
            s.emplace_back([](P& p) { p.UpdateSpringWetBiquad(); });
            append(s, {"m_spring_trem_rate", "m_spring_trem_scale", "m_spring_trem_lr_offset", "m_spring_use_shapes",
                       "m_spring_trem_depth", "m_spring_trem_sw_dry", "m_spring_trem_sw_wet", "m_spring_trem_sw_mix",
                       "m_spring_left_input", "m_spring_right_input", "m_spring_stereo_blend", "m_spring_left_direct",
                       "m_spring_use_left", "m_spring_mono_stereo", "m_spring_input_selection",
                       "m_spring_dispersion_option", "m_spring_crosstalk"});
            // The distortion controls sit between the shared controls and the page rows, so they
            // shift every report after them for the outboard spring. Word 169 is cleared in this
            // branch alone: with Yelvin it is left as it was, and the distortion test looks at
            // that difference.
            if (n == kOutboardSpring) {
                append(s, {"m_spring_drive", "m_spring_sym", "m_spring_dist_high_cut", "m_spring_dist_mix",
                           "m_spring_dist_dry"});
                storeZero(s, {169});
            }
            s.push_back(springPage());
            // Comes last on purpose. Word 49 has just been sent by m_spring_reverb_level, and word
            // 155 in the next list by m_spring_stereo_blend. Storing afterwards makes the buffer
            // differ from the pedal for those two words; storing first would let the controls win.
            store(s, {{31, 0}, {42, kMinusOneIn750}, {49, 0x800000}});
            storeZero(s, {3, 6, 28, 38, 41, 91, 94, 97, 100, 103, 106, 127, 130, 133, 136, 139, 142, 145, 148, 155});
            store(s, {{159, 0x800000}, {160, 0x1000000}, {161, 0x800000}, {162, 0x1000000}});
            break;
        case 7:
            // This order has no filter step of its own: the wet bass, treble, high-pass and
            // low-pass controls are covered by their change events. An added update call would put
            // a report in the reference run that has to have a match in send all.
            append(s, {"m_reverse_time",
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
                       "m_reverse_input_selection"});
            s.push_back(reversePage());
            // Stored after the page rows, so a fixed word also wins over a row that writes the
            // same index. Word 94 holds the same -1/750 constant that the other blocks keep at
            // other indices, for instance 28 in the common block and 42 in the spring one.
            store(s, {{94, kMinusOneIn750},
                      {122, 0},
                      {123, 0},
                      {127, 0x800000},
                      {128, 0x1000000},
                      {129, 0x800000},
                      {130, 0x1000000},
                      {131, 0x800000}});
            break;
        case 8:
            append(s, {"m_hall_time",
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
                       "m_hall_wet_lp"});
            // The wet filter section goes out between the wet controls and the tremolo and phaser
            // controls, using the settings those wet controls have at this point in the run.
            s.emplace_back([](P& p) { p.UpdateHallWetBiquad(); });
            append(s,
                   {"m_hall_trem_depth",   "m_hall_trem_rate",    "m_hall_trem_scale",       "m_hall_trem_lr_offset",
                    "m_hall_trem_attack",  "m_hall_trem_release", "m_hall_trem_duty_cycle",  "m_hall_trem_sw_dry",
                    "m_hall_trem_sw_send", "m_hall_trem_sw_wet",  "m_hall_trem_sw_mix",      "m_hall_phaser_depth",
                    "m_hall_phaser_rate",  "m_hall_phaser_scale", "m_hall_phaser_lr_offset", "m_hall_phaser_feedback",
                    "m_hall_phaser_hp",    "m_hall_phaser_mix",   "m_hall_reverb_out_mix",   "m_hall_left_input",
                    "m_hall_right_input",  "m_hall_left_direct",  "m_hall_use_left",         "m_hall_input_selection"});
            s.push_back(hallPage());
            // The indices are out of numerical order, which has no effect because none occurs
            // twice in the list. If one did, the later pair would remain in the buffer.
            store(s, {{59, kMinusOneIn750},
                      {27, 0x200000},
                      {28, 0x200000},
                      {30, 0},
                      {112, 0},
                      {122, 0},
                      {123, 0x666666},
                      {134, 0},
                      {135, 0},
                      {26, 0x4000},
                      {25, 0x800000},
                      {139, 0x800000},
                      {140, 0x1000000},
                      {141, 0x800000},
                      {142, 0x1000000}});
            break;
        case 9:
            // The longest control list after the plate and comb ones in structure, with neither a
            // page nor a filter step. The harmonic controls, named m_laser_hfe_, go out after the
            // wet filters and before the input routing, which ends the sending part.
            append(s, {"m_laser_time",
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
                       "m_laser_input_selection"});
            store(s, {{38, kMinusOneIn750}});
            storeZero(s, {9, 8, 23, 24, 25, 80, 81, 62, 64});
            store(s, {{85, 0x800000}, {86, 0x1000000}, {87, 0x800000}, {88, 0x1000000}});
            break;
        case 10:
            append(s, {"m_plate_time",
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
                       "m_plate_early_lp"});
            // The words from 10 to 37 are plain integers and go in without word(). Passing 1872
            // through word() would scale it as a fraction and give a different value, so the two
            // kinds are kept in separate steps.
            store(s, {{69, kMinusOneIn750},
                      {10, 1872},
                      {11, 2208},
                      {12, 1008},
                      {13, 912},
                      {14, 2544},
                      {15, 3360},
                      {16, 7200},
                      {17, 5808},
                      {18, 3714},
                      {19, 3996},
                      {20, 2331},
                      {21, 2355},
                      {22, 2741},
                      {23, 2533},
                      {24, 2147},
                      {25, 2219},
                      {26, 804},
                      {27, 572},
                      {28, 1370},
                      {29, 1439},
                      {30, 2165},
                      {31, 1853},
                      {32, 1842},
                      {33, 1560},
                      {34, 737},
                      {35, 997},
                      {36, 1313},
                      {37, 1038}});
            // These are fractions, converted by word(), with 1.0 equal to 0x800000: 0.0625 is a
            // sixteenth of that, 0x80000. The entries already written in hexadecimal are finished
            // words and must not be converted again.
            store(s, {{53, word(0.0625)}, {54, word(0.625)}, {55, word(0.375)}, {56, word(0.92)}, {57, word(0.91)},
                      {58, word(0.82)},   {59, word(0.8)},   {60, word(0.62)},  {61, word(0.65)}, {62, word(0.51)},
                      {63, word(0.47)},   {64, word(0.9)},   {65, word(0.85)},  {66, word(0.55)}, {67, word(0.45)},
                      {98, word(-0.8)},   {100, 0x800000},   {109, 0x800000},   {110, 0x1000000}, {111, 0x800000},
                      {112, 0x1000000}});
            break;
        case kComb:
            append(s, {"m_comb_time",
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
                       "m_comb_long_ap_R3"});
            // As with the plate, the integers from 47 to 68 are stored as they are and the
            // fractions follow in their own step. Word 70 lies between the two ranges and is in
            // neither, so this block leaves it unchanged.
            store(s, {{25, kMinusOneIn750}, {47, 3255}, {48, 3360}, {49, 3056}, {50, 3154}, {51, 2870},
                      {52, 2962},           {53, 2694}, {54, 2781}, {55, 2530}, {56, 2611}, {57, 2375},
                      {58, 2451},           {59, 2230}, {60, 2302}, {61, 2094}, {62, 2161}, {63, 1966},
                      {64, 2029},           {65, 1846}, {66, 1905}, {67, 1733}, {68, 1789}});
            // Most of these values come in equal pairs, but word 81 has no partner: 82 is not
            // stored here. The gap is part of what the buffer comparison checks, so filling it
            // would make the reference run differ unless send all did the same.
            store(s, {{71, word(0.3)},
                      {72, word(0.3)},
                      {73, word(0.2832)},
                      {74, word(0.2832)},
                      {75, word(0.2673)},
                      {76, word(0.2673)},
                      {77, word(0.2523)},
                      {78, word(0.2523)},
                      {79, word(0.2382)},
                      {80, word(0.2382)},
                      {81, word(0.2247)},
                      {98, 0x800000},
                      {99, 0x1000000},
                      {100, 0x800000},
                      {101, 0x1000000},
                      {93, 0},
                      {94, 0}});
            break;
        default:
            // Reached with no selection, where the list already holds the common block and nothing
            // is to be added. A position above 5 without a case of its own would end up with an
            // empty list, and send all would then be expected to send nothing.
            break;
    }
    return s;
}

// Moves every named control of the panel (and every page control) off its
// start to a value of its own, without events, the same way on each panel
// it is given, so a step sent out of order or from the wrong control shows.
void spreadValues(P& p) {
    // Counts the visited controls and drives every value below. It depends only on the order of
    // the window tree, so two panels built alike get equal values control by control. A matching
    // child takes a number even if its class is none of those handled, which keeps the rest in
    // step.
    int k = 0;
    std::function<void(wxWindow*)> visit = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            const wxString name = child->GetName();
            // The algorithm choice is left out because moving it would change which order is under
            // test. Children without a matching name are not changed, but they are still searched
            // further down, since containers hold the named controls.
            if (child != p.m_program_type && (name.StartsWith("m_") || name.StartsWith("t_"))) {
                ++k;
                if (auto* knob = dynamic_cast<wxtyColorKnob*>(child)) {
                    // Gives 0 to 253, and two counts give the same position only when they are a
                    // multiple of 254 apart, as 37 and 254 share no factor. Count 1 gives 48,
                    // count 7 gives 270 % 254 = 16. Position 255, the tap's off position, cannot
                    // come up by chance.
                    knob->SetValue((k * 37 + 11) % 254);
                } else if (auto* spinControl = dynamic_cast<wxSpinCtrlDouble*>(child)) {
                    const double lo = spinControl->GetMin();
                    const double hi = spinControl->GetMax();
                    // Places the value at a fraction of the range from 0 to 96/97, so it stays
                    // within the limits and does not reach the maximum. For count 1 and a range of
                    // -10 to 10 the fraction is 29/97, which gives about -4.02.
                    spinControl->SetValue(lo + (hi - lo) * ((k * 29) % 97) / 97.0);
                } else if (auto* box = dynamic_cast<wxCheckBox*>(child)) {
                    box->SetValue(k % 2 == 1);
                } else if (auto* choice = dynamic_cast<wxChoice*>(child)) {
                    // An empty choice has no entry to select, and the modulo below would divide by
                    // zero.
                    if (choice->GetCount() > 0) {
                        choice->SetSelection(k % static_cast<int>(choice->GetCount()));
                    }
                } else if (auto* slider = dynamic_cast<wxSlider*>(child)) {
                    // The + 1 includes the maximum and keeps the divisor above zero when both
                    // limits are equal. For limits of -8 and 8 there are 17 positions, so count 20
                    // gives -8 + 3 = -5.
                    slider->SetValue(slider->GetMin() + k % (slider->GetMax() - slider->GetMin() + 1));
                }
            }
            visit(child);
        }
    };
    visit(&p);
}

std::string hex(const Bytes& report) {
    std::string out;
    // Exactly enough for two digits, a space and the terminating zero. The space after the last
    // byte remains in the result, and the failure message in expectSameReports relies on it to
    // separate the two reports.
    char byte[4];
    for (const std::uint8_t b : report) {
        std::snprintf(byte, sizeof byte, "%02x ", b);
        out += byte;
    }
    return out;
}

// The reports from `expectedFrom` to `expectedTo` against those since
// `actualFrom`, compared one by one so a failure names the first that
// differs.
void expectSameReports(Pedal& pedal, std::size_t expectedFrom, std::size_t expectedTo, Pedal& actual,
                       std::size_t actualFrom) {
    // Both logs are read once, so the sends must have finished before the call. When the two
    // arguments are the same pedal, as in this suite, the ranges must not overlap: expectedTo is
    // where the second run starts.
    const auto want = pedal.sent();
    const auto got = actual.sent();
    const std::size_t wantCount = expectedTo - expectedFrom;
    // Unsigned subtraction, so actualFrom must be a count taken from the same log earlier; a
    // larger one would wrap to a huge number. A difference in count is recorded without leaving,
    // and the loop then covers the shared part to name the first report that differs.
    const std::size_t gotCount = got.size() - actualFrom;
    EXPECT_EQ(gotCount, wantCount) << "reports";
    for (std::size_t i = 0; i < std::min(wantCount, gotCount); ++i) {
        const Bytes w(want[expectedFrom + i].begin(), want[expectedFrom + i].end());
        const Bytes g(got[actualFrom + i].begin(), got[actualFrom + i].end());
        if (w != g) {
            ADD_FAILURE() << "report " << i << ": expected " << hex(w) << "got " << hex(g);
            // Stops at the first difference. One report too many or too few shifts all that
            // follow, and listing those would bury the one that matters.
            return;
        }
    }
}

class SendAllTest : public GroupControlsTest {
protected:
    SendAllTest() : m_pedal(orvel::sim::createEmulator("262")) {}

    // Two panels alike on the same pedal: one for the reference run, one
    // for send all.
    void makePanels() {
        // Both panels talk to the same device and append to the same log, so the two runs have to
        // follow each other and are told apart by position in that log. The pointers are null
        // until this is called, and select needs both.
        m_want = panelFor(&m_pedal.device());
        m_got = panelFor(&m_pedal.device());
    }
    void select(int algorithm) {
        for (P* p : {m_want, m_got}) {
            // Cleared before the algorithm changes, because a change with this box ticked sends
            // everything by itself. Doing it after the pick would be too late for the first panel
            // state the test sees.
            p->forceOnAlgChangeCheck->SetValue(false);
            if (algorithm == kNoSelection) {
                // Set directly on the control, as there is no entry to pick for this state. The
                // other branch goes through the driver's pick.
                p->m_program_type->SetSelection(wxNOT_FOUND);
            } else {
                pick(*p->m_program_type, algorithm);
            }
        }
    }
    // The reference run against send all: reports, buffer, log line.
    void expectSendAllLikeTheOrder(int algorithm) {
        // Marks where the reference run begins, so reports caused by building the panels,
        // selecting the algorithm or earlier loop rounds stay out of the comparison.
        const std::size_t wantFrom = m_pedal.sent().size();
        for (const SendStep& step : sendAllOrder(algorithm)) {
            step(*m_want);
        }
        // Must come before the next mark. A reference report still waiting to be sent would
        // otherwise land after gotFrom and be taken for the first report of send all.
        m_want->WaitForSends();
        const std::size_t gotFrom = m_pedal.sent().size();
        m_got->SendAll();
        m_got->WaitForSends();
        expectSameReports(m_pedal, wantFrom, gotFrom, m_pedal, gotFrom);
        // An ASSERT because the loop below reads both buffers up to the length of the first; with
        // unequal lengths it would index past the end of the other.
        ASSERT_EQ(m_got->configBuffer.size(), m_want->configBuffer.size());
        // The buffer's size is in bytes and a word takes four, so 4 * i is the start of word i. A
        // buffer of 1024 bytes gives words 0 to 255.
        for (int i = 0; static_cast<std::size_t>(4 * i) < m_want->configBuffer.size(); ++i) {
            EXPECT_EQ(m_got->configBuffer.word(i), m_want->configBuffer.word(i)) << "word " << i;
        }
        // The texts are compared as well because the reference run raises the same change events.
        // If send all reached the pedal by a path that skipped what the handlers show to the user,
        // the reports could match while these differ.
        EXPECT_EQ(m_got->logText->GetValue(), m_want->logText->GetValue());
        EXPECT_EQ(m_got->valueText->GetValue(), m_want->valueText->GetValue());
    }

    Pedal m_pedal;
    // The panel that plays the reference steps. Its counterpart m_got runs the real send all; the
    // two must be prepared identically, or a difference in their controls looks like an error in
    // the order.
    P* m_want = nullptr;
    P* m_got = nullptr;
};

TEST_F(SendAllTest, EveryAlgorithmSendsItsControlsInTheEnginesOrderThenStoresItsFixedWords) {
    makePanels();
    // One pair of panels serves all rounds, so the buffer left by one algorithm is the starting
    // point of the next. A word that send all forgets to store keeps its older value on one panel
    // and is caught when the buffers are compared.
    for (const int algorithm : {kNoSelection, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE("algorithm " + std::to_string(algorithm));
        select(algorithm);
        // Spread after the selection, so whatever the algorithm change does to the controls cannot
        // undo it. Both panels need the call, in the same state, for their counts to line up.
        spreadValues(*m_want);
        spreadValues(*m_got);
        expectSendAllLikeTheOrder(algorithm);
    }
}

TEST_F(SendAllTest, TheControlsAtTheirStartValuesGoOutTheSameWay) {
    makePanels();
    // No spreading here: the controls keep what construction and selection gave them. The four
    // positions use different blocks. The Orsolo round leaves m_pd_tap1 at 255 on both panels,
    // which is the same for each and so does not disturb the later rounds.
    for (const int algorithm : {kOrsolo, kYelvin, 8, kComb}) {
        SCOPED_TRACE("algorithm " + std::to_string(algorithm));
        select(algorithm);
        expectSendAllLikeTheOrder(algorithm);
    }
}

// The words sent to `index` since report `from`.
std::vector<std::uint32_t> sentTo(Pedal& pedal, std::size_t from, int index) {
    // Keeps the order and any repeats, so comparing with a one-element list also proves that the
    // word went out exactly once. An empty list means it was not sent at all.
    std::vector<std::uint32_t> values;
    for (const SentWord& w : wordsSent(pedal, from)) {
        if (w.index == index) {
            values.push_back(w.value);
        }
    }
    return values;
}

TEST_F(SendAllTest, OrsoloPutsTheFirstTapAtItsOffPositionAndEchoKeepsIt) {
    {
        P* p = panelUnder(m_pedal, kOrsolo);
        // Starts the knob away from 255, so finding it there afterwards can only be the work of
        // send all. The mark is taken after this turn, which keeps the turn's own report out of
        // the count.
        turn(*p->m_pd_tap1, 100);
        const std::size_t from = m_pedal.sent().size();
        p->SendAll();
        p->WaitForSends();
        EXPECT_EQ(p->m_pd_tap1->GetValue(), 255);
        // The knob's law is 0.99 * position / 254 + 0.01, which reaches 1.0 at 254. One step
        // further, at 255, it gives about 1.0039, a value just above the normal range.
        const std::uint32_t off = word(0.99 * 255 / 254 + 0.01);
        EXPECT_EQ(sentTo(m_pedal, from, 6), std::vector<std::uint32_t>{off});
        EXPECT_EQ(p->configBuffer.word(6), off);
    }
    {
        P* p = panelUnder(m_pedal, kEcho);
        turn(*p->m_pd_tap1, 100);
        const std::size_t from = m_pedal.sent().size();
        p->SendAll();
        p->WaitForSends();
        EXPECT_EQ(p->m_pd_tap1->GetValue(), 100);
        // Echo shares Orsolo's block but not the move to 255, so the turned position goes out:
        // 0.99 * 100 / 254 + 0.01 is about 0.3998. A shared, unconditional move would make this
        // fail.
        EXPECT_EQ(sentTo(m_pedal, from, 6), std::vector<std::uint32_t>{word(0.99 * 100 / 254 + 0.01)});
    }
}

TEST_F(SendAllTest, YelvinKeepsTheFixedWordsInTheBufferOverTheWordsItsControlsSent) {
    P* p = panelUnder(m_pedal, kYelvin);
    // Both values are chosen to differ from the fixed words stored later, 1.0 in word 49 and zero
    // in word 155. If a knob already matched its fixed word, the test could not tell a stored word
    // from a sent one.
    p->m_spring_reverb_level->SetValue(200);
    p->m_spring_stereo_blend->SetValue(127);
    const std::size_t from = m_pedal.sent().size();
    p->SendAll();
    p->WaitForSends();
    // The raw knob words of 200 and 127.
    EXPECT_EQ(sentTo(m_pedal, from, 49), std::vector<std::uint32_t>{0x64C993});
    // A raw knob word is position / 254 in the fixed-point format. 127 is half, so 0x400000; 200 /
    // 254 is about 0.7874, and times 0x800000 that truncates to 0x64C993.
    EXPECT_EQ(sentTo(m_pedal, from, 155), std::vector<std::uint32_t>{0x400000});
    // The pedal was sent 0x64C993 for this word, yet the buffer ends at 1.0, because the store
    // steps run after the controls. Words 42 and 162 below were not chosen by a knob in this test
    // and confirm that the whole group was stored.
    EXPECT_EQ(p->configBuffer.word(49), 0x800000u);
    EXPECT_EQ(p->configBuffer.word(155), 0u);
    EXPECT_EQ(p->configBuffer.word(42), kMinusOneIn750);
    EXPECT_EQ(p->configBuffer.word(162), 0x1000000u);
}

TEST_F(SendAllTest, OnlyTheOutboardSpringRunsTheDistortionStage) {
    // Drive (164, 170), symmetry (165, 166), distortion mix (170) and dry
    // (171); word 169 stored.
    for (const auto& [algorithm, runs] : {std::pair{kYelvin, false}, std::pair{kOutboardSpring, true}}) {
        SCOPED_TRACE("algorithm " + std::to_string(algorithm));
        // A new pedal for each round, used instead of the fixture's. Both the log and the panel
        // then start fresh, so the check that Yelvin sends nothing to these words cannot be upset
        // by the outboard spring's round.
        Pedal pedal(orvel::sim::createEmulator("262"));
        P* p = panelUnder(pedal, algorithm);
        const std::size_t from = pedal.sent().size();
        p->SendAll();
        p->WaitForSends();
        for (const int index : {164, 165, 166, 170, 171}) {
            // Asks whether the word was sent at all, not how often, because word 170 is written by
            // both the drive and the mix control. With runs false the list has to be empty, with
            // runs true it must hold something.
            EXPECT_EQ(sentTo(pedal, from, index).empty(), !runs) << index;
        }
        // A panel on which nothing has written the word reads 0xFFFFFFFF here, so this shows that
        // Yelvin leaves 169 untouched, while the outboard spring stores zero.
        EXPECT_EQ(p->configBuffer.word(169), runs ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(sentTo(pedal, from, 169), std::vector<std::uint32_t>{});
    }
}

TEST_F(SendAllTest, CombRunsNoCommonControl) {
    P* p = panelUnder(m_pedal, kComb);
    // The two mix controls get different positions. Word 0 must then hold the single value for
    // 200, 0x64C993; a run of the common mix would add a second value for 10 and break the
    // comparison.
    p->m_mix->SetValue(10);
    p->m_comb_mix->SetValue(200);
    p->m_sub_type->SetSelection(3);
    const std::size_t from = m_pedal.sent().size();
    p->SendAll();
    p->WaitForSends();
    EXPECT_EQ(sentTo(m_pedal, from, 0), std::vector<std::uint32_t>{0x64C993});
    // The room code of the fourth room (2) would come from the common
    // group alone.
    for (const std::uint32_t w : sentTo(m_pedal, from, 27)) {
        EXPECT_NE(w, 2u);
    }
}

TEST_F(SendAllTest, NoSelectionRunsTheCommonBlockAlone) {
    P* p = panelFor(&m_pedal.device());
    // Cleared explicitly, so the test does not depend on what a new panel has selected. Send all
    // must cope with a position of -1 and still run the common block.
    p->m_program_type->SetSelection(wxNOT_FOUND);
    const std::size_t from = m_pedal.sent().size();
    p->SendAll();
    p->WaitForSends();
    // The last word of the block is the input selection (65); the buffer
    // keeps its fixed words, and no word of an algorithm block (70 on) goes out.
    const auto words = wordsSent(m_pedal, from);
    // Stops here when nothing was sent, since back() on an empty vector is undefined and the loop
    // below would pass without checking anything.
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back().index, 65);
    for (const SentWord& w : words) {
        EXPECT_LT(w.index, 70) << w.index;
    }
    // Stored words are not in the log, so the buffer is the place to look. Words 28 and 50 are the
    // last and the first entry of the common block's store step, which shows that the step ran to
    // its end.
    EXPECT_EQ(p->configBuffer.word(28), kMinusOneIn750);
    EXPECT_EQ(p->configBuffer.word(50), 0x5A827Bu);
}

TEST_F(SendAllTest, LofiClearsTheFormantWordsInTheBufferOnly) {
    P* p = panelUnder(m_pedal, kLofi);
    // The three frequencies are moved before the mark, so reports from these moves do not count
    // against send all below. The later check then asks for zeros in the buffer after the formant
    // controls have been in use.
    spin(*p->m_formant_a_freq, 800);
    spin(*p->m_formant_b_freq, 1200);
    spin(*p->m_formant_c_freq, 2500);
    const std::size_t from = m_pedal.sent().size();
    p->SendAll();
    p->WaitForSends();
    for (int i = 89; i <= 103; ++i) {
        EXPECT_EQ(p->configBuffer.word(i), 0u) << i;
        EXPECT_EQ(sentTo(m_pedal, from, i), std::vector<std::uint32_t>{}) << i;
    }
    // One filter section goes out: the common one.
    EXPECT_EQ(reportsWith(m_pedal, from, 0x73).size(), 1u);
}

TEST_F(SendAllTest, PitchSingleStoresWord72AsZeroWithoutSendingIt) {
    P* p = panelUnder(m_pedal, kPitchSingle);
    // Puts a non-zero value in the buffer first, so the zero read afterwards must come from send
    // all and not from an untouched buffer. Storing sends nothing, so it leaves no trace in the
    // log.
    p->StoreConfigWord(72, 0x12345);
    const std::size_t from = m_pedal.sent().size();
    p->SendAll();
    p->WaitForSends();
    EXPECT_EQ(p->configBuffer.word(72), 0u);
    EXPECT_EQ(sentTo(m_pedal, from, 72), std::vector<std::uint32_t>{});
}

TEST_F(SendAllTest, ASequencerSliderNotFoundByNameSkipsOnlyItsStep) {
    P* p = panelUnder(m_pedal, kPitchSingle);
    for (int i = 0; i < 16; ++i) {
        // Gives the sliders -8 to 7, a different value for each, so a label written from the wrong
        // slider would show. The label is then set to a dash, a text no slider value produces, to
        // tell a step that ran from one that was skipped.
        p->m_pitch_seq[static_cast<std::size_t>(i)]->SetValue(i - 8);
        p->FindWindow(wxString::Format("t_seq_%d_label", i))->SetLabel("-");
    }
    // The slider still exists and m_pitch_seq still points to it, but a search for its old name
    // finds nothing. That separates the lookup by name, which send all is expected to use, from
    // access through the array.
    p->m_pitch_seq[5]->SetName("renamed");
    const std::size_t from = m_pedal.sent().size();
    p->SendAll();
    p->WaitForSends();
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Step i has word 76 + i, so the sixteen steps cover 76 to 91 and the renamed slider would
        // have used 81. One report per step is expected, which also rules out a slider being sent
        // twice.
        const std::size_t sent = sentTo(m_pedal, from, 76 + i).size();
        const wxString label = p->FindWindow(wxString::Format("t_seq_%d_label", i))->GetLabel();
        if (i == 5) {
            EXPECT_EQ(sent, 0u);
            // The dash is still there, so the slider's handler did not run at all. Had it run, the
            // label would read -3.
            EXPECT_EQ(label, "-");
        } else {
            EXPECT_EQ(sent, 1u);
            // The label follows the slider because send all goes through the same handling as a
            // user change; step 0 must read -8 and step 15 must read 7.
            EXPECT_EQ(label, wxString::Format("%d", i - 8));
        }
    }
}

TEST_F(SendAllTest, ForceAllSendsAll) {
    makePanels();
    select(8);
    spreadValues(*m_want);
    spreadValues(*m_got);
    const std::size_t wantFrom = m_pedal.sent().size();
    // Here the reference is SendAll itself and not the written order, which the tests above
    // already cover. What is left to show is that the button leads to the same reports.
    m_want->SendAll();
    m_want->WaitForSends();
    const std::size_t gotFrom = m_pedal.sent().size();
    wxWindow* button = m_got->FindWindow(orvel::engineering::ids::kForceAll);
    // Stops the test if the button is missing, since the next line uses the pointer.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    raise(*button, click);
    // No WaitForSends follows the click, so this and the comparison below need the reports to be
    // in the log by the time raise returns. The check also keeps an unconnected button from being
    // reported merely as a difference in counts.
    EXPECT_GT(m_pedal.sent().size(), gotFrom);
    expectSameReports(m_pedal, wantFrom, gotFrom, m_pedal, gotFrom);
}

// Force All and an algorithm change that forces all send from a worker:
// the pedal gets every report, none of them from the GUI thread.
TEST_F(SendAllTest, ForceAllAndAForcingAlgorithmChangeWriteNothingFromTheGuiThread) {
    makePanels();
    // Starts at 8 with the force box cleared, so the second flow's move to 9 is a real change of
    // algorithm and the box is ticked at a known moment.
    select(8);
    spreadValues(*m_got);
    struct Flow {
        const char* what;
        // The actions must return void: an ASSERT inside them returns from the lambda alone. The
        // test body then goes on, and the count of words sent afterwards fails as well.
        std::function<void()> act;
    };
    const Flow flows[] = {
        {"Force All",
         [this] {
             wxWindow* button = m_got->FindWindow(orvel::engineering::ids::kForceAll);
             ASSERT_NE(button, nullptr);
             wxCommandEvent click(wxEVT_BUTTON, button->GetId());
             raise(*button, click);
         }},
        {"an algorithm change with Force on Alg Change ticked",
         [this] {
             // Ticked before the pick, because the change has to find the box set in order to send
             // everything. The flow runs last, as it leaves the panel on another algorithm with
             // the box still ticked.
             m_got->forceOnAlgChangeCheck->SetValue(true);
             pick(*m_got->m_program_type, 9);
         }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.what);
        const std::size_t from = m_pedal.sent().size();
        // The transport's count runs on over the whole life of the pedal, including the
        // preparations above, so what matters is that it does not grow during the flow and not
        // that it is zero.
        const std::uint64_t fromGuiThread = m_pedal.transport().guiThreadReportCount();
        flow.act();
        // Without this, a flow that sent nothing would satisfy the thread check below. More than
        // ten words also sets a full send apart from the few that a single control produces.
        EXPECT_GT(wordsSent(m_pedal, from).size(), 10u);
        EXPECT_EQ(m_pedal.transport().guiThreadReportCount(), fromGuiThread);
    }
}

}  // namespace
