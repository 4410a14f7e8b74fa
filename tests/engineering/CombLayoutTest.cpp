// The "Comb Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip, help text and width, both as the group's
// description builds it and after the panel's Create (knob maxima lowered,
// nothing else changed); the counts and identifiers of the group, each
// identifier used once in the panel, its section captions and the four spins
// without help; the box's sizer tree with each item's flags and border, the
// long all-pass grid included; and every control the handlers read, found by
// its name and member with the kind, label, range, step and start they rely
// on.

#include "engineering/GroupLayoutTable.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using P = TY261_Test_Editor;

const wxColour kCombPlum(128, 0, 64);
const wxColour kPhaser(251, 228, 70);

const char* const kCombBox = "Comb Controls";

// ---- The group's windows as a table -------------------------------------------

// The group's plum knobs, with the phaser's yellow ones and the white input
// knobs.
class CombTable : public Table {
public:
    explicit CombTable(Stage stage) : Table(stage, kCombBox, kCombPlum) {}

    void phaserKnob(int id, const char* name, const char* text, const char* initial) {
        knob(id, name, text, initial, kKnobCaption, kPhaser);
    }
    void inputKnob(int id, const char* name, const char* text, const char* initial) {
        whiteKnob(id, name, text, initial);
    }
};

// Every window of the box, in creation order. Create changes none of the
// group's spins, so the two stages differ in the knob maxima only.
std::vector<Control> combGroup(Stage stage) {
    CombTable t(stage);
    // Row 1: time, the pre-delays with the crossfade, feedback and its
    // filters, mix, analog dry, diffusion, output.
    t.knob(26637, "m_comb_time", "Time", "127");
    t.choice(26638, "m_comb_time_warp", kTimeWarps, "Linear");
    t.caption("Scale");
    // Built from "1.0" with the value 1.5: the text wins.
    t.spin(26639, "m_comb_time_scale", {0.1, 1.5, 1.0, 0.01, 2, "1.00"}, 60, "0.99");
    t.knob(26640, "m_comb_pd_master", "Master Pre-Delay", "0", kOneLine);
    t.caption("Left");
    t.spin(26641, "m_comb_pd_left", {0.1, 1.0, 0.99, 0.01, 2, "0.99"}, 70, "0.96");
    t.caption("Right");
    t.spin(26642, "m_comb_pd_right", {0.1, 1.0, 0.98, 0.01, 2, "0.98"}, 70, "0.93");
    t.caption("PD In/Out Crossfade");
    // The crossfade's own line caption is empty.
    t.caption("");
    t.spin(26643, "m_comb_pd_cf", {0, 1.0, 0, 0.01, 2, "0.00"}, 70, "0.93");
    t.knob(26644, "m_comb_pd_fb", "Pre-Delay Feedback", "0");
    t.caption("Feedback L/R Mix", kKnobCaption);
    t.spin(26645, "m_comb_pd_fb_mix", {0, 90, 45, 1, 0, "45"}, 70, "0.93");
    t.knob(26695, "m_comb_pd_fb_hp", "PD HP", "0");
    t.knob(26696, "m_comb_pd_fb_lp", "PD LP", "0");
    t.knob(26646, "m_comb_mix", "Mix", "127");
    t.check(26647, "m_comb_kill_dry", "Kill Dry", true);
    t.knob(26648, "m_comb_analog_dry", "Analog Dry", "254");
    t.knob(26649, "m_comb_diffusion", "Master Diffusion", "252", kOneLine);
    // Built from "0.618" with two decimals: they hold 0.62.
    t.caption("Long AP");
    t.spin(26650, "m_comb_dif_long", {0, 0.99, 0.62, 0.01, 2, "0.62"}, 70, "0.96");
    t.caption("Comb");
    t.spin(26651, "m_comb_dif_comb", {0, 0.99, 0.62, 0.01, 2, "0.62"}, 70, "0.96");
    t.caption("Pre-Delay");
    t.spin(26653, "m_comb_dif_pd", {0, 0.99, 0.62, 0.01, 2, "0.62"}, 70, "0.96");
    t.knob(26654, "m_comb_output", "Output Volume", "127");
    // Row 2: pre-delay input, pre-delay modulation, long all-passes, filters
    // in the combs.
    t.caption("Pre-Delay Input");
    t.caption("Left to Left");
    t.spin(26652, "m_comb_pd_left_left", {0, 1.0, 1.0, 0.01, 2, "1.00"}, 55, "0.7");
    t.caption("Left to Right");
    t.spin(26655, "m_comb_pd_left_right", {0, 1.0, 1.0, 0.01, 2, "1.00"}, 55, "0.7");
    t.caption("Right to Left");
    t.spin(26656, "m_comb_pd_right_left", {0, 1.0, 0, 0.01, 2, "0.00"}, 55, "");
    t.caption("Right to Right");
    t.spin(26657, "m_comb_pd_right_right", {0, 1.0, 0, 0.01, 2, "0.00"}, 55, "");
    t.caption("Pre-Delay Modulation");
    t.knob(26661, "m_comb_pd_mod_depth", "Depth", "0");
    t.knob(26662, "m_comb_pd_mod_rate", "Rate", "54");
    t.knob(26663, "m_comb_pd_mod_scale", "Rate Scale", "0");
    // The caption keeps its trailing blank.
    t.caption("Left/Right Phase ");
    t.spin(26664, "m_comb_pd_mod_offset", {0, 90, 90, 1, 0, "90"}, 70, "");
    t.caption("Long All Passes");
    t.caption("Scale");
    // Built from "0.2" with the value 1.0: the text wins.
    t.spin(26683, "m_comb_long_ap_scale", {0, 1.0, 0.2, 0.01, 2, "0.20"}, 55, "0.7");
    t.caption("1");
    t.caption("2");
    t.caption("3");
    t.caption("Left");
    t.spin(26684, "m_comb_long_ap_L1", {0, 200, 181, 1, 0, "181"}, 55, "0.7");
    t.spin(26685, "m_comb_long_ap_L2", {0, 200, 119, 1, 0, "119"}, 55, "0.7");
    // Built from "64.3" with whole steps: it holds and shows 64.
    t.spin(26686, "m_comb_long_ap_L3", {0, 200, 64, 1, 0, "64"}, 55, "0.7");
    t.caption("Right");
    t.spin(26687, "m_comb_long_ap_R1", {0, 200, 190, 1, 0, "190"}, 55, "0.7");
    t.spin(26694, "m_comb_long_ap_R2", {0, 200, 102, 1, 0, "102"}, 55, "0.7");
    t.spin(26688, "m_comb_long_ap_R3", {0, 200, 70, 1, 0, "70"}, 55, "0.7");
    t.caption("Filters in Combs");
    t.knob(26658, "m_comb_comb_low_pass", "Comb Low Pass", "84");
    t.knob(26659, "m_comb_comb_bass_freq", "Comb Bass Frequency", "167");
    t.knob(26660, "m_comb_comb_bass_level", "Comb Bass Gain", "185");
    // Row 3: send, wet filters, special comb controls.
    t.knob(26665, "m_comb_send", "Reverb Send", "255");
    t.knob(26666, "m_comb_wet_bass_level", "Wet Bass Shelf Level", "127");
    t.knob(26667, "m_comb_wet_bass_freq", "Wet Bass Shelf Freq", "127");
    t.knob(26668, "m_comb_wet_treble_level", "Wet Treble Shelf Level", "127");
    t.knob(26669, "m_comb_wet_treble_freq", "Wet Treble Shelf Freq", "127");
    t.knob(26670, "m_comb_wet_hp", "Wet Injection High Pass", "0", kWide);
    t.knob(26671, "m_comb_wet_lp", "Wet Injection Low Pass", "0", kWide);
    t.caption("Special Comb Controls");
    t.knob(26672, "m_comb_hfe_mix", "HFE Mix", "0");
    t.knob(26697, "m_comb_scale", "Comb Scale", "253");
    // Row 4: levels, the phaser's all-pass and its seven yellow knobs.
    t.knob(26673, "m_comb_reverb_level", "Reverb Level", "255");
    t.knob(26674, "m_comb_early_level", "Early Reflections", "0");
    t.caption("Phaser AP", kKnobCaption);
    t.spin(26682, "m_comb_phaser_ap", {0, 0.99, 0.7, 0.01, 2, "0.70"}, 55, "");
    t.phaserKnob(26675, "m_comb_phaser_depth", "Phaser Depth", nullptr);
    t.phaserKnob(26676, "m_comb_phaser_rate", "Phaser Rate", nullptr);
    t.phaserKnob(26677, "m_comb_phaser_scale", "Phaser Rate Scale", "0");
    t.phaserKnob(26678, "m_comb_phaser_lr_offset", "Stereo Spread", "127");
    t.phaserKnob(26679, "m_comb_phaser_feedback", "Feedback", "127");
    t.phaserKnob(26680, "m_comb_phaser_hp", "High Pass", "0");
    t.phaserKnob(26681, "m_comb_phaser_mix", "Mix", "0");
    // Row 5: the input row, without stereo blend and mono output.
    t.inputKnob(26689, "m_comb_left_input", "Left Input Level", "255");
    t.inputKnob(26690, "m_comb_right_input", "Right Input Level", "0");
    t.inputKnob(26691, "m_comb_left_direct", "Left Input Direct To Right", "0");
    t.check(26692, "m_comb_use_left", "Use Left as Right Dry", false);
    t.caption("Input Selection");
    t.choice(26693, "m_comb_input_selection", kInputs, "Digital Input (normal)");
    return t.rows;
}

// The eleven section captions, each by its text and what is created right
// after it (a control's window name or a caption's text): two of them read
// "Left" and "Right" like the pre-delay lines' captions.
const std::set<std::pair<wxString, wxString>> kSections = {
    {"PD In/Out Crossfade", ""},
    {"Pre-Delay Input", "Left to Left"},
    {"Pre-Delay Modulation", "m_comb_pd_mod_depth"},
    {"Long All Passes", "Scale"},
    {"1", "2"},
    {"2", "3"},
    {"3", "Left"},
    {"Left", "m_comb_long_ap_L1"},
    {"Right", "m_comb_long_ap_R1"},
    {"Filters in Combs", "m_comb_comb_low_pass"},
    {"Special Comb Controls", "m_comb_hfe_mix"},
};

// What is created right after `w`: a control's name, a caption's text.
wxString follower(const wxWindow& w) {
    const wxWindow* next = siblingOf(w, +1);
    if (next == nullptr) {
        return "(none)";
    }
    return next->GetId() == wxID_STATIC ? next->GetLabel() : next->GetName();
}

// ---- Sizer outline -------------------------------------------------------------

using namespace orvel::test::sizer;

Line combOutline() {
    return box(
        kCombBox, wxVERTICAL, wxALL, 5,
        {
            row(wxALL, 0,
                {
                    column(wxALL, 0,
                           {upper(26637, "Time"), win(26638, kCentred, 0),
                            text("Scale", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5), win(26639, kCentred, 0)}),
                    column(wxALL, 0,
                           {upper(26640, "Master Pre-Delay"), line("Left", 2, 26641), line("Right", 2, 26642),
                            text("PD In/Out Crossfade", kAbove, 5), line("", 2, 26643)}),
                    column(wxALL, 0,
                           {upper(26644, "Pre-Delay Feedback"), text("Feedback L/R Mix", kAbove, 5),
                            win(26645, kCentred, 2)}),
                    column(wxALL, 0, {upper(26695, "PD HP", {}, kCentred), upper(26696, "PD LP", {}, kCentred)}),
                    spacer(5, 5, kMiddle, 5),
                    upper(26646, "Mix", {win(26647, kUnder, 5)}),
                    upper(26648, "Analog Dry"),
                    upper(26649, "Master Diffusion",
                          {line("Long AP", 2, 26650), line("Comb", 2, 26651), line("Pre-Delay", 2, 26653)}),
                    upper(26654, "Output Volume"),
                }),
            row(wxALL, 5,
                {
                    column(wxALL, 0,
                           {text("Pre-Delay Input", kUnder, 5), line("Left to Left", 5, 26652),
                            line("Left to Right", 5, 26655), line("Right to Left", 5, 26656),
                            line("Right to Right", 5, 26657)}),
                    column(wxALL, 0,
                           {text("Pre-Delay Modulation", kCentred, 5),
                            row(kCentred, 0, {upper(26661, "Depth"), upper(26662, "Rate"), upper(26663, "Rate Scale")}),
                            row(kCentred, 0, {text("Left/Right Phase ", kMiddle, 5), win(26664, kMiddle, 2)})}),
                    spacer(5, 5, kMiddle, 0),
                    // The grid: row labels 1 to 3 beside a Left and a Right
                    // column of lengths; R2 is 26694, out of the ids' order.
                    column(wxLEFT | wxRIGHT, 5,
                           {text("Long All Passes", kUnder, 5),
                            row(kCentred, 0, {text("Scale", kMiddle, 5), win(26683, kMiddle, 2)}),
                            row(kUnder, 5,
                                {
                                    column(wxALL | wxALIGN_BOTTOM, 2,
                                           {text("1", kCentred, 5), text("2", kCentred, 5), text("3", kCentred, 5)}),
                                    column(kMiddle, 0,
                                           {text("Left", kCentred, 0), win(26684, kCentred, 2), win(26685, kCentred, 2),
                                            win(26686, kCentred, 2)}),
                                    column(kMiddle, 0,
                                           {text("Right", kCentred, 0), win(26687, kCentred, 2),
                                            win(26694, kCentred, 2), win(26688, kCentred, 2)}),
                                })}),
                    column(wxALL, 0,
                           {text("Filters in Combs", kCentred, 5),
                            row(kCentred, 0,
                                {lower(26658, "Comb Low Pass"), lower(26659, "Comb Bass Frequency"),
                                 lower(26660, "Comb Bass Gain")})}),
                }),
            row(wxALL, 0,
                {
                    upper(26665, "Reverb Send"),
                    spacer(5, 5, kMiddle, 5),
                    lower(26666, "Wet Bass Shelf Level"),
                    lower(26667, "Wet Bass Shelf Freq"),
                    lower(26668, "Wet Treble Shelf Level"),
                    lower(26669, "Wet Treble Shelf Freq"),
                    lower(26670, "Wet Injection High Pass"),
                    lower(26671, "Wet Injection Low Pass"),
                    column(kMiddle, 5,
                           {text("Special Comb Controls", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                            row(kCentred, 5, {upper(26672, "HFE Mix"), upper(26697, "Comb Scale")})}),
                }),
            row(wxALL, 0,
                {
                    upper(26673, "Reverb Level"),
                    upper(26674, "Early Reflections"),
                    spacer(5, 5, kMiddle, 5),
                    column(kMiddle, 0, {text("Phaser AP", kAbove, 5), win(26682, kCentred, 2)}),
                    row(kMiddle, 0,
                        {lower(26675, "Phaser Depth"), lower(26676, "Phaser Rate"), lower(26677, "Phaser Rate Scale"),
                         lower(26678, "Stereo Spread"), lower(26679, "Feedback"), lower(26680, "High Pass"),
                         lower(26681, "Mix")}),
                }),
            row(wxALL, 0,
                {
                    lower(26689, "Left Input Level"),
                    lower(26690, "Right Input Level"),
                    lower(26691, "Left Input Direct To Right"),
                    column(wxALL, 5,
                           {win(26692, wxALL, 5), text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5),
                            win(26693, kCentred, 5)}),
                }),
        });
}

// ---- The controls the handlers read --------------------------------------------

// A spin stepping by hundredths shows two decimals, one of whole steps none.
Parameter steppedSpin(const char* name, wxtySpinCtrlDouble* P::*member, const char* label, double minimum,
                      double maximum, double step, double start) {
    return orvel::test::group::spin(name, member, label, minimum, maximum, step, step < 1 ? 2 : 0, start);
}

// Every control of the group the handlers know, in panel order: the label,
// kind, range and step the handlers' table gives it, and the start the
// layout gives it.
std::vector<Parameter> handledCombControls() {
    return {
        knob("m_comb_time", &P::m_comb_time, "Time", 127),
        // The curve of Time, right under its caption.
        choice("m_comb_time_warp", &P::m_comb_time_warp, "Time", kTimeWarps, 2),
        steppedSpin("m_comb_time_scale", &P::m_comb_time_scale, "Scale", 0.1, 1.5, 0.01, 1.0),
        knob("m_comb_pd_master", &P::m_comb_pd_master, "Master Pre-Delay", 0),
        steppedSpin("m_comb_pd_left", &P::m_comb_pd_left, "Left", 0.1, 1, 0.01, 0.99),
        steppedSpin("m_comb_pd_right", &P::m_comb_pd_right, "Right", 0.1, 1, 0.01, 0.98),
        // Its own caption is empty; the heading above it names it.
        steppedSpin("m_comb_pd_cf", &P::m_comb_pd_cf, "PD In/Out Crossfade", 0, 1, 0.01, 0),
        knob("m_comb_pd_fb", &P::m_comb_pd_fb, "Pre-Delay Feedback", 0),
        steppedSpin("m_comb_pd_fb_mix", &P::m_comb_pd_fb_mix, "Feedback L/R Mix", 0, 90, 1, 45),
        knob("m_comb_pd_fb_hp", &P::m_comb_pd_fb_hp, "PD HP", 0),
        knob("m_comb_pd_fb_lp", &P::m_comb_pd_fb_lp, "PD LP", 0),
        knob("m_comb_mix", &P::m_comb_mix, "Mix", 127),
        check("m_comb_kill_dry", &P::m_comb_kill_dry, "Kill Dry", true),
        knob("m_comb_analog_dry", &P::m_comb_analog_dry, "Analog Dry", 254),
        knob("m_comb_diffusion", &P::m_comb_diffusion, "Master Diffusion", 252),
        steppedSpin("m_comb_dif_long", &P::m_comb_dif_long, "Long AP", 0, 0.99, 0.01, 0.62),
        steppedSpin("m_comb_dif_comb", &P::m_comb_dif_comb, "Comb", 0, 0.99, 0.01, 0.62),
        steppedSpin("m_comb_dif_pd", &P::m_comb_dif_pd, "Pre-Delay", 0, 0.99, 0.01, 0.62),
        knob("m_comb_output", &P::m_comb_output, "Output Volume", 127),
        steppedSpin("m_comb_pd_left_left", &P::m_comb_pd_left_left, "Left to Left", 0, 1, 0.01, 1),
        steppedSpin("m_comb_pd_left_right", &P::m_comb_pd_left_right, "Left to Right", 0, 1, 0.01, 1),
        steppedSpin("m_comb_pd_right_left", &P::m_comb_pd_right_left, "Right to Left", 0, 1, 0.01, 0),
        steppedSpin("m_comb_pd_right_right", &P::m_comb_pd_right_right, "Right to Right", 0, 1, 0.01, 0),
        knob("m_comb_pd_mod_depth", &P::m_comb_pd_mod_depth, "Depth", 0),
        knob("m_comb_pd_mod_rate", &P::m_comb_pd_mod_rate, "Rate", 54),
        knob("m_comb_pd_mod_scale", &P::m_comb_pd_mod_scale, "Rate Scale", 0),
        steppedSpin("m_comb_pd_mod_offset", &P::m_comb_pd_mod_offset, "Left/Right Phase ", 0, 90, 1, 90),
        steppedSpin("m_comb_long_ap_scale", &P::m_comb_long_ap_scale, "Scale", 0, 1, 0.01, 0.2),
        // The lengths under their side's heading.
        steppedSpin("m_comb_long_ap_L1", &P::m_comb_long_ap_L1, "Left", 0, 200, 1, 181),
        steppedSpin("m_comb_long_ap_L2", &P::m_comb_long_ap_L2, "Left", 0, 200, 1, 119),
        steppedSpin("m_comb_long_ap_L3", &P::m_comb_long_ap_L3, "Left", 0, 200, 1, 64),
        steppedSpin("m_comb_long_ap_R1", &P::m_comb_long_ap_R1, "Right", 0, 200, 1, 190),
        steppedSpin("m_comb_long_ap_R2", &P::m_comb_long_ap_R2, "Right", 0, 200, 1, 102),
        steppedSpin("m_comb_long_ap_R3", &P::m_comb_long_ap_R3, "Right", 0, 200, 1, 70),
        knob("m_comb_comb_low_pass", &P::m_comb_comb_low_pass, "Comb Low Pass", 84),
        knob("m_comb_comb_bass_freq", &P::m_comb_comb_bass_freq, "Comb Bass Frequency", 167),
        knob("m_comb_comb_bass_level", &P::m_comb_comb_bass_level, "Comb Bass Gain", 185),
        knob("m_comb_send", &P::m_comb_send, "Reverb Send", 254),
        knob("m_comb_wet_bass_level", &P::m_comb_wet_bass_level, "Wet Bass Shelf Level", 127),
        knob("m_comb_wet_bass_freq", &P::m_comb_wet_bass_freq, "Wet Bass Shelf Freq", 127),
        knob("m_comb_wet_treble_level", &P::m_comb_wet_treble_level, "Wet Treble Shelf Level", 127),
        knob("m_comb_wet_treble_freq", &P::m_comb_wet_treble_freq, "Wet Treble Shelf Freq", 127),
        knob("m_comb_wet_hp", &P::m_comb_wet_hp, "Wet Injection High Pass", 0),
        knob("m_comb_wet_lp", &P::m_comb_wet_lp, "Wet Injection Low Pass", 0),
        knob("m_comb_hfe_mix", &P::m_comb_hfe_mix, "HFE Mix", 0),
        knob("m_comb_scale", &P::m_comb_scale, "Comb Scale", 253),
        knob("m_comb_reverb_level", &P::m_comb_reverb_level, "Reverb Level", 254),
        knob("m_comb_early_level", &P::m_comb_early_level, "Early Reflections", 0),
        steppedSpin("m_comb_phaser_ap", &P::m_comb_phaser_ap, "Phaser AP", 0, 0.99, 0.01, 0.7),
        knob("m_comb_phaser_depth", &P::m_comb_phaser_depth, "Phaser Depth", 127),
        knob("m_comb_phaser_rate", &P::m_comb_phaser_rate, "Phaser Rate", 127),
        knob("m_comb_phaser_scale", &P::m_comb_phaser_scale, "Phaser Rate Scale", 0),
        knob("m_comb_phaser_lr_offset", &P::m_comb_phaser_lr_offset, "Stereo Spread", 127),
        knob("m_comb_phaser_feedback", &P::m_comb_phaser_feedback, "Feedback", 127),
        knob("m_comb_phaser_hp", &P::m_comb_phaser_hp, "High Pass", 0),
        knob("m_comb_phaser_mix", &P::m_comb_phaser_mix, "Mix", 0),
        knob("m_comb_left_input", &P::m_comb_left_input, "Left Input Level", 254),
        knob("m_comb_right_input", &P::m_comb_right_input, "Right Input Level", 0),
        knob("m_comb_left_direct", &P::m_comb_left_direct, "Left Input Direct To Right", 0),
        check("m_comb_use_left", &P::m_comb_use_left, "Use Left as Right Dry", false),
        choice("m_comb_input_selection", &P::m_comb_input_selection, "Input Selection", kInputs, 0),
    };
}

// The nearest caption with text created before `w`, on one line.
wxString captionBefore(const wxWindow& w) {
    for (const wxWindow* at = siblingOf(w, -1); at != nullptr; at = siblingOf(*at, -1)) {
        if (at->GetId() == wxID_STATIC && !at->GetLabel().empty()) {
            return labelOnOneLine(at);
        }
    }
    return {};
}

// ---- Fixtures --------------------------------------------------------------------

class CombLayoutTest : public PanelFixture {};

// Create hides the box (it shows for the comb algorithm only) and lowers the
// knob maxima; it leaves the spins as the builder made them.
TEST_F(CombLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    ASSERT_NE(panel->m_comb_box, nullptr);
    EXPECT_EQ(panel->m_comb_box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(panel->m_comb_box->IsShown()) << "hidden until the comb algorithm is chosen";
    expectGroup(*panel->m_comb_box, kCombBox, combGroup(Stage::created));
}

TEST_F(CombLayoutTest, GroupHasItsCountsOfControlsAndEachIdentifierOnceInThePanel) {
    const wxStaticBox* box = panel->m_comb_box;
    ASSERT_NE(box, nullptr);
    std::map<std::string, int> kinds;
    std::set<std::pair<wxString, wxString>> sections;
    int sectionCount = 0;
    std::vector<wxString> withoutHelp;
    for (const wxWindow* w : box->GetChildren()) {
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            ++kinds["knob"];
        } else if (dynamic_cast<const wxtySpinCtrlDouble*>(w) != nullptr) {
            ++kinds["spin"];
            if (w->GetHelpText().empty()) {
                withoutHelp.push_back(w->GetName());
            }
        } else if (dynamic_cast<const wxtyChoice*>(w) != nullptr) {
            ++kinds["choice"];
        } else if (dynamic_cast<const wxCheckBox*>(w) != nullptr) {
            ++kinds["check"];
        } else if (w->GetId() == wxID_STATIC) {
            ++kinds["caption"];
        } else {
            ++kinds["other"];
        }
        if (w->GetId() == wxID_STATIC) {
            const std::pair<wxString, wxString> found{w->GetLabel(), follower(*w)};
            if (kSections.count(found) != 0) {
                sections.insert(found);
                ++sectionCount;
            }
        }
    }
    // 36 knob captions, 16 captions of spins and the input choice, 11
    // section captions; no inner box.
    const std::map<std::string, int> expected = {
        {"knob", 36}, {"spin", 21}, {"choice", 2}, {"check", 2}, {"caption", 63}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(sectionCount, 11);
    EXPECT_EQ(sections, kSections);
    const std::vector<wxString> expectedWithoutHelp = {"m_comb_pd_right_left", "m_comb_pd_right_right",
                                                       "m_comb_pd_mod_offset", "m_comb_phaser_ap"};
    EXPECT_EQ(withoutHelp, expectedWithoutHelp);

    // Exactly 26637 to 26697.
    std::vector<int> expectedIds;
    for (int id = 26637; id <= 26697; ++id) {
        expectedIds.push_back(id);
    }
    EXPECT_EQ(idsIn(*box), expectedIds);

    // No other window of the panel takes one of them.
    expectEachIdOnce(*panel, expectedIds);
}

TEST_F(CombLayoutTest, BoxSizerHoldsTheFiveRowsWithTheLengthGridAndTheirPlacements) {
    const auto found = boxOutline(*panel->scrolledWindow, panel->m_comb_box, Boxes::withContents);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, render({combOutline()}));
}

// Each control of the handlers' table is found by its window name (the key
// of the configuration file), kept in its member, in the group box, of its
// kind, beside its label, with the range, step and start the handlers read.
TEST_F(CombLayoutTest, EveryHandledControlHasTheKindLabelRangeAndStartTheHandlersReadAfterCreate) {
    const auto all = handledCombControls();
    EXPECT_EQ(all.size(), 61u) << "every control of the group";
    for (const Parameter& p : all) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        expectFoundByName(p, *panel, *member, panel->m_comb_box);
        expectItsStart(p, *member);
        switch (p.kind) {
            case Kind::knob:
            case Kind::check:
                expectBesideItsLabel(p, *member);
                break;
            // A spin or choice goes by the nearest caption with text before
            // it.
            case Kind::spin:
                ASSERT_NE(dynamic_cast<const wxtySpinCtrlDouble*>(member), nullptr);
                EXPECT_EQ(captionBefore(*member), p.label);
                break;
            case Kind::choice: {
                const auto* choice = dynamic_cast<const wxtyChoice*>(member);
                ASSERT_NE(choice, nullptr);
                EXPECT_EQ(itemsOf(*choice), p.items);
                EXPECT_EQ(captionBefore(*choice), p.label);
                break;
            }
        }
    }
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class CombDescriptionTest : public DescriptionFixture {
protected:
    CombDescriptionTest() : DescriptionFixture(kCombBox, orvel::engineering::layout::combControls()) {}
};

// The knobs built from "255" hold 255 until Create lowers their maxima.
TEST_F(CombDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    expectGroup(*box, kCombBox, combGroup(Stage::built));
}

TEST_F(CombDescriptionTest, MembersHoldTheWindowsBuiltUnderTheirNames) {
    for (const Parameter& p : handledCombControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
}

}  // namespace
