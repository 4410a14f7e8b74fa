// The "Reverse Controls" group box: six rows (time with the delay lengths and
// the main levels; sends, loop tone and pre-delay filters; the pre-delay
// input matrix, feedback and the all-pass and diffusion columns; the
// modulation with the LFO offsets; the wet filters; the output mix with the
// input row) and then the empty box the reverse page fills.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Every knob of the group but the four of the last row, which are white.
const wxColour kReverse(128, 64, 64);

// The upper four rows hang their knob captions right under the knob; the
// lower two keep a border all round.
KnobSpec reverseUpper(KnobSpec spec) {
    // The spec arrives by value, so the overwriting happens in this function's own copy and the
    // caller's is untouched. A colour, caption flag or caption border that a caller had set is
    // lost here, so a knob that needs a colour of its own has to go through reverseLower instead.
    spec.colour = kReverse;
    spec.captionFlags = kBelow;
    spec.captionBorder = 5;
    return spec;
}

// Leaves the caption flags and caption border as the spec brings them, and fills in the colour
// only where none was chosen. The wet knobs and the output mix knob both pass through here,
// although they end up with different colours.
KnobSpec reverseLower(KnobSpec spec) {
    // A wxColour made without a value is not OK, so this test tells an omitted colour from a
    // chosen one. The wet knobs leave the field out and get kReverse; the output mix sets kWhite
    // and keeps it. Assigning without the test would give that white knob the group's colour.
    if (!spec.colour.IsOk()) {
        spec.colour = kReverse;
    }
    return spec;
}

// A spin under a caption of its own, centred in its knob block or column.
Node spinUnder(SpinSpec spec, int border) {
    // Only the placing is replaced: the id, name, range, start and member that wholeSpin put into
    // the spec pass through unchanged. Flags or a border set by the caller inside the spec have no
    // effect, so the border has to come in as the second argument.
    spec.flags = kCentreH;
    spec.border = border;
    return spin(spec);
}

// Describes the first row, with the children in the order they are to be laid out. The ids do not
// follow that order: the master pre-delay (26317) stands before the mix knob (26312), so a
// position can't be worked out from an id. The members are given as pointers to members, not as
// addresses inside a live panel, so the description can be built without a panel object.
Node reverseTimeRow() {
    // Shortens a plain knob to its id, name, caption, start text and member, and sends it through
    // reverseUpper for the shared look. The time and mix knobs are written out because they need
    // more: the one sits inside a timeBlock, the other carries the Kill Dry check box as an extra
    // child. Nothing here ties id, name and member together, so the three must be kept matching by
    // hand.
    const auto block = [](int id, const char* name, const char* text, const char* initial,
                          Member<wxtyColorKnob> member) {
        return knobBlock(reverseUpper({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
    };
    // The spins are made with whole numbers and refined later. The reverse delays start at 57 and
    // 45 ms within 20 to 150; at 48 samples per millisecond that is 2736 and 2160 samples within
    // 960 to 7200. The time scale and the pre-delays carry their real start as help text, so 0.96
    // replaces the left pre-delay's 0 when ApplyReverseToolTipDefaults runs. The time scale's
    // maximum of 2 is provisional too: ApplyReverseSettings sets it to 1.5.
    return row(
        wxALL, 0,
        {
            timeBlock({.knob = reverseUpper({.id = 26180,
                                             .name = "m_reverse_time",
                                             .caption = "Time",
                                             .initial = "127",
                                             .member = &P::m_reverse_time}),
                       .warpId = 26550,
                       .warpName = "m_reverse_time_warp",
                       .warpMember = &P::m_reverse_time_warp,
                       .scale = {.id = 26307,
                                 .name = "m_reverse_time_scale",
                                 .initial = "1",
                                 .minimum = 0,
                                 .maximum = 2,
                                 .value = 1,
                                 .increment = 1,
                                 .help = "0.99",
                                 .member = &P::m_reverse_time_scale}}),
            column(
                wxALL, 5,
                {
                    heading("Delay Lengths"),
                    unitLine("Reverse Left", 2,
                             wholeSpin(26308, "m_reverse_delay_left", "57", 20, 150, &P::m_reverse_delay_left), "ms"),
                    unitLine("Reverse Right", 2,
                             wholeSpin(26309, "m_reverse_delay_right", "45", 20, 150, &P::m_reverse_delay_right), "ms"),
                    unitLine("Pre-Delay Left", 2,
                             wholeSpin(26310, "m_reverse_pd_left", "0", 0, 1, &P::m_reverse_pd_left, "0.96"), "ms"),
                    unitLine("Pre-Delay Right", 2,
                             wholeSpin(26311, "m_reverse_pd_right", "0", 0, 1, &P::m_reverse_pd_right, "0.93"), "ms"),
                }),
            block(26317, "m_reverse_pd_master", "Master Pre-Delay", "0", &P::m_reverse_pd_master),
            knobBlock(reverseUpper({.id = 26312,
                                    .name = "m_reverse_mix",
                                    .caption = "Mix",
                                    .initial = "127",
                                    .member = &P::m_reverse_mix}),
                      {
                          check({.id = 26313,
                                 .label = "Kill Dry",
                                 .checked = true,
                                 .name = "m_reverse_kill_dry",
                                 .member = &P::m_reverse_kill_dry,
                                 .flags = kBelow}),
                      }),
            block(26314, "m_reverse_analog_dry", "Analog Dry", "255", &P::m_reverse_analog_dry),
            block(26315, "m_reverse_diffusion", "Master Diffusion", "127", &P::m_reverse_diffusion),
            block(26316, "m_reverse_output", "Output Volume", "127", &P::m_reverse_output),
        });
}

// Describes a row of plain knobs, split by two gaps into the send and levels, the loop tone and
// the pre-delay filters. The listed order decides the layout, not the ids: the send (26319) comes
// before the reverb level (26318), and the pre-delay filters jump to 26356.
Node reverseLevelRow() {
    // The same shorthand as in reverseTimeRow, but local to this function: a change here does not
    // reach the other rows, while a change in reverseUpper reaches the upper four together.
    const auto block = [](int id, const char* name, const char* text, const char* initial,
                          Member<wxtyColorKnob> member) {
        return knobBlock(reverseUpper({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
    };
    return row(
        wxALL, 0,
        {
            block(26319, "m_reverse_send", "Reverb Send", "255", &P::m_reverse_send),
            block(26318, "m_reverse_reverb_level", "Reverb Level", "255", &P::m_reverse_reverb_level),
            block(26320, "m_reverse_early_level", "Early Reflections", "0", &P::m_reverse_early_level),
            gap(),
            block(26321, "m_reverse_loop_bass_level", "Loop Bass Level", "255", &P::m_reverse_loop_bass_level),
            block(26322, "m_reverse_loop_bass_freq", "Loop Bass Freq", "127", &P::m_reverse_loop_bass_freq),
            block(26323, "m_reverse_loop_treble_level", "Loop Treble Level", "255", &P::m_reverse_loop_treble_level),
            block(26324, "m_reverse_loop_treble_freq", "Loop Treble Freq", "127", &P::m_reverse_loop_treble_freq),
            block(26325, "m_reverse_loop_lp", "Loop Low Pass", "0", &P::m_reverse_loop_lp),
            gap(),
            block(26356, "m_reverse_pd_hp", "Pre-Delay High Pass", "0", &P::m_reverse_pd_hp),
            block(26357, "m_reverse_pd_lp", "Pre-Delay Low Pass", "0", &P::m_reverse_pd_lp),
        });
}

// The matrix, all-pass and time-scale spins of this row are made with the whole-number range 0 to
// 1, which alone would offer just the two end values. ApplyReverseSettings names each of them and
// gives it steps of 0.01. A fractional spin added to these columns needs an entry in that list as
// well, or it stays at whole steps.
Node diffusionRow() {
    // Where wholeSpin has a last argument, it is the real start in text form: the main all-pass is
    // made at 0 and takes 0.62 from its tooltip later. The matrix spins are given none and start
    // at 0. The pre-delay mix is an angle in degrees: at its start of 45, sine and cosine are
    // equal, about 0.707 each, while at 0 or 90 one of them is 0.
    return row(
        wxALL, 5,
        {
            column(wxALL, 5,
                   {
                       heading("Pre-Delay Input"),
                       unitLine("Left to Left", 5,
                                wholeSpin(26351, "m_reverse_pd_left_left", "0", 0, 1, &P::m_reverse_pd_left_left)),
                       unitLine("Left to Right", 5,
                                wholeSpin(26352, "m_reverse_pd_left_right", "0", 0, 1, &P::m_reverse_pd_left_right)),
                       unitLine("Right to Left", 5,
                                wholeSpin(26353, "m_reverse_pd_right_left", "0", 0, 1, &P::m_reverse_pd_right_left)),
                       unitLine("Right to Right", 5,
                                wholeSpin(26354, "m_reverse_pd_right_right", "0", 0, 1, &P::m_reverse_pd_right_right)),
                   }),
            knobBlock(
                reverseUpper({.id = 26349,
                              .name = "m_reverse_pd_feedback",
                              .caption = "Pre-Delay Feedback",
                              .initial = "0",
                              .member = &P::m_reverse_pd_feedback}),
                {
                    caption({.text = "Left/Right Mix", .flags = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL}),
                    spinUnder(wholeSpin(26350, "m_reverse_pd_mix", "45", 0, 90, &P::m_reverse_pd_mix), 2),
                }),
            knobBlock(reverseUpper({.id = 26355,
                                    .name = "m_reverse_pd_io_mix",
                                    .caption = "Pre-Delay In/Out Mix to Reverb",
                                    .initial = "0",
                                    .member = &P::m_reverse_pd_io_mix})),
            column(
                wxALL, 5,
                {
                    heading("All Pass Controls"),
                    unitLine("Main", 5, wholeSpin(26326, "m_reverse_ap1", "0", 0, 1, &P::m_reverse_ap1, "0.62")),
                    unitLine("Pre-Delay", 5, wholeSpin(26327, "m_reverse_ap2", "0", 0, 1, &P::m_reverse_ap2, "0.62")),
                    unitLine("INT", 5, wholeSpin(26328, "m_reverse_ap3", "0", 0, 1, &P::m_reverse_ap3, "0.6")),
                    unitLine("INT Pre-Delay", 5,
                             wholeSpin(26329, "m_reverse_ap4", "0", 0, 1, &P::m_reverse_ap4, "0.62")),
                }),
            column(wxALL, 5,
                   {
                       heading("Diffusion Time Scale"),
                       unitLine("Main", 5,
                                wholeSpin(26330, "m_reverse_diffusion_scale", "0", 0, 1, &P::m_reverse_diffusion_scale,
                                          "0.99")),
                       unitLine("Pre-Delay", 5,
                                wholeSpin(26331, "m_reverse_pd_diffusion_scale", "0", 0, 1,
                                          &P::m_reverse_pd_diffusion_scale, "0.4")),
                       unitLine("Tap Length Scale", 5,
                                wholeSpin(26332, "m_reverse_diffusion_tap_spacing", "0", 0, 1,
                                          &P::m_reverse_diffusion_tap_spacing, "0.3")),
                   }),
        });
}

// The gap separates the pre-delay modulation from the all-pass modulation; each half runs from
// depth through rate and rate scale to its phase offsets. The offset spins are absent from the
// list in ApplyReverseSettings, so they keep the whole-degree steps they are made with here.
Node reverseModulationRow() {
    const auto block = [](int id, const char* name, const char* text, const char* initial,
                          Member<wxtyColorKnob> member) {
        return knobBlock(reverseUpper({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
    };
    // Each offset starts at the top of its range: 90 for the two left-right offsets, 60 for LFO 2
    // and 120 for LFO 3. From the start position they can therefore only be lowered, and a larger
    // start would need a larger maximum with it.
    return row(
        wxALL, 5,
        {
            block(26333, "m_reverse_pd_mod_depth", "Pre-Delay Mod Depth", "0", &P::m_reverse_pd_mod_depth),
            block(26334, "m_reverse_pd_mod_rate", "Mod Rate", "127", &P::m_reverse_pd_mod_rate),
            block(26335, "m_reverse_pd_mod_scale", "Mod Rate Scale", "0", &P::m_reverse_pd_mod_scale),
            column(
                wxALL, 5,
                {
                    caption({.text = "Left-Right Phase Offset", .flags = kCentreH, .border = 5, .wrap = 70}),
                    spinUnder(wholeSpin(26336, "m_reverse_pd_mod_offset", "90", 0, 90, &P::m_reverse_pd_mod_offset), 2),
                }),
            gap(),
            block(26337, "m_reverse_ap_mod_depth", "All Pass Mod Depth", "0", &P::m_reverse_ap_mod_depth),
            block(26338, "m_reverse_ap_mod_rate", "All Pass Mod Rate", "127", &P::m_reverse_ap_mod_rate),
            block(26339, "m_reverse_ap_mod_scale", "AP Mod Rate Scale", "0", &P::m_reverse_ap_mod_scale),
            column(
                wxALL, 5,
                {
                    heading("AP LFO Offsets (degrees)"),
                    unitLine("Left-Right", 5,
                             wholeSpin(26340, "m_reverse_ap_lr_offset", "90", 0, 90, &P::m_reverse_ap_lr_offset)),
                    unitLine("LFO 2", 5, wholeSpin(26341, "m_reverse_ap_lfo2", "60", 0, 60, &P::m_reverse_ap_lfo2)),
                    unitLine("LFO 3", 5, wholeSpin(26342, "m_reverse_ap_lfo3", "120", 0, 120, &P::m_reverse_ap_lfo3)),
                }),
        });
}

Node reverseWetRow() {
    // No colour is passed on, so reverseLower fills in the group's. The caption width falls back
    // to 60 unless a call gives another, as the two injection filters do with 80.
    const auto block = [](int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
                          int wrap = 60) {
        return knobBlock(reverseLower(
            {.id = id, .name = name, .caption = text, .initial = initial, .member = member, .wrap = wrap}));
    };
    return row(
        wxALL, 0,
        {
            block(26343, "m_reverse_wet_bass_level", "Wet Bass Shelf Level", "127", &P::m_reverse_wet_bass_level),
            block(26344, "m_reverse_wet_bass_freq", "Wet Bass Shelf Freq", "127", &P::m_reverse_wet_bass_freq),
            block(26345, "m_reverse_wet_treble_level", "Wet Treble Shelf Level", "127", &P::m_reverse_wet_treble_level),
            block(26346, "m_reverse_wet_treble_freq", "Wet Treble Shelf Freq", "127", &P::m_reverse_wet_treble_freq),
            block(26347, "m_reverse_wet_hp", "Wet Injection High Pass", "0", &P::m_reverse_wet_hp, 80),
            block(26348, "m_reverse_wet_lp", "Wet Injection Low Pass", "0", &P::m_reverse_wet_lp, 80),
        });
}

// The output mix leads the input row, in the same row and as white as the
// input knobs; the reverse engine has no stereo blend and no mono output.
Node reverseOutputRow() {
    // The row is kept in a variable that can be changed, because the output mix is still to be put
    // in front of these controls. At the start the left input is at 255 while the right input and
    // the direct path are at 0, so the signal begins on the left side alone.
    Node inputs = inputRow({
        .left = {.id = 26358,
                 .name = "m_reverse_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_reverse_left_input},
        .right = {.id = 26359,
                  .name = "m_reverse_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_reverse_right_input},
        .direct = {.id = 26361,
                   .name = "m_reverse_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_reverse_left_direct},
        .useLeft = {.id = 26362,
                    .label = "Use Left as Right Dry",
                    .name = "m_reverse_use_left",
                    .member = &P::m_reverse_use_left},
        .selection = {.id = 26364, .name = "m_reverse_input_selection", .member = &P::m_reverse_input_selection},
    });
    // White is set here explicitly so that reverseLower leaves it alone. The fields have to be
    // named in the order KnobSpec declares them, which is why the colour stands between the start
    // text and the member.
    Node outputMix = knobBlock(reverseLower({.id = 26365,
                                             .name = "m_reverse_reverb_out_mix",
                                             .caption = "Reverb Output Left/Right Mix",
                                             .initial = "127",
                                             .colour = kWhite,
                                             .member = &P::m_reverse_reverb_out_mix,
                                             .wrap = 80}));
    // Inserting at the front gives the order output mix, gap, then the input controls as inputRow
    // arranged them. Appending would put the mix knob last. The knob has been moved from after
    // this statement, so outputMix must not be read again.
    inputs.children.insert(inputs.children.begin(), {std::move(outputMix), gap()});
    return inputs;
}

}  // namespace

// Gives the group's contents in the order of its rows. The last entry is made with no children,
// but it names the members for its box and sizer; kReversePage refers to the same two members, so
// this layout has to be realised before BuildReversePage runs.
std::vector<Node> reverseControls() {
    return {
        reverseTimeRow(),
        reverseLevelRow(),
        diffusionRow(),
        reverseModulationRow(),
        reverseWetRow(),
        reverseOutputRow(),
        box({.caption = "The Rest of the Reverse Controls",
             .flags = wxALL,
             .border = 5,
             .member = &P::m_reverse_rest_box,
             .sizer = &P::m_reverse_rest_sizer},
            {}),
    };
}

}  // namespace orvel::engineering::layout
