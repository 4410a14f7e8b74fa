// The "Laser Verb Controls" group box: seven rows (time with the pre-delays
// and the main levels; sends, loop tone and pre-delay filters; the pre-delay
// input matrix, feedback, the all-pass controls and the lengths column; the
// three modulation columns; the wet filters; the high-frequency exciter; the
// input row). The group has no inner box.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Every knob of the group but the three of the input row, which are white.
const wxColour kLaser(36, 155, 66);

// The upper four rows hang their knob captions right under the knob; the
// lower three keep a border all round.
KnobSpec laserUpper(KnobSpec spec) {
    // The spec arrives by value, so these three overrides touch a copy and every other field (id,
    // name, caption, initial, member, wrap) passes through as the caller set it. A caller that
    // sets one of these three itself loses its value here, while anything else can still be
    // changed on the returned spec, as master() does with wrap.
    spec.colour = kLaser;
    spec.captionFlags = kBelow;
    spec.captionBorder = 5;
    return spec;
}

// Only the colour is replaced, so captionFlags and captionBorder keep the defaults of KnobSpec.
// Those defaults are what separate the lower rows' captions from the upper ones, and changing them
// in KnobSpec would therefore move the captions here but not in the rows that go through
// laserUpper.
KnobSpec laserLower(KnobSpec spec) {
    spec.colour = kLaser;
    return spec;
}

// This is the short form for a green upper-row knob that has nothing beneath its caption. Blocks
// that carry a further control, such as Mix with its "Kill Dry" box or the pre-delay feedback with
// its mix spin, call knobBlock with laserUpper themselves, because the extra nodes go in as the
// second argument.
Node upperBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(laserUpper({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
}

// A spin of hundredths, 70 wide; `help`, when given, is also its tooltip.
SpinSpec laserHundredths(int id, const char* name, const char* initial, double minimum, double maximum, double value,
                         Member<wxtySpinCtrlDouble> member, const char* help = nullptr) {
    // Designated initializers must follow the order in which SpinSpec declares its fields, so a
    // new field has to be slotted in at its declared place. Flags and border are left at their
    // defaults, and laserStacked overrides them when the spin goes under a knob. The start is
    // passed twice, as the text `initial` and as the number `value`, and an edit to a default has
    // to consider both.
    return {.id = id,
            .name = name,
            .initial = initial,
            .minimum = minimum,
            .maximum = maximum,
            .value = value,
            .increment = 0.01,
            .width = 70,
            .help = help,
            .member = member};
}

// A spin under its own caption inside a knob block.
std::vector<Node> laserStacked(const char* text, SpinSpec spec) {
    // The spec is a copy, so its line-style placement can be replaced here: the spin is centred
    // across the block with a border of 2.
    spec.flags = kCentreH;
    spec.border = 2;
    // The caption comes first because the nodes are placed in list order. Its border of 5 covers
    // left, right and top but not the bottom, which keeps the text close to the spin it names and
    // apart from the knob caption above.
    return {caption({.text = text, .flags = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, .border = 5}),
            spin(spec)};
}

// The first row runs from the time block through the two pre-delay spins to the main level knobs,
// closed by a gap. Both pre-delay spins stop at 0.99 and start there, whereas the time scale may
// go up to 1.5. "Kill Dry" is the one check box of the group that sets `.checked`, so the dry
// signal's switch starts on while the others keep the default of CheckSpec.
Node laserTimeRow() {
    return row(wxALL, 0,
               {
                   timeBlock({.knob = laserUpper({.id = 26462,
                                                  .name = "m_laser_time",
                                                  .caption = "Time",
                                                  .initial = "178",
                                                  .member = &P::m_laser_time}),
                              .warpId = 26552,
                              .warpName = "m_laser_time_warp",
                              .warpMember = &P::m_laser_time_warp,
                              .scale = laserHundredths(26463, "m_laser_time_scale", "1.0", 0.1, 1.5, 1.5,
                                                       &P::m_laser_time_scale, "0.99")}),
                   column(wxALL, 5,
                          {
                              heading("Pre-Delays (max 300ms)"),
                              unitLine("Pre-Delay Left", 2,
                                       laserHundredths(26466, "m_laser_pd_left", "0.99", 0.1, 0.99, 0.99,
                                                       &P::m_laser_pd_left, "0.96")),
                              unitLine("Pre-Delay Right", 2,
                                       laserHundredths(26467, "m_laser_pd_right", "0.99", 0.1, 0.99, 0.99,
                                                       &P::m_laser_pd_right, "0.93")),
                          }),
                   upperBlock(26468, "m_laser_pd_master", "Master Pre-Delay", "0", &P::m_laser_pd_master),
                   knobBlock(laserUpper({.id = 26469,
                                         .name = "m_laser_mix",
                                         .caption = "Mix",
                                         .initial = "229",
                                         .member = &P::m_laser_mix}),
                             {
                                 check({.id = 26470,
                                        .label = "Kill Dry",
                                        .checked = true,
                                        .name = "m_laser_kill_dry",
                                        .member = &P::m_laser_kill_dry,
                                        .flags = kBelow}),
                             }),
                   upperBlock(26471, "m_laser_analog_dry", "Analog Dry", "255", &P::m_laser_analog_dry),
                   upperBlock(26472, "m_laser_diffusion", "Master Diffusion", "127", &P::m_laser_diffusion),
                   upperBlock(26473, "m_laser_output", "Output Volume", "127", &P::m_laser_output),
                   gap(),
               });
}

// Two gaps split the ten knobs into three sets: the send and level knobs, the five loop tone knobs
// and the two pre-delay filters. All of them are plain upperBlock knobs, so a new one needs only a
// unique id, the name, the caption, the start value and the panel field; put it on the proper side
// of a gap to keep the sets readable.
Node laserLevelRow() {
    return row(
        wxALL, 0,
        {
            upperBlock(26474, "m_laser_send", "Reverb Send", "255", &P::m_laser_send),
            upperBlock(26475, "m_laser_reverb_level", "Reverb Level", "255", &P::m_laser_reverb_level),
            upperBlock(26476, "m_laser_early_level", "Early Reflections", "0", &P::m_laser_early_level),
            gap(),
            upperBlock(26477, "m_laser_loop_bass_level", "Loop Bass Level", "255", &P::m_laser_loop_bass_level),
            upperBlock(26478, "m_laser_loop_bass_freq", "Loop Bass Freq", "127", &P::m_laser_loop_bass_freq),
            upperBlock(26479, "m_laser_loop_treble_level", "Loop Treble Level", "255", &P::m_laser_loop_treble_level),
            upperBlock(26480, "m_laser_loop_treble_freq", "Loop Treble Freq", "127", &P::m_laser_loop_treble_freq),
            upperBlock(26481, "m_laser_loop_lp", "Loop Low Pass", "0", &P::m_laser_loop_lp),
            gap(),
            upperBlock(26482, "m_laser_pd_hp", "Pre-Delay High Pass", "0", &P::m_laser_pd_hp),
            upperBlock(26483, "m_laser_pd_lp", "Pre-Delay Low Pass", "0", &P::m_laser_pd_lp),
        });
}

// The all-pass lengths are set by two masters whose captions stay on one line.
Node master(int id, const char* name, const char* text, Member<wxtyColorKnob> member) {
    // upperBlock cannot be used here because it returns a finished node, and the wrap has to be
    // changed while the spec is still open. A wrap of 0 switches the caption's line breaking off.
    // Both masters start at 255, which is why the start value is fixed here and not a parameter.
    KnobSpec spec = laserUpper({.id = id, .name = name, .caption = text, .initial = "255", .member = member});
    spec.wrap = 0;
    return knobBlock(spec);
}

// Five blocks share this row. The input matrix starts with both left entries at 1.0 and both right
// entries at 0, so at first only the left input feeds the two pre-delays. The mix spin under the
// feedback knob is an angle in whole degrees: at its start of 45 the sine and cosine are both
// about 0.707, an even mix, while 0 gives sine 0 and cosine 1. Limiting it to 0 to 90 keeps both
// from going negative.
Node laserAllPassRow() {
    return row(
        wxALL, 5,
        {
            column(wxALL, 5,
                   {
                       heading("Pre-Delay Input"),
                       unitLine("Left to Left", 5,
                                laserHundredths(26457, "m_laser_pd_left_left", "1.0", 0, 1.0, 1.0,
                                                &P::m_laser_pd_left_left, "0.7")),
                       unitLine("Left to Right", 5,
                                laserHundredths(26458, "m_laser_pd_left_right", "1.0", 0, 1.0, 1.0,
                                                &P::m_laser_pd_left_right, "0.7")),
                       unitLine(
                           "Right to Left", 5,
                           laserHundredths(26459, "m_laser_pd_right_left", "0", 0, 1.0, 0, &P::m_laser_pd_right_left)),
                       unitLine("Right to Right", 5,
                                laserHundredths(26460, "m_laser_pd_right_right", "0", 0, 1.0, 0,
                                                &P::m_laser_pd_right_right)),
                   }),
            knobBlock(
                laserUpper({.id = 26461,
                            .name = "m_laser_pd_feedback",
                            .caption = "Pre-Delay Feedback",
                            .initial = "0",
                            .member = &P::m_laser_pd_feedback}),
                laserStacked("Left/Right Mix", wholeSpin(26484, "m_laser_pd_mix", "45", 0, 90, &P::m_laser_pd_mix))),
            upperBlock(26485, "m_laser_pd_io_mix", "Pre-Delay In/Out Mix to Reverb", "0", &P::m_laser_pd_io_mix),
            column(wxALL, 5,
                   {
                       heading("All Pass Controls"),
                       unitLine("Chain All Pass", 5,
                                laserHundredths(26486, "m_laser_chain_ap", "0.8", 0, 0.99, 0.8, &P::m_laser_chain_ap,
                                                "0.62")),
                       unitLine("Pre-Delay", 5,
                                laserHundredths(26487, "m_laser_pd_ap", "0", 0, 0.99, 0, &P::m_laser_pd_ap, "0.62")),
                       spinLine(
                           kCentreH, 0, "Feedback L/R Plexor",
                           [] {
                               // The lambda is called on the spot because the spec needs two
                               // fields changed before spinLine takes it, and statements cannot
                               // stand inside a braced list. The range ends at 90, the same angle
                               // that "Mono Chain" sends as an exact triple when it is checked, so
                               // the spin can reach that setting by hand.
                               SpinSpec spec =
                                   wholeSpin(26511, "m_laser_ap_fb_plex", "45", 0, 90, &P::m_laser_ap_fb_plex);
                               // The spin sits beside its caption in a horizontal line, so it is
                               // centred vertically; laserStacked centres horizontally because
                               // there the spin lies below its caption.
                               spec.flags = kCentreV;
                               spec.border = 2;
                               return spec;
                           }(),
                           nullptr, kCentreV, 5),
                       check({.id = 26518,
                              .label = "Offset Cascade",
                              .name = "m_laser_offset_cascade",
                              .member = &P::m_laser_offset_cascade,
                              .flags = kCentreH}),
                       check({.id = 26517,
                              .label = "Mono Chain",
                              .name = "m_laser_mono_chain",
                              .member = &P::m_laser_mono_chain,
                              .flags = kCentreH}),
                   }),
            column(wxALL, 5,
                   {
                       row(kCentreH, 5,
                           {
                               master(26532, "m_laser_base_master", "Base Master", &P::m_laser_base_master),
                               gap(),
                               master(26533, "m_laser_offset_master", "Offset Master", &P::m_laser_offset_master),
                           }),
                       unitLine("Base Length Right", 5,
                                laserHundredths(26489, "m_laser_base_right", "1.0", 0, 1.0, 1.0, &P::m_laser_base_right,
                                                "0.62")),
                       unitLine("Base Length Left", 5,
                                laserHundredths(26493, "m_laser_base_left", "1.0", 0, 1.0, 1.0, &P::m_laser_base_left,
                                                "0.62")),
                       unitLine("Offset Length Right", 5,
                                wholeSpin(26490, "m_laser_offset_right", "8", 0, 20, &P::m_laser_offset_right, "0.62")),
                       unitLine("Offset Length Left", 5,
                                wholeSpin(26491, "m_laser_offset_left", "8", 0, 20, &P::m_laser_offset_left, "0.62")),
                       check({.id = 26488,
                              .label = "Double Lengths",
                              .name = "m_laser_double_lengths",
                              .member = &P::m_laser_double_lengths,
                              .flags = kCentreH}),
                   }),
        });
}

// Everything that differs between the three modulation columns. It is filled by position, and many
// neighbours have the same type, so swapping two names or two knob members still compiles and
// would tie a caption to the wrong control. Depth and rate scale have no start field because
// laserModulation gives both "0"; rate and phase do, since the columns differ there.
struct LaserModulationSpec {
    const char* heading;
    int depthId;
    const char* depthName;
    Member<wxtyColorKnob> depth;
    int rateId;
    const char* rateName;
    // The pre-delay column starts its rate at 255 and the two all-pass columns at 127.
    const char* rateInitial;
    Member<wxtyColorKnob> rate;
    int scaleId;
    const char* scaleName;
    Member<wxtyColorKnob> scale;
    int phaseId;
    const char* phaseName;
    const char* phaseInitial;
    // The panel fields behind this spin end in `_offset`, for example m_laser_ap_offset. They hold
    // the left/right phase and are unrelated to m_laser_offset_left and m_laser_offset_right,
    // which are the offset lengths of the row above.
    Member<wxtySpinCtrlDouble> phase;
};

// A modulation column: its heading, the depth, rate and rate scale knobs,
// and the left/right phase line centred under them.
Node laserModulation(const LaserModulationSpec& m) {
    // The phase is entered in whole degrees with both ends allowed, so 0 and 360 are separate
    // entries for the same angle. The spec is kept in a local variable because its placement is
    // adjusted before spin() receives it.
    SpinSpec phase = wholeSpin(m.phaseId, m.phaseName, m.phaseInitial, 0, 360, m.phase);
    phase.flags = kCentreV;
    phase.border = 2;
    // The column itself has no border; the spacing comes from the heading, the knob blocks and the
    // phase caption. Both inner rows are centred horizontally, which holds the narrow phase line
    // under the middle of the wider row of three knobs.
    return column(kCentreV, 0,
                  {
                      heading(m.heading, kCentreH, 5),
                      row(kCentreH, 0,
                          {
                              upperBlock(m.depthId, m.depthName, "Depth", "0", m.depth),
                              upperBlock(m.rateId, m.rateName, "Rate", m.rateInitial, m.rate),
                              upperBlock(m.scaleId, m.scaleName, "Rate Scale", "0", m.scale),
                          }),
                      row(kCentreH, 0,
                          {
                              caption({.text = "Left/Right Phase ", .flags = kCentreV, .border = 5}),
                              spin(phase),
                          }),
                  });
}

// The ids do not run on without a break: 26492 is the pre-delay depth, but 26493 belongs to "Base
// Length Left" in the row above, and the rate follows at 26494. Look through the whole group
// before giving out a new id, because wxWidgets tells the sources of events apart by id and a
// duplicate would answer to another control's handler.
Node laserModulationRow() {
    return row(
        wxALL, 0,
        {
            laserModulation({"Pre-Delay Modulation", 26492, "m_laser_pd_depth", &P::m_laser_pd_depth, 26494,
                             "m_laser_pd_rate", "255", &P::m_laser_pd_rate, 26495, "m_laser_pd_scale",
                             &P::m_laser_pd_scale, 26496, "m_laser_pd_offset", "0", &P::m_laser_pd_offset}),
            gap(),
            laserModulation({"All-Pass Modulation", 26497, "m_laser_ap_depth", &P::m_laser_ap_depth, 26498,
                             "m_laser_ap_rate", "127", &P::m_laser_ap_rate, 26499, "m_laser_ap_scale",
                             &P::m_laser_ap_scale, 26500, "m_laser_ap_offset", "90", &P::m_laser_ap_offset}),
            gap(),
            laserModulation({"All-Pass Delay Modulation", 26501, "m_laser_delay_depth", &P::m_laser_delay_depth, 26502,
                             "m_laser_delay_rate", "127", &P::m_laser_delay_rate, 26503, "m_laser_delay_scale",
                             &P::m_laser_delay_scale, 26504, "m_laser_delay_offset", "90", &P::m_laser_delay_offset}),
        });
}

// The lower-row counterpart of upperBlock, with room for nodes under the knob. As `wrap` comes
// after `under`, a caller that wants only another wrap must pass an empty list first, as the two
// injection filters do with `{}, 80`. The list is taken by value and moved on, so a caller's
// temporary from laserStacked is not copied again.
Node lowerBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
                std::vector<Node> under = {}, int wrap = 60) {
    return knobBlock(
        laserLower({.id = id, .name = name, .caption = text, .initial = initial, .member = member, .wrap = wrap}),
        std::move(under));
}

// Level and frequency knobs of the two shelves start at 127, the two injection filters at 0. The
// injection captions are given a wrap of 80 in place of the usual 60 so their longer wording
// breaks into fewer lines.
Node laserWetRow() {
    return row(
        wxALL, 0,
        {
            lowerBlock(26505, "m_laser_wet_bass_level", "Wet Bass Shelf Level", "127", &P::m_laser_wet_bass_level),
            lowerBlock(26506, "m_laser_wet_bass_freq", "Wet Bass Shelf Freq", "127", &P::m_laser_wet_bass_freq),
            lowerBlock(26507, "m_laser_wet_treble_level", "Wet Treble Shelf Level", "127",
                       &P::m_laser_wet_treble_level),
            lowerBlock(26508, "m_laser_wet_treble_freq", "Wet Treble Shelf Freq", "127", &P::m_laser_wet_treble_freq),
            lowerBlock(26509, "m_laser_wet_hp", "Wet Injection High Pass", "0", &P::m_laser_wet_hp, {}, 80),
            lowerBlock(26510, "m_laser_wet_lp", "Wet Injection Low Pass", "0", &P::m_laser_wet_lp, {}, 80),
        });
}

// From left to right come the filters before the drive, the three drive knobs and the filters
// after it. The names are easy to confuse: m_laser_hfe_odd is the "Odd Drive" knob, while
// m_laser_hfe_odd_drive is the "Scale" spin below it, and the even pair follows the same pattern.
// Ids 26525 to 26527 belong to the three spins, which is why the last two knobs jump from 26524 to
// 26528.
Node exciterRow() {
    return column(
        wxALL, 5,
        {
            heading("High Frequency Exciter", kCentreH, 5),
            row(wxALL, 0,
                {
                    lowerBlock(26519, "m_laser_hfe_pre_hp", "Pre-Drive High Pass", "0", &P::m_laser_hfe_pre_hp),
                    lowerBlock(26520, "m_laser_hfe_pre_lp", "Pre-Drive Low Pass", "0", &P::m_laser_hfe_pre_lp),
                    lowerBlock(26521, "m_laser_hfe_distortion", "Distortion", "0", &P::m_laser_hfe_distortion,
                               laserStacked("Drive", laserHundredths(26527, "m_laser_hfe_drive", "2.0", 0, 15.99, 2.0,
                                                                     &P::m_laser_hfe_drive, "0.62"))),
                    lowerBlock(26522, "m_laser_hfe_odd", "Odd Drive", "0", &P::m_laser_hfe_odd,
                               laserStacked("Scale", laserHundredths(26525, "m_laser_hfe_odd_drive", "0.35", 0, 15.99,
                                                                     0.35, &P::m_laser_hfe_odd_drive, "0.62"))),
                    lowerBlock(26523, "m_laser_hfe_even", "Even Drive", "0", &P::m_laser_hfe_even,
                               laserStacked("Scale", laserHundredths(26526, "m_laser_hfe_even_drive", "1.0", 0, 15.99,
                                                                     1.0, &P::m_laser_hfe_even_drive, "0.62"))),
                    lowerBlock(26524, "m_laser_hfe_post_hp", "Post Drive High Pass", "0", &P::m_laser_hfe_post_hp),
                    lowerBlock(26528, "m_laser_hfe_post_lp", "Post Drive Low Pass", "0", &P::m_laser_hfe_post_lp),
                }),
        });
}

// These knobs go to inputRow without passing through laserUpper or laserLower and without a colour
// of their own, so they do not turn green like the rest. The left level starts at 255 while the
// right level and the left-to-right feed start at 0, so only the left input is up at first. The
// selection has just an id, a name and a field; its entries are not given here.
Node laserInputs() {
    return inputRow({
        .left = {.id = 26512,
                 .name = "m_laser_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_laser_left_input},
        .right = {.id = 26513,
                  .name = "m_laser_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_laser_right_input},
        .direct = {.id = 26514,
                   .name = "m_laser_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_laser_left_direct},
        .useLeft =
            {.id = 26515, .label = "Use Left as Right Dry", .name = "m_laser_use_left", .member = &P::m_laser_use_left},
        .selection = {.id = 26516, .name = "m_laser_input_selection", .member = &P::m_laser_input_selection},
    });
}

}  // namespace

// The group's one function outside the unnamed namespace, and so the way in for the rest of the
// editor. The order of the list is the order of the rows from top to bottom, and since the group
// has no inner box the rows are handed back directly instead of inside a parent node. A new row
// must be added here as well as written above.
std::vector<Node> laserControls() {
    return {
        laserTimeRow(), laserLevelRow(), laserAllPassRow(), laserModulationRow(),
        laserWetRow(),  exciterRow(),    laserInputs(),
    };
}

}  // namespace orvel::engineering::layout
