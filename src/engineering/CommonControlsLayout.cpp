// "Common Controls": the parameters every reverb algorithm shares, in five
// rows (selector, main columns, levels, tone with the wet injection filter,
// input).

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Colours by role: time, mix, pre-delay, damping, diffusion, output and
// modulation; sends and levels; the test knobs; shelves and wet injection.
const wxColour kMain(173, 255, 47);
// Used for the knobs of the level row apart from the two test knobs, which take kTest.
const wxColour kLevel(128, 128, 255);
// Shared by the shelf knobs and, through wetKnob, the wet injection knobs, so a change here
// recolours the whole tone row.
const wxColour kTone(255, 255, 0);

// The position, not the text, reaches SendRoomSize, which looks it up in kRoomCodes in the
// handlers. The two lists must keep the same length and order: "Plate 2" at position 6 sends code
// 10, "Spring 1" at 7 sends 7, "Spring 2" at 8 sends 4. The "-empty-" entry holds position 11 so
// that "No-Res Plate" stays at 12; removing it would give that room the wrong code. An entry added
// without a code would be ignored by the handler.
constexpr const char* kRoomList[] = {"Room",      "Club",    "Stage",       "Arena",    "E-Dome",
                                     "Plate 1",   "Plate 2", "Spring 1",    "Spring 2", "Mod Verb",
                                     "Metal Box", "-empty-", "No-Res Plate"};
// Matched by position with kCutoffs in the handlers: "78 Hz" picks the pair 0.005 and 0.99, "312
// Hz" the pair 0.02 and 0.96. The text is never parsed, so editing a label changes nothing in the
// engine. A fourth entry without its own pair would send the first one's, because SendLfDampCutoff
// falls back to it.
constexpr const char* kLowCutList[] = {"78 Hz", "156 Hz", "312 Hz"};
// Matched by position with kPhaseModes in the handlers: "All-In-Phase" sends mode 0 and "Octant"
// mode 32, both with the values 1.0 and 0. An entry beyond the four there would send nothing, as
// SendPhaseMode returns when the position has no words.
constexpr const char* kPhaseModeList[] = {"Normal", "All-In-Phase", "Quadrature", "Octant"};

// The selector's handler, SendRoomSize, reads it for every algorithm except echo, which sends a
// fixed room code. Under echo a new choice here therefore leaves the room sent to the engine the
// same.
Node selectorRow() {
    // The choice's flags leave out wxLEFT, so its border of 5 adds no gap on the caption's side.
    // The initial text is the first entry of the list, position 0, which sends room code 0.
    return row(wxALL, 5,
               {
                   caption({.text = "Selector Position - Room Size", .flags = kCentreV, .border = 5}),
                   choice({.id = 26116,
                           .name = "m_sub_type",
                           .entries = kRoomList,
                           .initial = "Room",
                           .member = &P::m_sub_type,
                           .flags = wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL,
                           .border = 5}),
               });
}

// An all-pass gain spin with its "Scale" switch beside it.
Node allPassLine(const SpinSpec& gain, const CheckSpec& scale) { return row(kCentreH, 0, {spin(gain), check(scale)}); }

// Columns run left to right: time, mix and dry, pre-delay, high damping, low damping, diffusion
// with output and the all-pass gains, modulation depths, modulation rates. A knobBlock takes the
// extra controls belonging to its knob as a second list. The member pointer in a spec ties the
// control to the editor field that the handlers read, and the handlers bind by the id of that
// field's control, so two controls sharing an id would also share their events.
Node mainRow() {
    // A spin states its start twice, as text in .initial and as a number in .value, and the two
    // must agree. The step of 1 on m_time_scale, m_pre_pd_mix and m_post_pd_mix does not last:
    // ApplyCommonSettings makes it 0.01 with two digits. The limits bound what the engine gets, as
    // the handlers add no clamp of their own: m_hf_damp_coeff from 0.5 to 1 yields words for that
    // value and its negative. The ticked "Scale" boxes stand for 0 at indices 72 and 73, not for
    // 1.0.
    return row(wxALL, 0,
               {
                   knobBlock({.id = 26100,
                              .name = "m_time",
                              .caption = "Time",
                              .initial = "127",
                              .colour = kMain,
                              .member = &P::m_time,
                              .centred = false,
                              .wrap = 0},
                             {
                                 choice({.id = 26548,
                                         .name = "m_dlpt_time_warp",
                                         .entries = kTimeWarpList,
                                         .initial = "Linear",
                                         .member = &P::m_dlpt_time_warp,
                                         .flags = kCentreH,
                                         .border = 0}),
                                 caption({.text = "Time Scaling", .flags = kCentreH, .border = 2}),
                                 spin({.id = 26101,
                                       .name = "m_time_scale",
                                       .initial = "1",
                                       .minimum = 0,
                                       .maximum = 2,
                                       .value = 1,
                                       .increment = 1,
                                       .member = &P::m_time_scale,
                                       .flags = kCentreH}),
                             }),
                   column(wxALL, 0,
                          {
                              knob({.id = 26102,
                                    .name = "m_mix",
                                    .caption = "Mix",
                                    .initial = "127",
                                    .colour = kMain,
                                    .member = &P::m_mix,
                                    .centred = false,
                                    .wrap = 0}),
                              knob({.id = 26184,
                                    .name = "m_analog_dry",
                                    .caption = "Analog Dry",
                                    .initial = "255",
                                    .colour = kMain,
                                    .member = &P::m_analog_dry,
                                    .centred = false,
                                    .wrap = 0}),
                              check({.id = 26190,
                                     .label = "Kill Dry",
                                     .checked = true,
                                     .name = "m_kill_dry",
                                     .member = &P::m_kill_dry,
                                     .flags = kCentreH}),
                          }),
                   knobBlock({.id = 26103,
                              .name = "m_pre_delay",
                              .caption = "Pre-Delay Master",
                              .initial = "0",
                              .colour = kMain,
                              .member = &P::m_pre_delay},
                             {
                                 caption({.text = "Direct Mix", .flags = kCentreH, .border = 5}),
                                 spin({.id = 26132,
                                       .name = "m_pre_pd_mix",
                                       .initial = "0",
                                       .minimum = 0,
                                       .maximum = 1,
                                       .value = 0,
                                       .increment = 1,
                                       .member = &P::m_pre_pd_mix,
                                       .flags = kCentreH}),
                                 caption({.text = "Post PD Mix", .flags = kCentreH, .border = 5}),
                                 spin({.id = 26194,
                                       .name = "m_post_pd_mix",
                                       .initial = "1",
                                       .minimum = 0,
                                       .maximum = 1,
                                       .value = 1,
                                       .increment = 1,
                                       .member = &P::m_post_pd_mix,
                                       .flags = kCentreH}),
                             }),
                   knobBlock({.id = 26107,
                              .name = "m_hf_damping",
                              .caption = "High Freq. Damping",
                              .initial = "0",
                              .colour = kMain,
                              .member = &P::m_hf_damping},
                             {
                                 spin({.id = 26464,
                                       .name = "m_hf_damp_coeff",
                                       .initial = "0.65",
                                       .minimum = 0.5,
                                       .maximum = 1,
                                       .value = 0.65,
                                       .increment = 0.01,
                                       .member = &P::m_hf_damp_coeff,
                                       .flags = kCentreH}),
                             }),
                   knobBlock({.id = 26108,
                              .name = "m_lf_damping",
                              .caption = "Low Freq. Damping",
                              .initial = "0",
                              .colour = kMain,
                              .member = &P::m_lf_damping},
                             {
                                 choice({.id = 26465,
                                         .name = "m_lf_damp_cutoff",
                                         .entries = kLowCutList,
                                         .initial = "78 Hz",
                                         .member = &P::m_lf_damp_cutoff,
                                         .flags = kCentreH,
                                         .border = 5}),
                             }),
                   column(wxALL, 0,
                          {
                              row(kCentreH, 0,
                                  {
                                      knobBlock({.id = 26109,
                                                 .name = "m_diffusion",
                                                 .caption = "Diffusion",
                                                 .initial = "127",
                                                 .colour = kMain,
                                                 .member = &P::m_diffusion,
                                                 .centred = false}),
                                      knobBlock({.id = 26110,
                                                 .name = "m_output",
                                                 .caption = "Output Volume",
                                                 .initial = "127",
                                                 .colour = kMain,
                                                 .member = &P::m_output}),
                                  }),
                              caption({.text = "Input AP", .flags = wxALL, .border = 2}),
                              allPassLine({.id = 26555,
                                           .name = "m_dlpt_ap_input",
                                           .initial = "0.618",
                                           .minimum = 0,
                                           .maximum = 1,
                                           .value = 0.618,
                                           .increment = 0.01,
                                           .member = &P::m_dlpt_ap_input,
                                           .flags = kCentreV},
                                          {.id = 26571,
                                           .label = "Scale",
                                           .checked = true,
                                           .name = "m_dif_in_scale",
                                           .member = &P::m_dif_in_scale,
                                           .flags = kCentreV}),
                              caption({.text = "Pre-Delay AP", .flags = wxALL, .border = 2}),
                              allPassLine({.id = 26556,
                                           .name = "m_dlpt_ap_pd",
                                           .initial = "0.618",
                                           .minimum = 0,
                                           .maximum = 1,
                                           .value = 0.618,
                                           .increment = 0.01,
                                           .member = &P::m_dlpt_ap_pd,
                                           .flags = kCentreV},
                                          {.id = 26572,
                                           .label = "Scale",
                                           .checked = true,
                                           .name = "m_dif_pd_scale",
                                           .member = &P::m_dif_pd_scale,
                                           .flags = kCentreV}),
                              caption({.text = "Loop AP", .flags = wxALL, .border = 2}),
                              spin({.id = 26557,
                                    .name = "m_dlpt_ap_loop",
                                    .initial = "0.618",
                                    .minimum = 0,
                                    .maximum = 1,
                                    .value = 0.618,
                                    .increment = 0.01,
                                    .member = &P::m_dlpt_ap_loop}),
                          }),
                   column(wxALL, 0,
                          {
                              knob({.id = 26111,
                                    .name = "m_reverb_mod",
                                    .caption = "Reverb Mod Depth",
                                    .initial = "0",
                                    .colour = kMain,
                                    .member = &P::m_reverb_mod}),
                              knob({.id = 26112,
                                    .name = "m_pd_mod",
                                    .caption = "Pre-Delay Mod Depth",
                                    .initial = "0",
                                    .colour = kMain,
                                    .member = &P::m_pd_mod}),
                          }),
                   column(wxALL, 0,
                          {
                              knob({.id = 26114,
                                    .name = "m_mod_rate",
                                    .caption = "Mod Rate",
                                    .initial = "10",
                                    .colour = kMain,
                                    .member = &P::m_mod_rate,
                                    .centred = false}),
                              knob({.id = 26195,
                                    .name = "m_mod_rate_scale",
                                    .caption = "Mod Rate Scale",
                                    .initial = "0",
                                    .colour = kMain,
                                    .member = &P::m_mod_rate_scale,
                                    .centred = false,
                                    .wrap = 0}),
                              column(kCentreH, 0,
                                     {
                                         caption({.text = "Reverb Mod Phase Mode",
                                                  .flags = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL,
                                                  .border = 5}),
                                         choice({.id = 26119,
                                                 .name = "m_phase_mode",
                                                 .entries = kPhaseModeList,
                                                 .initial = "Normal",
                                                 .member = &P::m_phase_mode,
                                                 .flags = kCentreH,
                                                 .border = 5}),
                                     }),
                          }),
               });
}

// Shortens a knob block that has no further controls beneath it and keeps the default centring and
// wrapping. The id comes first and must differ from the others, since the handlers bind by it. The
// name may be null, as for the second test knob, while the caption is what tells the user which
// knob it is.
Node colouredBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
                   const wxColour& colour) {
    // Fields not named here take the defaults of the spec type. Designated initialisers must
    // follow the order in which that type declares its fields, so a new one cannot simply be added
    // at the end.
    return knobBlock({.id = id, .name = name, .caption = text, .initial = initial, .colour = colour, .member = member});
}

// Makes a fresh node on each call, a gap of 5 by 5 with a border of 5. In the level row it
// separates the send, the two levels, the pre-delay feedback group and the test knobs.
Node levelSpacer() { return spacer(5, 5, kCentreV, 5); }

// The first test knob, m_reverb_feedback, writes the engine indices of the two level knobs in this
// row, 31 and 32, as a crossfade. Moving it leaves those knobs where they stand, so their
// positions no longer tell what the engine holds until one of them is moved again. The second test
// knob does the same to m_hf_damping in the main row and m_wet_lp2 in the tone row.
Node commonLevelRow() {
    // Both test knobs carry the same caption and the second has no name, so the ids 26121 and
    // 26558 and the member pointers tell them apart. The two feedback filters start at 0, which
    // opens them widest: the high cut runs downward from 10000 and the low cut upward from 40, so
    // turning either knob up narrows the band. The captions speak of cuts while the members are
    // named after the passes: "High Cut" is m_pd_lowpass.
    return row(wxALL, 0,
               {
                   colouredBlock(26143, "m_send", "Effect Send", "255", &P::m_send, kLevel),
                   levelSpacer(),
                   colouredBlock(26123, "m_early_level", "Early Reflections", "0", &P::m_early_level, kLevel),
                   colouredBlock(26124, "m_reverb_level", "Reverb Level", "255", &P::m_reverb_level, kLevel),
                   levelSpacer(),
                   colouredBlock(26120, "m_pd_feedback", "Pre-Delay Feedback", "0", &P::m_pd_feedback, kLevel),
                   colouredBlock(26129, "m_pd_lowpass", "Pre-Delay Feedback High Cut", "0", &P::m_pd_lowpass, kLevel),
                   colouredBlock(26130, "m_pd_highpass", "Pre-Delay Feedback Low Cut", "0", &P::m_pd_highpass, kLevel),
                   levelSpacer(),
                   colouredBlock(26121, "m_reverb_feedback", "Test Control", "0", &P::m_reverb_feedback, kTest),
                   colouredBlock(26558, nullptr, "Test Control", "0", &P::m_test_control2, kTest),
               });
}

// For the three wet injection filters, which share a start of 0 and the tone colour. At 0 they are
// open widest: the high pass sits at its lower limit of 20 and the low passes, whose scale is
// reversed, at their upper limit of 10000. Another start value would filter the wet injection as
// soon as it was sent.
Node wetKnob(int id, const char* name, const char* text, Member<wxtyColorKnob> member) {
    // Sets the wrap to 80, where colouredBlock leaves the default; this is the one difference in
    // layout between the wet knobs and the shelf knobs beside them.
    return knobBlock(
        {.id = id, .name = name, .caption = text, .initial = "0", .colour = kTone, .member = member, .wrap = 80});
}

// The shelf levels start at 127, the middle of their travel, which shelfGain shows as 24 * 127 /
// 254 - 12 = 0, so neither shelf boosts or cuts at first. The shelf frequencies start elsewhere on
// their scales, the bass at the top of 40 to 750 and the treble about halfway along 750 to 12000.
// Moving a frequency knob sends only the corner and leaves the level word alone.
Node toneRow() {
    // The numbers given to the filter spins hold just until ApplyCommonSettings runs. It sets the
    // frequency to 1000 in place of 100, and Q to 0.7 with a range of 0.1 to 5 and steps of 0.01
    // in place of whole steps from 1. The frequency limits are not set again there, so the 100 to
    // 10000 given here stay in force and must go on including 1000. The type choice and the three
    // spins share one handler, UpdateCommonBiquad.
    return row(
        wxALL, 0,
        {
            colouredBlock(26125, "m_bass_shelf_level", "Bass Shelf Level", "127", &P::m_bass_shelf_level, kTone),
            colouredBlock(26126, "m_bass_shelf_freq", "Bass Shelf Frequency", "255", &P::m_bass_shelf_freq, kTone),
            colouredBlock(26127, "m_treble_shelf_level", "Treble Shelf Level", "127", &P::m_treble_shelf_level, kTone),
            colouredBlock(26128, "m_treble_shelf_freq", "Treble Shelf Frequency", "127", &P::m_treble_shelf_freq,
                          kTone),
            wetKnob(26131, "m_wet_highpass", "Wet Injection High Pass", &P::m_wet_highpass),
            wetKnob(26197, "m_wet_lp1", "Wet Injection Low Pass 1", &P::m_wet_lp1),
            wetKnob(26196, "m_wet_lp2", "Wet Injection Low Pass 2", &P::m_wet_lp2),
            column(wxALL, 0,
                   {
                       caption({.text = "Wet Injection Filter", .flags = kCentreH, .border = 2}),
                       row(kCentreH, 5,
                           {
                               caption({.text = "Filter Type", .flags = kCentreV, .border = 0}),
                               choice({.id = 26133,
                                       .name = "m_biquad_type",
                                       .entries = kFilterTypeWithPeakingList,
                                       .initial = "Off-Bypassed",
                                       .member = &P::m_biquad_type,
                                       .flags = kCentreV,
                                       .border = 0}),
                           }),
                       filterLine("Frequency", {.id = 26134,
                                                .name = "m_biquad_freq",
                                                .initial = "100",
                                                .minimum = 100,
                                                .maximum = 10000,
                                                .value = 100,
                                                .increment = 1,
                                                .width = 70,
                                                .member = &P::m_biquad_freq,
                                                .flags = kCentreV}),
                       filterLine("Q/Slope", {.id = 26135,
                                              .name = "m_biquad_q",
                                              .initial = "1",
                                              .minimum = 1,
                                              .maximum = 5,
                                              .value = 1,
                                              .increment = 1,
                                              .width = 70,
                                              .member = &P::m_biquad_q,
                                              .flags = kCentreV}),
                       filterLine("Boost", {.id = 26136,
                                            .name = "m_biquad_boost",
                                            .initial = "0",
                                            .minimum = -12,
                                            .maximum = 12,
                                            .value = 0,
                                            .increment = 1,
                                            .width = 70,
                                            .member = &P::m_biquad_boost,
                                            .flags = kCentreV}),
                   }),
        });
}

// Fills in the shared inputRow with this page's ids, names and members, so the arrangement itself
// is changed in inputRow and not here. The four knobs go through the handlers' value table as raw
// words, at indices 58, 59, 62 and 63, while the two boxes and the selection have handlers of
// their own.
Node commonInputRow() {
    // At the start the left input is full up and the right one, the blend and the direct path are
    // at 0. The boxes work in opposite senses: ticking "Use Left as Right Dry" sends a nonzero
    // word, ticking "Mono Output Mode" sends 0. No entries are given for the selection here, and
    // its handler acts on positions 0 and 1 alone, so an entry placed after those would have no
    // effect.
    return inputRow({
        .left = {.id = 26137,
                 .name = "m_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_left_input},
        .right = {.id = 26138,
                  .name = "m_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_right_input},
        .blend = {.id = 26139,
                  .name = "m_stereo_blend",
                  .caption = "Stereo Blend",
                  .initial = "0",
                  .member = &P::m_stereo_blend},
        .direct = {.id = 26140,
                   .name = "m_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_left_direct},
        .useLeft = {.id = 26141, .label = "Use Left as Right Dry", .name = "m_use_left", .member = &P::m_use_left},
        .mono = {.id = 26142, .label = "Mono Output Mode", .name = "m_mono_stereo", .member = &P::m_mono_stereo},
        .selection = {.id = 26198, .name = "m_input_selection", .member = &P::m_input_selection},
        .columnFlags = kCentreV,
    });
}

}  // namespace

// The order of the list is the order of the rows. The nodes hold pointers to members, not
// addresses of controls, so they can be made before any widget exists and without an editor at
// hand. The controls must have been created from them before ApplyCommonSettings and
// BindCommonControls run, since both go straight through the member pointers without a null check.
// A control added to a row also needs a binding in the handlers, either a table row or a call in
// BindCommonControls, or moving it sends nothing.
std::vector<Node> commonControls() { return {selectorRow(), mainRow(), commonLevelRow(), toneRow(), commonInputRow()}; }

}  // namespace orvel::engineering::layout
