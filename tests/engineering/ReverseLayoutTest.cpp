// The "Reverse Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours, tooltip, help text and width, as the group's
// description builds it; the counts and identifiers of the group, each
// identifier used once in the panel; the box's sizer tree with each item's
// flags and border and the inner box last; every control the handlers read,
// found by its name and member with its kind and label; and what the panel's
// Create leaves in the group (spin ranges, steps and the starts the tooltips
// give, knob maxima lowered).

#include "engineering/GroupLayoutTable.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using P = TY261_Test_Editor;

const wxColour kBrown(128, 64, 64);

const char* const kReverseBox = "Reverse Controls";
const char* const kReverseRest = "The Rest of the Reverse Controls";

// ---- The group's windows as a table -------------------------------------------

// Every window of the box, in creation order, the inner box last. The
// builder's spins step by 1 and show whole numbers; Create gives seventeen
// of them two decimals and sets the ten with a tooltip to its number.
std::vector<Control> reverseGroup(Stage stage) {
    Table t(stage, kReverseBox, kBrown);
    const bool created = t.created();
    // A 0..1 spin built from "0": after Create it steps by 0.01 and, when it
    // has a tooltip, stands at the tooltip's number.
    const auto fraction = [created](double start, const char* shown) {
        return created ? SpinLook{0, 1, start, 0.01, 2, shown} : SpinLook{0, 1, 0, 1, 0, "0"};
    };
    // A spin of whole degrees or milliseconds, stepping by 0.01 after Create
    // when `fine`.
    const auto whole = [created](double minimum, double maximum, double start, const char* text, bool fine,
                                 const char* fineText) {
        return created && fine ? SpinLook{minimum, maximum, start, 0.01, 2, fineText}
                               : SpinLook{minimum, maximum, start, 1, 0, text};
    };

    // Row 1: time with its warp and scale, the delay lengths, the levels.
    t.knob(26180, "m_reverse_time", "Time", "127");
    t.choice(26550, "m_reverse_time_warp", kTimeWarps, "Linear");
    t.caption("Scale");
    t.spin(26307, "m_reverse_time_scale",
           created ? SpinLook{0, 1.5, 0.99, 0.01, 2, "0.99"} : SpinLook{0, 2, 1, 1, 0, "1"}, "0.99", 60);
    t.caption("Delay Lengths");
    t.caption("Reverse Left");
    t.spin(26308, "m_reverse_delay_left", whole(20, 150, 57, "57", true, "57.00"));
    t.caption("ms");
    t.caption("Reverse Right");
    t.spin(26309, "m_reverse_delay_right", whole(20, 150, 45, "45", true, "45.00"));
    t.caption("ms");
    t.caption("Pre-Delay Left");
    t.spin(26310, "m_reverse_pd_left", fraction(0.96, "0.96"), "0.96");
    t.caption("ms");
    t.caption("Pre-Delay Right");
    t.spin(26311, "m_reverse_pd_right", fraction(0.93, "0.93"), "0.93");
    t.caption("ms");
    t.knob(26317, "m_reverse_pd_master", "Master Pre-Delay", "0");
    t.knob(26312, "m_reverse_mix", "Mix", "127");
    t.check(26313, "m_reverse_kill_dry", "Kill Dry", true);
    t.knob(26314, "m_reverse_analog_dry", "Analog Dry", "255");
    t.knob(26315, "m_reverse_diffusion", "Master Diffusion", "127");
    t.knob(26316, "m_reverse_output", "Output Volume", "127");
    // Row 2: sends, loop tone, pre-delay filters.
    t.knob(26319, "m_reverse_send", "Reverb Send", "255");
    t.knob(26318, "m_reverse_reverb_level", "Reverb Level", "255");
    t.knob(26320, "m_reverse_early_level", "Early Reflections", "0");
    t.knob(26321, "m_reverse_loop_bass_level", "Loop Bass Level", "255");
    t.knob(26322, "m_reverse_loop_bass_freq", "Loop Bass Freq", "127");
    t.knob(26323, "m_reverse_loop_treble_level", "Loop Treble Level", "255");
    t.knob(26324, "m_reverse_loop_treble_freq", "Loop Treble Freq", "127");
    t.knob(26325, "m_reverse_loop_lp", "Loop Low Pass", "0");
    t.knob(26356, "m_reverse_pd_hp", "Pre-Delay High Pass", "0");
    t.knob(26357, "m_reverse_pd_lp", "Pre-Delay Low Pass", "0");
    // Row 3: pre-delay input, feedback, all-pass and diffusion columns.
    t.caption("Pre-Delay Input");
    t.caption("Left to Left");
    t.spin(26351, "m_reverse_pd_left_left", fraction(0, "0.00"));
    t.caption("Left to Right");
    t.spin(26352, "m_reverse_pd_left_right", fraction(0, "0.00"));
    t.caption("Right to Left");
    t.spin(26353, "m_reverse_pd_right_left", fraction(0, "0.00"));
    t.caption("Right to Right");
    t.spin(26354, "m_reverse_pd_right_right", fraction(0, "0.00"));
    t.knob(26349, "m_reverse_pd_feedback", "Pre-Delay Feedback", "0");
    t.caption("Left/Right Mix");
    t.spin(26350, "m_reverse_pd_mix", whole(0, 90, 45, "45", true, "45.00"));
    t.knob(26355, "m_reverse_pd_io_mix", "Pre-Delay In/Out Mix to Reverb", "0");
    t.caption("All Pass Controls");
    t.caption("Main");
    t.spin(26326, "m_reverse_ap1", fraction(0.62, "0.62"), "0.62");
    t.caption("Pre-Delay");
    t.spin(26327, "m_reverse_ap2", fraction(0.62, "0.62"), "0.62");
    t.caption("INT");
    t.spin(26328, "m_reverse_ap3", fraction(0.6, "0.60"), "0.6");
    t.caption("INT Pre-Delay");
    t.spin(26329, "m_reverse_ap4", fraction(0.62, "0.62"), "0.62");
    t.caption("Diffusion Time Scale");
    t.caption("Main");
    t.spin(26330, "m_reverse_diffusion_scale", fraction(0.99, "0.99"), "0.99");
    t.caption("Pre-Delay");
    t.spin(26331, "m_reverse_pd_diffusion_scale", fraction(0.4, "0.40"), "0.4");
    t.caption("Tap Length Scale");
    t.spin(26332, "m_reverse_diffusion_tap_spacing", fraction(0.3, "0.30"), "0.3");
    // Row 4: modulation; its spins keep whole steps and start at the tops
    // of their ranges.
    t.knob(26333, "m_reverse_pd_mod_depth", "Pre-Delay Mod Depth", "0");
    t.knob(26334, "m_reverse_pd_mod_rate", "Mod Rate", "127");
    t.knob(26335, "m_reverse_pd_mod_scale", "Mod Rate Scale", "0");
    t.caption("Left-Right Phase Offset", {false, 70});
    t.spin(26336, "m_reverse_pd_mod_offset", whole(0, 90, 90, "90", false, nullptr));
    t.knob(26337, "m_reverse_ap_mod_depth", "All Pass Mod Depth", "0");
    t.knob(26338, "m_reverse_ap_mod_rate", "All Pass Mod Rate", "127");
    t.knob(26339, "m_reverse_ap_mod_scale", "AP Mod Rate Scale", "0");
    t.caption("AP LFO Offsets (degrees)");
    t.caption("Left-Right");
    t.spin(26340, "m_reverse_ap_lr_offset", whole(0, 90, 90, "90", false, nullptr));
    t.caption("LFO 2");
    t.spin(26341, "m_reverse_ap_lfo2", whole(0, 60, 60, "60", false, nullptr));
    t.caption("LFO 3");
    t.spin(26342, "m_reverse_ap_lfo3", whole(0, 120, 120, "120", false, nullptr));
    // Row 5: wet shelves and injection filters.
    t.knob(26343, "m_reverse_wet_bass_level", "Wet Bass Shelf Level", "127");
    t.knob(26344, "m_reverse_wet_bass_freq", "Wet Bass Shelf Freq", "127");
    t.knob(26345, "m_reverse_wet_treble_level", "Wet Treble Shelf Level", "127");
    t.knob(26346, "m_reverse_wet_treble_freq", "Wet Treble Shelf Freq", "127");
    t.knob(26347, "m_reverse_wet_hp", "Wet Injection High Pass", "0", kWide);
    t.knob(26348, "m_reverse_wet_lp", "Wet Injection Low Pass", "0", kWide);
    // Row 6: the output mix and the input row, all four knobs white, with
    // neither a stereo blend knob nor a mono output check.
    t.whiteKnob(26365, "m_reverse_reverb_out_mix", "Reverb Output Left/Right Mix", "127", kWide);
    t.whiteKnob(26358, "m_reverse_left_input", "Left Input Level", "255");
    t.whiteKnob(26359, "m_reverse_right_input", "Right Input Level", "0");
    t.whiteKnob(26361, "m_reverse_left_direct", "Left Input Direct To Right", "0");
    t.check(26362, "m_reverse_use_left", "Use Left as Right Dry", false);
    t.caption("Input Selection");
    t.choice(26364, "m_reverse_input_selection", kInputs, "Digital Input (normal)");
    // The inner box; its id is the toolkit's own, so the row takes it from
    // the box found.
    Control& rest = t.add(wxID_ANY, "wxStaticBox", "groupBox");
    rest.row.label = kReverseRest;
    return t.rows;
}

// The table lists every window directly in the box, so rows and windows pair
// up one to one, in order. The inner box's own windows (the reverse page,
// after Create) are not the builder's and are left out.
void expectReverseGroup(wxStaticBox& box, wxStaticBox* rest, std::vector<Control> table) {
    expectGroupWithInnerBox(box, kReverseBox, rest, std::move(table));
}

// The group's 59 identifiers, in ascending order.
std::vector<int> reverseIds() {
    std::vector<int> ids = {26180};
    for (int id = 26307; id <= 26359; ++id) {
        ids.push_back(id);
    }
    ids.insert(ids.end(), {26361, 26362, 26364, 26365, 26550});
    return ids;
}

const char* const kReverseSectionCaptions[] = {"Delay Lengths", "Pre-Delay Input", "All Pass Controls",
                                               "Diffusion Time Scale", "AP LFO Offsets (degrees)"};

// ---- Sizer outline -------------------------------------------------------------

using namespace orvel::test::sizer;

// Rows 1 to 4 hang a knob's caption right under it (upper); rows 5 and 6
// keep a border all round (lower).
Line reverseOutline() {
    return box(
        kReverseBox, wxVERTICAL, wxALL, 5,
        {
            row(wxALL, 0,
                {
                    upper(26180, "Time",
                          {win(26550, kCentred, 0), text("Scale", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                           win(26307, kCentred, 0)}),
                    column(wxALL, 5,
                           {text("Delay Lengths", kUnder, 5), line("Reverse Left", 2, 26308, "ms"),
                            line("Reverse Right", 2, 26309, "ms"), line("Pre-Delay Left", 2, 26310, "ms"),
                            line("Pre-Delay Right", 2, 26311, "ms")}),
                    upper(26317, "Master Pre-Delay"),
                    upper(26312, "Mix", {win(26313, kUnder, 5)}),
                    upper(26314, "Analog Dry"),
                    upper(26315, "Master Diffusion"),
                    upper(26316, "Output Volume"),
                }),
            row(wxALL, 0,
                {
                    upper(26319, "Reverb Send"),
                    upper(26318, "Reverb Level"),
                    upper(26320, "Early Reflections"),
                    gap(),
                    upper(26321, "Loop Bass Level"),
                    upper(26322, "Loop Bass Freq"),
                    upper(26323, "Loop Treble Level"),
                    upper(26324, "Loop Treble Freq"),
                    upper(26325, "Loop Low Pass"),
                    gap(),
                    upper(26356, "Pre-Delay High Pass"),
                    upper(26357, "Pre-Delay Low Pass"),
                }),
            row(wxALL, 5,
                {
                    column(wxALL, 5,
                           {text("Pre-Delay Input", kUnder, 5), line("Left to Left", 5, 26351),
                            line("Left to Right", 5, 26352), line("Right to Left", 5, 26353),
                            line("Right to Right", 5, 26354)}),
                    upper(26349, "Pre-Delay Feedback",
                          {text("Left/Right Mix", wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, 5),
                           win(26350, kCentred, 2)}),
                    upper(26355, "Pre-Delay In/Out Mix to Reverb"),
                    column(wxALL, 5,
                           {text("All Pass Controls", kUnder, 5), line("Main", 5, 26326), line("Pre-Delay", 5, 26327),
                            line("INT", 5, 26328), line("INT Pre-Delay", 5, 26329)}),
                    column(wxALL, 5,
                           {text("Diffusion Time Scale", kUnder, 5), line("Main", 5, 26330),
                            line("Pre-Delay", 5, 26331), line("Tap Length Scale", 5, 26332)}),
                }),
            row(wxALL, 5,
                {
                    upper(26333, "Pre-Delay Mod Depth"),
                    upper(26334, "Mod Rate"),
                    upper(26335, "Mod Rate Scale"),
                    column(wxALL, 5, {text("Left-Right Phase Offset", kCentred, 5), win(26336, kCentred, 2)}),
                    gap(),
                    upper(26337, "All Pass Mod Depth"),
                    upper(26338, "All Pass Mod Rate"),
                    upper(26339, "AP Mod Rate Scale"),
                    column(wxALL, 5,
                           {text("AP LFO Offsets (degrees)", kUnder, 5), line("Left-Right", 5, 26340),
                            line("LFO 2", 5, 26341), line("LFO 3", 5, 26342)}),
                }),
            row(wxALL, 0,
                {
                    lower(26343, "Wet Bass Shelf Level"),
                    lower(26344, "Wet Bass Shelf Freq"),
                    lower(26345, "Wet Treble Shelf Level"),
                    lower(26346, "Wet Treble Shelf Freq"),
                    lower(26347, "Wet Injection High Pass"),
                    lower(26348, "Wet Injection Low Pass"),
                }),
            row(wxALL, 0,
                {
                    lower(26365, "Reverb Output Left/Right Mix"),
                    gap(),
                    lower(26358, "Left Input Level"),
                    lower(26359, "Right Input Level"),
                    lower(26361, "Left Input Direct To Right"),
                    column(wxALL, 5,
                           {win(26362, wxALL, 5), text("Input Selection", wxLEFT | wxRIGHT | wxTOP, 5),
                            win(26364, kCentred, 5)}),
                }),
            box(kReverseRest, wxVERTICAL, wxALL, 5),
        });
}

// ---- The controls the handlers read --------------------------------------------

// A spin with the unit caption created right after it, if any.
Parameter spinWithUnit(const char* name, wxtySpinCtrlDouble* P::*member, const char* label, const char* unit,
                       double minimum, double maximum, double step, int digits, double start) {
    Parameter p = orvel::test::group::spin(name, member, label, minimum, maximum, step, digits, start);
    p.unit = unit;
    return p;
}

// Every control of the group the handlers know, in panel order, with the
// kind, range and start the handlers read once the panel is made.
std::vector<Parameter> handledReverseControls() {
    return {
        knob("m_reverse_time", &P::m_reverse_time, "Time", 127),
        choice("m_reverse_time_warp", &P::m_reverse_time_warp, nullptr, kTimeWarps, 2),
        spinWithUnit("m_reverse_time_scale", &P::m_reverse_time_scale, "Scale", nullptr, 0, 1.5, 0.01, 2, 0.99),
        spinWithUnit("m_reverse_delay_left", &P::m_reverse_delay_left, "Reverse Left", "ms", 20, 150, 0.01, 2, 57),
        spinWithUnit("m_reverse_delay_right", &P::m_reverse_delay_right, "Reverse Right", "ms", 20, 150, 0.01, 2, 45),
        spinWithUnit("m_reverse_pd_left", &P::m_reverse_pd_left, "Pre-Delay Left", "ms", 0, 1, 0.01, 2, 0.96),
        spinWithUnit("m_reverse_pd_right", &P::m_reverse_pd_right, "Pre-Delay Right", "ms", 0, 1, 0.01, 2, 0.93),
        knob("m_reverse_pd_master", &P::m_reverse_pd_master, "Master Pre-Delay", 0),
        knob("m_reverse_mix", &P::m_reverse_mix, "Mix", 127),
        check("m_reverse_kill_dry", &P::m_reverse_kill_dry, "Kill Dry", true),
        knob("m_reverse_analog_dry", &P::m_reverse_analog_dry, "Analog Dry", 254),
        knob("m_reverse_diffusion", &P::m_reverse_diffusion, "Master Diffusion", 127),
        knob("m_reverse_output", &P::m_reverse_output, "Output Volume", 127),
        knob("m_reverse_send", &P::m_reverse_send, "Reverb Send", 254),
        knob("m_reverse_reverb_level", &P::m_reverse_reverb_level, "Reverb Level", 254),
        knob("m_reverse_early_level", &P::m_reverse_early_level, "Early Reflections", 0),
        knob("m_reverse_loop_bass_level", &P::m_reverse_loop_bass_level, "Loop Bass Level", 254),
        knob("m_reverse_loop_bass_freq", &P::m_reverse_loop_bass_freq, "Loop Bass Freq", 127),
        knob("m_reverse_loop_treble_level", &P::m_reverse_loop_treble_level, "Loop Treble Level", 254),
        knob("m_reverse_loop_treble_freq", &P::m_reverse_loop_treble_freq, "Loop Treble Freq", 127),
        knob("m_reverse_loop_lp", &P::m_reverse_loop_lp, "Loop Low Pass", 0),
        knob("m_reverse_pd_hp", &P::m_reverse_pd_hp, "Pre-Delay High Pass", 0),
        knob("m_reverse_pd_lp", &P::m_reverse_pd_lp, "Pre-Delay Low Pass", 0),
        spinWithUnit("m_reverse_pd_left_left", &P::m_reverse_pd_left_left, "Left to Left", nullptr, 0, 1, 0.01, 2, 0),
        spinWithUnit("m_reverse_pd_left_right", &P::m_reverse_pd_left_right, "Left to Right", nullptr, 0, 1, 0.01, 2,
                     0),
        spinWithUnit("m_reverse_pd_right_left", &P::m_reverse_pd_right_left, "Right to Left", nullptr, 0, 1, 0.01, 2,
                     0),
        spinWithUnit("m_reverse_pd_right_right", &P::m_reverse_pd_right_right, "Right to Right", nullptr, 0, 1, 0.01, 2,
                     0),
        knob("m_reverse_pd_feedback", &P::m_reverse_pd_feedback, "Pre-Delay Feedback", 0),
        spinWithUnit("m_reverse_pd_mix", &P::m_reverse_pd_mix, "Left/Right Mix", nullptr, 0, 90, 0.01, 2, 45),
        knob("m_reverse_pd_io_mix", &P::m_reverse_pd_io_mix, "Pre-Delay In/Out Mix to Reverb", 0),
        spinWithUnit("m_reverse_ap1", &P::m_reverse_ap1, "Main", nullptr, 0, 1, 0.01, 2, 0.62),
        spinWithUnit("m_reverse_ap2", &P::m_reverse_ap2, "Pre-Delay", nullptr, 0, 1, 0.01, 2, 0.62),
        spinWithUnit("m_reverse_ap3", &P::m_reverse_ap3, "INT", nullptr, 0, 1, 0.01, 2, 0.6),
        spinWithUnit("m_reverse_ap4", &P::m_reverse_ap4, "INT Pre-Delay", nullptr, 0, 1, 0.01, 2, 0.62),
        spinWithUnit("m_reverse_diffusion_scale", &P::m_reverse_diffusion_scale, "Main", nullptr, 0, 1, 0.01, 2, 0.99),
        spinWithUnit("m_reverse_pd_diffusion_scale", &P::m_reverse_pd_diffusion_scale, "Pre-Delay", nullptr, 0, 1, 0.01,
                     2, 0.4),
        spinWithUnit("m_reverse_diffusion_tap_spacing", &P::m_reverse_diffusion_tap_spacing, "Tap Length Scale",
                     nullptr, 0, 1, 0.01, 2, 0.3),
        knob("m_reverse_pd_mod_depth", &P::m_reverse_pd_mod_depth, "Pre-Delay Mod Depth", 0),
        knob("m_reverse_pd_mod_rate", &P::m_reverse_pd_mod_rate, "Mod Rate", 127),
        knob("m_reverse_pd_mod_scale", &P::m_reverse_pd_mod_scale, "Mod Rate Scale", 0),
        spinWithUnit("m_reverse_pd_mod_offset", &P::m_reverse_pd_mod_offset, "Left-Right Phase Offset", nullptr, 0, 90,
                     1, 0, 90),
        knob("m_reverse_ap_mod_depth", &P::m_reverse_ap_mod_depth, "All Pass Mod Depth", 0),
        knob("m_reverse_ap_mod_rate", &P::m_reverse_ap_mod_rate, "All Pass Mod Rate", 127),
        knob("m_reverse_ap_mod_scale", &P::m_reverse_ap_mod_scale, "AP Mod Rate Scale", 0),
        spinWithUnit("m_reverse_ap_lr_offset", &P::m_reverse_ap_lr_offset, "Left-Right", nullptr, 0, 90, 1, 0, 90),
        spinWithUnit("m_reverse_ap_lfo2", &P::m_reverse_ap_lfo2, "LFO 2", nullptr, 0, 60, 1, 0, 60),
        spinWithUnit("m_reverse_ap_lfo3", &P::m_reverse_ap_lfo3, "LFO 3", nullptr, 0, 120, 1, 0, 120),
        knob("m_reverse_wet_bass_level", &P::m_reverse_wet_bass_level, "Wet Bass Shelf Level", 127),
        knob("m_reverse_wet_bass_freq", &P::m_reverse_wet_bass_freq, "Wet Bass Shelf Freq", 127),
        knob("m_reverse_wet_treble_level", &P::m_reverse_wet_treble_level, "Wet Treble Shelf Level", 127),
        knob("m_reverse_wet_treble_freq", &P::m_reverse_wet_treble_freq, "Wet Treble Shelf Freq", 127),
        knob("m_reverse_wet_hp", &P::m_reverse_wet_hp, "Wet Injection High Pass", 0),
        knob("m_reverse_wet_lp", &P::m_reverse_wet_lp, "Wet Injection Low Pass", 0),
        knob("m_reverse_reverb_out_mix", &P::m_reverse_reverb_out_mix, "Reverb Output Left/Right Mix", 127),
        knob("m_reverse_left_input", &P::m_reverse_left_input, "Left Input Level", 254),
        knob("m_reverse_right_input", &P::m_reverse_right_input, "Right Input Level", 0),
        knob("m_reverse_left_direct", &P::m_reverse_left_direct, "Left Input Direct To Right", 0),
        check("m_reverse_use_left", &P::m_reverse_use_left, "Use Left as Right Dry", false),
        choice("m_reverse_input_selection", &P::m_reverse_input_selection, "Input Selection", kInputs, 0),
    };
}

// ---- Fixtures --------------------------------------------------------------------

class ReverseLayoutTest : public PanelFixture {};

TEST_F(ReverseLayoutTest, GroupHasItsCountsOfControlsAndEachIdentifierOnceInThePanel) {
    const wxStaticBox* box = panel->m_reverse_box;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(box->IsShown()) << "hidden until the reverse algorithm is chosen";
    int sections = 0;
    int units = 0;
    for (const wxString& label : captionsIn(*box)) {
        sections += int(std::count_if(std::begin(kReverseSectionCaptions), std::end(kReverseSectionCaptions),
                                      [&label](const char* s) { return label == s; }));
        units += label == "ms" ? 1 : 0;
    }
    const std::map<std::string, int> expected = {{"knob", 34}, {"spin", 21}, {"choice", 2}, {"check", 2}, {"box", 1}};
    EXPECT_EQ(kindsIn(*box), expected);
    EXPECT_EQ(sections, 5);
    EXPECT_EQ(units, 4);
    const std::vector<int> expectedIds = reverseIds();
    EXPECT_EQ(expectedIds.size(), 59u);
    EXPECT_EQ(idsIn(*box, panel->m_reverse_rest_box), expectedIds);

    // No other window of the panel, the reverse page's included, takes one
    // of them.
    expectEachIdOnce(*panel, expectedIds);
}

TEST_F(ReverseLayoutTest, BoxSizerHoldsTheSixRowsAndTheInnerBoxWithTheirPlacements) {
    const auto found = boxOutline(*panel->scrolledWindow, panel->m_reverse_box);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, render({reverseOutline()}));
    // The inner box's sizer is the one kept for the reverse page.
    ASSERT_NE(panel->m_reverse_rest_sizer, nullptr);
    EXPECT_EQ(panel->m_reverse_rest_sizer->GetStaticBox(), panel->m_reverse_rest_box);
    EXPECT_EQ(panel->m_reverse_rest_sizer->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(panel->m_reverse_rest_box->GetParent(), panel->m_reverse_box);
}

// Each control the handlers read is found by its window name (the key of the
// configuration file and of Create's tooltip pass), kept in its member, in
// the group box, of its kind, beside its caption and unit.
TEST_F(ReverseLayoutTest, EveryHandledControlIsFoundByNameAndMemberBesideItsLabel) {
    const auto all = handledReverseControls();
    EXPECT_EQ(all.size(), 59u) << "every control of the group";
    for (const Parameter& p : all) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        expectFoundByName(p, *panel, *member, panel->m_reverse_box);
        expectBesideItsLabel(p, *member);
    }
}

// What Create leaves in the group: the time scale narrowed to 0..1.5,
// seventeen spins stepping by 0.01 with two decimals, the ten spins with a
// tooltip standing at its number, and the named knobs running to 254 (those
// built from "255" holding 254); every other window as the builder made it.
TEST_F(ReverseLayoutTest, SettingsAfterCreate) {
    ASSERT_NE(panel->m_reverse_box, nullptr);
    expectReverseGroup(*panel->m_reverse_box, panel->m_reverse_rest_box, reverseGroup(Stage::created));
    for (const Parameter& p : handledReverseControls()) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        expectItsStart(p, *member);
    }
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create. The panel object, never created,
// only receives the member pointers.
class ReverseDescriptionTest : public DescriptionFixture {
protected:
    ReverseDescriptionTest() : DescriptionFixture(kReverseBox, orvel::engineering::layout::reverseControls()) {}
};

TEST_F(ReverseDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    expectReverseGroup(*box, holder.m_reverse_rest_box, reverseGroup(Stage::built));
}

// Every member holds the window built under its name, and the inner box is
// left empty for the reverse page.
TEST_F(ReverseDescriptionTest, MembersHoldTheWindowsBuiltAndTheInnerBoxIsEmpty) {
    for (const Parameter& p : handledReverseControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
    ASSERT_NE(holder.m_reverse_rest_box, nullptr);
    ASSERT_NE(holder.m_reverse_rest_sizer, nullptr);
    EXPECT_EQ(holder.m_reverse_rest_sizer->GetStaticBox(), holder.m_reverse_rest_box);
    EXPECT_TRUE(holder.m_reverse_rest_box->GetChildren().empty());
    EXPECT_EQ(holder.m_reverse_rest_sizer->GetItemCount(), 0u);
}

}  // namespace
