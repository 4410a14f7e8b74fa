// The "Yelvin Controls" group box: one column of eight rows (time and fixed
// delays, pre-delay, all-pass modulation and LFOs, sends and loop tone, wet
// filters, tremolo, drive, input) and then the empty box the spring page
// fills.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Every knob of the group; the drive stage's knobs sit on a blue ground.
const wxColour kSpring(251, 228, 70);
// Both colours are objects built when the program starts, and the spec helpers below read them
// each time they run. springControls() must therefore not be called while another source file's
// globals are still being initialised, because the colours might not exist yet.
const wxColour kDriveGround(128, 128, 255);

// The starting text in timeAndDelayRow, "Normal", repeats an entry of this list letter for letter,
// so rename the two together. The order counts as well: the header gives the setting three plain
// integers, one for each of the three entries here.
constexpr const char* kDispersionList[] = {"Normal", "Less", "Even Less"};
// The two lock choices are worded differently on purpose: the right LFO can
// only follow the left one.
constexpr const char* kCentreLockList[] = {"Unlocked", "Lock to Left", "Lock to Right"};
// The lock handlers send the selected position itself, so the order of the entries is part of what
// goes out: here 0 is unlocked and 1 follows the left LFO, while in the centre list 1 is left and
// 2 is right. Append new entries rather than sorting or inserting, or existing choices will send a
// different word. With nothing selected the position is -1, which as an unsigned 32-bit word is
// the 0xFFFFFFFF named in the header.
constexpr const char* kRightLockList[] = {"Unlocked", "Locked to Left"};

// The upper four rows hang their knob captions right under the knob; the
// lower four keep a border all round.
KnobSpec springUpper(KnobSpec spec) {
    // The spec arrives by value, so these assignments change a private copy that is then returned.
    // They also replace any colour, caption flags or caption border the caller put in, so a knob
    // that needs its own must set them after this call.
    spec.colour = kSpring;
    spec.captionFlags = kBelow;
    spec.captionBorder = 5;
    return spec;
}

// Sets the colour alone. The caption flags and border keep what the caller or KnobSpec's defaults
// gave them, and that is the whole difference from springUpper. Moving a row between the upper and
// lower halves means changing the helper it calls.
KnobSpec springLower(KnobSpec spec) {
    spec.colour = kSpring;
    return spec;
}

// Adds the ground and leaves the rest to springLower, so a change to the lower rows' style reaches
// the drive knobs too.
KnobSpec drive(KnobSpec spec) {
    spec.background = kDriveGround;
    return springLower(spec);
}

// The flag has to align across the direction in which the parent stacks its children: kCentreH is
// passed inside a column, and kCentreV inside a row, as on the level row. The gap is 5 by 5 with a
// further border of 5.
Node alignedGap(int flags) { return spacer(5, 5, flags, 5); }

// Each control here carries the same identifier twice, as the name string and as the member
// pointer. The compiler checks the pointer's type but not that the two agree, so a copied entry
// with one half unchanged still builds. The name matters outside the layout as well, since
// configuration files choose controls by it. Designated initialisers must also follow the order in
// which the spec's fields are declared.
Node timeAndDelayRow() {
    // The fixed lengths are entered in milliseconds and the engine counts 16 samples to each: 22
    // ms is 352 samples, 31 ms is 496, and the limits of 10 and 750 ms give 160 and 12000. The
    // crosstalk limits of 0 and 90 degrees keep cosine and sine between 0 and 1; the starting 27
    // degrees gives about 0.891 and 0.454. Spins written out in full state their start twice, as
    // text and as a number ("27" and 27), and the two must be kept equal. The time block's warp
    // choice belongs to this group, yet the time handler reads its curve from the Common Controls.
    return row(
        wxALL, 0,
        {
            timeBlock({.knob = springUpper({.id = 26201,
                                            .name = "m_spring_time",
                                            .caption = "Time",
                                            .initial = "127",
                                            .member = &P::m_spring_time}),
                       .warpId = 26549,
                       .warpName = "m_spring_time_warp",
                       .warpMember = &P::m_spring_time_warp,
                       .scale = {.id = 26216,
                                 .name = "m_spring_time_scale",
                                 .initial = "1",
                                 .minimum = 0,
                                 .maximum = 2,
                                 .value = 1,
                                 .increment = 1,
                                 .member = &P::m_spring_time_scale}}),
            column(wxALL, 5,
                   {
                       heading("Fixed Spring Delay Lengths"),
                       unitLine("Short Right", 2,
                                wholeSpin(26220, "m_spring_delay_sr", "22", 10, 750, &P::m_spring_delay_sr), "ms"),
                       unitLine("Short Left", 2,
                                wholeSpin(26304, "m_spring_delay_sl", "31", 10, 750, &P::m_spring_delay_sl), "ms"),
                       unitLine("Long Right", 2,
                                wholeSpin(26223, "m_spring_delay_lr", "31", 10, 750, &P::m_spring_delay_lr), "ms"),
                       unitLine("Long Left", 2,
                                wholeSpin(26222, "m_spring_delay_ll", "31", 10, 750, &P::m_spring_delay_ll), "ms"),
                   }),
            knobBlock(springUpper({.id = 26217,
                                   .name = "m_spring_mix",
                                   .caption = "Mix",
                                   .initial = "200",
                                   .member = &P::m_spring_mix}),
                      {
                          check({.id = 26218,
                                 .label = "Kill Dry",
                                 .checked = true,
                                 .name = "m_spring_kill_dry",
                                 .member = &P::m_spring_kill_dry,
                                 .flags = kBelow}),
                      }),
            knobBlock(springUpper({.id = 26219,
                                   .name = "m_spring_analog_dry",
                                   .caption = "Analog Dry",
                                   .initial = "255",
                                   .member = &P::m_spring_analog_dry})),
            knobBlock(springUpper({.id = 26227,
                                   .name = "m_spring_diffusion",
                                   .caption = "Diffusion",
                                   .initial = "127",
                                   .member = &P::m_spring_diffusion})),
            knobBlock(springUpper({.id = 26255,
                                   .name = "m_spring_output",
                                   .caption = "Output Volume",
                                   .initial = "127",
                                   .member = &P::m_spring_output})),
            column(wxALL, 5,
                   {
                       check({.id = 26285,
                              .label = "Enable Dispersion",
                              .checked = true,
                              .name = "m_spring_dispersion",
                              .member = &P::m_spring_dispersion,
                              .flags = kCentreH}),
                       row(kCentreH, 0,
                           {
                               caption({.text = "Dispersion Setting",
                                        .flags = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_VERTICAL,
                                        .border = 2}),
                               choice({.id = 26221,
                                       .name = "m_spring_dispersion_option",
                                       .entries = kDispersionList,
                                       .initial = "Normal",
                                       .member = &P::m_spring_dispersion_option,
                                       .flags = kCentreV,
                                       .border = 2}),
                           }),
                       alignedGap(kCentreH),
                       row(kCentreH, 0,
                           {
                               caption({.text = "Crosstalk (degrees)", .flags = kCentreV, .border = 2}),
                               spin({.id = 26286,
                                     .name = "m_spring_crosstalk",
                                     .initial = "27",
                                     .minimum = 0,
                                     .maximum = 90,
                                     .value = 27,
                                     .increment = 1,
                                     .width = 70,
                                     .member = &P::m_spring_crosstalk,
                                     .flags = kCentreV,
                                     .border = 2}),
                           }),
                   }),
        });
}

// One pre-delay channel's filters: low pass and high pass knobs straight in
// the column, under the channel's heading.
Node filterColumn(const char* text, int width, std::pair<int, int> ids, std::pair<const char*, const char*> names,
                  std::pair<Member<wxtyColorKnob>, Member<wxtyColorKnob>> members) {
    // In all three pairs the first half is the low pass and the second the high pass. Both halves
    // have the same type, so a swapped pair compiles and would put one filter's id, name or member
    // under the other's caption. The width goes to the heading alone and does not affect the
    // knobs.
    return column(wxALL, 0,
                  {
                      heading(text, kCentreH, 5, width),
                      knob(springUpper({.id = ids.first,
                                        .name = names.first,
                                        .caption = "Low Pass",
                                        .initial = "127",
                                        .member = members.first})),
                      knob(springUpper({.id = ids.second,
                                        .name = names.second,
                                        .caption = "High Pass",
                                        .initial = "127",
                                        .member = members.second})),
                  });
}

// The pre-delay feedback knob is passed as a child of the master knob's block, which keeps the two
// together as one unit in the row. Where a block has no children, the empty braces are still
// written because the alignment flag comes after them in the argument list.
Node preDelayRow() {
    // The modulation spins have no labels of their own (nullptr, 0). They are read against the
    // Center, Right and Left lines of the lengths column beside them, so both columns must keep
    // that order, or a value will appear to belong to another channel. At 16 samples per
    // millisecond the length limits of 1 and 1000 ms stand for 16 and 16000 samples, and the
    // centre's starting 900 ms for 14400.
    return row(
        wxALL, 0,
        {
            knobBlock(springUpper({.id = 26228,
                                   .name = "m_spring_master_pd",
                                   .caption = "Master Pre-Delay",
                                   .initial = "0",
                                   .member = &P::m_spring_master_pd,
                                   .wrap = 0}),
                      {
                          knobBlock(springUpper({.id = 26284,
                                                 .name = "m_spring_pd_feedback",
                                                 .caption = "Pre-Delay Feedback",
                                                 .initial = "0",
                                                 .member = &P::m_spring_pd_feedback,
                                                 .wrap = 0}),
                                    {}, kCentreH),
                      }),
            column(wxALL, 0,
                   {
                       heading("Pre-Delay Lengths"),
                       unitLine("Center", 5,
                                wholeSpin(26224, "m_spring_pd_center", "900", 1, 1000, &P::m_spring_pd_center), "ms"),
                       unitLine("Right", 5,
                                wholeSpin(26225, "m_spring_pd_right", "1000", 1, 1000, &P::m_spring_pd_right), "ms"),
                       unitLine("Left", 5, wholeSpin(26226, "m_spring_pd_left", "1000", 1, 1000, &P::m_spring_pd_left),
                                "ms"),
                   }),
            column(
                wxALL, 0,
                {
                    heading("Pre-Delay Modulation"),
                    unitLine(nullptr, 0,
                             wholeSpin(26229, "m_spring_pd_mod_center", "0", 0, 20, &P::m_spring_pd_mod_center),
                             "samples"),
                    unitLine(nullptr, 0,
                             wholeSpin(26230, "m_spring_pd_mod_right", "0", 0, 20, &P::m_spring_pd_mod_right),
                             "samples"),
                    unitLine(nullptr, 0, wholeSpin(26231, "m_spring_pd_mod_left", "0", 0, 20, &P::m_spring_pd_mod_left),
                             "samples"),
                    knobBlock(springUpper({.id = 26154,
                                           .name = "m_spring_pd_mod_master",
                                           .caption = "Pre-Delay Mod Master",
                                           .initial = "0",
                                           .member = &P::m_spring_pd_mod_master,
                                           .wrap = 0}),
                              {}, kCentreH),
                }),
            filterColumn("Center Filter", 60, {26271, 26276},
                         {"m_spring_pd_center_lowpass", "m_spring_pd_center_highpass"},
                         {&P::m_spring_pd_center_lowpass, &P::m_spring_pd_center_highpass}),
            filterColumn("Right Filter", 60, {26277, 26278},
                         {"m_spring_pd_right_lowpass", "m_spring_pd_right_highpass"},
                         {&P::m_spring_pd_right_lowpass, &P::m_spring_pd_right_highpass}),
            filterColumn("Left Filter", -1, {26279, 26280}, {"m_spring_pd_left_lowpass", "m_spring_pd_left_highpass"},
                         {&P::m_spring_pd_left_lowpass, &P::m_spring_pd_left_highpass}),
        });
}

// Shared by two lists of different lengths, three entries for the centre and two for the right;
// Entries accepts either array.
Node lockChoice(int id, const char* name, Entries entries, Member<wxtyChoice> member) {
    // The starting text is fixed here, so any list passed in needs an entry spelled exactly
    // "Unlocked". Both present lists have it first, which makes the starting position 0, the word
    // the lock handlers send for no lock.
    return choice({.id = id,
                   .name = name,
                   .entries = entries,
                   .initial = "Unlocked",
                   .width = 100,
                   .member = member,
                   .flags = kCentreH,
                   .border = 2});
}

// The Rate Scaling spins are unlabelled and take their meaning from the LFO Rate column to their
// left, line by line: centre, right, left. Reordering one column means reordering the other. The
// LFO Lock column does not follow this pattern, as it has a line for the centre and one for the
// right but none for the left, which is the LFO the right one can follow.
Node springModulationRow() {
    // The rates may go down to 0 Hz, but the scalings start at 1, so a scaling of zero cannot be
    // entered. Filter lines and scaling lines leave out the unit argument because their values are
    // plain numbers, while the rates name theirs.
    return row(
        wxALL, 0,
        {
            knobBlock(springUpper({.id = 26234,
                                   .name = "m_spring_ap_master_mod",
                                   .caption = "Master All Pass Modulation",
                                   .initial = "51",
                                   .member = &P::m_spring_ap_master_mod,
                                   .wrap = 80})),
            column(wxALL, 5,
                   {
                       heading("All Pass Filter Modulation"),
                       unitLine("Filter 1", 5, wholeSpin(26232, "m_spring_ap1_mod", "0", 0, 1, &P::m_spring_ap1_mod)),
                       unitLine("Filter 2", 5, wholeSpin(26233, "m_spring_ap2_mod", "0", 0, 20, &P::m_spring_ap2_mod)),
                   }),
            column(
                wxALL, 5,
                {
                    heading("LFO Rate"),
                    unitLine("Center", 5,
                             wholeSpin(26235, "m_spring_lfo_center_rate", "0", 0, 20, &P::m_spring_lfo_center_rate),
                             "Hz"),
                    unitLine("Right", 5,
                             wholeSpin(26236, "m_spring_lfo_right_rate", "0", 0, 20, &P::m_spring_lfo_right_rate),
                             "Hz"),
                    unitLine("Left", 5,
                             wholeSpin(26237, "m_spring_lfo_left_rate", "0", 0, 20, &P::m_spring_lfo_left_rate), "hz"),
                }),
            column(
                wxALL, 5,
                {
                    heading("Rate Scaling"),
                    unitLine(
                        nullptr, 0,
                        wholeSpin(26238, "m_spring_lfo_center_scale", "1", 1, 1024, &P::m_spring_lfo_center_scale)),
                    unitLine(nullptr, 0,
                             wholeSpin(26239, "m_spring_lfo_right_scale", "1", 1, 1024, &P::m_spring_lfo_right_scale)),
                    unitLine(nullptr, 0,
                             wholeSpin(26240, "m_spring_lfo_left_scale", "1", 1, 1024, &P::m_spring_lfo_left_scale)),
                }),
            column(wxALL, 5,
                   {
                       heading("LFO Lock"),
                       lockChoice(26241, "m_spring_center_lock", kCentreLockList, &P::m_spring_center_lock),
                       lockChoice(26242, "m_spring_lfo_right_lock", kRightLockList, &P::m_spring_lfo_right_lock),
                   }),
        });
}

// Builds one end of the loop treble knob's scale. Both ends share the limits 100 and 12000, so a
// change to the limits here applies to the lower and the upper end together.
Node rangeSpin(int id, const char* name, const char* initial, Member<wxtySpinCtrlDouble> member) {
    SpinSpec spec = wholeSpin(id, name, initial, 100, 12000, member);
    // wholeSpin returns a complete spec, and only its placement is replaced here. This must come
    // before spin(), which takes the spec as it stands at that moment.
    spec.flags = kCentreH;
    spec.border = 2;
    return spin(spec);
}

// The ids are written out one by one because they do not follow the panel: Early Reflections is
// 26256, and the Reverb Level next to it is 26531. They cannot be computed from a position in the
// row, and a new knob needs an id that no other control uses.
Node springLevelRow() {
    // Puts the upper-row style on each knob of this row, so that the entries below hold only what
    // differs. A null initial text is accepted, as for Early Reflections, which then has no
    // starting text of its own.
    const auto block = [](int id, const char* name, const char* text, const char* initial,
                          Member<wxtyColorKnob> member) {
        return knobBlock(springUpper({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
    };
    // The two spins at the end carry no captions, so their order is the only clue to which is
    // which: the lower end (2400 at the start) is on top and the upper end (6500) below it. The
    // treble frequency handler reads their current values when it runs, so the same knob position
    // can mean a different corner after either spin has changed.
    return row(
        wxALL, 0,
        {
            block(26251, "m_spring_pd_send", "Pre-Delay Send", "255", &P::m_spring_pd_send),
            block(26254, "m_spring_reverb_send", "Reverb Send", "255", &P::m_spring_reverb_send),
            block(26256, "m_spring_early_level", "Early Reflections", nullptr, &P::m_spring_early_level),
            block(26531, "m_spring_reverb_level", "Reverb Level", "255", &P::m_spring_reverb_level),
            alignedGap(kCentreV),
            block(26257, "m_spring_loop_bass_level", "Loop Bass Level", "255", &P::m_spring_loop_bass_level),
            block(26258, "m_spring_loop_bass_freq", "Loop Bass Freq", "127", &P::m_spring_loop_bass_freq),
            block(26259, "m_spring_loop_treble_level", "Loop Treble Level", "255", &P::m_spring_loop_treble_level),
            block(26260, "m_spring_loop_treble_freq", "Loop Treble Freq", "127", &P::m_spring_loop_treble_freq),
            // The ends of the loop treble knob's scale; without "m_"
            // in their names, configuration files leave them out.
            column(kCentreV, 5,
                   {
                       rangeSpin(26541, "spring_freq_min", "2400", &P::spring_freq_min),
                       rangeSpin(26542, "spring_freq_max", "6500", &P::spring_freq_max),
                   }),
        });
}

// The spec is a copy, so replacing its flags does not affect the caller. Each line of the wet
// injection filter goes through here and gets the same vertical centring as the filter type row
// above it.
Node wetLine(const char* text, SpinSpec spec) {
    spec.flags = kCentreV;
    return filterLine(text, spec);
}

// The four shelf knobs come in pairs, level and then frequency, bass before treble, as the loop
// knobs do on the row above.
Node springWetRow() {
    // The wrap width defaults to 60 for the shelf knobs. The two wet injection knobs pass 80
    // because their captions are longer. Being a default argument, it must stay the last
    // parameter.
    const auto block = [](int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
                          int wrap = 60) {
        return knobBlock(
            springLower({.id = id, .name = name, .caption = text, .initial = initial, .member = member, .wrap = wrap}));
    };
    // "Off-Bypassed" is looked for in kFilterTypeList, a list this file uses but does not define,
    // so renaming that entry there means changing the text here as well. The boost runs from -12
    // to 12 and starts at 0, neither raising nor cutting.
    return row(
        wxALL, 0,
        {
            block(26265, "m_spring_wet_bass_level", "Bass Shelf Level", "127", &P::m_spring_wet_bass_level),
            block(26266, "m_spring_wet_bass_freq", "Bass Shelf Frequency", "127", &P::m_spring_wet_bass_freq),
            block(26267, "m_spring_wet_treble_level", "Treble Shelf Level", "127", &P::m_spring_wet_treble_level),
            block(26268, "m_spring_wet_treble_freq", "Treble Shelf Frequency", "127", &P::m_spring_wet_treble_freq),
            block(26269, "m_spring_wet_hp", "Wet Injection High Pass", "0", &P::m_spring_wet_hp, 80),
            block(26270, "m_spring_wet_lp", "Wet Injection Low Pass 1", "0", &P::m_spring_wet_lp, 80),
            column(
                wxALL, 0,
                {
                    heading("Wet Injection Filter", kCentreH, 2),
                    row(kCentreH, 5,
                        {
                            caption({.text = "Filter Type", .flags = kCentreV, .border = 0}),
                            choice({.id = 26272,
                                    .name = "m_spring_wet_biquad_type",
                                    .entries = kFilterTypeList,
                                    .initial = "Off-Bypassed",
                                    .member = &P::m_spring_wet_biquad_type,
                                    .flags = kCentreV,
                                    .border = 0}),
                        }),
                    wetLine("Frequency", wholeSpin(26273, "m_spring_wet_biquad_freq", "100", 100, 8000,
                                                   &P::m_spring_wet_biquad_freq)),
                    wetLine("Q/Slope", wholeSpin(26274, "m_spring_wet_biquad_q", "1", 1, 5, &P::m_spring_wet_biquad_q)),
                    wetLine("Boost",
                            wholeSpin(26275, "m_spring_wet_biquad_boost", "0", -12, 12, &P::m_spring_wet_biquad_boost)),
                }),
        });
}

// A function of its own rather than a lambda inside the row, unlike the helpers of the
// neighbouring rows. It applies the lower-row style and passes a null initial text through for the
// rate, rate scale and depth knobs.
Node springTremoloKnob(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(springLower({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
}

// The preset check and the shape choice sit directly under the attack, release and duty-cycle
// knobs because they take over from them. With the check set, the three knobs are locked and the
// shape's words are sent; clearing it frees the knobs and sends their own words again. Picking a
// shape sends its words even with the check clear, so the knobs may then show values other than
// the last ones sent.
Node springTremoloRow() {
    // "Opto" has to match an entry of kTremoloShapeList, which is defined elsewhere. The shape
    // handler sends nothing when no shape is selected, so the starting selection is what gives the
    // check something to send from the outset.
    return row(
        wxALL, 0,
        {
            springTremoloKnob(26243, "m_spring_trem_rate", "Tremolo Rate", nullptr, &P::m_spring_trem_rate),
            springTremoloKnob(26244, "m_spring_trem_scale", "Tremolo Rate Scale", nullptr, &P::m_spring_trem_scale),
            springTremoloKnob(26245, "m_spring_trem_lr_offset", "Stereo Spread", "127", &P::m_spring_trem_lr_offset),
            column(kCentreV, 0,
                   {
                       row(kCentreH, 0,
                           {
                               springTremoloKnob(26560, "m_spring_trem_attack", "Tremolo Attack", "127",
                                                 &P::m_spring_trem_attack),
                               springTremoloKnob(26247, "m_spring_trem_release", "Tremolo Release", "127",
                                                 &P::m_spring_trem_release),
                               springTremoloKnob(26248, "m_spring_trem_duty_cycle", "Duty Cycle", "127",
                                                 &P::m_spring_trem_duty_cycle),
                           }),
                       row(kCentreH, 0,
                           {
                               check({.id = 26246,
                                      .label = "Use Preset Shapes",
                                      .name = "m_spring_use_shapes",
                                      .member = &P::m_spring_use_shapes,
                                      .flags = kCentreV}),
                               choice({.id = 26559,
                                       .name = "m_spring_shapes",
                                       .entries = kTremoloShapeList,
                                       .initial = "Opto",
                                       .member = &P::m_spring_shapes,
                                       .flags = kCentreV}),
                           }),
                   }),
            springTremoloKnob(26249, "m_spring_trem_depth", "Tremolo Depth", nullptr, &P::m_spring_trem_depth),
            column(kCentreV, 5,
                   {
                       heading("Apply Tremolo:"),
                       switchCheck(26250, "Input Dry", "m_spring_trem_sw_dry", &P::m_spring_trem_sw_dry),
                       switchCheck(26252, "Wet Signal", "m_spring_trem_sw_wet", &P::m_spring_trem_sw_wet),
                       switchCheck(26253, "Final Mix", "m_spring_trem_sw_mix", &P::m_spring_trem_sw_mix),
                   }),
        });
}

// The symmetry spin is described in full because it moves in steps of 0.01 between 1 and 5 and
// starts at a fraction, 2.5. Its lower limit of 1 also keeps zero away from the handler, which
// sends an inverse along with the gain.
Node driveRow() {
    // Takes no initial text, unlike the helpers of the other rows, so the drive knobs start with
    // whatever KnobSpec gives by default.
    const auto block = [](int id, const char* name, const char* text, Member<wxtyColorKnob> member) {
        return knobBlock(drive({.id = id, .name = name, .caption = text, .member = member}));
    };
    // This row asks for a border of 5 where the rows above it ask for 0, which sets the drive
    // stage apart from its neighbours.
    return row(wxALL, 5,
               {
                   block(26632, "m_spring_drive", "Drive", &P::m_spring_drive),
                   column(kCentreV, 5,
                          {
                              caption({.text = "Symmetry", .flags = kCentreH}),
                              spin({.id = 26636,
                                    .name = "m_spring_sym",
                                    .initial = "2.5",
                                    .minimum = 1,
                                    .maximum = 5,
                                    .value = 2.5,
                                    .increment = 0.01,
                                    .width = 70,
                                    .member = &P::m_spring_sym,
                                    .flags = kCentreH,
                                    .border = 2}),
                          }),
                   block(26633, "m_spring_dist_high_cut", "Post Drive High Cut", &P::m_spring_dist_high_cut),
                   block(26634, "m_spring_dist_mix", "Distortion Mix", &P::m_spring_dist_mix),
                   block(26635, "m_spring_dist_dry", "Dry Mix", &P::m_spring_dist_dry),
               });
}

// The stereo blend knob and the mono output check exist for the
// configuration file but stay hidden: the spring engines do not use them.
Node springInputRow() {
    // Left input starts at 255 and right input at 0, so a fresh panel feeds the engine from the
    // left side alone. The two hidden controls still need their id, name and member: the mono
    // handler, for one, reads its control's current value whether or not the control can be seen.
    // Fields left out, such as the caption of the selection, take their defaults, and designators
    // must keep the order of the struct's declaration.
    return inputRow({
        .left = {.id = 26261,
                 .name = "m_spring_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_spring_left_input},
        .right = {.id = 26262,
                  .name = "m_spring_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_spring_right_input},
        .blend = {.id = 26263,
                  .name = "m_spring_stereo_blend",
                  .caption = "Stereo Blend",
                  .initial = "0",
                  .member = &P::m_spring_stereo_blend,
                  .hidden = true},
        .direct = {.id = 26264,
                   .name = "m_spring_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_spring_left_direct},
        .useLeft = {.id = 26281,
                    .label = "Use Left as Right Dry",
                    .name = "m_spring_use_left",
                    .member = &P::m_spring_use_left},
        .mono = {.id = 26282,
                 .label = "Mono Output Mode",
                 .name = "m_spring_mono_stereo",
                 .member = &P::m_spring_mono_stereo,
                 .hidden = true},
        .selection = {.id = 26283, .name = "m_spring_input_selection", .member = &P::m_spring_input_selection},
    });
}

}  // namespace

// Returns a single node, the column that holds everything, and not one node per row. Filling a
// vector from a braced list copies its elements, so Node has to stay copyable.
std::vector<Node> springControls() {
    // The rows appear from top to bottom in the order listed, and a braced list is also evaluated
    // in that order. The last box is given no children; its member and sizer pointers are what let
    // the spring page reach it and add its own controls. Anything placed after it would end up
    // below the page's controls.
    return {
        column(kCentreV, 5,
               {
                   timeAndDelayRow(),
                   preDelayRow(),
                   springModulationRow(),
                   springLevelRow(),
                   springWetRow(),
                   springTremoloRow(),
                   driveRow(),
                   springInputRow(),
                   box({.caption = "The Rest of the Spring Controls",
                        .flags = wxALL,
                        .border = 5,
                        .member = &P::m_spring_rest_box,
                        .sizer = &P::m_spring_rest_sizer},
                       {}),
               }),
    };
}

}  // namespace orvel::engineering::layout
