// The "Laser Verb Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip, help text and width, both as the group's
// description builds it and after the panel's Create (knob maxima lowered);
// the counts and identifiers of the group, each identifier used once in the
// panel; the nine knobs built at 255; the box's sizer tree with each item's
// flags and border; the spins keeping their widths once the group shows; and
// every control the handlers read, found by its name and member with the
// kind, label, range, step and start they rely on.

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

// Handed to the table once as the group's colour, so the rows need not repeat it. The input row's
// knobs are entered through whiteKnob instead.
const wxColour kLaserGreen(36, 155, 66);

// Names the box in the window table, the sizer outline and the description fixture, so a changed
// caption has to be changed here alone.
const char* const kLaserBox = "Laser Verb Controls";

// ---- The group's windows as a table -------------------------------------------

// Hundredths from 0 to 1, starting at `value`.
SpinLook unit(double value, const char* shown) { return {0, 1, value, 0.01, 2, shown}; }
// Whole degrees from 0 to `maximum`.
SpinLook laserDegrees(double maximum, double value, const char* shown) { return {0, maximum, value, 1, 0, shown}; }
// An exciter drive or scale.
SpinLook drive(double value, const char* shown) { return {0, 15.99, value, 0.01, 2, shown}; }

// Every window of the box, in creation order. Create changes no spin of the
// group; only the knob maxima differ between the two stages.
std::vector<Control> laserGroup(Stage stage) {
    // The rows are written once, as the description builds them, and the stage settles the
    // difference. A knob entered as "255" is expected at 255 when built and at 254 after Create,
    // with the tooltip "255" in both cases.
    Table t(stage, kLaserBox, kLaserGreen);
    // Row 1: time with its warp and scale, the pre-delays, the main levels.
    t.knob(26462, "m_laser_time", "Time", "178");
    // The start is given by its text here; the parameter list further down expects the same choice
    // as index 2.
    t.choice(26552, "m_laser_time_warp", kTimeWarps, "Linear");
    // Captions count as windows of the box, so each has its place in the creation order, ahead of
    // the control it describes.
    t.caption("Scale");
    // Built from the text "1.0" with the value 1.5: the text wins.
    t.spin(26463, "m_laser_time_scale", {0.1, 1.5, 1.0, 0.01, 2, "1.00"}, "0.99", 60);
    t.caption("Pre-Delays (max 300ms)");
    t.caption("Pre-Delay Left");
    // The text after the braces is a setting of its own and need not match the start: here it is
    // "0.96" while the spin starts at 0.99.
    t.spin(26466, "m_laser_pd_left", {0.1, 0.99, 0.99, 0.01, 2, "0.99"}, "0.96");
    t.caption("Pre-Delay Right");
    t.spin(26467, "m_laser_pd_right", {0.1, 0.99, 0.99, 0.01, 2, "0.99"}, "0.93");
    t.knob(26468, "m_laser_pd_master", "Master Pre-Delay", "0");
    // Below 254, so lowering the maximum leaves it alone: 229 is expected at both stages.
    t.knob(26469, "m_laser_mix", "Mix", "229");
    // The one check box of the group that starts checked.
    t.check(26470, "m_laser_kill_dry", "Kill Dry", true);
    t.knob(26471, "m_laser_analog_dry", "Analog Dry", "255");
    t.knob(26472, "m_laser_diffusion", "Master Diffusion", "127");
    t.knob(26473, "m_laser_output", "Output Volume", "127");
    // Row 2: sends, loop tone, pre-delay filters.
    t.knob(26474, "m_laser_send", "Reverb Send", "255");
    t.knob(26475, "m_laser_reverb_level", "Reverb Level", "255");
    t.knob(26476, "m_laser_early_level", "Early Reflections", "0");
    t.knob(26477, "m_laser_loop_bass_level", "Loop Bass Level", "255");
    t.knob(26478, "m_laser_loop_bass_freq", "Loop Bass Freq", "127");
    t.knob(26479, "m_laser_loop_treble_level", "Loop Treble Level", "255");
    t.knob(26480, "m_laser_loop_treble_freq", "Loop Treble Freq", "127");
    t.knob(26481, "m_laser_loop_lp", "Loop Low Pass", "0");
    t.knob(26482, "m_laser_pd_hp", "Pre-Delay High Pass", "0");
    t.knob(26483, "m_laser_pd_lp", "Pre-Delay Low Pass", "0");
    // Row 3: pre-delay input, feedback, all-pass controls, lengths.
    t.caption("Pre-Delay Input");
    t.caption("Left to Left");
    // These four spins carry the lowest identifiers of the group but are created only in the third
    // row, so the table follows creation and not the numbers.
    t.spin(26457, "m_laser_pd_left_left", unit(1, "1.00"), "0.7");
    t.caption("Left to Right");
    t.spin(26458, "m_laser_pd_left_right", unit(1, "1.00"), "0.7");
    t.caption("Right to Left");
    // Entered without the extra text that the two "Left to" spins above have.
    t.spin(26459, "m_laser_pd_right_left", unit(0, "0.00"));
    t.caption("Right to Right");
    t.spin(26460, "m_laser_pd_right_right", unit(0, "0.00"));
    t.knob(26461, "m_laser_pd_feedback", "Pre-Delay Feedback", "0");
    t.caption("Left/Right Mix");
    t.spin(26484, "m_laser_pd_mix", laserDegrees(90, 45, "45"));
    t.knob(26485, "m_laser_pd_io_mix", "Pre-Delay In/Out Mix to Reverb", "0");
    t.caption("All Pass Controls");
    t.caption("Chain All Pass");
    // Stops at 0.99, as the pre-delay all pass below does, so neither gain can reach 1.
    t.spin(26486, "m_laser_chain_ap", {0, 0.99, 0.8, 0.01, 2, "0.80"}, "0.62");
    t.caption("Pre-Delay");
    t.spin(26487, "m_laser_pd_ap", {0, 0.99, 0, 0.01, 2, "0.00"}, "0.62");
    t.caption("Feedback L/R Plexor");
    t.spin(26511, "m_laser_ap_fb_plex", laserDegrees(90, 45, "45"));
    t.check(26518, "m_laser_offset_cascade", "Offset Cascade", false);
    t.check(26517, "m_laser_mono_chain", "Mono Chain", false);
    t.knob(26532, "m_laser_base_master", "Base Master", "255", kOneLine);
    t.knob(26533, "m_laser_offset_master", "Offset Master", "255", kOneLine);
    t.caption("Base Length Right");
    t.spin(26489, "m_laser_base_right", unit(1, "1.00"), "0.62");
    // The identifiers are out of step here: the left base length is 26493, while 26490 and 26491
    // belong to the two offsets created after it.
    t.caption("Base Length Left");
    t.spin(26493, "m_laser_base_left", unit(1, "1.00"), "0.62");
    t.caption("Offset Length Right");
    // The helper for degrees is reused because its shape fits, whole steps from 0. The value is a
    // count of 1024 units: the start of 8 goes out as 8192.
    t.spin(26490, "m_laser_offset_right", laserDegrees(20, 8, "8"), "0.62");
    t.caption("Offset Length Left");
    t.spin(26491, "m_laser_offset_left", laserDegrees(20, 8, "8"), "0.62");
    t.check(26488, "m_laser_double_lengths", "Double Lengths", false);
    // Row 4: the three modulation columns, each phase caption with its
    // trailing blank.
    t.caption("Pre-Delay Modulation");
    t.knob(26492, "m_laser_pd_depth", "Depth", "0");
    // This rate is built at the top, unlike the all-pass and delay rates, which start in the
    // middle at 127. It is therefore among the knobs that Create lowers to 254.
    t.knob(26494, "m_laser_pd_rate", "Rate", "255");
    t.knob(26495, "m_laser_pd_scale", "Rate Scale", "0");
    t.caption("Left/Right Phase ");
    // Starts at 0 degrees, where the other two modulation phases start at 90.
    t.spin(26496, "m_laser_pd_offset", laserDegrees(360, 0, "0"));
    t.caption("All-Pass Modulation");
    t.knob(26497, "m_laser_ap_depth", "Depth", "0");
    t.knob(26498, "m_laser_ap_rate", "Rate", "127");
    t.knob(26499, "m_laser_ap_scale", "Rate Scale", "0");
    t.caption("Left/Right Phase ");
    t.spin(26500, "m_laser_ap_offset", laserDegrees(360, 90, "90"));
    t.caption("All-Pass Delay Modulation");
    t.knob(26501, "m_laser_delay_depth", "Depth", "0");
    t.knob(26502, "m_laser_delay_rate", "Rate", "127");
    t.knob(26503, "m_laser_delay_scale", "Rate Scale", "0");
    t.caption("Left/Right Phase ");
    t.spin(26504, "m_laser_delay_offset", laserDegrees(360, 90, "90"));
    // Row 5: wet shelves and injection filters.
    t.knob(26505, "m_laser_wet_bass_level", "Wet Bass Shelf Level", "127");
    t.knob(26506, "m_laser_wet_bass_freq", "Wet Bass Shelf Freq", "127");
    t.knob(26507, "m_laser_wet_treble_level", "Wet Treble Shelf Level", "127");
    t.knob(26508, "m_laser_wet_treble_freq", "Wet Treble Shelf Freq", "127");
    t.knob(26509, "m_laser_wet_hp", "Wet Injection High Pass", "0", kWide);
    t.knob(26510, "m_laser_wet_lp", "Wet Injection Low Pass", "0", kWide);
    // Row 6: the high-frequency exciter.
    t.caption("High Frequency Exciter");
    t.knob(26519, "m_laser_hfe_pre_hp", "Pre-Drive High Pass", "0");
    t.knob(26520, "m_laser_hfe_pre_lp", "Pre-Drive Low Pass", "0");
    t.knob(26521, "m_laser_hfe_distortion", "Distortion", "0");
    t.caption("Drive");
    // The limit of 15.99 keeps the value within the word, whose 28 bits with 23 fraction bits
    // reach to just under 16.
    t.spin(26527, "m_laser_hfe_drive", drive(2, "2.00"), "0.62");
    t.knob(26522, "m_laser_hfe_odd", "Odd Drive", "0");
    // Two spins in this row share the caption "Scale", as does the time scale in the first row.
    // They are told apart by name and identifier, never by caption.
    t.caption("Scale");
    t.spin(26525, "m_laser_hfe_odd_drive", drive(0.35, "0.35"), "0.62");
    t.knob(26523, "m_laser_hfe_even", "Even Drive", "0");
    t.caption("Scale");
    t.spin(26526, "m_laser_hfe_even_drive", drive(1, "1.00"), "0.62");
    t.knob(26524, "m_laser_hfe_post_hp", "Post Drive High Pass", "0");
    t.knob(26528, "m_laser_hfe_post_lp", "Post Drive Low Pass", "0");
    // Row 7: the input row, without stereo blend and mono output.
    t.whiteKnob(26512, "m_laser_left_input", "Left Input Level", "255");
    t.whiteKnob(26513, "m_laser_right_input", "Right Input Level", "0");
    t.whiteKnob(26514, "m_laser_left_direct", "Left Input Direct To Right", "0");
    t.check(26515, "m_laser_use_left", "Use Left as Right Dry", false);
    t.caption("Input Selection");
    // The second entry of this choice is the analog input; the text given here is the entry at
    // index 0.
    t.choice(26516, "m_laser_input_selection", kInputs, "Digital Input (normal)");
    return t.rows;
}

// The group's 73 identifiers, in ascending order.
std::vector<int> laserIds() {
    std::vector<int> ids;
    // From 26457 to 26528 there are 72 numbers. Less the two skipped and with the three added
    // below, that makes 73.
    for (int id = 26457; id <= 26528; ++id) {
        // These two lie inside the range but belong to windows outside this box.
        if (id != 26464 && id != 26465) {
            ids.push_back(id);
        }
    }
    // The three stragglers are higher than 26528, so adding them at the end keeps the list
    // ascending, as the comparison with the panel's identifiers needs.
    ids.insert(ids.end(), {26532, 26533, 26552});
    return ids;
}

// The captions that head a block instead of naming a single control. They stand in creation order,
// because the test compares them as a sequence.
const char* const kFreeCaptions[] = {"Pre-Delays (max 300ms)", "Pre-Delay Input",     "All Pass Controls",
                                     "Pre-Delay Modulation",   "All-Pass Modulation", "All-Pass Delay Modulation",
                                     "High Frequency Exciter"};

// ---- Sizer outline -------------------------------------------------------------

using namespace orvel::test::sizer;

// A spin under its own caption inside a knob block.
std::vector<Line> captionedSpin(const std::string& caption, int id) {
    // Both lines are handed to a knob block as its extra content, so they come out below the knob
    // and its caption: the spin's caption first, then the spin.
    return {text(caption, kAbove, 5), win(id, kCentred, 2)};
}

// Rows 1 to 4 hang a knob's caption right under it (upper); rows 5 to 7 keep
// a border all round (lower).
Line laserOutline() {
    // The tree mirrors the order in which items enter the sizers, with each item's flags and
    // border, so swapping two lines here describes a different layout. The box has seven children,
    // one for each row. The sixth is a column, since the exciter has a heading above its knobs. A
    // gap stands for an item that holds no window, which is why gaps have no counterpart in the
    // table of windows.
    return box(
        kLaserBox, wxVERTICAL, wxALL, 5,
        {
            row(wxALL, 0,
                {
                    upper(26462, "Time",
                          {win(26552, kCentred, 0), text("Scale", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                           win(26463, kCentred, 0)}),
                    column(wxALL, 5,
                           {text("Pre-Delays (max 300ms)", kUnder, 5), line("Pre-Delay Left", 2, 26466),
                            line("Pre-Delay Right", 2, 26467)}),
                    upper(26468, "Master Pre-Delay"),
                    upper(26469, "Mix", {win(26470, kUnder, 5)}),
                    upper(26471, "Analog Dry"),
                    upper(26472, "Master Diffusion"),
                    upper(26473, "Output Volume"),
                    gap(),
                }),
            row(wxALL, 0,
                {
                    upper(26474, "Reverb Send"),
                    upper(26475, "Reverb Level"),
                    upper(26476, "Early Reflections"),
                    gap(),
                    upper(26477, "Loop Bass Level"),
                    upper(26478, "Loop Bass Freq"),
                    upper(26479, "Loop Treble Level"),
                    upper(26480, "Loop Treble Freq"),
                    upper(26481, "Loop Low Pass"),
                    gap(),
                    upper(26482, "Pre-Delay High Pass"),
                    upper(26483, "Pre-Delay Low Pass"),
                }),
            row(wxALL, 5,
                {
                    column(wxALL, 5,
                           {text("Pre-Delay Input", kUnder, 5), line("Left to Left", 5, 26457),
                            line("Left to Right", 5, 26458), line("Right to Left", 5, 26459),
                            line("Right to Right", 5, 26460)}),
                    upper(26461, "Pre-Delay Feedback", captionedSpin("Left/Right Mix", 26484)),
                    upper(26485, "Pre-Delay In/Out Mix to Reverb"),
                    column(wxALL, 5,
                           {
                               text("All Pass Controls", kUnder, 5),
                               line("Chain All Pass", 5, 26486),
                               line("Pre-Delay", 5, 26487),
                               row(kCentred, 0, {text("Feedback L/R Plexor", kMiddle, 5), win(26511, kMiddle, 2)}),
                               win(26518, kCentred, 5),
                               win(26517, kCentred, 5),
                           }),
                    column(wxALL, 5,
                           {
                               row(kCentred, 5, {upper(26532, "Base Master"), gap(), upper(26533, "Offset Master")}),
                               line("Base Length Right", 5, 26489),
                               line("Base Length Left", 5, 26493),
                               line("Offset Length Right", 5, 26490),
                               line("Offset Length Left", 5, 26491),
                               win(26488, kCentred, 5),
                           }),
                }),
            row(wxALL, 0,
                {
                    modulation("Pre-Delay Modulation", 26492, 26494, 26495, 26496),
                    gap(),
                    modulation("All-Pass Modulation", 26497, 26498, 26499, 26500),
                    gap(),
                    modulation("All-Pass Delay Modulation", 26501, 26502, 26503, 26504),
                }),
            row(wxALL, 0,
                {
                    lower(26505, "Wet Bass Shelf Level"),
                    lower(26506, "Wet Bass Shelf Freq"),
                    lower(26507, "Wet Treble Shelf Level"),
                    lower(26508, "Wet Treble Shelf Freq"),
                    lower(26509, "Wet Injection High Pass"),
                    lower(26510, "Wet Injection Low Pass"),
                }),
            column(wxALL, 5,
                   {
                       text("High Frequency Exciter", kCentred, 5),
                       row(wxALL, 0,
                           {
                               lower(26519, "Pre-Drive High Pass"),
                               lower(26520, "Pre-Drive Low Pass"),
                               lower(26521, "Distortion", captionedSpin("Drive", 26527)),
                               lower(26522, "Odd Drive", captionedSpin("Scale", 26525)),
                               lower(26523, "Even Drive", captionedSpin("Scale", 26526)),
                               lower(26524, "Post Drive High Pass"),
                               lower(26528, "Post Drive Low Pass"),
                           }),
                   }),
            row(wxALL, 0,
                {
                    lower(26512, "Left Input Level"),
                    lower(26513, "Right Input Level"),
                    lower(26514, "Left Input Direct To Right"),
                    column(wxALL, 5,
                           {win(26515, wxALL, 5), text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5),
                            win(26516, kCentred, 5)}),
                }),
        });
}

// ---- The controls the handlers read --------------------------------------------

// Every control the laser handlers name, in panel order, with the kind,
// range and start they read once the panel is made (a knob start of 255
// lowered to 254).
std::vector<Parameter> handledLaserControls() {
    // This list is kept apart from the window table because it ties each name to its member
    // pointer. A knob line gives caption and start; a spin line gives caption, minimum, maximum,
    // step, digits and start, so the step comes before the digits and the start last. The warp
    // choice has a null caption because none stands beside it. The starts are those after Create:
    // the nine knobs built at 255 appear here as 254.
    return {
        knob("m_laser_time", &P::m_laser_time, "Time", 178),
        choice("m_laser_time_warp", &P::m_laser_time_warp, nullptr, kTimeWarps, 2),
        spin("m_laser_time_scale", &P::m_laser_time_scale, "Scale", 0.1, 1.5, 0.01, 2, 1),
        spin("m_laser_pd_left", &P::m_laser_pd_left, "Pre-Delay Left", 0.1, 0.99, 0.01, 2, 0.99),
        spin("m_laser_pd_right", &P::m_laser_pd_right, "Pre-Delay Right", 0.1, 0.99, 0.01, 2, 0.99),
        knob("m_laser_pd_master", &P::m_laser_pd_master, "Master Pre-Delay", 0),
        knob("m_laser_mix", &P::m_laser_mix, "Mix", 229),
        check("m_laser_kill_dry", &P::m_laser_kill_dry, "Kill Dry", true),
        knob("m_laser_analog_dry", &P::m_laser_analog_dry, "Analog Dry", 254),
        knob("m_laser_diffusion", &P::m_laser_diffusion, "Master Diffusion", 127),
        knob("m_laser_output", &P::m_laser_output, "Output Volume", 127),
        knob("m_laser_send", &P::m_laser_send, "Reverb Send", 254),
        knob("m_laser_reverb_level", &P::m_laser_reverb_level, "Reverb Level", 254),
        knob("m_laser_early_level", &P::m_laser_early_level, "Early Reflections", 0),
        knob("m_laser_loop_bass_level", &P::m_laser_loop_bass_level, "Loop Bass Level", 254),
        knob("m_laser_loop_bass_freq", &P::m_laser_loop_bass_freq, "Loop Bass Freq", 127),
        knob("m_laser_loop_treble_level", &P::m_laser_loop_treble_level, "Loop Treble Level", 254),
        knob("m_laser_loop_treble_freq", &P::m_laser_loop_treble_freq, "Loop Treble Freq", 127),
        knob("m_laser_loop_lp", &P::m_laser_loop_lp, "Loop Low Pass", 0),
        knob("m_laser_pd_hp", &P::m_laser_pd_hp, "Pre-Delay High Pass", 0),
        knob("m_laser_pd_lp", &P::m_laser_pd_lp, "Pre-Delay Low Pass", 0),
        spin("m_laser_pd_left_left", &P::m_laser_pd_left_left, "Left to Left", 0, 1, 0.01, 2, 1),
        spin("m_laser_pd_left_right", &P::m_laser_pd_left_right, "Left to Right", 0, 1, 0.01, 2, 1),
        spin("m_laser_pd_right_left", &P::m_laser_pd_right_left, "Right to Left", 0, 1, 0.01, 2, 0),
        spin("m_laser_pd_right_right", &P::m_laser_pd_right_right, "Right to Right", 0, 1, 0.01, 2, 0),
        knob("m_laser_pd_feedback", &P::m_laser_pd_feedback, "Pre-Delay Feedback", 0),
        spin("m_laser_pd_mix", &P::m_laser_pd_mix, "Left/Right Mix", 0, 90, 1, 0, 45),
        knob("m_laser_pd_io_mix", &P::m_laser_pd_io_mix, "Pre-Delay In/Out Mix to Reverb", 0),
        spin("m_laser_chain_ap", &P::m_laser_chain_ap, "Chain All Pass", 0, 0.99, 0.01, 2, 0.8),
        spin("m_laser_pd_ap", &P::m_laser_pd_ap, "Pre-Delay", 0, 0.99, 0.01, 2, 0),
        spin("m_laser_ap_fb_plex", &P::m_laser_ap_fb_plex, "Feedback L/R Plexor", 0, 90, 1, 0, 45),
        check("m_laser_offset_cascade", &P::m_laser_offset_cascade, "Offset Cascade", false),
        check("m_laser_mono_chain", &P::m_laser_mono_chain, "Mono Chain", false),
        knob("m_laser_base_master", &P::m_laser_base_master, "Base Master", 254),
        knob("m_laser_offset_master", &P::m_laser_offset_master, "Offset Master", 254),
        spin("m_laser_base_right", &P::m_laser_base_right, "Base Length Right", 0, 1, 0.01, 2, 1),
        spin("m_laser_base_left", &P::m_laser_base_left, "Base Length Left", 0, 1, 0.01, 2, 1),
        spin("m_laser_offset_right", &P::m_laser_offset_right, "Offset Length Right", 0, 20, 1, 0, 8),
        spin("m_laser_offset_left", &P::m_laser_offset_left, "Offset Length Left", 0, 20, 1, 0, 8),
        check("m_laser_double_lengths", &P::m_laser_double_lengths, "Double Lengths", false),
        knob("m_laser_pd_depth", &P::m_laser_pd_depth, "Depth", 0),
        knob("m_laser_pd_rate", &P::m_laser_pd_rate, "Rate", 254),
        knob("m_laser_pd_scale", &P::m_laser_pd_scale, "Rate Scale", 0),
        spin("m_laser_pd_offset", &P::m_laser_pd_offset, "Left/Right Phase ", 0, 360, 1, 0, 0),
        knob("m_laser_ap_depth", &P::m_laser_ap_depth, "Depth", 0),
        knob("m_laser_ap_rate", &P::m_laser_ap_rate, "Rate", 127),
        knob("m_laser_ap_scale", &P::m_laser_ap_scale, "Rate Scale", 0),
        spin("m_laser_ap_offset", &P::m_laser_ap_offset, "Left/Right Phase ", 0, 360, 1, 0, 90),
        knob("m_laser_delay_depth", &P::m_laser_delay_depth, "Depth", 0),
        knob("m_laser_delay_rate", &P::m_laser_delay_rate, "Rate", 127),
        knob("m_laser_delay_scale", &P::m_laser_delay_scale, "Rate Scale", 0),
        spin("m_laser_delay_offset", &P::m_laser_delay_offset, "Left/Right Phase ", 0, 360, 1, 0, 90),
        knob("m_laser_wet_bass_level", &P::m_laser_wet_bass_level, "Wet Bass Shelf Level", 127),
        knob("m_laser_wet_bass_freq", &P::m_laser_wet_bass_freq, "Wet Bass Shelf Freq", 127),
        knob("m_laser_wet_treble_level", &P::m_laser_wet_treble_level, "Wet Treble Shelf Level", 127),
        knob("m_laser_wet_treble_freq", &P::m_laser_wet_treble_freq, "Wet Treble Shelf Freq", 127),
        knob("m_laser_wet_hp", &P::m_laser_wet_hp, "Wet Injection High Pass", 0),
        knob("m_laser_wet_lp", &P::m_laser_wet_lp, "Wet Injection Low Pass", 0),
        knob("m_laser_hfe_pre_hp", &P::m_laser_hfe_pre_hp, "Pre-Drive High Pass", 0),
        knob("m_laser_hfe_pre_lp", &P::m_laser_hfe_pre_lp, "Pre-Drive Low Pass", 0),
        knob("m_laser_hfe_distortion", &P::m_laser_hfe_distortion, "Distortion", 0),
        spin("m_laser_hfe_drive", &P::m_laser_hfe_drive, "Drive", 0, 15.99, 0.01, 2, 2),
        knob("m_laser_hfe_odd", &P::m_laser_hfe_odd, "Odd Drive", 0),
        spin("m_laser_hfe_odd_drive", &P::m_laser_hfe_odd_drive, "Scale", 0, 15.99, 0.01, 2, 0.35),
        knob("m_laser_hfe_even", &P::m_laser_hfe_even, "Even Drive", 0),
        spin("m_laser_hfe_even_drive", &P::m_laser_hfe_even_drive, "Scale", 0, 15.99, 0.01, 2, 1),
        knob("m_laser_hfe_post_hp", &P::m_laser_hfe_post_hp, "Post Drive High Pass", 0),
        knob("m_laser_hfe_post_lp", &P::m_laser_hfe_post_lp, "Post Drive Low Pass", 0),
        knob("m_laser_left_input", &P::m_laser_left_input, "Left Input Level", 254),
        knob("m_laser_right_input", &P::m_laser_right_input, "Right Input Level", 0),
        knob("m_laser_left_direct", &P::m_laser_left_direct, "Left Input Direct To Right", 0),
        check("m_laser_use_left", &P::m_laser_use_left, "Use Left as Right Dry", false),
        choice("m_laser_input_selection", &P::m_laser_input_selection, "Input Selection", kInputs, 0),
    };
}

// ---- Fixtures --------------------------------------------------------------------

class LaserLayoutTest : public PanelFixture {};

// Create hides the box (it shows for the laser algorithm only) and lowers the
// knob maxima; every other window stays as the builder made it.
TEST_F(LaserLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    // The lines below go through this pointer, so a missing box has to end the test here.
    ASSERT_NE(panel->m_laser_box, nullptr);
    // The box must sit directly in the scrolled window; the sizer outline is also looked up from
    // there.
    EXPECT_EQ(panel->m_laser_box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(panel->m_laser_box->IsShown()) << "hidden until the laser algorithm is chosen";
    // The created stage asks for the lowered knob maxima; the description test further down runs
    // the same rows at the built stage.
    expectGroup(*panel->m_laser_box, kLaserBox, laserGroup(Stage::created));
}

// The counts must agree with one another: 45 knobs, 21 spins, 2 choices and 5 check boxes make the
// 73 identifiers. Adding a control means changing the counts, the identifier list, the window
// table and the parameter list together.
TEST_F(LaserLayoutTest, GroupHasItsCountsOfControlsAndEachIdentifierOnceInThePanel) {
    const wxStaticBox* box = panel->m_laser_box;
    ASSERT_NE(box, nullptr);
    std::vector<wxString> free;
    for (const wxString& label : captionsIn(*box)) {
        // Keeps only the block headings; a caption such as "Mix" or "Depth" that names a control
        // is passed over.
        if (std::any_of(std::begin(kFreeCaptions), std::end(kFreeCaptions),
                        [&label](const char* s) { return label == s; })) {
            free.push_back(label);
        }
    }
    const std::map<std::string, int> expected = {{"knob", 45}, {"spin", 21}, {"choice", 2}, {"check", 5}};
    // Whole maps are compared, so a kind that appears in the panel but not in the expected list
    // fails the test as surely as a wrong count does.
    EXPECT_EQ(kindsIn(*box), expected);
    // Compared as sequences, so a missing heading, a repeated one or two in the wrong order is
    // noticed.
    EXPECT_EQ(free, std::vector<wxString>(std::begin(kFreeCaptions), std::end(kFreeCaptions)));
    const std::vector<int> expectedIds = laserIds();
    // Checks the helper's own arithmetic first, so that a slip in its range is not mistaken for a
    // fault in the panel.
    EXPECT_EQ(expectedIds.size(), 73u);
    EXPECT_EQ(idsIn(*box), expectedIds);

    // No other window of the panel takes one of them: 26464 and 26465 stay
    // the common group's.
    expectEachIdOnce(*panel, expectedIds);
    // Being absent from this box is not enough. Both numbers must still find a window in the
    // panel, and its parent must be another one.
    for (int id : {26464, 26465}) {
        const wxWindow* other = panel->FindWindow(id);
        // Looked at before its parent is asked for; a number found nowhere would otherwise be a
        // null pointer in use.
        ASSERT_NE(other, nullptr) << id;
        EXPECT_NE(other->GetParent(), box) << id;
    }
}

// The nine knobs built at 255 hold 254 once the panel is made while their
// tooltips keep the text they were built from; no other knob of the group
// starts at the top.
TEST_F(LaserLayoutTest, KnobsBuiltAtTheTopHoldTheLoweredMaximumAndKeepTheirTooltip) {
    ASSERT_NE(panel->m_laser_box, nullptr);
    // These are the knobs entered as "255" in the window table. Building another knob at the top
    // means adding it here and raising the count of nine below.
    const std::vector<wxtyColorKnob*> atTop = {
        panel->m_laser_analog_dry,        panel->m_laser_send,
        panel->m_laser_reverb_level,      panel->m_laser_loop_bass_level,
        panel->m_laser_loop_treble_level, panel->m_laser_base_master,
        panel->m_laser_offset_master,     panel->m_laser_pd_rate,
        panel->m_laser_left_input,
    };
    for (const wxtyColorKnob* k : atTop) {
        ASSERT_NE(k, nullptr);
        SCOPED_TRACE(k->GetName().utf8_string());
        EXPECT_EQ(k->GetMax(), 254);
        // The start of 255 no longer fits once the maximum is 254, so the knob comes down with it.
        EXPECT_EQ(k->GetValue(), 254);
        // Lowering the maximum does not rewrite the tooltip, so text and value differ by one after
        // Create.
        EXPECT_EQ(k->GetToolTipText(), "255");
    }
    // Goes over the windows of the box themselves and not over the list above, so a knob the list
    // leaves out is still seen.
    std::vector<const wxWindow*> all;
    collect(*panel->m_laser_box, all);
    int knobs = 0;
    int topTooltips = 0;
    for (const wxWindow* w : all) {
        if (const auto* k = dynamic_cast<const wxtyColorKnob*>(w)) {
            ++knobs;
            // The lowered maximum holds for each knob in the box, whatever its start.
            EXPECT_EQ(k->GetMax(), 254) << k->GetName();
            // Counts by tooltip because the value no longer tells: a knob built at 254 and one
            // built at 255 would both read 254 now.
            topTooltips += k->GetToolTipText() == "255" ? 1 : 0;
        }
    }
    EXPECT_EQ(knobs, 45);
    // Nine tooltips against the nine pointers above: with those already checked one by one, a
    // tenth knob built at the top would show up here.
    EXPECT_EQ(topTooltips, 9);
    // Two starts below the new maximum, which must come through Create unchanged.
    EXPECT_EQ(panel->m_laser_time->GetValue(), 178);
    EXPECT_EQ(panel->m_laser_mix->GetValue(), 229);
}

TEST_F(LaserLayoutTest, BoxSizerHoldsTheSevenRowsWithTheirPlacements) {
    // The outline is taken from the scrolled window's side, so it covers the box's own placement
    // as well as its contents.
    const auto found = boxOutline(*panel->scrolledWindow, panel->m_laser_box, Boxes::withContents);
    // The box may not be found in the sizers at all, so the result is checked before it is used.
    ASSERT_TRUE(found.has_value());
    // Both sides are compared as text, so a failure shows the differing lines of the two trees.
    EXPECT_EQ(*found, render({laserOutline()}));
}

// Shown for the laser algorithm and laid out, the group keeps the sizes the
// builder gave: knobs of 60 x 60, the time scale 60 wide, every other spin 70.
TEST_F(LaserLayoutTest, ShownGroupKeepsItsKnobAndSpinSizes) {
    changesPanel();
    // Picks the algorithm as a user would, since that is what brings the hidden box into view;
    // index 9 is its place in the list.
    orvel::test::pick(*panel->m_program_type, 9);
    // If the list is ever reordered, index 9 would show another group. This check names the cause
    // before the size checks go wrong.
    ASSERT_EQ(panel->m_program_type->GetStringSelection(), "Laser");
    ASSERT_TRUE(panel->m_laser_box->IsShown());
    // The panel is laid out first, then the scrolled window inside it, so the inner layout works
    // with the size the outer one has given it.
    panel->Layout();
    panel->scrolledWindow->Layout();
    for (const wxWindow* w : panel->m_laser_box->GetChildren()) {
        SCOPED_TRACE(w->GetName().utf8_string());
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            // Knobs have a fixed size, so this is an exact match, while a spin may be wider than
            // asked for.
            EXPECT_EQ(w->GetSize(), wxSize(60, 60));
        } else if (dynamic_cast<const wxtySpinCtrlDouble*>(w) != nullptr) {
            // The widths are lower limits: 60 for the time scale, which was built narrower, and 70
            // for the others.
            EXPECT_GE(w->GetSize().x, w == panel->m_laser_time_scale ? 60 : 70);
            // A spin squeezed below its best size would lose part of its buttons even when it
            // meets the width asked for.
            EXPECT_GE(w->GetSize().x, w->GetBestSize().x) << "both buttons shown";
        }
    }
}

// Each control the handlers read is found by its window name (the key of the
// configuration file and of Create's knob pass), kept in its member, in the
// group box, of its kind, beside its caption, with the range, step and start
// the handlers rely on.
TEST_F(LaserLayoutTest, EveryHandledControlHasTheKindLabelRangeAndStartTheHandlersReadAfterCreate) {
    // Called once and kept, so that the count and the loop work on the same list.
    const auto all = handledLaserControls();
    EXPECT_EQ(all.size(), 73u) << "every control of the group";
    for (const Parameter& p : all) {
        SCOPED_TRACE(p.name);
        // Reads the panel's own pointer. The name is then looked up separately, so the two ways of
        // reaching the control are tested against each other.
        const wxWindow* member = p.member(*panel);
        // The three checks below take the window by reference, so a null member has to stop the
        // test first.
        ASSERT_NE(member, nullptr);
        expectFoundByName(p, *panel, *member, panel->m_laser_box);
        expectBesideItsLabel(p, *member);
        expectItsStart(p, *member);
    }
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class LaserDescriptionTest : public DescriptionFixture {
protected:
    // Takes the group straight from its description, so a failure in these tests points at the
    // description, and one seen only in the tests above points at what Create does afterwards.
    LaserDescriptionTest() : DescriptionFixture(kLaserBox, orvel::engineering::layout::laserControls()) {}
};

TEST_F(LaserDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    // Here the knobs entered as "255" must really hold 255, since nothing has lowered a maximum
    // yet.
    expectGroup(*box, kLaserBox, laserGroup(Stage::built));
}

// Catches crossed members, which the look of the windows cannot show. The all-pass and delay rates
// share the caption "Rate" and the start 127, so only the comparison of pointer and name tells
// them apart.
TEST_F(LaserDescriptionTest, MembersHoldTheWindowsBuilt) {
    for (const Parameter& p : handledLaserControls()) {
        // The holder is the panel object that was never created; its members are filled by
        // building the description and by nothing else.
        const wxWindow* member = p.member(holder);
        // Needed ahead of the comparison: if a member was never set and its name was not found
        // either, two null pointers would count as equal.
        ASSERT_NE(member, nullptr) << p.name;
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
}

}  // namespace
