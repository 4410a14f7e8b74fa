// The "Plate Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip, help text and width, both as the group's
// description builds it and after the panel's Create (knob maxima lowered);
// the counts and identifiers of the group, each identifier used once in the
// panel; the knobs built at 255 and at 254; the box's sizer tree with each
// item's flags and border; the starts the group is known by (the sixth time
// curve, the scale spin's text over its value, the crossfade's empty
// caption); the sizes once the group shows; and every control the handlers
// read, found by its name and member with the kind, label, heading, range,
// step and start they rely on.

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

const wxColour kPlateBlue(0, 128, 192);

const char* const kPlateBox = "Plate Controls";

const Items kPlateWarps = {"Cubic", "Quadratic", "Linear", "Inv. Quad", "Inv. Cubic", "Plate Quad"};

// ---- The group's windows as a table -------------------------------------------

// Hundredths from `minimum` to 1 (or 0.99 for the diffusion all-passes).
SpinLook hundredths(double minimum, double maximum, double value, const char* shown) {
    return {minimum, maximum, value, 0.01, 2, shown};
}
// Whole degrees from 0 to 90.
SpinLook plateDegrees(double value, const char* shown) { return {0, 90, value, 1, 0, shown}; }

// Every window of the box, in creation order. Create changes no spin of the
// group; only the knob maxima differ between the two stages.
std::vector<Control> plateGroup(Stage stage) {
    Table t(stage, kPlateBox, kPlateBlue);
    // Row 1: time with its six curves and scale, the pre-delay column,
    // feedback, mix with kill dry, analog dry, diffusion, output.
    t.knob(26573, "m_plate_time", "Time", "127");
    t.choice(26574, "m_plate_time_warp", kPlateWarps, "Linear");
    t.caption("Scale");
    // Built from the text "1.0" with the value 1.5: the text wins.
    t.spin(26575, "m_plate_time_scale", hundredths(0.1, 1.5, 1.0, "1.00"), "0.99", 60);
    t.knob(26578, "m_plate_pd_master", "Master Pre-Delay", "0", kOneLine);
    t.caption("Left");
    t.spin(26576, "m_plate_pd_left", hundredths(0.1, 1, 1, "1.00"), "0.96", 70);
    t.caption("Right");
    t.spin(26577, "m_plate_pd_right", hundredths(0.1, 1, 1, "1.00"), "0.93", 70);
    t.caption("PD In/Out Crossfade");
    t.caption("");
    t.spin(26614, "m_plate_pd_cf", hundredths(0, 1, 1, "1.00"), "0.93", 70);
    t.knob(26615, "m_plate_pd_fb", "Pre-Delay Feedback", "0");
    t.caption("Feedback L/R Mix", kKnobCaption);
    t.spin(26616, "m_plate_pd_fb_mix", plateDegrees(45, "45"), "0.93", 70);
    t.knob(26579, "m_plate_mix", "Mix", "127");
    t.check(26580, "m_plate_kill_dry", "Kill Dry", true);
    t.knob(26581, "m_plate_analog_dry", "Analog Dry", "254");
    t.knob(26582, "m_plate_diffusion", "Master Diffusion", "254", kOneLine);
    t.caption("Long AP");
    t.spin(26584, "m_plate_dif_ap_long", hundredths(0, 0.99, 0.8, "0.80"), "0.96", 70);
    t.caption("Short AP");
    t.spin(26585, "m_plate_dif_ap_short", hundredths(0, 0.99, 0.62, "0.62"), "0.96", 70);
    t.caption("Loop");
    t.spin(26586, "m_plate_dif_ap_loop", hundredths(0, 0.99, 0.62, "0.62"), "0.96", 70);
    t.caption("Pre-Delay");
    t.spin(26587, "m_plate_dif_ap_pd", hundredths(0, 0.99, 0.62, "0.62"), "0.96", 70);
    t.knob(26583, "m_plate_output", "Output Volume", "127");
    // Row 2: the pre-delay input matrix, the scales, the two modulation
    // columns with their phase captions' trailing blank.
    t.caption("Pre-Delay Input");
    t.caption("Left to Left");
    t.spin(26617, "m_plate_pd_left_left", hundredths(0, 1, 1, "1.00"), "0.7", 55);
    t.caption("Left to Right");
    t.spin(26625, "m_plate_pd_left_right", hundredths(0, 1, 1, "1.00"), "0.7", 55);
    t.caption("Right to Left");
    t.spin(26627, "m_plate_pd_right_left", hundredths(0, 1, 0, "0.00"), "", 55);
    t.caption("Right to Right");
    t.spin(26628, "m_plate_pd_right_right", hundredths(0, 1, 0, "0.00"), "", 55);
    t.caption("Reverb Delay Scale");
    t.spin(26588, "m_plate_delay_scale", hundredths(0.1, 1, 0.29, "0.29"), "0.96", 55);
    t.caption("Long AP Scale");
    t.spin(26589, "m_plate_long_ap_scale", hundredths(0.1, 1, 0.14, "0.14"), "0.96", 55);
    t.caption("Reverb Mixing Plexor");
    t.spin(26626, "m_plate_reverb_plexor", plateDegrees(45, "45"), "", 55);
    t.caption("Pre-Delay Modulation");
    t.knob(26590, "m_plate_pd_mod_depth", "Depth", "0");
    t.knob(26591, "m_plate_pd_mod_rate", "Rate", "0");
    t.knob(26592, "m_plate_pd_mod_scale", "Rate Scale", "0");
    t.caption("Left/Right Phase ");
    t.spin(26593, "m_plate_pd_mod_offset", plateDegrees(90, "90"), "", 70);
    t.caption("All-Pass Modulation");
    t.knob(26594, "m_plate_ap_mod_depth", "Depth", "0");
    t.knob(26595, "m_plate_ap_mod_rate", "Rate", "0");
    t.knob(26596, "m_plate_ap_mod_scale", "Rate Scale", "0");
    t.caption("Left/Right Phase ");
    t.spin(26597, "m_plate_ap_mod_offset", plateDegrees(90, "90"), "", 70);
    // Row 3: send, loop tone, pre-delay filters.
    t.knob(26598, "m_plate_send", "Reverb Send", "255");
    t.knob(26601, "m_plate_loop_bass_level", "Loop Bass Level", "255");
    t.knob(26602, "m_plate_loop_bass_freq", "Loop Bass Freq", "127");
    t.knob(26603, "m_plate_loop_treble_level", "Loop Treble Level", "255");
    t.knob(26604, "m_plate_loop_treble_freq", "Loop Treble Freq", "127");
    t.knob(26605, "m_plate_loop_lp", "Loop Low Pass", "0");
    t.knob(26606, "m_plate_pd_hp", "Pre-Delay High Pass", "0");
    t.knob(26607, "m_plate_pd_lp", "Pre-Delay Low Pass", "0");
    // Row 4: wet shelves and injection filters, the metallicizer.
    t.knob(26608, "m_plate_wet_bass_level", "Wet Bass Shelf Level", "127");
    t.knob(26609, "m_plate_wet_bass_freq", "Wet Bass Shelf Freq", "127");
    t.knob(26610, "m_plate_wet_treble_level", "Wet Treble Shelf Level", "127");
    t.knob(26611, "m_plate_wet_treble_freq", "Wet Treble Shelf Freq", "127");
    t.knob(26612, "m_plate_wet_hp", "Wet Injection High Pass", "0", kWide);
    t.knob(26613, "m_plate_wet_lp", "Wet Injection Low Pass", "0", kWide);
    t.caption("Metallicizer");
    t.knob(26623, "m_plate_metal_mix", "Mix", "51");
    // Row 5: the output levels, the early mix and the input row, without
    // stereo blend and mono output.
    t.knob(26599, "m_plate_reverb_level", "Reverb Level", "255");
    t.knob(26600, "m_plate_early_level", "Early Reflections", "76");
    t.knob(26631, "m_plate_early_lp", "Early Low Pass", "0");
    t.caption("Early Mix");
    t.caption("Pre-Delay");
    t.spin(26624, "m_plate_pd_out", hundredths(0, 1, 1, "1.00"), "0.7", 55);
    t.caption("AP 2");
    t.spin(26629, "m_plate_ap2_out", hundredths(0, 1, 0, "0.00"), "0.7", 55);
    t.caption("AP 4");
    t.spin(26630, "m_plate_ap4_out", hundredths(0, 1, 1, "1.00"), "0.7", 55);
    t.whiteKnob(26618, "m_plate_left_input", "Left Input Level", "255");
    t.whiteKnob(26619, "m_plate_right_input", "Right Input Level", "0");
    t.whiteKnob(26620, "m_plate_left_direct", "Left Input Direct To Right", "0");
    t.check(26621, "m_plate_use_left", "Use Left as Right Dry", false);
    t.caption("Input Selection");
    t.choice(26622, "m_plate_input_selection", kInputs, "Digital Input (normal)");
    return t.rows;
}

const char* const kPlateSectionCaptions[] = {"PD In/Out Crossfade", "Pre-Delay Input", "Pre-Delay Modulation",
                                             "All-Pass Modulation", "Metallicizer",    "Early Mix"};

// The section caption created last before `w` in its box; empty for none.
wxString sectionAbove(const wxWindow& w) {
    for (int step = -1;; --step) {
        const wxWindow* before = siblingOf(w, step);
        if (before == nullptr) {
            return {};
        }
        const wxString label = before->GetLabel();
        if (before->GetId() == wxID_STATIC &&
            std::any_of(std::begin(kPlateSectionCaptions), std::end(kPlateSectionCaptions),
                        [&label](const char* s) { return label == s; })) {
            return label;
        }
    }
}

// ---- Sizer outline -------------------------------------------------------------

using namespace orvel::test::sizer;

// The time, master pre-delay and feedback columns are vertical boxes of their
// own holding the knob block (itself a vertical box) and what stands under
// it; the mix and diffusion blocks take what stands under them into the knob
// block's own box.
Line plateOutline() {
    return box(
        kPlateBox, wxVERTICAL, wxALL, 5,
        {
            row(wxALL, 0,
                {
                    column(wxALL, 0,
                           {upper(26573, "Time"), win(26574, kCentred, 0),
                            text("Scale", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5), win(26575, kCentred, 0)}),
                    column(wxALL, 0,
                           {upper(26578, "Master Pre-Delay"), line("Left", 2, 26576), line("Right", 2, 26577),
                            text("PD In/Out Crossfade", kAbove, 5), line("", 2, 26614)}),
                    column(wxALL, 0,
                           {upper(26615, "Pre-Delay Feedback"), text("Feedback L/R Mix", kAbove, 5),
                            win(26616, kCentred, 2)}),
                    upper(26579, "Mix", {win(26580, kUnder, 5)}),
                    upper(26581, "Analog Dry"),
                    upper(26582, "Master Diffusion",
                          {line("Long AP", 2, 26584), line("Short AP", 2, 26585), line("Loop", 2, 26586),
                           line("Pre-Delay", 2, 26587)}),
                    upper(26583, "Output Volume"),
                }),
            row(wxALL, 5,
                {
                    column(wxALL, 0,
                           {text("Pre-Delay Input", kUnder, 5), line("Left to Left", 5, 26617),
                            line("Left to Right", 5, 26625), line("Right to Left", 5, 26627),
                            line("Right to Right", 5, 26628)}),
                    column(kMiddle, 0,
                           {line("Reverb Delay Scale", 2, 26588), line("Long AP Scale", 2, 26589),
                            line("Reverb Mixing Plexor", 2, 26626)}),
                    modulation("Pre-Delay Modulation", 26590, 26591, 26592, 26593),
                    gap(0),
                    modulation("All-Pass Modulation", 26594, 26595, 26596, 26597),
                }),
            row(wxALL, 0,
                {
                    upper(26598, "Reverb Send"),
                    gap(5),
                    upper(26601, "Loop Bass Level"),
                    upper(26602, "Loop Bass Freq"),
                    upper(26603, "Loop Treble Level"),
                    upper(26604, "Loop Treble Freq"),
                    upper(26605, "Loop Low Pass"),
                    gap(5),
                    upper(26606, "Pre-Delay High Pass"),
                    upper(26607, "Pre-Delay Low Pass"),
                }),
            row(wxALL, 0,
                {
                    lower(26608, "Wet Bass Shelf Level"),
                    lower(26609, "Wet Bass Shelf Freq"),
                    lower(26610, "Wet Treble Shelf Level"),
                    lower(26611, "Wet Treble Shelf Freq"),
                    lower(26612, "Wet Injection High Pass"),
                    lower(26613, "Wet Injection Low Pass"),
                    column(kMiddle, 5,
                           {text("Metallicizer", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                            row(kCentred, 5, {upper(26623, "Mix")})}),
                }),
            row(wxALL, 0,
                {
                    upper(26599, "Reverb Level"),
                    upper(26600, "Early Reflections"),
                    upper(26631, "Early Low Pass"),
                    column(wxALL, 0,
                           {text("Early Mix", kCentred, 5), line("Pre-Delay", 5, 26624), line("AP 2", 5, 26629),
                            line("AP 4", 5, 26630)}),
                    gap(5),
                    lower(26618, "Left Input Level"),
                    lower(26619, "Right Input Level"),
                    lower(26620, "Left Input Direct To Right"),
                    column(wxALL, 5,
                           {win(26621, wxALL, 5), text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5),
                            win(26622, kCentred, 5)}),
                }),
        });
}

// ---- The controls the handlers read --------------------------------------------

// A knob or spin, with the section it stands under where two controls share
// a label.
Parameter knobUnder(const char* name, wxtyColorKnob* P::*member, const char* label, double start,
                    const char* under = nullptr) {
    Parameter p = orvel::test::group::knob(name, member, label, start);
    p.under = under;
    return p;
}
Parameter spinUnder(const char* name, wxtySpinCtrlDouble* P::*member, const char* label, double minimum, double maximum,
                    double step, double start, const char* under = nullptr) {
    Parameter p = orvel::test::group::spin(name, member, label, minimum, maximum, step, 0, start);
    p.under = under;
    return p;
}

// Every control the plate handlers name, in panel order, with the label,
// kind and range they give it and the start it has once the panel is made
// (a knob start of 255 lowered to 254).
std::vector<Parameter> handledPlateControls() {
    return {
        knobUnder("m_plate_time", &P::m_plate_time, "Time", 127),
        choice("m_plate_time_warp", &P::m_plate_time_warp, nullptr, kPlateWarps, 2),
        spinUnder("m_plate_time_scale", &P::m_plate_time_scale, "Scale", 0.1, 1.5, 0.01, 1.0),
        knobUnder("m_plate_pd_master", &P::m_plate_pd_master, "Master Pre-Delay", 0),
        spinUnder("m_plate_pd_left", &P::m_plate_pd_left, "Left", 0.1, 1, 0.01, 1),
        spinUnder("m_plate_pd_right", &P::m_plate_pd_right, "Right", 0.1, 1, 0.01, 1),
        spinUnder("m_plate_pd_cf", &P::m_plate_pd_cf, "PD In/Out Crossfade", 0, 1, 0.01, 1),
        knobUnder("m_plate_pd_fb", &P::m_plate_pd_fb, "Pre-Delay Feedback", 0),
        spinUnder("m_plate_pd_fb_mix", &P::m_plate_pd_fb_mix, "Feedback L/R Mix", 0, 90, 1, 45),
        knobUnder("m_plate_mix", &P::m_plate_mix, "Mix", 127),
        check("m_plate_kill_dry", &P::m_plate_kill_dry, "Kill Dry", true),
        knobUnder("m_plate_analog_dry", &P::m_plate_analog_dry, "Analog Dry", 254),
        knobUnder("m_plate_diffusion", &P::m_plate_diffusion, "Master Diffusion", 254),
        spinUnder("m_plate_dif_ap_long", &P::m_plate_dif_ap_long, "Long AP", 0, 0.99, 0.01, 0.8),
        spinUnder("m_plate_dif_ap_short", &P::m_plate_dif_ap_short, "Short AP", 0, 0.99, 0.01, 0.62),
        spinUnder("m_plate_dif_ap_loop", &P::m_plate_dif_ap_loop, "Loop", 0, 0.99, 0.01, 0.62),
        spinUnder("m_plate_dif_ap_pd", &P::m_plate_dif_ap_pd, "Pre-Delay", 0, 0.99, 0.01, 0.62),
        knobUnder("m_plate_output", &P::m_plate_output, "Output Volume", 127),
        spinUnder("m_plate_pd_left_left", &P::m_plate_pd_left_left, "Left to Left", 0, 1, 0.01, 1, "Pre-Delay Input"),
        spinUnder("m_plate_pd_left_right", &P::m_plate_pd_left_right, "Left to Right", 0, 1, 0.01, 1),
        spinUnder("m_plate_pd_right_left", &P::m_plate_pd_right_left, "Right to Left", 0, 1, 0.01, 0),
        spinUnder("m_plate_pd_right_right", &P::m_plate_pd_right_right, "Right to Right", 0, 1, 0.01, 0),
        spinUnder("m_plate_delay_scale", &P::m_plate_delay_scale, "Reverb Delay Scale", 0.1, 1, 0.01, 0.29),
        spinUnder("m_plate_long_ap_scale", &P::m_plate_long_ap_scale, "Long AP Scale", 0.1, 1, 0.01, 0.14),
        spinUnder("m_plate_reverb_plexor", &P::m_plate_reverb_plexor, "Reverb Mixing Plexor", 0, 90, 1, 45),
        knobUnder("m_plate_pd_mod_depth", &P::m_plate_pd_mod_depth, "Depth", 0, "Pre-Delay Modulation"),
        knobUnder("m_plate_pd_mod_rate", &P::m_plate_pd_mod_rate, "Rate", 0, "Pre-Delay Modulation"),
        knobUnder("m_plate_pd_mod_scale", &P::m_plate_pd_mod_scale, "Rate Scale", 0, "Pre-Delay Modulation"),
        spinUnder("m_plate_pd_mod_offset", &P::m_plate_pd_mod_offset, "Left/Right Phase ", 0, 90, 1, 90,
                  "Pre-Delay Modulation"),
        knobUnder("m_plate_ap_mod_depth", &P::m_plate_ap_mod_depth, "Depth", 0, "All-Pass Modulation"),
        knobUnder("m_plate_ap_mod_rate", &P::m_plate_ap_mod_rate, "Rate", 0, "All-Pass Modulation"),
        knobUnder("m_plate_ap_mod_scale", &P::m_plate_ap_mod_scale, "Rate Scale", 0, "All-Pass Modulation"),
        spinUnder("m_plate_ap_mod_offset", &P::m_plate_ap_mod_offset, "Left/Right Phase ", 0, 90, 1, 90,
                  "All-Pass Modulation"),
        knobUnder("m_plate_send", &P::m_plate_send, "Reverb Send", 254),
        knobUnder("m_plate_loop_bass_level", &P::m_plate_loop_bass_level, "Loop Bass Level", 254),
        knobUnder("m_plate_loop_bass_freq", &P::m_plate_loop_bass_freq, "Loop Bass Freq", 127),
        knobUnder("m_plate_loop_treble_level", &P::m_plate_loop_treble_level, "Loop Treble Level", 254),
        knobUnder("m_plate_loop_treble_freq", &P::m_plate_loop_treble_freq, "Loop Treble Freq", 127),
        knobUnder("m_plate_loop_lp", &P::m_plate_loop_lp, "Loop Low Pass", 0),
        knobUnder("m_plate_pd_hp", &P::m_plate_pd_hp, "Pre-Delay High Pass", 0),
        knobUnder("m_plate_pd_lp", &P::m_plate_pd_lp, "Pre-Delay Low Pass", 0),
        knobUnder("m_plate_wet_bass_level", &P::m_plate_wet_bass_level, "Wet Bass Shelf Level", 127),
        knobUnder("m_plate_wet_bass_freq", &P::m_plate_wet_bass_freq, "Wet Bass Shelf Freq", 127),
        knobUnder("m_plate_wet_treble_level", &P::m_plate_wet_treble_level, "Wet Treble Shelf Level", 127),
        knobUnder("m_plate_wet_treble_freq", &P::m_plate_wet_treble_freq, "Wet Treble Shelf Freq", 127),
        knobUnder("m_plate_wet_hp", &P::m_plate_wet_hp, "Wet Injection High Pass", 0),
        knobUnder("m_plate_wet_lp", &P::m_plate_wet_lp, "Wet Injection Low Pass", 0),
        knobUnder("m_plate_metal_mix", &P::m_plate_metal_mix, "Mix", 51, "Metallicizer"),
        knobUnder("m_plate_reverb_level", &P::m_plate_reverb_level, "Reverb Level", 254),
        knobUnder("m_plate_early_level", &P::m_plate_early_level, "Early Reflections", 76),
        knobUnder("m_plate_early_lp", &P::m_plate_early_lp, "Early Low Pass", 0),
        spinUnder("m_plate_pd_out", &P::m_plate_pd_out, "Pre-Delay", 0, 1, 0.01, 1, "Early Mix"),
        spinUnder("m_plate_ap2_out", &P::m_plate_ap2_out, "AP 2", 0, 1, 0.01, 0),
        spinUnder("m_plate_ap4_out", &P::m_plate_ap4_out, "AP 4", 0, 1, 0.01, 1),
        knobUnder("m_plate_left_input", &P::m_plate_left_input, "Left Input Level", 254),
        knobUnder("m_plate_right_input", &P::m_plate_right_input, "Right Input Level", 0),
        knobUnder("m_plate_left_direct", &P::m_plate_left_direct, "Left Input Direct To Right", 0),
        check("m_plate_use_left", &P::m_plate_use_left, "Use Left as Right Dry", false),
        choice("m_plate_input_selection", &P::m_plate_input_selection, "Input Selection", kInputs, 0),
    };
}

// ---- Fixtures --------------------------------------------------------------------

class PlateLayoutTest : public PanelFixture {};

// Create hides the box (it shows for the plate algorithm only) and lowers the
// knob maxima; every other window stays as the builder made it.
TEST_F(PlateLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    ASSERT_NE(panel->m_plate_box, nullptr);
    EXPECT_EQ(panel->m_plate_box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(panel->m_plate_box->IsShown()) << "hidden until the plate algorithm is chosen";
    expectGroup(*panel->m_plate_box, kPlateBox, plateGroup(Stage::created));
}

TEST_F(PlateLayoutTest, GroupHasItsCountsOfControlsAndEachIdentifierOnceInThePanel) {
    const wxStaticBox* box = panel->m_plate_box;
    ASSERT_NE(box, nullptr);
    std::vector<wxString> sections;
    for (const wxString& label : captionsIn(*box)) {
        if (std::any_of(std::begin(kPlateSectionCaptions), std::end(kPlateSectionCaptions),
                        [&label](const char* s) { return label == s; })) {
            sections.push_back(label);
        }
    }
    const std::map<std::string, int> expected = {{"knob", 34}, {"spin", 21}, {"choice", 2}, {"check", 2}};
    EXPECT_EQ(kindsIn(*box), expected);
    EXPECT_EQ(sections, std::vector<wxString>(std::begin(kPlateSectionCaptions), std::end(kPlateSectionCaptions)));

    // Exactly 26573 to 26631, with no gap, each once in the box.
    std::vector<int> expectedIds;
    for (int id = 26573; id <= 26631; ++id) {
        expectedIds.push_back(id);
    }
    EXPECT_EQ(expectedIds.size(), 59u);
    EXPECT_EQ(idsIn(*box), expectedIds);

    // No other window of the panel takes one of them.
    expectEachIdOnce(*panel, expectedIds);
}

// The five knobs built at 255 hold 254 once the panel is made while their
// tooltips keep the text they were built from; "Analog Dry" and "Master
// Diffusion", built at 254, keep it; "Early Reflections" and the
// metallicizer's "Mix" keep their odd starts.
TEST_F(PlateLayoutTest, KnobsKeepTheirStartsUnderTheLoweredMaximum) {
    struct Start {
        wxtyColorKnob* P::*member;
        const char* toolTip;
        double value;
    };
    const Start starts[] = {
        {&P::m_plate_send, "255", 254},
        {&P::m_plate_loop_bass_level, "255", 254},
        {&P::m_plate_loop_treble_level, "255", 254},
        {&P::m_plate_reverb_level, "255", 254},
        {&P::m_plate_left_input, "255", 254},
        {&P::m_plate_analog_dry, "254", 254},
        {&P::m_plate_diffusion, "254", 254},
        {&P::m_plate_early_level, "76", 76},
        {&P::m_plate_metal_mix, "51", 51},
    };
    for (const Start& s : starts) {
        const wxtyColorKnob* k = panel->*s.member;
        ASSERT_NE(k, nullptr);
        SCOPED_TRACE(k->GetName().utf8_string());
        EXPECT_EQ(k->GetMax(), 254);
        EXPECT_EQ(k->GetValue(), s.value);
        EXPECT_EQ(k->GetToolTipText(), s.toolTip);
    }
    std::vector<const wxWindow*> all;
    collect(*panel->m_plate_box, all);
    int knobs = 0;
    int atTop = 0;
    for (const wxWindow* w : all) {
        if (const auto* k = dynamic_cast<const wxtyColorKnob*>(w)) {
            ++knobs;
            EXPECT_EQ(k->GetMax(), 254) << k->GetName();
            atTop += k->GetValue() == 254 ? 1 : 0;
        }
    }
    EXPECT_EQ(knobs, 34);
    EXPECT_EQ(atTop, 7) << "no other knob of the group starts at the top";
}

TEST_F(PlateLayoutTest, BoxSizerHoldsTheFiveRowsWithTheirPlacements) {
    const auto found = boxOutline(*panel->scrolledWindow, panel->m_plate_box, Boxes::withContents);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, render({plateOutline()}));
}

// The starts the group is known by: six time curves, the plate's own last,
// starting on the third; the scale spin showing the text it was built from
// rather than its value; the crossfade's line with an empty caption under
// its heading; kill dry on and use left off.
TEST_F(PlateLayoutTest, TimeCurvesScaleTextCrossfadeCaptionAndSwitchesStartAsTheGroupDefines) {
    const wxtyChoice* warp = panel->m_plate_time_warp;
    ASSERT_NE(warp, nullptr);
    ASSERT_EQ(warp->GetCount(), 6u);
    EXPECT_EQ(warp->GetString(5), "Plate Quad");
    EXPECT_EQ(warp->GetSelection(), 2);
    EXPECT_EQ(warp->GetStringSelection(), "Linear");

    const wxtySpinCtrlDouble* scale = panel->m_plate_time_scale;
    ASSERT_NE(scale, nullptr);
    EXPECT_DOUBLE_EQ(scale->GetValue(), 1.0) << "the text \"1.0\" wins over the value 1.5";
    EXPECT_EQ(scale->GetTextValue(), "1.00");
    EXPECT_DOUBLE_EQ(scale->GetMax(), 1.5);
    EXPECT_EQ(scale->GetHelpText(), "0.99");
    EXPECT_EQ(scale->GetToolTipText(), "0.99");

    const wxWindow* crossfade = panel->m_plate_pd_cf;
    ASSERT_NE(crossfade, nullptr);
    const wxWindow* empty = siblingOf(*crossfade, -1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetId(), wxID_STATIC);
    EXPECT_EQ(empty->GetLabel(), "");
    EXPECT_EQ(empty->GetContainingSizer(), crossfade->GetContainingSizer()) << "the empty caption is in its line";
    EXPECT_EQ(labelOnOneLine(siblingOf(*crossfade, -2)), "PD In/Out Crossfade");

    EXPECT_TRUE(panel->m_plate_kill_dry->GetValue());
    EXPECT_FALSE(panel->m_plate_use_left->GetValue());
}

// Shown for the plate algorithm and laid out, the group keeps the sizes the
// builder gave: knobs of 60 x 60, the time scale 60 wide, the pre-delay,
// crossfade, feedback, diffusion and phase spins 70, the matrix, scale and
// early-mix spins 55; the empty caption takes no width.
TEST_F(PlateLayoutTest, ShownGroupKeepsItsKnobAndSpinSizes) {
    changesPanel();
    orvel::test::pick(*panel->m_program_type, 10);
    ASSERT_EQ(panel->m_program_type->GetStringSelection(), "Plate");
    ASSERT_TRUE(panel->m_plate_box->IsShown());
    panel->Layout();
    panel->scrolledWindow->Layout();
    const std::vector<wxtySpinCtrlDouble* P::*> narrow = {
        &P::m_plate_pd_left_left, &P::m_plate_pd_left_right, &P::m_plate_pd_right_left, &P::m_plate_pd_right_right,
        &P::m_plate_delay_scale,  &P::m_plate_long_ap_scale, &P::m_plate_reverb_plexor, &P::m_plate_pd_out,
        &P::m_plate_ap2_out,      &P::m_plate_ap4_out,
    };
    int spins = 0;
    for (const wxWindow* w : panel->m_plate_box->GetChildren()) {
        SCOPED_TRACE(w->GetName().utf8_string());
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            EXPECT_EQ(w->GetSize(), wxSize(60, 60));
        } else if (dynamic_cast<const wxtySpinCtrlDouble*>(w) != nullptr) {
            ++spins;
            const bool isNarrow = std::any_of(narrow.begin(), narrow.end(), [&](auto m) { return panel->*m == w; });
            EXPECT_GE(w->GetSize().x, w == panel->m_plate_time_scale ? 60 : isNarrow ? 55 : 70);
            EXPECT_GE(w->GetSize().x, w->GetBestSize().x) << "both buttons shown";
        }
    }
    EXPECT_EQ(spins, 21);
    const wxWindow* empty = siblingOf(*panel->m_plate_pd_cf, -1);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetSize().x, empty->GetBestSize().x);
    EXPECT_LT(empty->GetSize().x, 5);
}

// Each control the handlers read is found by its window name (the key of the
// configuration file and of Create's knob pass), kept in its member, in the
// group box, of its kind, beside its caption and under its section, with the
// range, step and start the handlers rely on.
TEST_F(PlateLayoutTest, EveryHandledControlHasTheKindLabelRangeAndStartTheHandlersReadAfterCreate) {
    const auto all = handledPlateControls();
    EXPECT_EQ(all.size(), 59u) << "every control of the group";
    for (const Parameter& p : all) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        expectFoundByName(p, *panel, *member, panel->m_plate_box);
        if (p.under != nullptr) {
            EXPECT_EQ(sectionAbove(*member), p.under);
        }
        if (p.kind == Kind::spin) {
            // A spin whose caption is empty goes by its section's.
            wxString label = labelOnOneLine(siblingOf(*member, -1));
            if (label.empty()) {
                label = sectionAbove(*member);
            }
            EXPECT_EQ(label, wxString(p.label));
        } else {
            expectBesideItsLabel(p, *member);
        }
        expectItsStart(p, *member, SpinStep::withoutDigits);
    }
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class PlateDescriptionTest : public DescriptionFixture {
protected:
    PlateDescriptionTest() : DescriptionFixture(kPlateBox, orvel::engineering::layout::plateControls()) {}
};

TEST_F(PlateDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    expectGroup(*box, kPlateBox, plateGroup(Stage::built));
}

TEST_F(PlateDescriptionTest, MembersHoldTheWindowsBuilt) {
    for (const Parameter& p : handledPlateControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
}

}  // namespace
