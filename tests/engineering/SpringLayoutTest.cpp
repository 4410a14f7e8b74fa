// The "Yelvin Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip and width, both as the group's description
// builds it and after the panel's Create (its spin settings made, knob maxima
// lowered); the counts and identifiers of the group, each identifier used
// once in the panel; the hidden stereo blend knob, its caption and the mono
// output check taking no room once the group shows; the box's sizer tree
// with each item's flags and border; and every control the handlers read,
// found by its name and member with the kind, label, range, step and start
// they rely on.

#include "engineering/GroupLayoutTable.h"
#include "engineering/PanelDriver.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using P = TY261_Test_Editor;

// This label is compared in the window table, in the sizer outline and by the description fixture,
// so renaming the box in the panel means changing it once here.
const char* const kSpringBox = "Yelvin Controls";
const char* const kSpringRest = "The Rest of the Spring Controls";

// The order matters as well as the words: springGroup names the start by its text, "Normal", while
// handledSpringControls gives it as index 0. Moving an entry would make the two disagree.
const Items kDispersions = {"Normal", "Less", "Even Less"};
const Items kCentreLocks = {"Unlocked", "Lock to Left", "Lock to Right"};
// Worded differently from the first lock choice.
const Items kRightLocks = {"Unlocked", "Locked to Left"};

// ---- The group's windows as a table -----------------------------------------

// The group's own adders: the drive knobs yellow on blue, the white input
// knobs (one hidden with its caption), hidden checks and spins of whole
// steps. Every spin of the group is 70 wide but the time scale's, none has
// a tooltip or help text.
class SpringTable : public Table {
public:
    // The stage goes to the base table, and springGroup keeps its own flag for the spins whose
    // look differs between the two stages.
    explicit SpringTable(Stage stage) : Table(stage, kSpringBox, kYellow) {}

    // No start text is passed, so the row carries none; the value such a knob ends up with is
    // checked through handledSpringControls, which expects 127 for the four drive knobs.
    void driveKnob(int id, const char* name, const char* text) {
        knob(id, name, text, nullptr, kKnobCaption, kYellow, kBlue);
    }
    // The start text is required here, unlike for the drive knobs, since the four input knobs
    // differ: the left input begins at the top of its travel and the others at 0.
    void inputKnob(int id, const char* name, const char* text, const char* initial, bool hidden = false) {
        knob(id, name, text, initial, kKnobCaption, kWhite, kWhite);
        // One knob call appends two rows, the knob and then its caption, so the knob is the last
        // row but one. Both get the same flag, because the panel hides the stereo blend knob
        // together with its caption. If knob() ever appended a different number of rows, this
        // index would mark the wrong window.
        rows[rows.size() - 2].hidden = hidden;
        rows.back().hidden = hidden;
    }
    // A spin of whole steps as the builder makes it: starting on its text.
    void whole(int id, const char* name, const char* text, double minimum, double maximum) {
        // The start is parsed from the text, so the number and the shown string cannot drift
        // apart: "22" gives a start of 22, a step of 1 and no decimals. The text must begin with a
        // number, as std::stod throws otherwise. The stage plays no part, so this fits only spins
        // whose range, step and start are the same before and after Create; the others spell out
        // both looks.
        spin(id, name, {minimum, maximum, std::stod(text), 1, 0, text});
    }
    // This name hides the base's, so the call below has to be qualified: unqualified it would
    // resolve to this function, which returns nothing to set the flag on.
    void check(int id, const char* name, const char* label, bool on, bool hidden = false) {
        Table::check(id, name, label, on).hidden = hidden;
    }
};

// Every window of the box, in creation order, the inner box last.
std::vector<Control> springGroup(Stage stage) {
    // Nine spins choose their look by this flag: the time scale, the two all-pass amounts, the
    // three LFO rates and the three values of the wet injection filter. Each pair gives the look
    // after Create first and the builder's second.
    const bool created = stage == Stage::created;
    // Rows are paired with the box's windows by position, so the calls below must keep the
    // creation order. The identifiers are no guide to it; the long right delay, 26223, comes
    // before the long left one, 26222.
    SpringTable t(stage);
    // Row 1: time, fixed delays, mix, levels, dispersion.
    t.knob(26201, "m_spring_time", "Time", "127");
    t.choice(26549, "m_spring_time_warp", kTimeWarps, "Linear");
    t.caption("Scale");
    // A look reads minimum, maximum, start, step, decimals, shown text. Create narrows the range
    // from 2 to 1.5 and switches to steps of 0.01; the start stays 1 but is then shown as "1.00".
    t.spin(26216, "m_spring_time_scale", created ? SpinLook{0, 1.5, 1, 0.01, 2, "1.00"} : SpinLook{0, 2, 1, 1, 0, "1"},
           60);
    t.caption("Fixed Spring Delay Lengths");
    t.caption("Short Right");
    t.whole(26220, "m_spring_delay_sr", "22", 10, 750);
    t.caption("ms");
    t.caption("Short Left");
    // The identifier lies outside the run the neighbouring delays belong to, which is why
    // springIds lists it separately.
    t.whole(26304, "m_spring_delay_sl", "31", 10, 750);
    t.caption("ms");
    t.caption("Long Right");
    t.whole(26223, "m_spring_delay_lr", "31", 10, 750);
    t.caption("ms");
    t.caption("Long Left");
    t.whole(26222, "m_spring_delay_ll", "31", 10, 750);
    t.caption("ms");
    t.knob(26217, "m_spring_mix", "Mix", "200");
    t.check(26218, "m_spring_kill_dry", "Kill Dry", true);
    // "255" is the start given to the builder. Once Create has lowered the knob's maximum the
    // value read is 254, which is what handledSpringControls expects; a start such as the mix
    // knob's 200 lies below the new maximum and is unaffected.
    t.knob(26219, "m_spring_analog_dry", "Analog Dry", "255");
    t.knob(26227, "m_spring_diffusion", "Diffusion", "127");
    t.knob(26255, "m_spring_output", "Output Volume", "127");
    t.check(26285, "m_spring_dispersion", "Enable Dispersion", true);
    t.caption("Dispersion Setting");
    t.choice(26221, "m_spring_dispersion_option", kDispersions, "Normal");
    t.caption("Crosstalk (degrees)");
    t.whole(26286, "m_spring_crosstalk", "27", 0, 90);
    // Row 2: pre-delay.
    t.knob(26228, "m_spring_master_pd", "Master Pre-Delay", "0", kOneLine);
    t.knob(26284, "m_spring_pd_feedback", "Pre-Delay Feedback", "0", kOneLine);
    t.caption("Pre-Delay Lengths");
    t.caption("Center");
    // The centre starts at 900, inside its range, while right and left start on their maximum of
    // 1000.
    t.whole(26224, "m_spring_pd_center", "900", 1, 1000);
    t.caption("ms");
    t.caption("Right");
    t.whole(26225, "m_spring_pd_right", "1000", 1, 1000);
    t.caption("ms");
    t.caption("Left");
    t.whole(26226, "m_spring_pd_left", "1000", 1, 1000);
    t.caption("ms");
    t.caption("Pre-Delay Modulation");
    // The three modulation spins have no caption of their own, only the unit after them. Their
    // entries in handledSpringControls therefore carry a null label, and their lines in the
    // outline begin without text.
    t.whole(26229, "m_spring_pd_mod_center", "0", 0, 20);
    t.caption("samples");
    t.whole(26230, "m_spring_pd_mod_right", "0", 0, 20);
    t.caption("samples");
    t.whole(26231, "m_spring_pd_mod_left", "0", 0, 20);
    t.caption("samples");
    t.knob(26154, "m_spring_pd_mod_master", "Pre-Delay Mod Master", "0", kOneLine);
    // The centre and right filter headings have a fixed width of 60. The left one further down has
    // none, so the setting is made on the single row returned and not for filter headings in
    // general.
    t.caption("Center Filter").fixedWidth = 60;
    t.knob(26271, "m_spring_pd_center_lowpass", "Low Pass", "127");
    t.knob(26276, "m_spring_pd_center_highpass", "High Pass", "127");
    t.caption("Right Filter").fixedWidth = 60;
    t.knob(26277, "m_spring_pd_right_lowpass", "Low Pass", "127");
    t.knob(26278, "m_spring_pd_right_highpass", "High Pass", "127");
    t.caption("Left Filter");
    t.knob(26279, "m_spring_pd_left_lowpass", "Low Pass", "127");
    t.knob(26280, "m_spring_pd_left_highpass", "High Pass", "127");
    // Row 3: all-pass modulation and the LFOs.
    t.knob(26234, "m_spring_ap_master_mod", "Master All Pass Modulation", "51", kWide);
    t.caption("All Pass Filter Modulation");
    t.caption("Filter 1");
    // Create brings both all-pass spins to the range 0 to 0.99 with two decimals, though the
    // builder makes them with different maxima, 1 here and 20 for the second. Their starts also
    // change, from 0 to 0.85 and 0.75.
    t.spin(26232, "m_spring_ap1_mod",
           created ? SpinLook{0, 0.99, 0.85, 0.01, 2, "0.85"} : SpinLook{0, 1, 0, 1, 0, "0"});
    t.caption("Filter 2");
    t.spin(26233, "m_spring_ap2_mod",
           created ? SpinLook{0, 0.99, 0.75, 0.01, 2, "0.75"} : SpinLook{0, 20, 0, 1, 0, "0"});
    t.caption("LFO Rate");
    // The rates are built from 0; Create's range starts at 0.1, which
    // lifts them.
    const auto rate = created ? SpinLook{0.1, 20, 0.1, 0.01, 2, "0.10"} : SpinLook{0, 20, 0, 1, 0, "0"};
    t.caption("Center");
    t.spin(26235, "m_spring_lfo_center_rate", rate);
    t.caption("Hz");
    t.caption("Right");
    t.spin(26236, "m_spring_lfo_right_rate", rate);
    t.caption("Hz");
    t.caption("Left");
    t.spin(26237, "m_spring_lfo_left_rate", rate);
    // The unit is lower case on this row, unlike the two above it, and springOutline repeats that
    // spelling. Captions are compared as text, so the panel and both places have to change
    // together.
    t.caption("hz");
    t.caption("Rate Scaling");
    t.whole(26238, "m_spring_lfo_center_scale", "1", 1, 1024);
    t.whole(26239, "m_spring_lfo_right_scale", "1", 1, 1024);
    t.whole(26240, "m_spring_lfo_left_scale", "1", 1, 1024);
    t.caption("LFO Lock");
    t.choice(26241, "m_spring_center_lock", kCentreLocks, "Unlocked", 100);
    t.choice(26242, "m_spring_lfo_right_lock", kRightLocks, "Unlocked", 100);
    // Row 4: sends, levels, loop tone and the treble scale's ends.
    t.knob(26251, "m_spring_pd_send", "Pre-Delay Send", "255");
    t.knob(26254, "m_spring_reverb_send", "Reverb Send", "255");
    // With no start text the row says nothing about the value; handledSpringControls expects this
    // knob to read 127.
    t.knob(26256, "m_spring_early_level", "Early Reflections", nullptr);
    t.knob(26531, "m_spring_reverb_level", "Reverb Level", "255");
    t.knob(26257, "m_spring_loop_bass_level", "Loop Bass Level", "255");
    t.knob(26258, "m_spring_loop_bass_freq", "Loop Bass Freq", "127");
    t.knob(26259, "m_spring_loop_treble_level", "Loop Treble Level", "255");
    t.knob(26260, "m_spring_loop_treble_freq", "Loop Treble Freq", "127");
    // These two names lack the prefix the other controls carry. They are looked up by name, so the
    // spelling must match the panel's exactly, both here and in handledSpringControls.
    t.whole(26541, "spring_freq_min", "2400", 100, 12000);
    t.whole(26542, "spring_freq_max", "6500", 100, 12000);
    // Row 5: wet shelves and the wet injection filter.
    t.knob(26265, "m_spring_wet_bass_level", "Bass Shelf Level", "127");
    t.knob(26266, "m_spring_wet_bass_freq", "Bass Shelf Frequency", "127");
    t.knob(26267, "m_spring_wet_treble_level", "Treble Shelf Level", "127");
    t.knob(26268, "m_spring_wet_treble_freq", "Treble Shelf Frequency", "127");
    t.knob(26269, "m_spring_wet_hp", "Wet Injection High Pass", "0", kWide);
    t.knob(26270, "m_spring_wet_lp", "Wet Injection Low Pass 1", "0", kWide);
    t.caption("Wet Injection Filter");
    t.caption("Filter Type");
    t.choice(26272, "m_spring_wet_biquad_type", kFilterTypes, "Off-Bypassed");
    t.caption("Frequency");
    // Only the start differs between the stages: the builder leaves the spin on its minimum of
    // 100, and Create moves it to 1000. Range, step and decimals are the same, so the choice is
    // made inside a single look.
    t.spin(26273, "m_spring_wet_biquad_freq", {100, 8000, created ? 1000.0 : 100.0, 1, 0, created ? "1000" : "100"});
    t.caption("Q/Slope");
    // Create lowers the minimum from 1 to 0.1, which the new start of 0.7 needs: it would lie
    // outside the range the builder gives.
    t.spin(26274, "m_spring_wet_biquad_q",
           created ? SpinLook{0.1, 5, 0.7, 0.01, 2, "0.70"} : SpinLook{1, 5, 1, 1, 0, "1"});
    t.caption("Boost");
    // Range and start stay as built. Create changes only the step and the decimals, which shows in
    // the text going from "0" to "0.00".
    t.spin(26275, "m_spring_wet_biquad_boost",
           created ? SpinLook{-12, 12, 0, 0.01, 2, "0.00"} : SpinLook{-12, 12, 0, 1, 0, "0"});
    // Row 6: tremolo.
    t.knob(26243, "m_spring_trem_rate", "Tremolo Rate", nullptr);
    t.knob(26244, "m_spring_trem_scale", "Tremolo Rate Scale", nullptr);
    t.knob(26245, "m_spring_trem_lr_offset", "Stereo Spread", "127");
    t.knob(26560, "m_spring_trem_attack", "Tremolo Attack", "127");
    t.knob(26247, "m_spring_trem_release", "Tremolo Release", "127");
    t.knob(26248, "m_spring_trem_duty_cycle", "Duty Cycle", "127");
    t.check(26246, "m_spring_use_shapes", "Use Preset Shapes", false);
    // The start is given by its text here and as index 0 in handledSpringControls, so "Opto" has
    // to stay first among the shapes.
    t.choice(26559, "m_spring_shapes", kShapes, "Opto");
    t.knob(26249, "m_spring_trem_depth", "Tremolo Depth", nullptr);
    t.caption("Apply Tremolo:");
    t.check(26250, "m_spring_trem_sw_dry", "Input Dry", false);
    t.check(26252, "m_spring_trem_sw_wet", "Wet Signal", false);
    t.check(26253, "m_spring_trem_sw_mix", "Final Mix", false);
    // Row 7: drive.
    t.driveKnob(26632, "m_spring_drive", "Drive");
    t.caption("Symmetry");
    // The builder already gives this spin its fractional step and two decimals, so one look serves
    // both stages. It cannot go through whole(), which would set a step of 1 and no decimals.
    t.spin(26636, "m_spring_sym", {1, 5, 2.5, 0.01, 2, "2.50"});
    t.driveKnob(26633, "m_spring_dist_high_cut", "Post Drive High Cut");
    t.driveKnob(26634, "m_spring_dist_mix", "Distortion Mix");
    t.driveKnob(26635, "m_spring_dist_dry", "Dry Mix");
    // Row 8: input.
    t.inputKnob(26261, "m_spring_left_input", "Left Input Level", "255");
    t.inputKnob(26262, "m_spring_right_input", "Right Input Level", "0");
    // The last argument hides both the knob's row and the row of its caption.
    t.inputKnob(26263, "m_spring_stereo_blend", "Stereo Blend", "0", true);
    t.inputKnob(26264, "m_spring_left_direct", "Left Input Direct To Right", "0");
    t.check(26281, "m_spring_use_left", "Use Left as Right Dry", false);
    // The two flags are easily swapped: the first is the tick, off here, and the second hides the
    // window.
    t.check(26282, "m_spring_mono_stereo", "Mono Output Mode", false, true);
    t.caption("Input Selection");
    t.choice(26283, "m_spring_input_selection", kInputs, "Digital Input (normal)");
    // The inner box; its id is the toolkit's own, so the row takes it from
    // the box found.
    Control& rest = t.add(wxID_ANY, "wxStaticBox", "groupBox");
    rest.row.label = kSpringRest;
    return t.rows;
}

// The table lists every window directly in the box, so rows and windows pair
// up one to one, in order. The inner box's own windows (the spring page,
// after Create) are not the builder's and are left out.
void expectSpringGroup(wxStaticBox& box, wxStaticBox* rest, std::vector<Control> table) {
    // The inner box is handed over separately so that its row can be matched to it and the windows
    // inside it kept out of the comparison.
    expectGroupWithInnerBox(box, kSpringBox, rest, std::move(table));
}

// ---- Sizer outline -------------------------------------------------------------

using namespace orvel::test::sizer;

// Builds the column the three pre-delay filters share: a heading, then each knob with its caption
// below, low pass before high pass. The knobs are told apart by identifier alone, since the
// captions repeat, and the identifiers need not be neighbours; the centre filter uses 26271 and
// 26276.
Line filters(const std::string& heading, int lowPass, int highPass) {
    return column(wxALL, 0,
                  {text(heading, kCentred, 5), win(lowPass, kCentred, 0), text("Low Pass", kUnder, 5),
                   win(highPass, kCentred, 0), text("High Pass", kUnder, 5)});
}

// Rows 1 to 4 hang a knob's caption right under it (upper); rows 5 to 8 keep
// a border all round (lower).
Line springOutline() {
    // The nesting mirrors the sizers, so flags and borders count even where nothing is visible
    // from them: most rows have a border of 0 with wxALL, and the drive row alone has 5. Items
    // listed after a knob's caption belong to that knob's column, as the time warp, its caption
    // and the scale spin do under "Time". A line with a null text is a spin without a caption in
    // front. The hidden stereo blend block and the mono check stay in the outline, because hiding
    // a window does not take it out of its sizer.
    const Line rows[] = {
        row(wxALL, 0,
            {
                upper(26201, "Time",
                      {win(26549, kCentred, 0), text("Scale", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                       win(26216, kCentred, 0)}),
                column(wxALL, 5,
                       {text("Fixed Spring Delay Lengths", kUnder, 5), line("Short Right", 2, 26220, "ms"),
                        line("Short Left", 2, 26304, "ms"), line("Long Right", 2, 26223, "ms"),
                        line("Long Left", 2, 26222, "ms")}),
                upper(26217, "Mix", {win(26218, kUnder, 5)}),
                upper(26219, "Analog Dry"),
                upper(26227, "Diffusion"),
                upper(26255, "Output Volume"),
                column(wxALL, 5,
                       {
                           win(26285, kCentred, 5),
                           row(kCentred, 0,
                               {text("Dispersion Setting", wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_VERTICAL, 2),
                                win(26221, kMiddle, 2)}),
                           spacer(5, 5, kCentred, 5),
                           row(kCentred, 0, {text("Crosstalk (degrees)", kMiddle, 2), win(26286, kMiddle, 2)}),
                       }),
            }),
        row(wxALL, 0,
            {
                upper(26228, "Master Pre-Delay", {upper(26284, "Pre-Delay Feedback", {}, kCentred)}),
                column(wxALL, 0,
                       {text("Pre-Delay Lengths", kUnder, 5), line("Center", 5, 26224, "ms"),
                        line("Right", 5, 26225, "ms"), line("Left", 5, 26226, "ms")}),
                column(wxALL, 0,
                       {text("Pre-Delay Modulation", kUnder, 5), line(nullptr, 0, 26229, "samples"),
                        line(nullptr, 0, 26230, "samples"), line(nullptr, 0, 26231, "samples"),
                        upper(26154, "Pre-Delay Mod Master", {}, kCentred)}),
                filters("Center Filter", 26271, 26276),
                filters("Right Filter", 26277, 26278),
                filters("Left Filter", 26279, 26280),
            }),
        row(wxALL, 0,
            {
                upper(26234, "Master All Pass Modulation"),
                column(wxALL, 5,
                       {text("All Pass Filter Modulation", kUnder, 5), line("Filter 1", 5, 26232),
                        line("Filter 2", 5, 26233)}),
                column(wxALL, 5,
                       {text("LFO Rate", kUnder, 5), line("Center", 5, 26235, "Hz"), line("Right", 5, 26236, "Hz"),
                        line("Left", 5, 26237, "hz")}),
                column(wxALL, 5,
                       {text("Rate Scaling", kUnder, 5), line(nullptr, 0, 26238), line(nullptr, 0, 26239),
                        line(nullptr, 0, 26240)}),
                column(wxALL, 5, {text("LFO Lock", kUnder, 5), win(26241, kCentred, 2), win(26242, kCentred, 2)}),
            }),
        row(wxALL, 0,
            {
                upper(26251, "Pre-Delay Send"),
                upper(26254, "Reverb Send"),
                upper(26256, "Early Reflections"),
                upper(26531, "Reverb Level"),
                spacer(5, 5, kMiddle, 5),
                upper(26257, "Loop Bass Level"),
                upper(26258, "Loop Bass Freq"),
                upper(26259, "Loop Treble Level"),
                upper(26260, "Loop Treble Freq"),
                column(kMiddle, 5, {win(26541, kCentred, 2), win(26542, kCentred, 2)}),
            }),
        row(wxALL, 0,
            {
                lower(26265, "Bass Shelf Level"),
                lower(26266, "Bass Shelf Frequency"),
                lower(26267, "Treble Shelf Level"),
                lower(26268, "Treble Shelf Frequency"),
                lower(26269, "Wet Injection High Pass"),
                lower(26270, "Wet Injection Low Pass 1"),
                column(wxALL, 0,
                       {
                           text("Wet Injection Filter", kCentred, 2),
                           row(kCentred, 5, {text("Filter Type", kMiddle, 0), win(26272, kMiddle, 0)}),
                           filterLine("Frequency", 26273),
                           filterLine("Q/Slope", 26274),
                           filterLine("Boost", 26275),
                       }),
            }),
        row(wxALL, 0,
            {
                lower(26243, "Tremolo Rate"),
                lower(26244, "Tremolo Rate Scale"),
                lower(26245, "Stereo Spread"),
                column(kMiddle, 0,
                       {
                           row(kCentred, 0,
                               {lower(26560, "Tremolo Attack"), lower(26247, "Tremolo Release"),
                                lower(26248, "Duty Cycle")}),
                           row(kCentred, 0, {win(26246, kMiddle, 5), win(26559, kMiddle, 5)}),
                       }),
                lower(26249, "Tremolo Depth"),
                column(kMiddle, 5,
                       {text("Apply Tremolo:", kUnder, 5), win(26250, wxALL, 3), win(26252, wxALL, 3),
                        win(26253, wxALL, 3)}),
            }),
        row(wxALL, 5,
            {
                lower(26632, "Drive"),
                column(kMiddle, 5, {text("Symmetry", kCentred, 5), win(26636, kCentred, 2)}),
                lower(26633, "Post Drive High Cut"),
                lower(26634, "Distortion Mix"),
                lower(26635, "Dry Mix"),
            }),
        row(wxALL, 0,
            {
                lower(26261, "Left Input Level"),
                lower(26262, "Right Input Level"),
                lower(26263, "Stereo Blend"),
                lower(26264, "Left Input Direct To Right"),
                column(wxALL, 5,
                       {win(26281, wxALL, 5), win(26282, wxALL, 5),
                        text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5), win(26283, kCentred, 5)}),
            }),
    };
    // The rows are copied into a vector because the inner box has to follow them as a ninth item
    // of the same column.
    std::vector<Line> groupColumn(std::begin(rows), std::end(rows));
    // Written without contents: the outline covers the placement of the inner box, and what the
    // spring page puts into it is not part of this group.
    groupColumn.push_back(box(kSpringRest, wxVERTICAL, wxALL, 5));
    // The outer sizer is horizontal and holds a single column, which in turn stacks the rows. Its
    // orientation and flags are the ones SpringDescriptionTest passes to its fixture, so a change
    // to them concerns both places.
    return box(kSpringBox, wxHORIZONTAL, wxALL | wxEXPAND, 5, {column(kMiddle, 5, std::move(groupColumn))});
}

// ---- Identifiers ---------------------------------------------------------------

// 26216 to 26286, and the fourteen outside that run.
std::vector<int> springIds() {
    // The run from 26216 to 26286 includes both ends and gives 71 identifiers; with the fourteen
    // listed apart that makes 85, one for each knob, spin, choice and check. The inner box is left
    // out, as its id is assigned by the toolkit.
    std::vector<int> ids;
    for (int id = 26216; id <= 26286; ++id) {
        ids.push_back(id);
    }
    for (int id : {26154, 26201, 26304, 26531, 26541, 26542, 26549, 26559, 26560, 26632, 26633, 26634, 26635, 26636}) {
        ids.push_back(id);
    }
    // Vectors compare element by element, so the order has to be settled. Identifiers such as
    // 26154 and 26201 were appended last but belong before the run.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Only headings that stand over a block of controls are listed. Captions that name a single
// control, such as "Dispersion Setting", "Symmetry" or "Input Selection", are left out and so do
// not enter the count of twelve.
const char* const kSpringSectionCaptions[] = {"Fixed Spring Delay Lengths",
                                              "Pre-Delay Lengths",
                                              "Pre-Delay Modulation",
                                              "Center Filter",
                                              "Right Filter",
                                              "Left Filter",
                                              "All Pass Filter Modulation",
                                              "LFO Rate",
                                              "Rate Scaling",
                                              "LFO Lock",
                                              "Wet Injection Filter",
                                              "Apply Tremolo:"};

// ---- Fixtures ------------------------------------------------------------------

class SpringLayoutTest : public PanelFixture {
protected:
    // Shows the group as the algorithm choice does and lays the panel out.
    void chooseYelvin() {
        changesPanel();
        // The entry is picked by position and then checked by its text. If the list of algorithms
        // is reordered, the helper stops here with a clear message and does not go on to measure a
        // group that was never shown. A failed ASSERT returns from this helper only, not from the
        // test that called it.
        orvel::test::pick(*panel->m_program_type, 6);
        ASSERT_EQ(panel->m_program_type->GetStringSelection(), "Yelvin");
        // Create leaves the box hidden, and a sizer gives hidden windows no room, so positions
        // inside it mean nothing until it shows.
        ASSERT_TRUE(panel->m_spring_box->IsShown());
        // The panel is laid out first because that settles the size of the scrolled window, which
        // then places the group within it. The tests that measure positions depend on both passes.
        panel->Layout();
        panel->scrolledWindow->Layout();
    }
};

// Create hides the box (it shows for the spring algorithms only), sets the
// ranges, steps and starts of nine spins and lowers the knob maxima.
TEST_F(SpringLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    // This has to be an ASSERT, since the pointer is dereferenced in the lines after it.
    ASSERT_NE(panel->m_spring_box, nullptr);
    EXPECT_EQ(panel->m_spring_box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(panel->m_spring_box->IsShown());
    expectSpringGroup(*panel->m_spring_box, panel->m_spring_rest_box, springGroup(Stage::created));
}

TEST_F(SpringLayoutTest, GroupHasItsCountsOfControlsAndEachIdentifierOnceInThePanel) {
    const wxStaticBox* box = panel->m_spring_box;
    ASSERT_NE(box, nullptr);
    int sections = 0;
    for (const wxString& label : captionsIn(*box)) {
        // The entries of the list differ from one another, so a caption adds 1 if it is a heading
        // and 0 otherwise. Captions that occur several times, such as "ms" or "Low Pass", match
        // nothing and add nothing.
        sections += int(std::count_if(std::begin(kSpringSectionCaptions), std::end(kSpringSectionCaptions),
                                      [&label](const char* s) { return label == s; }));
    }
    // Maps are equal only if their keys agree as well, so a control of a further kind fails the
    // test even when these five counts hold. The first four add up to 85, the number of
    // identifiers; the one box is the inner box.
    const std::map<std::string, int> expected = {{"knob", 44}, {"spin", 26}, {"choice", 7}, {"check", 8}, {"box", 1}};
    EXPECT_EQ(kindsIn(*box), expected);
    EXPECT_EQ(sections, 12);
    const std::vector<int> expectedIds = springIds();
    // Checks the expected list itself, so that a slip in springIds is reported as such and not
    // only as a difference from the panel.
    EXPECT_EQ(expectedIds.size(), 85u);
    // The inner box is passed along to be left out, because its id is not one of the group's fixed
    // identifiers.
    EXPECT_EQ(idsIn(*box, panel->m_spring_rest_box), expectedIds);

    // No other window of the panel, the spring page's included, takes one of
    // them.
    expectEachIdOnce(*panel, expectedIds);
}

TEST_F(SpringLayoutTest, BoxSizerHoldsTheEightRowsAndTheInnerBoxWithTheirPlacements) {
    // The result is optional, so the next line must stop the test before the outline is
    // dereferenced if the box has none.
    const auto found = boxOutline(*panel->scrolledWindow, panel->m_spring_box);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, render({springOutline()}));
    // The inner box's sizer is the one kept for the spring page.
    ASSERT_NE(panel->m_spring_rest_sizer, nullptr);
    // A static box sizer is tied to its box, so this shows that what is later added to the kept
    // sizer lands in the inner box and not in some other one.
    EXPECT_EQ(panel->m_spring_rest_sizer->GetStaticBox(), panel->m_spring_rest_box);
    EXPECT_EQ(panel->m_spring_rest_sizer->GetOrientation(), wxVERTICAL);
    // Being a child of the group's box, the inner box appears and disappears with it and needs no
    // separate handling when the algorithm changes.
    EXPECT_EQ(panel->m_spring_rest_box->GetParent(), panel->m_spring_box);
}

// The stereo blend knob with its caption and the mono output check are in
// their sizers but hidden, so the input row closes up around them; they
// keep their ids, names and starts.
TEST_F(SpringLayoutTest, HiddenInputControlsTakeNoRoomOnceTheGroupShows) {
    // The group must be shown and laid out first, as the second half of this test compares
    // positions. The values checked below are therefore those left after the algorithm was picked,
    // which must not have disturbed the starts.
    chooseYelvin();
    wxtyColorKnob* blend = panel->m_spring_stereo_blend;
    wxCheckBox* mono = panel->m_spring_mono_stereo;
    ASSERT_NE(blend, nullptr);
    ASSERT_NE(mono, nullptr);
    // Hiding a window does not remove it from its parent, so a lookup by name must still reach the
    // very object the member points to.
    EXPECT_EQ(panel->FindWindow("m_spring_stereo_blend"), blend);
    EXPECT_EQ(panel->FindWindow("m_spring_mono_stereo"), mono);
    EXPECT_EQ(blend->GetId(), 26263);
    EXPECT_EQ(mono->GetId(), 26282);
    EXPECT_EQ(blend->GetValue(), 0);
    EXPECT_FALSE(mono->GetValue());

    // This is the sizer that holds the window directly: for the knob the small column it shares
    // with its caption, for the mono check the whole input column.
    wxSizer* blendColumn = blend->GetContainingSizer();
    wxSizer* monoColumn = mono->GetContainingSizer();
    ASSERT_NE(blendColumn, nullptr);
    ASSERT_NE(monoColumn, nullptr);
    // The blend knob's block: knob and caption, both hidden.
    ASSERT_EQ(blendColumn->GetItemCount(), 2u);
    // Both items have to be hidden. A nested sizer counts as shown while any item in it is, so a
    // caption left visible would keep the block's place in the row.
    for (const wxSizerItem* i : blendColumn->GetChildren()) {
        EXPECT_FALSE(i->IsShown());
        EXPECT_FALSE(i->GetWindow()->IsShown());
    }
    // The caption is the second item, after the knob. Its label is compared joined into one line,
    // so where it is wrapped on screen does not matter.
    EXPECT_EQ(labelOnOneLine(blendColumn->GetItem(std::size_t{1})->GetWindow()), "Stereo Blend");
    // The lookup goes by window and gives null if the check is not directly in this sizer, hence
    // the ASSERT before the item is used.
    const wxSizerItem* monoItem = monoColumn->GetItem(mono);
    ASSERT_NE(monoItem, nullptr);
    EXPECT_FALSE(monoItem->IsShown());
    EXPECT_FALSE(mono->IsShown());

    // The row: "Right Input Level"'s block is followed straight by "Left
    // Input Direct To Right"'s, no gap for the blend block between.
    const wxSizer* rightBlock = panel->m_spring_right_input->GetContainingSizer();
    const wxSizer* directBlock = panel->m_spring_left_direct->GetContainingSizer();
    ASSERT_NE(rightBlock, nullptr);
    ASSERT_NE(directBlock, nullptr);
    // Guards the comparison after it: without a layout, positions and sizes could all be 0, and 0
    // == 0 + 0 would pass.
    EXPECT_GT(rightBlock->GetSize().x, 0);
    // The direct block must begin exactly where the right input block ends. With the right block
    // at x 100 and 80 wide, the direct block is expected at 180; a blend block that still took
    // room would push it further right.
    EXPECT_EQ(directBlock->GetPosition().x, rightBlock->GetPosition().x + rightBlock->GetSize().x);

    // The input column: "Input Selection" follows "Use Left as Right Dry"
    // with only their two borders between.
    const wxtyStaticText* inputCaption = nullptr;
    // The caption has no member or name to find it by, so it is picked out by its static id. The
    // outline has just one caption in this column. Items that hold no window are skipped by the
    // null check.
    for (const wxSizerItem* i : monoColumn->GetChildren()) {
        if (i->GetWindow() != nullptr && i->GetWindow()->GetId() == wxID_STATIC) {
            inputCaption = dynamic_cast<const wxtyStaticText*>(i->GetWindow());
        }
    }
    // Catches both a missing caption and one of another class, for which the cast gives null.
    ASSERT_NE(inputCaption, nullptr);
    EXPECT_EQ(inputCaption->GetLabel(), "Input Selection");
    const wxRect useLeft = panel->m_spring_use_left->GetRect();
    // GetBottom is the last row of pixels inside the rectangle, so 1 is added to step past it;
    // then come the check's lower border of 5 and the caption's upper border of 5. A check at y 20
    // with a height of 17 has its bottom at 36, which puts the caption at 47. The hidden mono
    // check lies between the two and must add neither height nor border. Both windows need the
    // same parent for their positions to be comparable.
    EXPECT_EQ(inputCaption->GetPosition().y, useLeft.GetBottom() + 1 + 5 + 5);
}

// ---- The controls the handlers read ------------------------------------------

// Every control of the group the handlers know, as they find it once the
// panel is made.
std::vector<Parameter> handledSpringControls() {
    // The starts are those after Create, so knobs built on "255" are expected at 254, and those
    // built without a start at 127. A spin reads minimum, maximum, step, decimals, start, which is
    // not the order of the window table: the time scale is 0, 1.5, 0.01, 2, 1 here and 0, 1.5, 1,
    // 0.01, 2 there. A choice's start is an index, 2 for the time warp's "Linear". The label is
    // null where no caption names the control. Labels repeat, "Low Pass" three times, so the name
    // and the member must identify the control.
    return {
        knob("m_spring_time", &P::m_spring_time, "Time", 127),
        choice("m_spring_time_warp", &P::m_spring_time_warp, nullptr, kTimeWarps, 2),
        spin("m_spring_time_scale", &P::m_spring_time_scale, "Scale", 0, 1.5, 0.01, 2, 1),
        spin("m_spring_delay_sr", &P::m_spring_delay_sr, "Short Right", 10, 750, 1, 0, 22),
        spin("m_spring_delay_sl", &P::m_spring_delay_sl, "Short Left", 10, 750, 1, 0, 31),
        spin("m_spring_delay_lr", &P::m_spring_delay_lr, "Long Right", 10, 750, 1, 0, 31),
        spin("m_spring_delay_ll", &P::m_spring_delay_ll, "Long Left", 10, 750, 1, 0, 31),
        knob("m_spring_mix", &P::m_spring_mix, "Mix", 200),
        check("m_spring_kill_dry", &P::m_spring_kill_dry, "Kill Dry", true),
        knob("m_spring_analog_dry", &P::m_spring_analog_dry, "Analog Dry", 254),
        knob("m_spring_diffusion", &P::m_spring_diffusion, "Diffusion", 127),
        knob("m_spring_output", &P::m_spring_output, "Output Volume", 127),
        check("m_spring_dispersion", &P::m_spring_dispersion, "Enable Dispersion", true),
        choice("m_spring_dispersion_option", &P::m_spring_dispersion_option, "Dispersion Setting", kDispersions, 0),
        spin("m_spring_crosstalk", &P::m_spring_crosstalk, "Crosstalk (degrees)", 0, 90, 1, 0, 27),
        knob("m_spring_master_pd", &P::m_spring_master_pd, "Master Pre-Delay", 0),
        knob("m_spring_pd_feedback", &P::m_spring_pd_feedback, "Pre-Delay Feedback", 0),
        spin("m_spring_pd_center", &P::m_spring_pd_center, "Center", 1, 1000, 1, 0, 900),
        spin("m_spring_pd_right", &P::m_spring_pd_right, "Right", 1, 1000, 1, 0, 1000),
        spin("m_spring_pd_left", &P::m_spring_pd_left, "Left", 1, 1000, 1, 0, 1000),
        spin("m_spring_pd_mod_center", &P::m_spring_pd_mod_center, nullptr, 0, 20, 1, 0, 0),
        spin("m_spring_pd_mod_right", &P::m_spring_pd_mod_right, nullptr, 0, 20, 1, 0, 0),
        spin("m_spring_pd_mod_left", &P::m_spring_pd_mod_left, nullptr, 0, 20, 1, 0, 0),
        knob("m_spring_pd_mod_master", &P::m_spring_pd_mod_master, "Pre-Delay Mod Master", 0),
        knob("m_spring_pd_center_lowpass", &P::m_spring_pd_center_lowpass, "Low Pass", 127),
        knob("m_spring_pd_center_highpass", &P::m_spring_pd_center_highpass, "High Pass", 127),
        knob("m_spring_pd_right_lowpass", &P::m_spring_pd_right_lowpass, "Low Pass", 127),
        knob("m_spring_pd_right_highpass", &P::m_spring_pd_right_highpass, "High Pass", 127),
        knob("m_spring_pd_left_lowpass", &P::m_spring_pd_left_lowpass, "Low Pass", 127),
        knob("m_spring_pd_left_highpass", &P::m_spring_pd_left_highpass, "High Pass", 127),
        knob("m_spring_ap_master_mod", &P::m_spring_ap_master_mod, "Master All Pass Modulation", 51),
        spin("m_spring_ap1_mod", &P::m_spring_ap1_mod, "Filter 1", 0, 0.99, 0.01, 2, 0.85),
        spin("m_spring_ap2_mod", &P::m_spring_ap2_mod, "Filter 2", 0, 0.99, 0.01, 2, 0.75),
        spin("m_spring_lfo_center_rate", &P::m_spring_lfo_center_rate, "Center", 0.1, 20, 0.01, 2, 0.1),
        spin("m_spring_lfo_right_rate", &P::m_spring_lfo_right_rate, "Right", 0.1, 20, 0.01, 2, 0.1),
        spin("m_spring_lfo_left_rate", &P::m_spring_lfo_left_rate, "Left", 0.1, 20, 0.01, 2, 0.1),
        spin("m_spring_lfo_center_scale", &P::m_spring_lfo_center_scale, nullptr, 1, 1024, 1, 0, 1),
        spin("m_spring_lfo_right_scale", &P::m_spring_lfo_right_scale, nullptr, 1, 1024, 1, 0, 1),
        spin("m_spring_lfo_left_scale", &P::m_spring_lfo_left_scale, nullptr, 1, 1024, 1, 0, 1),
        choice("m_spring_center_lock", &P::m_spring_center_lock, nullptr, kCentreLocks, 0),
        choice("m_spring_lfo_right_lock", &P::m_spring_lfo_right_lock, nullptr, kRightLocks, 0),
        knob("m_spring_pd_send", &P::m_spring_pd_send, "Pre-Delay Send", 254),
        knob("m_spring_reverb_send", &P::m_spring_reverb_send, "Reverb Send", 254),
        knob("m_spring_early_level", &P::m_spring_early_level, "Early Reflections", 127),
        knob("m_spring_reverb_level", &P::m_spring_reverb_level, "Reverb Level", 254),
        knob("m_spring_loop_bass_level", &P::m_spring_loop_bass_level, "Loop Bass Level", 254),
        knob("m_spring_loop_bass_freq", &P::m_spring_loop_bass_freq, "Loop Bass Freq", 127),
        knob("m_spring_loop_treble_level", &P::m_spring_loop_treble_level, "Loop Treble Level", 254),
        knob("m_spring_loop_treble_freq", &P::m_spring_loop_treble_freq, "Loop Treble Freq", 127),
        spin("spring_freq_min", &P::spring_freq_min, nullptr, 100, 12000, 1, 0, 2400),
        spin("spring_freq_max", &P::spring_freq_max, nullptr, 100, 12000, 1, 0, 6500),
        knob("m_spring_wet_bass_level", &P::m_spring_wet_bass_level, "Bass Shelf Level", 127),
        knob("m_spring_wet_bass_freq", &P::m_spring_wet_bass_freq, "Bass Shelf Frequency", 127),
        knob("m_spring_wet_treble_level", &P::m_spring_wet_treble_level, "Treble Shelf Level", 127),
        knob("m_spring_wet_treble_freq", &P::m_spring_wet_treble_freq, "Treble Shelf Frequency", 127),
        knob("m_spring_wet_hp", &P::m_spring_wet_hp, "Wet Injection High Pass", 0),
        knob("m_spring_wet_lp", &P::m_spring_wet_lp, "Wet Injection Low Pass 1", 0),
        choice("m_spring_wet_biquad_type", &P::m_spring_wet_biquad_type, "Filter Type", kFilterTypes, 0),
        spin("m_spring_wet_biquad_freq", &P::m_spring_wet_biquad_freq, "Frequency", 100, 8000, 1, 0, 1000),
        spin("m_spring_wet_biquad_q", &P::m_spring_wet_biquad_q, "Q/Slope", 0.1, 5, 0.01, 2, 0.7),
        spin("m_spring_wet_biquad_boost", &P::m_spring_wet_biquad_boost, "Boost", -12, 12, 0.01, 2, 0),
        knob("m_spring_trem_rate", &P::m_spring_trem_rate, "Tremolo Rate", 127),
        knob("m_spring_trem_scale", &P::m_spring_trem_scale, "Tremolo Rate Scale", 127),
        knob("m_spring_trem_lr_offset", &P::m_spring_trem_lr_offset, "Stereo Spread", 127),
        knob("m_spring_trem_attack", &P::m_spring_trem_attack, "Tremolo Attack", 127),
        knob("m_spring_trem_release", &P::m_spring_trem_release, "Tremolo Release", 127),
        knob("m_spring_trem_duty_cycle", &P::m_spring_trem_duty_cycle, "Duty Cycle", 127),
        check("m_spring_use_shapes", &P::m_spring_use_shapes, "Use Preset Shapes", false),
        choice("m_spring_shapes", &P::m_spring_shapes, nullptr, kShapes, 0),
        knob("m_spring_trem_depth", &P::m_spring_trem_depth, "Tremolo Depth", 127),
        check("m_spring_trem_sw_dry", &P::m_spring_trem_sw_dry, "Input Dry", false),
        check("m_spring_trem_sw_wet", &P::m_spring_trem_sw_wet, "Wet Signal", false),
        check("m_spring_trem_sw_mix", &P::m_spring_trem_sw_mix, "Final Mix", false),
        knob("m_spring_drive", &P::m_spring_drive, "Drive", 127),
        spin("m_spring_sym", &P::m_spring_sym, "Symmetry", 1, 5, 0.01, 2, 2.5),
        knob("m_spring_dist_high_cut", &P::m_spring_dist_high_cut, "Post Drive High Cut", 127),
        knob("m_spring_dist_mix", &P::m_spring_dist_mix, "Distortion Mix", 127),
        knob("m_spring_dist_dry", &P::m_spring_dist_dry, "Dry Mix", 127),
        knob("m_spring_left_input", &P::m_spring_left_input, "Left Input Level", 254),
        knob("m_spring_right_input", &P::m_spring_right_input, "Right Input Level", 0),
        knob("m_spring_stereo_blend", &P::m_spring_stereo_blend, "Stereo Blend", 0),
        knob("m_spring_left_direct", &P::m_spring_left_direct, "Left Input Direct To Right", 0),
        check("m_spring_use_left", &P::m_spring_use_left, "Use Left as Right Dry", false),
        check("m_spring_mono_stereo", &P::m_spring_mono_stereo, "Mono Output Mode", false),
        choice("m_spring_input_selection", &P::m_spring_input_selection, "Input Selection", kInputs, 0),
    };
}

TEST_F(SpringLayoutTest, EveryHandledControlHasTheKindLabelRangeAndStartTheHandlersReadAfterCreate) {
    const auto all = handledSpringControls();
    // The same total as in springIds, so a control added to the group has to be entered in both
    // lists.
    EXPECT_EQ(all.size(), 85u) << "every control of the group";
    for (const Parameter& p : all) {
        // Adds the control's name to each failure in this pass of the loop, including those raised
        // inside the helpers.
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        // The member is dereferenced below, so a null one ends the test here and the remaining
        // controls are not looked at.
        ASSERT_NE(member, nullptr);
        expectFoundByName(p, *panel, *member, panel->m_spring_box);
        expectItsStart(p, *member);
        // Some entries have no label, such as the LFO rate scales, and there is no caption to
        // compare for those.
        expectBesideItsLabel(p, *member, Unlabelled::skipped);
    }
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class SpringDescriptionTest : public DescriptionFixture {
protected:
    // The orientation and flags must agree with the outer box in springOutline, because here the
    // description is built on its own, without the panel code that would otherwise supply the box.
    SpringDescriptionTest()
        : DescriptionFixture(kSpringBox, orvel::engineering::layout::springControls(), wxHORIZONTAL, wxALL | wxEXPAND) {
    }
};

TEST_F(SpringDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    // The same table as for the panel, asked for the earlier stage: the LFO rates, for example,
    // must still run from 0 to 20 and show "0".
    expectSpringGroup(*box, holder.m_spring_rest_box, springGroup(Stage::built));
}

// Every member holds the window built under its name, and the inner box is
// left empty for the spring page.
TEST_F(SpringDescriptionTest, MembersHoldTheWindowsBuiltAndTheInnerBoxIsEmpty) {
    // Only the name and the member of each entry are used. The starts and ranges in the list hold
    // after Create and would not fit here.
    for (const Parameter& p : handledSpringControls()) {
        const wxWindow* member = p.member(holder);
        // The null check must come first. If the member were null and the name not found either,
        // the comparison below would match null with null and pass.
        ASSERT_NE(member, nullptr) << p.name;
        // Comparing the window itself catches two members swapped between controls that look
        // alike, such as the three low pass knobs, which share caption and start.
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
    ASSERT_NE(holder.m_spring_rest_box, nullptr);
    ASSERT_NE(holder.m_spring_rest_sizer, nullptr);
    EXPECT_EQ(holder.m_spring_rest_sizer->GetStaticBox(), holder.m_spring_rest_box);
    // Child windows and sizer items are counted separately because neither implies the other: a
    // spacer would be an item without a window, and a window can be a child of the box without
    // being in its sizer.
    EXPECT_TRUE(holder.m_spring_rest_box->GetChildren().empty());
    EXPECT_EQ(holder.m_spring_rest_sizer->GetItemCount(), 0u);
}

}  // namespace
