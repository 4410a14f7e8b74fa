// The "Hall L Controls" group box: eight rows (time with the delay lengths,
// mix and diffusion; modulation depths; pre-delay routing with the LFO rates;
// levels and loop tone; wet filters; tremolo; phaser; the output mix with the
// input row) and then the empty box the hall page fills.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Rows 1-5 share the hall's olive; tremolo and phaser are yellow, the output
// row white, and the test knob red so nobody mistakes it for a real control.
const wxColour kHall(128, 128, 64);
// Reaches the knobs only through modulated(), so a change here recolours the tremolo and phaser
// rows together.
const wxColour kModulation(251, 228, 70);

// Multipliers of the four base delay lengths.
constexpr const char* kDelayLengthsList[] = {"0.66", "1.0", "1.5", "2.0", "3.0", "4.0", "5.0", "6.0"};

// The upper four rows hang their knob captions right under the knob; the
// lower rows keep a border all round.
KnobSpec hallUpper(KnobSpec spec) {
    // An invalid colour counts as "not set" and becomes olive. A colour given in the spec
    // survives, which is how the test knob in the first row keeps kTest although it passes through
    // this function too.
    if (!spec.colour.IsOk()) {
        spec.colour = kHall;
    }
    // The caption flags and border are overwritten whatever the spec held, unlike the colour
    // above. A knob of the upper rows that needs another caption placement can't ask for it in its
    // spec; it has to bypass this function or change the result.
    spec.captionFlags = kBelow;
    spec.captionBorder = 5;
    return spec;
}

// Counterpart of hallUpper for the lower rows. The colour is a required argument and replaces the
// one in the spec without a check, and the caption flags and border stay as the spec has them. The
// spec is taken by value, so the caller's copy doesn't change.
KnobSpec hallLower(KnobSpec spec, const wxColour& colour) {
    spec.colour = colour;
    return spec;
}

// Short form for an olive knob that needs nothing beyond id, name, caption, start text and member.
// Knobs with a control beneath them, a greyed part, their own colour or no window name can't be
// expressed here and call knobBlock(hallUpper(...)) directly.
Node hallKnobBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(hallUpper({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
}

// A hundredths spin of the delay, diffusion and pre-delay input columns.
SpinSpec fineSpin(int id, const char* name, const char* initial, double value, double minimum, double maximum,
                  int width, Member<wxtySpinCtrlDouble> member, const char* help = nullptr) {
    // The parameters come as value, minimum, maximum, while the fields are filled as minimum,
    // maximum, value, so read calls with care: "0.3", 0.3, 0.1, 1 means a start of 0.3 in a range
    // of 0.1 to 1. The start is given twice, as text and as number, and nothing here compares the
    // two, so change them together. The designators must keep the order in which SpinSpec declares
    // its fields. Flags and border are left at the spec's defaults; routingRow sets them
    // afterwards where it needs others.
    return {.id = id,
            .name = name,
            .initial = initial,
            .minimum = minimum,
            .maximum = maximum,
            .value = value,
            .increment = 0.01,
            .width = width,
            .help = help,
            .member = member};
}

// The four reverb delay spins have a second role: BuildHallPage() reads them once into
// hallDelayBase, in the order left 1, right 1, left 2, right 2. Their start values 61, 57, 52 and
// 50 are therefore also the base lengths that the delay-length choice multiplies, and editing one
// here shifts every length derived from it.
Node hallTimeRow() {
    // The children run from left to right: the time block, the column of delay lengths, the master
    // pre-delay, the mix with its Kill Dry box, the diffusion column, and the output volume above
    // the test knob. The delay spins are whole milliseconds from 20 to 300, while the two
    // pre-delay spins below them are factors from 0.1 to 1 without a unit, which is why they use
    // fineSpin and pass no unit text.
    return row(
        wxALL, 0,
        {
            timeBlock({.knob = hallUpper({.id = 26379,
                                          .name = "m_hall_time",
                                          .caption = "Time",
                                          .initial = "102",
                                          .member = &P::m_hall_time}),
                       .warpId = 26551,
                       .warpName = "m_hall_time_warp",
                       .warpMember = &P::m_hall_time_warp,
                       .scale = fineSpin(26380, "m_hall_time_scale", "1.0", 1, 0, 1.5, 60, &P::m_hall_time_scale)}),
            column(wxALL, 5,
                   {
                       row(kCentreH, 0,
                           {
                               heading("Delay Lengths", wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL),
                               // No window name: the export leaves it out.
                               choice({.id = ids::kHallDelayLengths,
                                       .entries = kDelayLengthsList,
                                       .member = &P::m_hall_delay_lengths,
                                       .flags = kCentreV,
                                       .border = 0}),
                           }),
                       unitLine("Reverb Left 1", 2,
                                wholeSpin(26381, "m_hall_delay_left1", "61", 20, 300, &P::m_hall_delay_left1), "ms"),
                       unitLine("Reverb Right 1", 2,
                                wholeSpin(26382, "m_hall_delay_right1", "57", 20, 300, &P::m_hall_delay_right1), "ms"),
                       unitLine("Reverb Left 2", 2,
                                wholeSpin(26383, "m_hall_delay_left2", "52", 20, 300, &P::m_hall_delay_left2), "ms"),
                       unitLine("Reverb Right 2", 2,
                                wholeSpin(26384, "m_hall_delay_right2", "50", 20, 300, &P::m_hall_delay_right2), "ms"),
                       unitLine("Pre-Delay Left", 2,
                                fineSpin(26377, "m_hall_pd_left", "1.0", 1, 0.1, 1, 70, &P::m_hall_pd_left)),
                       unitLine("Pre-Delay Right", 2,
                                fineSpin(26378, "m_hall_pd_right", "1.0", 1, 0.1, 1, 70, &P::m_hall_pd_right)),
                   }),
            hallKnobBlock(26385, "m_hall_pd_master", "Master Pre-Delay", "0", &P::m_hall_pd_master),
            knobBlock(
                hallUpper(
                    {.id = 26386, .name = "m_hall_mix", .caption = "Mix", .initial = "127", .member = &P::m_hall_mix}),
                {
                    check({.id = 26387,
                           .label = "Kill Dry",
                           .checked = true,
                           .name = "m_hall_kill_dry",
                           .member = &P::m_hall_kill_dry,
                           .flags = kBelow}),
                }),
            column(
                wxALL, 0,
                {
                    row(kCentreH, 0,
                        {
                            hallKnobBlock(26388, "m_hall_analog_dry", "Analog Dry", "255", &P::m_hall_analog_dry),
                            hallKnobBlock(26389, "m_hall_diffusion", "Diffusion", "255", &P::m_hall_diffusion),
                        }),
                    // The main all-pass text keeps its leading blank.
                    unitLine("All Pass Main", 2,
                             fineSpin(26391, "m_hall_main_ap", " 0.62", 0.62, 0, 0.99, 60, &P::m_hall_main_ap)),
                    unitLine("All Pass PD", 2,
                             fineSpin(26392, "m_hall_pd_ap", "0.62", 0.62, 0, 0.99, 60, &P::m_hall_pd_ap)),
                    unitLine(
                        "Dif Time Scale", 2,
                        fineSpin(26393, "m_hall_dif_time_scale", "0.3", 0.3, 0.1, 1, 60, &P::m_hall_dif_time_scale)),
                    unitLine("Dif PD Scale", 2,
                             fineSpin(26394, "m_hall_dif_pd_scale", "0.7", 0.7, 0.1, 1, 60, &P::m_hall_dif_pd_scale)),
                }),
            column(wxALL, 0,
                   {
                       hallKnobBlock(26390, "m_hall_output", "Output Volume", "127", &P::m_hall_output),
                       // No window name, so the knob keeps its full range of 255.
                       knobBlock(hallUpper({.id = 26554,
                                            .caption = "Test  Knob",
                                            .initial = "127",
                                            .colour = kTest,
                                            .member = &P::m_hall_test_knob})),
                   }),
        });
}

// Two gaps split the row into pre-delay, delay and all-pass depths. The delay and all-pass groups
// each lead with a scale knob that starts at 64, followed by two depth knobs at 255; the pre-delay
// pair has no scale knob and starts at 0.
Node depthRow() {
    // The ids don't follow the order on screen: 26402 stands second, and the rest then count down
    // from 26401 to 26396. Each id belongs to its knob and not to its position, so moving a block
    // means moving its whole line and leaving the number alone.
    return row(
        wxALL, 0,
        {
            hallKnobBlock(26395, "m_hall_pd_mod_depth", "Pre-Delay Mod Depth", "0", &P::m_hall_pd_mod_depth),
            hallKnobBlock(26402, "m_hall_pd_ap_depth", "Pre-Delay AP Depth", "0", &P::m_hall_pd_ap_depth),
            gap(),
            hallKnobBlock(26401, "m_hall_delay_depth_scale", "Delay Depth Scale", "64", &P::m_hall_delay_depth_scale),
            hallKnobBlock(26400, "m_hall_delay1_depth", "Delay 1 Mod Depth", "255", &P::m_hall_delay1_depth),
            hallKnobBlock(26399, "m_hall_delay2_depth", "Delay 2 Mod Depth", "255", &P::m_hall_delay2_depth),
            gap(),
            hallKnobBlock(26398, "m_hall_ap_depth_scale", "AP Depth Scale", "64", &P::m_hall_ap_depth_scale),
            hallKnobBlock(26397, "m_hall_ap1_depth", "AP1 Mod Depth", "255", &P::m_hall_ap1_depth),
            hallKnobBlock(26396, "m_hall_ap2_depth", "AP2 Mod Depth", "255", &P::m_hall_ap2_depth),
        });
}

// The input column is a two-by-two matrix from the left and right inputs to the left and right
// pre-delays. It starts with the left input feeding both sides at 0.7 and the right input feeding
// neither, which goes with the last row, where the left input level starts at 255 and the right
// one at 0.
Node routingRow() {
    // Built ahead of the row because the call to wholeSpin passes no flags or border, so they have
    // to be set on the finished spec. The start of 45 is the middle of the 0 to 90 range.
    SpinSpec mix = wholeSpin(26431, "m_hall_pd_mix", "45", 0, 90, &P::m_hall_pd_mix);
    // Centres the spin under its caption, which is centred below the feedback knob in the same
    // way. This has to happen before spin(mix) is evaluated in the return statement, as a later
    // change to the spec would not be part of that call.
    mix.flags = kCentreH;
    mix.border = 2;
    // The last two knobs are the modulation rates. The right one is written out in full because it
    // carries the Lock To Left box, which starts ticked, as an extra child that hallKnobBlock has
    // no parameter for.
    return row(
        wxALL, 0,
        {
            column(wxALL, 5,
                   {
                       heading("Pre-Delay Input"),
                       // "0.70" and "0.7" differ only in text; both hold 0.7.
                       unitLine("Left to Left", 5,
                                fineSpin(26426, "m_hall_pd_left_left", "0.70", 0.7, 0, 1, 70, &P::m_hall_pd_left_left)),
                       unitLine("Left to Right", 5,
                                fineSpin(26427, "m_hall_pd_left_right", "0.7", 0.7, 0, 1, 70, &P::m_hall_pd_left_right,
                                         "0.7")),
                       unitLine("Right to Left", 5,
                                fineSpin(26428, "m_hall_pd_right_left", "0", 0, 0, 1, 70, &P::m_hall_pd_right_left)),
                       unitLine("Right to Right", 5,
                                fineSpin(26429, "m_hall_pd_right_right", "0", 0, 0, 1, 70, &P::m_hall_pd_right_right)),
                   }),
            knobBlock(
                hallUpper({.id = 26430,
                           .name = "m_hall_pd_feedback",
                           .caption = "Pre-Delay Feedback",
                           .initial = "0",
                           .member = &P::m_hall_pd_feedback}),
                {
                    caption({.text = "Left/Right Mix", .flags = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL}),
                    spin(mix),
                }),
            hallKnobBlock(26414, "m_hall_pd_hp", "Pre-Delay High Pass", "57", &P::m_hall_pd_hp),
            hallKnobBlock(26415, "m_hall_pd_lp", "Pre-Delay Low Pass", "39", &P::m_hall_pd_lp),
            gap(),
            hallKnobBlock(26403, "m_hall_lfo_rate_left", "Mod Rate Left", "89", &P::m_hall_lfo_rate_left),
            knobBlock(hallUpper({.id = 26404,
                                 .name = "m_hall_lfo_rate_right",
                                 .caption = "Mod Rate Right",
                                 .initial = "99",
                                 .member = &P::m_hall_lfo_rate_right}),
                      {
                          check({.id = 26405,
                                 .label = "Lock To Left",
                                 .checked = true,
                                 .name = "m_hall_lfo_lock_right",
                                 .member = &P::m_hall_lfo_lock_right,
                                 .flags = kCentreH}),
                      }),
        });
}

// The reverb level knob works but its caption is greyed; the early
// reflections knob is greyed while its caption reads normally.
Node hallLevelRow() {
    // The first gap divides the three levels from the five loop tone knobs, and the second closes
    // the row. The two partly greyed knobs spell out their spec because captionDisabled and
    // disabled are separate fields: the first greys just the text, the second the knob itself, and
    // neither implies the other.
    return row(
        wxALL, 0,
        {
            hallKnobBlock(26406, "m_hall_send", "Reverb Send", "255", &P::m_hall_send),
            knobBlock(hallUpper({.id = 26407,
                                 .name = "m_hall_reverb_level",
                                 .caption = "Reverb Level",
                                 .initial = "255",
                                 .member = &P::m_hall_reverb_level,
                                 .captionDisabled = true})),
            knobBlock(hallUpper({.id = 26408,
                                 .name = "m_hall_early_level",
                                 .caption = "Early Reflections",
                                 .initial = "255",
                                 .member = &P::m_hall_early_level,
                                 .disabled = true})),
            gap(),
            hallKnobBlock(26409, "m_hall_loop_bass_level", "Loop Bass Level", "245", &P::m_hall_loop_bass_level),
            hallKnobBlock(26410, "m_hall_loop_bass_freq", "Loop Bass Freq", "57", &P::m_hall_loop_bass_freq),
            hallKnobBlock(26411, "m_hall_loop_treble_level", "Loop Treble Level", "255", &P::m_hall_loop_treble_level),
            hallKnobBlock(26412, "m_hall_loop_treble_freq", "Loop Treble Freq", "192", &P::m_hall_loop_treble_freq),
            hallKnobBlock(26413, "m_hall_loop_lp", "Loop Low Pass", "118", &P::m_hall_loop_lp),
            gap(),
        });
}

// Spin for the wet injection filter's lines. It differs from fineSpin in taking the step as a
// parameter, since the frequency moves by 1 while Q and boost move by 0.01, and in fixing the
// width at 70 so that the three spins line up.
SpinSpec filterSpin(int id, const char* name, const char* initial, double value, double minimum, double maximum,
                    double increment, Member<wxtySpinCtrlDouble> member) {
    // As in fineSpin, the start value comes before the range in the arguments: "1000", 1000, 100,
    // 12000, 1 gives a start of 1000, a range of 100 to 12000 and a step of 1. The vertical
    // centring without a border matches the filter type choice in the line above the spins.
    return {.id = id,
            .name = name,
            .initial = initial,
            .minimum = minimum,
            .maximum = maximum,
            .value = value,
            .increment = increment,
            .width = 70,
            .member = member,
            .flags = kCentreV,
            .border = 0};
}

// Six knobs followed by one column for the injection filter. The filter starts as "Off-Bypassed",
// with its frequency, Q and boost already set to 1000, 0.7 and 0; the boost range is symmetric,
// from -12 to 12.
Node hallWetRow() {
    // A local short form because these knobs, unlike those made by hallKnobBlock, need a wrap
    // value for their long captions. The four shelf knobs take the default of 60 and the two
    // injection knobs pass 80.
    const auto wet = [](int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
                        int wrap = 60) {
        // This row is olive like the upper ones but keeps the lower rows' caption border, so it
        // goes through hallLower and has to name kHall itself; hallLower has no fallback colour.
        return knobBlock(hallLower(
            {.id = id, .name = name, .caption = text, .initial = initial, .member = member, .wrap = wrap}, kHall));
    };
    return row(wxALL, 0,
               {
                   wet(26416, "m_hall_wet_bass_level", "Wet Bass Shelf Level", "107", &P::m_hall_wet_bass_level),
                   wet(26417, "m_hall_wet_bass_freq", "Wet Bass Shelf Freq", "168", &P::m_hall_wet_bass_freq),
                   wet(26418, "m_hall_wet_treble_level", "Wet Treble Shelf Level", "127", &P::m_hall_wet_treble_level),
                   wet(26419, "m_hall_wet_treble_freq", "Wet Treble Shelf Freq", "192", &P::m_hall_wet_treble_freq),
                   wet(26420, "m_hall_wet_hp", "Wet Injection High Pass", "57", &P::m_hall_wet_hp, 80),
                   wet(26421, "m_hall_wet_lp", "Wet Injection Low Pass 1", "25", &P::m_hall_wet_lp, 80),
                   column(wxALL, 0,
                          {
                              caption({.text = "Wet Injection Filter", .flags = kCentreH, .border = 2}),
                              row(kCentreH, 5,
                                  {
                                      caption({.text = "Filter Type", .flags = kCentreV, .border = 0}),
                                      choice({.id = 26422,
                                              .name = "m_hall_wet_biquad_type",
                                              .entries = kFilterTypeWithPeakingList,
                                              .initial = "Off-Bypassed",
                                              .member = &P::m_hall_wet_biquad_type,
                                              .flags = kCentreV,
                                              .border = 0}),
                                  }),
                              filterLine("Frequency", filterSpin(26423, "m_hall_wet_biquad_freq", "1000", 1000, 100,
                                                                 12000, 1, &P::m_hall_wet_biquad_freq)),
                              filterLine("Q/Slope", filterSpin(26424, "m_hall_wet_biquad_q", "0.7", 0.7, 0.1, 5, 0.01,
                                                               &P::m_hall_wet_biquad_q)),
                              filterLine("Boost", filterSpin(26425, "m_hall_wet_biquad_boost", "0", 0, -12, 12, 0.01,
                                                             &P::m_hall_wet_biquad_boost)),
                          }),
               });
}

// Shared by the tremolo and phaser rows. The start text may be null: the knob then stays at its
// own 127 and gets no tooltip, whereas the text "127" states the start explicitly. The wrap value
// is left at the spec's default.
Node modulated(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(
        hallLower({.id = id, .name = name, .caption = text, .initial = initial, .member = member}, kModulation));
}

// The four switches choose where the tremolo is applied, and each is an independent check box, not
// one of a set. Their ids run 26439, 26442, 26440, 26441 because Reverb Send is shown second; keep
// each id with its own name and member when reordering.
Node hallTremoloRow() {
    // The rate knobs start at the knob's own 127, with no tooltip.
    return row(wxALL, 0,
               {
                   modulated(26438, "m_hall_trem_depth", "Tremolo Depth", "127", &P::m_hall_trem_depth),
                   modulated(26432, "m_hall_trem_rate", "Tremolo Rate", nullptr, &P::m_hall_trem_rate),
                   modulated(26433, "m_hall_trem_scale", "Tremolo Rate Scale", nullptr, &P::m_hall_trem_scale),
                   modulated(26434, "m_hall_trem_lr_offset", "Stereo Spread", "127", &P::m_hall_trem_lr_offset),
                   modulated(26435, "m_hall_trem_attack", "Tremolo Attack", "127", &P::m_hall_trem_attack),
                   modulated(26436, "m_hall_trem_release", "Tremolo Release", "127", &P::m_hall_trem_release),
                   modulated(26437, "m_hall_trem_duty_cycle", "Duty Cycle", "127", &P::m_hall_trem_duty_cycle),
                   column(kCentreV, 5,
                          {
                              heading("Apply Tremolo:"),
                              switchCheck(26439, "Input Dry", "m_hall_trem_sw_dry", &P::m_hall_trem_sw_dry),
                              switchCheck(26442, "Reverb Send", "m_hall_trem_sw_send", &P::m_hall_trem_sw_send),
                              switchCheck(26440, "Wet Signal", "m_hall_trem_sw_wet", &P::m_hall_trem_sw_wet),
                              switchCheck(26441, "Final Mix", "m_hall_trem_sw_mix", &P::m_hall_trem_sw_mix),
                          }),
               });
}

// Depth and rate pass no start text and so begin at the knob's own 127. The rate scale does pass
// one, "0", unlike the tremolo's, so the two rows can't be copied from each other line by line.
// The mix also starts at 0.
Node hallPhaserRow() {
    return row(wxALL, 0,
               {
                   modulated(26443, "m_hall_phaser_depth", "Phaser Depth", nullptr, &P::m_hall_phaser_depth),
                   modulated(26444, "m_hall_phaser_rate", "Phaser Rate", nullptr, &P::m_hall_phaser_rate),
                   modulated(26445, "m_hall_phaser_scale", "Phaser Rate Scale", "0", &P::m_hall_phaser_scale),
                   modulated(26446, "m_hall_phaser_lr_offset", "Stereo Spread", "127", &P::m_hall_phaser_lr_offset),
                   modulated(26447, "m_hall_phaser_feedback", "Feedback", "127", &P::m_hall_phaser_feedback),
                   modulated(26448, "m_hall_phaser_hp", "High Pass", "0", &P::m_hall_phaser_hp),
                   modulated(26449, "m_hall_phaser_mix", "Mix", "0", &P::m_hall_phaser_mix),
               });
}

// The output mix leads the input row, in the same row and as white as the
// input knobs; the hall engine has no stereo blend and no mono output.
Node hallOutputRow() {
    // Held in a named, non-const local because inputRow returns a finished row whose child list is
    // extended further down. No colour is given for the three knobs, and the direct and right
    // levels start at 0 while the left starts at 255.
    Node inputs = inputRow({
        .left = {.id = 26451,
                 .name = "m_hall_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_hall_left_input},
        .right = {.id = 26452,
                  .name = "m_hall_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_hall_right_input},
        .direct = {.id = 26453,
                   .name = "m_hall_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_hall_left_direct},
        .useLeft =
            {.id = 26454, .label = "Use Left as Right Dry", .name = "m_hall_use_left", .member = &P::m_hall_use_left},
        .selection = {.id = 26455, .name = "m_hall_input_selection", .member = &P::m_hall_input_selection},
    });
    // Not part of what inputRow builds, so it is made separately, with the white passed explicitly
    // to match its neighbours and a wrap of 80 for the long caption.
    Node outputMix = knobBlock(hallLower({.id = 26450,
                                          .name = "m_hall_reverb_out_mix",
                                          .caption = "Reverb Output Left/Right Mix",
                                          .initial = "0",
                                          .member = &P::m_hall_reverb_out_mix,
                                          .wrap = 80},
                                         kWhite));
    // Inserting both nodes in one call at the front gives mix, gap, then the input controls; two
    // separate inserts at begin() would have to run in reverse order. The move only fills the
    // initializer list, from which the vector then copies its elements. outputMix is moved from
    // after this line and must not be used again.
    inputs.children.insert(inputs.children.begin(), {std::move(outputMix), gap()});
    return inputs;
}

}  // namespace

// Returns a description and not windows: the nodes hold pointers to members of the editor, so the
// function needs no editor instance and keeps no state between calls. BuildHallPage() relies on
// the controls that come of it, as it reads the delay spins, so the layout has to be realised
// first.
std::vector<Node> hallControls() {
    // The list order is the order of the rows in the group. The last entry has no children on
    // purpose: it names m_hall_rest_box and m_hall_rest_sizer, the same two members that kHallPage
    // in HallPage.cpp uses to place the extended rows. Changing the members here without changing
    // them there would part the page from its box.
    return {
        hallTimeRow(),
        depthRow(),
        routingRow(),
        hallLevelRow(),
        hallWetRow(),
        hallTremoloRow(),
        hallPhaserRow(),
        hallOutputRow(),
        box({.caption = "The Rest of the Hall Controls",
             .flags = wxALL,
             .border = 5,
             .member = &P::m_hall_rest_box,
             .sizer = &P::m_hall_rest_sizer},
            {}),
    };
}

}  // namespace orvel::engineering::layout
