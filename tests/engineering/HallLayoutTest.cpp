// The "Hall L Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip, help text, width and enabled state, as the
// group's description builds it and as the panel's Create leaves it; the
// counts and identifiers of the group, each identifier used once in the
// panel; the box's sizer tree with each item's flags and border, the inner
// box last; the two controls without a window name; and every control the
// handlers read, found by its name and member beside its caption.

#include "engineering/GroupLayoutTable.h"
#include "engineering/PanelDriver.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::group;

using P = TY261_Test_Editor;

const wxColour kOlive(128, 128, 64);

const char* const kHallBox = "Hall L Controls";
const char* const kHallRest = "The Rest of the Hall Controls";

const Items kDelayFactors = {"0.66", "1.0", "1.5", "2.0", "3.0", "4.0", "5.0", "6.0"};

// ---- The group's windows as a table -------------------------------------------

// A spin stepping by hundredths, shown with two decimals.
SpinLook fine(double minimum, double maximum, double value, const char* shown) {
    return {minimum, maximum, value, 0.01, 2, shown};
}
// A spin of whole numbers.
SpinLook whole(double minimum, double maximum, double value, const char* shown) {
    return {minimum, maximum, value, 1, 0, shown};
}

// Every window of the box, in creation order, the inner box last. Create
// changes no spin of this group; it only lowers the named knobs' maxima.
std::vector<Control> hallGroup(Stage stage) {
    Table t(stage, kHallBox, kOlive);
    const auto olive = [&t](int id, const char* name, const char* text, const char* initial,
                            CaptionLook look = kKnobCaption) -> Control& {
        return t.knob(id, name, text, initial, kOlive, look);
    };
    const auto yellow = [&t](int id, const char* name, const char* text, const char* initial) {
        t.knob(id, name, text, initial, kYellow);
    };

    // Row 1: time with its warp and scale, the delay column, mix, diffusion
    // with the all-pass spins, output and the test knob.
    olive(26379, "m_hall_time", "Time", "102");
    t.choice(26551, "m_hall_time_warp", kTimeWarps, "Linear");
    t.caption("Scale");
    t.spin(26380, "m_hall_time_scale", fine(0, 1.5, 1, "1.00"), 60);
    t.caption("Delay Lengths");
    t.choice(26563, nullptr, kDelayFactors, "");
    t.rows.back().row.name = "choice";
    t.caption("Reverb Left 1");
    t.spin(26381, "m_hall_delay_left1", whole(20, 300, 61, "61"), 70);
    t.caption("ms");
    t.caption("Reverb Right 1");
    t.spin(26382, "m_hall_delay_right1", whole(20, 300, 57, "57"), 70);
    t.caption("ms");
    t.caption("Reverb Left 2");
    t.spin(26383, "m_hall_delay_left2", whole(20, 300, 52, "52"), 70);
    t.caption("ms");
    t.caption("Reverb Right 2");
    t.spin(26384, "m_hall_delay_right2", whole(20, 300, 50, "50"), 70);
    t.caption("ms");
    t.caption("Pre-Delay Left");
    t.spin(26377, "m_hall_pd_left", fine(0.1, 1, 1, "1.00"), 70);
    t.caption("Pre-Delay Right");
    t.spin(26378, "m_hall_pd_right", fine(0.1, 1, 1, "1.00"), 70);
    olive(26385, "m_hall_pd_master", "Master Pre-Delay", "0");
    olive(26386, "m_hall_mix", "Mix", "127");
    t.check(26387, "m_hall_kill_dry", "Kill Dry", true);
    olive(26388, "m_hall_analog_dry", "Analog Dry", "255");
    olive(26389, "m_hall_diffusion", "Diffusion", "255");
    t.caption("All Pass Main");
    // Built from " 0.62"; the toolkit shows the number with the spin's two
    // decimals, so the leading blank does not survive on screen.
    t.spin(26391, "m_hall_main_ap", fine(0, 0.99, 0.62, "0.62"), 60);
    t.caption("All Pass PD");
    t.spin(26392, "m_hall_pd_ap", fine(0, 0.99, 0.62, "0.62"), 60);
    t.caption("Dif Time Scale");
    t.spin(26393, "m_hall_dif_time_scale", fine(0.1, 1, 0.3, "0.30"), 60);
    t.caption("Dif PD Scale");
    t.spin(26394, "m_hall_dif_pd_scale", fine(0.1, 1, 0.7, "0.70"), 60);
    olive(26390, "m_hall_output", "Output Volume", "127");
    t.knob(26554, nullptr, "Test  Knob", "127", kRed);
    // Row 2: modulation depths.
    olive(26395, "m_hall_pd_mod_depth", "Pre-Delay Mod Depth", "0");
    olive(26402, "m_hall_pd_ap_depth", "Pre-Delay AP Depth", "0");
    olive(26401, "m_hall_delay_depth_scale", "Delay Depth Scale", "64");
    olive(26400, "m_hall_delay1_depth", "Delay 1 Mod Depth", "255");
    olive(26399, "m_hall_delay2_depth", "Delay 2 Mod Depth", "255");
    olive(26398, "m_hall_ap_depth_scale", "AP Depth Scale", "64");
    olive(26397, "m_hall_ap1_depth", "AP1 Mod Depth", "255");
    olive(26396, "m_hall_ap2_depth", "AP2 Mod Depth", "255");
    // Row 3: pre-delay input, feedback with its mix, pre-delay filters and
    // the modulation rates.
    t.caption("Pre-Delay Input");
    t.caption("Left to Left");
    t.spin(26426, "m_hall_pd_left_left", fine(0, 1, 0.7, "0.70"), 70);
    t.caption("Left to Right");
    t.spin(26427, "m_hall_pd_left_right", fine(0, 1, 0.7, "0.70"), 70, "0.7");
    t.caption("Right to Left");
    t.spin(26428, "m_hall_pd_right_left", fine(0, 1, 0, "0.00"), 70);
    t.caption("Right to Right");
    t.spin(26429, "m_hall_pd_right_right", fine(0, 1, 0, "0.00"), 70);
    olive(26430, "m_hall_pd_feedback", "Pre-Delay Feedback", "0");
    t.caption("Left/Right Mix");
    t.spin(26431, "m_hall_pd_mix", whole(0, 90, 45, "45"), 70);
    olive(26414, "m_hall_pd_hp", "Pre-Delay High Pass", "57");
    olive(26415, "m_hall_pd_lp", "Pre-Delay Low Pass", "39");
    olive(26403, "m_hall_lfo_rate_left", "Mod Rate Left", "89");
    olive(26404, "m_hall_lfo_rate_right", "Mod Rate Right", "99");
    t.check(26405, "m_hall_lfo_lock_right", "Lock To Left", true);
    // Row 4: levels and loop tone. The reverb level's caption is greyed, the
    // early reflections knob itself.
    olive(26406, "m_hall_send", "Reverb Send", "255");
    olive(26407, "m_hall_reverb_level", "Reverb Level", "255");
    t.rows.back().enabled = false;
    olive(26408, "m_hall_early_level", "Early Reflections", "255").enabled = false;
    olive(26409, "m_hall_loop_bass_level", "Loop Bass Level", "245");
    olive(26410, "m_hall_loop_bass_freq", "Loop Bass Freq", "57");
    olive(26411, "m_hall_loop_treble_level", "Loop Treble Level", "255");
    olive(26412, "m_hall_loop_treble_freq", "Loop Treble Freq", "192");
    olive(26413, "m_hall_loop_lp", "Loop Low Pass", "118");
    // Row 5: wet shelves and filters, the wet injection filter column.
    olive(26416, "m_hall_wet_bass_level", "Wet Bass Shelf Level", "107");
    olive(26417, "m_hall_wet_bass_freq", "Wet Bass Shelf Freq", "168");
    olive(26418, "m_hall_wet_treble_level", "Wet Treble Shelf Level", "127");
    olive(26419, "m_hall_wet_treble_freq", "Wet Treble Shelf Freq", "192");
    olive(26420, "m_hall_wet_hp", "Wet Injection High Pass", "57", kWide);
    olive(26421, "m_hall_wet_lp", "Wet Injection Low Pass 1", "25", kWide);
    t.caption("Wet Injection Filter");
    t.caption("Filter Type");
    t.choice(26422, "m_hall_wet_biquad_type", kFilterTypesWithPeaking, "Off-Bypassed");
    t.caption("Frequency");
    t.spin(26423, "m_hall_wet_biquad_freq", whole(100, 12000, 1000, "1000"), 70);
    t.caption("Q/Slope");
    t.spin(26424, "m_hall_wet_biquad_q", fine(0.1, 5, 0.7, "0.70"), 70);
    t.caption("Boost");
    t.spin(26425, "m_hall_wet_biquad_boost", fine(-12, 12, 0, "0.00"), 70);
    // Row 6: tremolo; the rate knobs have no initial text.
    yellow(26438, "m_hall_trem_depth", "Tremolo Depth", "127");
    yellow(26432, "m_hall_trem_rate", "Tremolo Rate", nullptr);
    yellow(26433, "m_hall_trem_scale", "Tremolo Rate Scale", nullptr);
    yellow(26434, "m_hall_trem_lr_offset", "Stereo Spread", "127");
    yellow(26435, "m_hall_trem_attack", "Tremolo Attack", "127");
    yellow(26436, "m_hall_trem_release", "Tremolo Release", "127");
    yellow(26437, "m_hall_trem_duty_cycle", "Duty Cycle", "127");
    t.caption("Apply Tremolo:");
    t.check(26439, "m_hall_trem_sw_dry", "Input Dry", false);
    t.check(26442, "m_hall_trem_sw_send", "Reverb Send", false);
    t.check(26440, "m_hall_trem_sw_wet", "Wet Signal", false);
    t.check(26441, "m_hall_trem_sw_mix", "Final Mix", false);
    // Row 7: phaser, depth and rate without initial text.
    yellow(26443, "m_hall_phaser_depth", "Phaser Depth", nullptr);
    yellow(26444, "m_hall_phaser_rate", "Phaser Rate", nullptr);
    yellow(26445, "m_hall_phaser_scale", "Phaser Rate Scale", "0");
    yellow(26446, "m_hall_phaser_lr_offset", "Stereo Spread", "127");
    yellow(26447, "m_hall_phaser_feedback", "Feedback", "127");
    yellow(26448, "m_hall_phaser_hp", "High Pass", "0");
    yellow(26449, "m_hall_phaser_mix", "Mix", "0");
    // Row 8: the output mix and the input row, all white, with neither a
    // stereo blend knob nor a mono output check.
    t.knob(26450, "m_hall_reverb_out_mix", "Reverb Output Left/Right Mix", "0", kWhite, kWide);
    t.knob(26451, "m_hall_left_input", "Left Input Level", "255", kWhite);
    t.knob(26452, "m_hall_right_input", "Right Input Level", "0", kWhite);
    t.knob(26453, "m_hall_left_direct", "Left Input Direct To Right", "0", kWhite);
    t.check(26454, "m_hall_use_left", "Use Left as Right Dry", false);
    t.caption("Input Selection");
    t.choice(26455, "m_hall_input_selection", kInputs, "Digital Input (normal)");
    // The inner box; its id is the toolkit's own.
    Control& rest = t.add(wxID_ANY, "wxStaticBox", "groupBox");
    rest.row.label = kHallRest;
    return t.rows;
}

// 26377 to 26455, and the three outside that run, in ascending order.
std::vector<int> hallIds() {
    std::vector<int> ids;
    for (int id = 26377; id <= 26455; ++id) {
        ids.push_back(id);
    }
    ids.insert(ids.end(), {26551, 26554, 26563});
    return ids;
}

const char* const kHallSectionCaptions[] = {"Delay Lengths", "Pre-Delay Input", "Wet Injection Filter",
                                            "Apply Tremolo:"};

// ---- Sizer outline -------------------------------------------------------------

using namespace orvel::test::sizer;

// Rows 1 to 4 hang a knob's caption right under it (upper); rows 5 to 8 keep
// a border all round (lower).
Line hallOutline() {
    return box(
        kHallBox, wxVERTICAL, wxALL, 5,
        {
            row(wxALL, 0,
                {
                    upper(26379, "Time",
                          {win(26551, kCentred, 0), text("Scale", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                           win(26380, kCentred, 0)}),
                    column(wxALL, 5,
                           {
                               row(kCentred, 0,
                                   {text("Delay Lengths", wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5),
                                    win(26563, kMiddle, 0)}),
                               line("Reverb Left 1", 2, 26381, "ms"),
                               line("Reverb Right 1", 2, 26382, "ms"),
                               line("Reverb Left 2", 2, 26383, "ms"),
                               line("Reverb Right 2", 2, 26384, "ms"),
                               line("Pre-Delay Left", 2, 26377),
                               line("Pre-Delay Right", 2, 26378),
                           }),
                    upper(26385, "Master Pre-Delay"),
                    upper(26386, "Mix", {win(26387, kUnder, 5)}),
                    column(wxALL, 0,
                           {
                               row(kCentred, 0, {upper(26388, "Analog Dry"), upper(26389, "Diffusion")}),
                               line("All Pass Main", 2, 26391),
                               line("All Pass PD", 2, 26392),
                               line("Dif Time Scale", 2, 26393),
                               line("Dif PD Scale", 2, 26394),
                           }),
                    column(wxALL, 0, {upper(26390, "Output Volume"), upper(26554, "Test  Knob")}),
                }),
            row(wxALL, 0,
                {
                    upper(26395, "Pre-Delay Mod Depth"),
                    upper(26402, "Pre-Delay AP Depth"),
                    gap(),
                    upper(26401, "Delay Depth Scale"),
                    upper(26400, "Delay 1 Mod Depth"),
                    upper(26399, "Delay 2 Mod Depth"),
                    gap(),
                    upper(26398, "AP Depth Scale"),
                    upper(26397, "AP1 Mod Depth"),
                    upper(26396, "AP2 Mod Depth"),
                }),
            row(wxALL, 0,
                {
                    column(wxALL, 5,
                           {text("Pre-Delay Input", kUnder, 5), line("Left to Left", 5, 26426),
                            line("Left to Right", 5, 26427), line("Right to Left", 5, 26428),
                            line("Right to Right", 5, 26429)}),
                    upper(26430, "Pre-Delay Feedback",
                          {text("Left/Right Mix", wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, 5),
                           win(26431, kCentred, 2)}),
                    upper(26414, "Pre-Delay High Pass"),
                    upper(26415, "Pre-Delay Low Pass"),
                    gap(),
                    upper(26403, "Mod Rate Left"),
                    upper(26404, "Mod Rate Right", {win(26405, kCentred, 5)}),
                }),
            row(wxALL, 0,
                {
                    upper(26406, "Reverb Send"),
                    upper(26407, "Reverb Level"),
                    upper(26408, "Early Reflections"),
                    gap(),
                    upper(26409, "Loop Bass Level"),
                    upper(26410, "Loop Bass Freq"),
                    upper(26411, "Loop Treble Level"),
                    upper(26412, "Loop Treble Freq"),
                    upper(26413, "Loop Low Pass"),
                    gap(),
                }),
            row(wxALL, 0,
                {
                    lower(26416, "Wet Bass Shelf Level"),
                    lower(26417, "Wet Bass Shelf Freq"),
                    lower(26418, "Wet Treble Shelf Level"),
                    lower(26419, "Wet Treble Shelf Freq"),
                    lower(26420, "Wet Injection High Pass"),
                    lower(26421, "Wet Injection Low Pass 1"),
                    column(wxALL, 0,
                           {
                               text("Wet Injection Filter", kCentred, 2),
                               row(kCentred, 5, {text("Filter Type", kMiddle, 0), win(26422, kMiddle, 0)}),
                               filterLine("Frequency", 26423),
                               filterLine("Q/Slope", 26424),
                               filterLine("Boost", 26425),
                           }),
                }),
            row(wxALL, 0,
                {
                    lower(26438, "Tremolo Depth"),
                    lower(26432, "Tremolo Rate"),
                    lower(26433, "Tremolo Rate Scale"),
                    lower(26434, "Stereo Spread"),
                    lower(26435, "Tremolo Attack"),
                    lower(26436, "Tremolo Release"),
                    lower(26437, "Duty Cycle"),
                    column(kMiddle, 5,
                           {text("Apply Tremolo:", kUnder, 5), win(26439, wxALL, 3), win(26442, wxALL, 3),
                            win(26440, wxALL, 3), win(26441, wxALL, 3)}),
                }),
            row(wxALL, 0,
                {
                    lower(26443, "Phaser Depth"),
                    lower(26444, "Phaser Rate"),
                    lower(26445, "Phaser Rate Scale"),
                    lower(26446, "Stereo Spread"),
                    lower(26447, "Feedback"),
                    lower(26448, "High Pass"),
                    lower(26449, "Mix"),
                }),
            row(wxALL, 0,
                {
                    lower(26450, "Reverb Output Left/Right Mix"),
                    gap(),
                    lower(26451, "Left Input Level"),
                    lower(26452, "Right Input Level"),
                    lower(26453, "Left Input Direct To Right"),
                    column(wxALL, 5,
                           {win(26454, wxALL, 5), text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5),
                            win(26455, kCentred, 5)}),
                }),
            box(kHallRest, wxVERTICAL, wxALL, 5),
        });
}

// ---- The controls the handlers read --------------------------------------------

// The controls with their identifiers, and a spin with the unit caption
// created right after it, if any.
Parameter knobWithId(const char* name, int id, wxtyColorKnob* P::*member, const char* label, double start) {
    Parameter p = orvel::test::group::knob(name, member, label, start);
    p.id = id;
    return p;
}
Parameter spinWithId(const char* name, int id, wxtySpinCtrlDouble* P::*member, const char* label, double minimum,
                     double maximum, double start, const char* unit = nullptr) {
    Parameter p = orvel::test::group::spin(name, member, label, minimum, maximum, 0, 0, start);
    p.id = id;
    p.unit = unit;
    return p;
}
Parameter checkWithId(const char* name, int id, wxCheckBox* P::*member, const char* label, bool on) {
    Parameter p = orvel::test::group::check(name, member, label, on);
    p.id = id;
    return p;
}
Parameter choiceWithId(const char* name, int id, wxtyChoice* P::*member, const char* label, const Items& items,
                       int start) {
    Parameter p = orvel::test::group::choice(name, member, label, items, start);
    p.id = id;
    return p;
}

// Every control of the group that the Hall handlers name, in panel order,
// with its identifier, label, range and start once the panel is made.
std::vector<Parameter> handledHallControls() {
    Parameter testKnob = knobWithId(nullptr, 26554, &P::m_hall_test_knob, "Test  Knob", 127);
    testKnob.maximum = 255;
    return {
        knobWithId("m_hall_time", 26379, &P::m_hall_time, "Time", 102),
        choiceWithId("m_hall_time_warp", 26551, &P::m_hall_time_warp, nullptr, kTimeWarps, 2),
        spinWithId("m_hall_time_scale", 26380, &P::m_hall_time_scale, "Scale", 0, 1.5, 1),
        choiceWithId(nullptr, 26563, &P::m_hall_delay_lengths, "Delay Lengths", kDelayFactors, wxNOT_FOUND),
        spinWithId("m_hall_delay_left1", 26381, &P::m_hall_delay_left1, "Reverb Left 1", 20, 300, 61, "ms"),
        spinWithId("m_hall_delay_right1", 26382, &P::m_hall_delay_right1, "Reverb Right 1", 20, 300, 57, "ms"),
        spinWithId("m_hall_delay_left2", 26383, &P::m_hall_delay_left2, "Reverb Left 2", 20, 300, 52, "ms"),
        spinWithId("m_hall_delay_right2", 26384, &P::m_hall_delay_right2, "Reverb Right 2", 20, 300, 50, "ms"),
        spinWithId("m_hall_pd_left", 26377, &P::m_hall_pd_left, "Pre-Delay Left", 0.1, 1, 1),
        spinWithId("m_hall_pd_right", 26378, &P::m_hall_pd_right, "Pre-Delay Right", 0.1, 1, 1),
        knobWithId("m_hall_pd_master", 26385, &P::m_hall_pd_master, "Master Pre-Delay", 0),
        knobWithId("m_hall_mix", 26386, &P::m_hall_mix, "Mix", 127),
        checkWithId("m_hall_kill_dry", 26387, &P::m_hall_kill_dry, "Kill Dry", true),
        knobWithId("m_hall_analog_dry", 26388, &P::m_hall_analog_dry, "Analog Dry", 254),
        knobWithId("m_hall_diffusion", 26389, &P::m_hall_diffusion, "Diffusion", 254),
        spinWithId("m_hall_main_ap", 26391, &P::m_hall_main_ap, "All Pass Main", 0, 0.99, 0.62),
        spinWithId("m_hall_pd_ap", 26392, &P::m_hall_pd_ap, "All Pass PD", 0, 0.99, 0.62),
        spinWithId("m_hall_dif_time_scale", 26393, &P::m_hall_dif_time_scale, "Dif Time Scale", 0.1, 1, 0.3),
        spinWithId("m_hall_dif_pd_scale", 26394, &P::m_hall_dif_pd_scale, "Dif PD Scale", 0.1, 1, 0.7),
        knobWithId("m_hall_output", 26390, &P::m_hall_output, "Output Volume", 127),
        testKnob,
        knobWithId("m_hall_pd_mod_depth", 26395, &P::m_hall_pd_mod_depth, "Pre-Delay Mod Depth", 0),
        knobWithId("m_hall_pd_ap_depth", 26402, &P::m_hall_pd_ap_depth, "Pre-Delay AP Depth", 0),
        knobWithId("m_hall_delay_depth_scale", 26401, &P::m_hall_delay_depth_scale, "Delay Depth Scale", 64),
        knobWithId("m_hall_delay1_depth", 26400, &P::m_hall_delay1_depth, "Delay 1 Mod Depth", 254),
        knobWithId("m_hall_delay2_depth", 26399, &P::m_hall_delay2_depth, "Delay 2 Mod Depth", 254),
        knobWithId("m_hall_ap_depth_scale", 26398, &P::m_hall_ap_depth_scale, "AP Depth Scale", 64),
        knobWithId("m_hall_ap1_depth", 26397, &P::m_hall_ap1_depth, "AP1 Mod Depth", 254),
        knobWithId("m_hall_ap2_depth", 26396, &P::m_hall_ap2_depth, "AP2 Mod Depth", 254),
        spinWithId("m_hall_pd_left_left", 26426, &P::m_hall_pd_left_left, "Left to Left", 0, 1, 0.7),
        spinWithId("m_hall_pd_left_right", 26427, &P::m_hall_pd_left_right, "Left to Right", 0, 1, 0.7),
        spinWithId("m_hall_pd_right_left", 26428, &P::m_hall_pd_right_left, "Right to Left", 0, 1, 0),
        spinWithId("m_hall_pd_right_right", 26429, &P::m_hall_pd_right_right, "Right to Right", 0, 1, 0),
        knobWithId("m_hall_pd_feedback", 26430, &P::m_hall_pd_feedback, "Pre-Delay Feedback", 0),
        spinWithId("m_hall_pd_mix", 26431, &P::m_hall_pd_mix, "Left/Right Mix", 0, 90, 45),
        knobWithId("m_hall_pd_hp", 26414, &P::m_hall_pd_hp, "Pre-Delay High Pass", 57),
        knobWithId("m_hall_pd_lp", 26415, &P::m_hall_pd_lp, "Pre-Delay Low Pass", 39),
        knobWithId("m_hall_lfo_rate_left", 26403, &P::m_hall_lfo_rate_left, "Mod Rate Left", 89),
        knobWithId("m_hall_lfo_rate_right", 26404, &P::m_hall_lfo_rate_right, "Mod Rate Right", 99),
        checkWithId("m_hall_lfo_lock_right", 26405, &P::m_hall_lfo_lock_right, "Lock To Left", true),
        knobWithId("m_hall_send", 26406, &P::m_hall_send, "Reverb Send", 254),
        knobWithId("m_hall_reverb_level", 26407, &P::m_hall_reverb_level, "Reverb Level", 254),
        knobWithId("m_hall_early_level", 26408, &P::m_hall_early_level, "Early Reflections", 254),
        knobWithId("m_hall_loop_bass_level", 26409, &P::m_hall_loop_bass_level, "Loop Bass Level", 245),
        knobWithId("m_hall_loop_bass_freq", 26410, &P::m_hall_loop_bass_freq, "Loop Bass Freq", 57),
        knobWithId("m_hall_loop_treble_level", 26411, &P::m_hall_loop_treble_level, "Loop Treble Level", 254),
        knobWithId("m_hall_loop_treble_freq", 26412, &P::m_hall_loop_treble_freq, "Loop Treble Freq", 192),
        knobWithId("m_hall_loop_lp", 26413, &P::m_hall_loop_lp, "Loop Low Pass", 118),
        knobWithId("m_hall_wet_bass_level", 26416, &P::m_hall_wet_bass_level, "Wet Bass Shelf Level", 107),
        knobWithId("m_hall_wet_bass_freq", 26417, &P::m_hall_wet_bass_freq, "Wet Bass Shelf Freq", 168),
        knobWithId("m_hall_wet_treble_level", 26418, &P::m_hall_wet_treble_level, "Wet Treble Shelf Level", 127),
        knobWithId("m_hall_wet_treble_freq", 26419, &P::m_hall_wet_treble_freq, "Wet Treble Shelf Freq", 192),
        knobWithId("m_hall_wet_hp", 26420, &P::m_hall_wet_hp, "Wet Injection High Pass", 57),
        knobWithId("m_hall_wet_lp", 26421, &P::m_hall_wet_lp, "Wet Injection Low Pass 1", 25),
        choiceWithId("m_hall_wet_biquad_type", 26422, &P::m_hall_wet_biquad_type, "Filter Type",
                     kFilterTypesWithPeaking, 0),
        spinWithId("m_hall_wet_biquad_freq", 26423, &P::m_hall_wet_biquad_freq, "Frequency", 100, 12000, 1000),
        spinWithId("m_hall_wet_biquad_q", 26424, &P::m_hall_wet_biquad_q, "Q/Slope", 0.1, 5, 0.7),
        spinWithId("m_hall_wet_biquad_boost", 26425, &P::m_hall_wet_biquad_boost, "Boost", -12, 12, 0),
        knobWithId("m_hall_trem_depth", 26438, &P::m_hall_trem_depth, "Tremolo Depth", 127),
        knobWithId("m_hall_trem_rate", 26432, &P::m_hall_trem_rate, "Tremolo Rate", 127),
        knobWithId("m_hall_trem_scale", 26433, &P::m_hall_trem_scale, "Tremolo Rate Scale", 127),
        knobWithId("m_hall_trem_lr_offset", 26434, &P::m_hall_trem_lr_offset, "Stereo Spread", 127),
        knobWithId("m_hall_trem_attack", 26435, &P::m_hall_trem_attack, "Tremolo Attack", 127),
        knobWithId("m_hall_trem_release", 26436, &P::m_hall_trem_release, "Tremolo Release", 127),
        knobWithId("m_hall_trem_duty_cycle", 26437, &P::m_hall_trem_duty_cycle, "Duty Cycle", 127),
        checkWithId("m_hall_trem_sw_dry", 26439, &P::m_hall_trem_sw_dry, "Input Dry", false),
        checkWithId("m_hall_trem_sw_send", 26442, &P::m_hall_trem_sw_send, "Reverb Send", false),
        checkWithId("m_hall_trem_sw_wet", 26440, &P::m_hall_trem_sw_wet, "Wet Signal", false),
        checkWithId("m_hall_trem_sw_mix", 26441, &P::m_hall_trem_sw_mix, "Final Mix", false),
        knobWithId("m_hall_phaser_depth", 26443, &P::m_hall_phaser_depth, "Phaser Depth", 127),
        knobWithId("m_hall_phaser_rate", 26444, &P::m_hall_phaser_rate, "Phaser Rate", 127),
        knobWithId("m_hall_phaser_scale", 26445, &P::m_hall_phaser_scale, "Phaser Rate Scale", 0),
        knobWithId("m_hall_phaser_lr_offset", 26446, &P::m_hall_phaser_lr_offset, "Stereo Spread", 127),
        knobWithId("m_hall_phaser_feedback", 26447, &P::m_hall_phaser_feedback, "Feedback", 127),
        knobWithId("m_hall_phaser_hp", 26448, &P::m_hall_phaser_hp, "High Pass", 0),
        knobWithId("m_hall_phaser_mix", 26449, &P::m_hall_phaser_mix, "Mix", 0),
        knobWithId("m_hall_reverb_out_mix", 26450, &P::m_hall_reverb_out_mix, "Reverb Output Left/Right Mix", 0),
        knobWithId("m_hall_left_input", 26451, &P::m_hall_left_input, "Left Input Level", 254),
        knobWithId("m_hall_right_input", 26452, &P::m_hall_right_input, "Right Input Level", 0),
        knobWithId("m_hall_left_direct", 26453, &P::m_hall_left_direct, "Left Input Direct To Right", 0),
        checkWithId("m_hall_use_left", 26454, &P::m_hall_use_left, "Use Left as Right Dry", false),
        choiceWithId("m_hall_input_selection", 26455, &P::m_hall_input_selection, "Input Selection", kInputs, 0),
    };
}

// ---- Fixtures --------------------------------------------------------------------

class HallLayoutTest : public PanelFixture {
protected:
    // Shows the group as the algorithm choice does and lays the panel out.
    void chooseHall() {
        changesPanel();
        orvel::test::pick(*panel->m_program_type, 8);
        ASSERT_EQ(panel->m_program_type->GetStringSelection(), "Hall L");
        ASSERT_TRUE(panel->m_hall_box->IsShown());
        panel->Layout();
        panel->scrolledWindow->Layout();
    }
};

// Create hides the box (it shows for "Hall L" only) and lowers the named
// knobs' maxima; every other window stands as the builder made it.
TEST_F(HallLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    ASSERT_NE(panel->m_hall_box, nullptr);
    EXPECT_EQ(panel->m_hall_box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(panel->m_hall_box->IsShown()) << "hidden until the hall algorithm is chosen";
    expectGroupWithInnerBox(*panel->m_hall_box, kHallBox, panel->m_hall_rest_box, hallGroup(Stage::created));
}

TEST_F(HallLayoutTest, GroupHasItsCountsOfControlsAndEachIdentifierOnceInThePanel) {
    const wxStaticBox* box = panel->m_hall_box;
    ASSERT_NE(box, nullptr);
    int sections = 0;
    int units = 0;
    for (const wxString& label : captionsIn(*box)) {
        sections += int(std::count_if(std::begin(kHallSectionCaptions), std::end(kHallSectionCaptions),
                                      [&label](const char* s) { return label == s; }));
        units += label == "ms" ? 1 : 0;
    }
    const std::map<std::string, int> expected = {{"knob", 52}, {"spin", 19}, {"choice", 4}, {"check", 7}, {"box", 1}};
    EXPECT_EQ(kindsIn(*box), expected);
    EXPECT_EQ(sections, 4);
    EXPECT_EQ(units, 4) << "only the four reverb delay lengths carry \"ms\"";
    const std::vector<int> expectedIds = hallIds();
    EXPECT_EQ(expectedIds.size(), 82u);
    EXPECT_EQ(idsIn(*box, panel->m_hall_rest_box), expectedIds);

    // No other window of the panel, the hall page's included, takes one of
    // them.
    expectEachIdOnce(*panel, expectedIds);
}

TEST_F(HallLayoutTest, BoxSizerHoldsTheEightRowsAndTheInnerBoxWithTheirPlacements) {
    const auto found = boxOutline(*panel->scrolledWindow, panel->m_hall_box);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, render({hallOutline()}));
    // The inner box's sizer is the one kept for the hall page.
    ASSERT_NE(panel->m_hall_rest_sizer, nullptr);
    EXPECT_EQ(panel->m_hall_rest_sizer->GetStaticBox(), panel->m_hall_rest_box);
    EXPECT_EQ(panel->m_hall_rest_sizer->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(panel->m_hall_rest_box->GetParent(), panel->m_hall_box);
}

// Each control the handlers read is found by its id and member, and by its
// window name where it has one, in the group box, of its kind, beside its
// caption and unit, with the range and start the handlers read after Create.
TEST_F(HallLayoutTest, EveryHandledControlIsFoundByIdAndMemberBesideItsLabel) {
    const auto all = handledHallControls();
    EXPECT_EQ(all.size(), 82u) << "every control of the group";
    for (const Parameter& p : all) {
        SCOPED_TRACE(std::to_string(p.id) + (p.name != nullptr ? std::string(" ") + p.name : std::string()));
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->GetId(), p.id);
        EXPECT_EQ(panel->FindWindow(p.id), member) << "found by id";
        if (p.name != nullptr) {
            EXPECT_EQ(panel->FindWindow(p.name), member) << "found by name";
            EXPECT_EQ(member->GetName(), p.name);
        } else {
            EXPECT_FALSE(member->GetName().StartsWith("m_")) << member->GetName();
        }
        EXPECT_EQ(member->GetParent(), panel->m_hall_box);
        expectBesideItsLabel(p, *member);
        expectItsStart(p, *member, SpinStep::skipped);
    }
}

// The test knob has no window name: Create's pass over the "m_" knobs leaves
// it the full range, while the named knob above it stops at 254, and the
// configuration file, keyed by name, never sees it.
TEST_F(HallLayoutTest, TestKnobKeepsItsFullRangeWhileNamedKnobsStopAt254) {
    const wxtyColorKnob* test = panel->m_hall_test_knob;
    const wxtyColorKnob* output = panel->m_hall_output;
    ASSERT_NE(test, nullptr);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(test->GetMax(), 255);
    EXPECT_EQ(output->GetMax(), 254);
    EXPECT_EQ(labelOnOneLine(siblingOf(*test, +1)), "Test  Knob") << "two blanks";

    wxArrayString knobs;
    TY261_Test_Editor::CollectControlNames(panel->m_hall_box, knobs, wxCLASSINFO(wxtyColorKnob));
    EXPECT_EQ(knobs.Index(test->GetName()), wxNOT_FOUND);
    EXPECT_NE(knobs.Index("m_hall_output"), wxNOT_FOUND);
}

// Shown, the group takes its room in the column: every window of the box
// visible, the inner box filled by the hall page and laid out below the
// eight rows, the greyed reverb level caption and early reflections knob
// still greyed.
TEST_F(HallLayoutTest, ShownGroupLaysTheInnerBoxOutBelowTheRows) {
    chooseHall();
    const wxStaticBox* box = panel->m_hall_box;
    const wxStaticBox* rest = panel->m_hall_rest_box;
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->IsShown());
    EXPECT_FALSE(rest->GetChildren().empty()) << "the hall page fills the inner box";
    int lowestRow = 0;
    for (const wxWindow* w : box->GetChildren()) {
        EXPECT_TRUE(w->IsShown()) << w->GetId();
        if (w != rest) {
            lowestRow = std::max(lowestRow, w->GetPosition().y + w->GetSize().y);
        }
    }
    EXPECT_GE(rest->GetPosition().y, lowestRow);
    EXPECT_FALSE(siblingOf(*panel->m_hall_reverb_level, +1)->IsEnabled());
    EXPECT_TRUE(panel->m_hall_reverb_level->IsEnabled());
    EXPECT_FALSE(panel->m_hall_early_level->IsEnabled());
    EXPECT_TRUE(siblingOf(*panel->m_hall_early_level, +1)->IsEnabled());
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class HallDescriptionTest : public DescriptionFixture {
protected:
    HallDescriptionTest() : DescriptionFixture(kHallBox, orvel::engineering::layout::hallControls()) {}
};

TEST_F(HallDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    expectGroupWithInnerBox(*box, kHallBox, holder.m_hall_rest_box, hallGroup(Stage::built));
}

// Every member holds the window built under its id, and the inner box is
// left empty for the hall page.
TEST_F(HallDescriptionTest, MembersHoldTheWindowsBuiltAndTheInnerBoxIsEmpty) {
    for (const Parameter& p : handledHallControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.id;
        EXPECT_EQ(member, box->FindWindow(p.id)) << p.id;
    }
    ASSERT_NE(holder.m_hall_rest_box, nullptr);
    ASSERT_NE(holder.m_hall_rest_sizer, nullptr);
    EXPECT_EQ(holder.m_hall_rest_sizer->GetStaticBox(), holder.m_hall_rest_box);
    EXPECT_TRUE(holder.m_hall_rest_box->GetChildren().empty());
    EXPECT_EQ(holder.m_hall_rest_sizer->GetItemCount(), 0u);
}

}  // namespace
