// The three pitch group boxes: "Pitch Shift Controls - Detune", "Pitch
// Sequencer" and "Double Pitch Shift Controls".

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "widgets/ToolkitWrappers.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Every knob of the three boxes.
const wxColour kPitch(255, 128, 64);

// The entries pair by position with kStepsLessOne in PitchHandlers.cpp: "1" sends 0 and "16", at
// position 4, sends 15. Adding, removing or reordering a count has to be done in both tables.
constexpr const char* kStepCounts[] = {"1", "2", "4", "8", "16"};

// The step sliders and their captions are found again by these names when a
// slider moves, so they are spelt out without leading zeros.
constexpr const char* kStepNames[] = {"m_pitch_seq_0",  "m_pitch_seq_1",  "m_pitch_seq_2",  "m_pitch_seq_3",
                                      "m_pitch_seq_4",  "m_pitch_seq_5",  "m_pitch_seq_6",  "m_pitch_seq_7",
                                      "m_pitch_seq_8",  "m_pitch_seq_9",  "m_pitch_seq_10", "m_pitch_seq_11",
                                      "m_pitch_seq_12", "m_pitch_seq_13", "m_pitch_seq_14", "m_pitch_seq_15"};
// sendPitchSequencerStep looks a caption up with the pattern t_seq_%d_label. A name that departs
// from it would leave that caption unchanged while the step's word is still sent.
constexpr const char* kStepCaptionNames[] = {"t_seq_0_label",  "t_seq_1_label",  "t_seq_2_label",  "t_seq_3_label",
                                             "t_seq_4_label",  "t_seq_5_label",  "t_seq_6_label",  "t_seq_7_label",
                                             "t_seq_8_label",  "t_seq_9_label",  "t_seq_10_label", "t_seq_11_label",
                                             "t_seq_12_label", "t_seq_13_label", "t_seq_14_label", "t_seq_15_label"};
// A rising and falling figure over the first eight steps, in half steps.
constexpr int kStepStarts[] = {0, 7, 12, 7, 0, -5, -12, -5, 0, 0, 0, 0, 0, 0, 0, 0};
// Step n gets this id plus n, so the sliders occupy 26288 to 26303. The Lo-Fi envelope choice
// already has 26305, which leaves room for one more slider at most before the ids collide.
constexpr int kFirstStepId = 26288;

// A knob block in the pitch colour, with its caption centred and wrapped at
// 60.
Node pitchKnob(int id, const char* name, const char* caption, const char* initial, Member<wxtyColorKnob> member,
               std::vector<Node> under = {}) {
    // `under` holds blocks to be stacked below this knob, empty for most callers. It is taken by
    // value and moved on, so a braced list can be passed directly. The wrap is not named here and
    // comes from the knob spec's default.
    return knobBlock(
        {.id = id, .name = name, .caption = caption, .initial = initial, .colour = kPitch, .member = member},
        std::move(under));
}

// A block stacked under another block's caption.
Node stackedKnob(int id, const char* name, const char* caption, const char* initial, Member<wxtyColorKnob> member) {
    // Differs from pitchKnob in its last argument, which centres the block horizontally, and in
    // passing an empty list, so nothing can be stacked below it in turn. It is meant to be handed
    // to pitchKnob's `under`.
    return knobBlock(
        {.id = id, .name = name, .caption = caption, .initial = initial, .colour = kPitch, .member = member}, {},
        kCentreH);
}

// A phase spin over its caption, wrapped at 80 and left-aligned.
Node phaseColumn(const SpinSpec& spec, const char* text) {
    // The spin comes first and its caption second, the reverse of the other captioned spins here.
    // The caller's spec is used as it stands, so a range or flag has to be set there.
    return column(kCentreV, 0, {spin(spec), caption({.text = text, .flags = kCentreH, .border = 5, .wrap = 80})});
}

// One step of the sequencer: its slider over its caption, both kept in the
// panel's step arrays.
Node stepColumn(std::size_t n) {
    // The slider counts half steps from -24 to 24, and stepCents turns that number into cents when
    // the step is sent. A vertical slider normally has its minimum at the top; wxSL_INVERSE turns
    // it round so that moving up raises the pitch. The cast to double is required, since an int
    // variable would be a narrowing conversion inside the braces. `n` must be below 16, the length
    // of the name and start tables.
    Node slider{.kind = Kind::slider,
                .id = kFirstStepId + static_cast<int>(n),
                .flags = wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL,
                .border = 5,
                .name = kStepNames[n],
                .minimum = -24,
                .maximum = 24,
                .value = static_cast<double>(kStepStarts[n]),
                .style = wxSL_VERTICAL | wxSL_INVERSE};
    // A step lives in an array slot, so it is stored by this callback and not through a member
    // pointer as the single controls are. `n` is captured by value because the callback outlives
    // this function call. The slot must be filled before sendPitchSequencerStep runs, as that
    // reads the slider through m_pitch_seq. The static_cast relies on Kind::slider producing a
    // wxtySlider.
    slider.keep = [n](P& panel, wxWindow& window) { panel.m_pitch_seq[n] = static_cast<wxtySlider*>(&window); };
    // The "1" is only a placeholder text: sendPitchSequencerStep replaces it with the slider's
    // half steps, such as 7 for the second step's start value.
    Node label = caption({.text = "1", .flags = kCentreH, .border = 0, .name = kStepCaptionNames[n]});
    // The array gives direct access to the caption, while the step handler finds the same window
    // by name, so both the slot and the name have to stay right.
    label.keep = [n](P& panel, wxWindow& window) { panel.t_seq_label[n] = static_cast<wxtyStaticText*>(&window); };
    // Both nodes are moved from here, so their `keep` callbacks have to be set before this line.
    return column(kCentreV, 0, {std::move(slider), std::move(label)});
}

// A line of the double box's spin column: its caption and its spin.
Node doubleLine(const char* text, SpinSpec spec) {
    // Overwrites whatever flags and border the caller put in its spec, so that all lines of the
    // column match. The spec is a copy, and the callers leave these two fields out.
    spec.flags = kCentreV;
    spec.border = 2;
    return row(kCentreH, 0, {caption({.text = text, .flags = kCentreV, .border = 5}), spin(spec)});
}

}  // namespace

// Builds the single shifter's box. Apart from the region, each of its controls has a row in
// kPitchRows that turns the value into one word; the region sends two words through
// sendPitchRegion. A control added here therefore also needs a row or a handler, or moving it
// sends nothing.
std::vector<Node> pitchDetuneControls() {
    // The shift starts at 7.01955 semitones, which is a ratio of 3/2, so `shift` yields 0.5; the
    // fine increment of 0.00001 keeps all five decimals reachable. The limits of -24 and 24 give
    // ratios of 1/4 and 4. The region may be set to 0, a case sendRegion handles. The phase limits
    // of 225 and 90 equal the divisors in phase225 and phase90, so changing a limit here without
    // its divisor would move the top of the range away from 1.
    return {
        column(kCentreV, 5,
               {
                   caption({.text = "Shift (+/- semitones)", .flags = kCentreH, .border = 5}),
                   spin({.id = 26176,
                         .name = "m_ps_detune",
                         .initial = "7.01955",
                         .minimum = -24,
                         .maximum = 24,
                         .value = 7.01955,
                         .increment = 0.00001,
                         .width = 0,
                         .member = &P::m_ps_detune,
                         .flags = kCentreH,
                         .border = 5}),
                   row(kCentreH, 0,
                       {
                           caption({.text = "Region Size", .flags = kCentreV, .border = 5}),
                           spin({.id = 26536,
                                 .name = "m_pitch_region",
                                 .initial = "4800",
                                 .minimum = 0,
                                 .maximum = 24000,
                                 .value = 4800,
                                 .increment = 1,
                                 .width = 70,
                                 .member = &P::m_pitch_region,
                                 .flags = kCentreV,
                                 .border = 5}),
                       }),
               }),
        pitchKnob(26181, "m_ps_pd", "Pitch Shift Pre-Delay", "255", &P::m_ps_pd),
        pitchKnob(26187, "m_ps_normal_pd", "Normal Pre-Delay", "255", &P::m_ps_normal_pd),
        pitchKnob(26182, "m_ps_pd_cf", "Pre-Delay Shift/Normal Cross-Fade", "127", &P::m_ps_pd_cf),
        pitchKnob(26122, "m_ps_feedback", "Pitch Shift Feedback", nullptr, &P::m_ps_feedback),
        pitchKnob(26113, "m_ps_mod", "Pitch Shift Mod Depth", nullptr, &P::m_ps_mod),
        pitchKnob(26537, "m_pitch_low_pass", "Pitch Shift Low Pass", nullptr, &P::m_pitch_low_pass),
        phaseColumn({.id = 26117,
                     .name = "m_pd_phase",
                     .initial = "0",
                     .minimum = 0,
                     .maximum = 225,
                     .value = 0,
                     .increment = 1,
                     .member = &P::m_pd_phase,
                     .flags = kCentreH},
                    "Pre-Delay phase (in pitch mode)"),
        phaseColumn({.id = 26118,
                     .name = "m_ps_phase",
                     .initial = "0",
                     .minimum = 0,
                     .maximum = 90,
                     .value = 0,
                     .increment = 1,
                     .member = &P::m_ps_phase,
                     .flags = kCentreH},
                    "Pitch Shift Taps phase"),
    };
}

// Unlike the other two builders, this one collects its nodes in a local vector, because the
// sixteen step columns are produced by a loop. The fixed part comes first: the column with the
// switch, step count and portamento, then the rate knob and a gap.
std::vector<Node> pitchSequencerControls() {
    // The starting state is switched off with 8 steps, which the handlers send as 0 to 73 and 7 to
    // 75. The portamento is sent by the `fixed` row and runs from 0.8 to 0.99999, so it stays
    // below 1 even at its upper limit. The rate knob has no starting text. The step count does not
    // change how many sliders are built: all sixteen are present whichever count is chosen.
    std::vector<Node> nodes = {
        column(
            kCentreV, 5,
            {
                caption(
                    {.text = "Sliders are in half steps, not semitones!", .flags = kCentreH, .border = 5, .wrap = 120}),
                check({.id = 26177,
                       .label = "Enable Pitch Sequencer",
                       .checked = false,
                       .name = "m_pitch_seq_enable",
                       .member = &P::m_pitch_seq_enable,
                       .flags = kCentreH}),
                row(kCentreH, 0,
                    {
                        caption({.text = "Sequence Steps", .flags = kCentreV, .border = 5}),
                        choice({.id = 26178,
                                .name = "m_pitch_seq_steps",
                                .entries = kStepCounts,
                                .initial = "8",
                                .member = &P::m_pitch_seq_steps,
                                .flags = kCentreV}),
                    }),
                row(kCentreH, 0,
                    {
                        caption({.text = "Portamento", .flags = kCentreV, .border = 5}),
                        spin({.id = 26534,
                              .name = "m_pitch_portamento",
                              .initial = "0.9",
                              .minimum = 0.8,
                              .maximum = 0.99999,
                              .value = 0.9,
                              .increment = 0.00001,
                              .width = 70,
                              .member = &P::m_pitch_portamento,
                              .flags = kCentreV,
                              .border = 5}),
                    }),
            }),
        pitchKnob(26179, "m_pitch_seq_rate", "Sequencer Rate", nullptr, &P::m_pitch_seq_rate),
        spacer(5, 5, kCentreV, 5),
    };
    // kStepNames sets the number of columns, but stepColumn also indexes kStepCaptionNames and
    // kStepStarts with `n`, so the three tables must have the same length. The handlers' kSteps
    // and the panel's two step arrays have to match it as well; a longer table here would index
    // past the end of the others.
    for (std::size_t n = 0; n < std::size(kStepNames); ++n) {
        // Appending in ascending order keeps the columns in step order, after the gap that ends
        // the fixed part.
        nodes.push_back(stepColumn(n));
    }
    return nodes;
}

// Builds the double shifter's box. Its spins stand in one column of doubleLine rows and its knobs
// follow, three of them carrying a second knob below: the crossfade under the first pre-delay and
// a low pass under each level. Many of its rows send to the same indexes as the single shifter's,
// with other formulas in places: the pre-delay at 8 is sent raw there and through doublePreDelay
// here.
std::vector<Node> pitchDoubleControls() {
    // Pitch 1 starts at the same 3/2 ratio as the single shifter, and Pitch 2 at 12 semitones, an
    // octave, for which `shift` gives 2 - 1 = 1. The region has the same range and start as the
    // single one, but sendPitchDoubleRegion computes its reciprocal differently and sends it to
    // 73, the index that also carries the sequencer's switch. The two feedbacks start at "64" and
    // the master feedback has no starting text. Phase limits are tied to the divisors 225 and 90
    // here too.
    return {
        column(kCentreV, 0,
               {
                   caption({.text = "Shift (+/- semitones)", .flags = kCentreH, .border = 5}),
                   doubleLine("Pitch 1", {.id = 26360,
                                          .name = "m_pitch_double_detune_1",
                                          .initial = "7.01955",
                                          .minimum = -24,
                                          .maximum = 24,
                                          .value = 7.01955,
                                          .increment = 0.01,
                                          .width = 70,
                                          .member = &P::m_pitch_double_detune_1}),
                   doubleLine("Pitch 2", {.id = 26363,
                                          .name = "m_pitch_double_detune_2",
                                          .initial = "12.00",
                                          .minimum = -24,
                                          .maximum = 24,
                                          .value = 12,
                                          .increment = 0.01,
                                          .width = 70,
                                          .member = &P::m_pitch_double_detune_2}),
                   doubleLine("Pre-Delay Phase", {.id = ids::kPitchDoublePdPhase,
                                                  .name = "m_pitch_double_pd_phase",
                                                  .initial = "0",
                                                  .minimum = 0,
                                                  .maximum = 225,
                                                  .value = 0,
                                                  .increment = 1,
                                                  .width = 60,
                                                  .member = &P::m_pitch_double_pd_phase}),
                   doubleLine("Pitch Tap Phase", {.id = 26374,
                                                  .name = "m_pitch_double_ps_phase",
                                                  .initial = "0",
                                                  .minimum = 0,
                                                  .maximum = 90,
                                                  .value = 0,
                                                  .increment = 1,
                                                  .width = 60,
                                                  .member = &P::m_pitch_double_ps_phase}),
                   doubleLine("Portamento", {.id = 26535,
                                             .name = "m_pitch_double_portamento",
                                             .initial = "0.9",
                                             .minimum = 0.8,
                                             .maximum = 0.99999,
                                             .value = 0.9,
                                             .increment = 0.00001,
                                             .width = 70,
                                             .member = &P::m_pitch_double_portamento}),
                   doubleLine("Region Size", {.id = 26538,
                                              .name = "m_pitch_double_region",
                                              .initial = "4800",
                                              .minimum = 0,
                                              .maximum = 24000,
                                              .value = 4800,
                                              .increment = 1,
                                              .width = 70,
                                              .member = &P::m_pitch_double_region}),
               }),
        pitchKnob(26366, "m_pitch_double_ps1_pd", "Pitch Shift 1 Pre-Delay", "255", &P::m_pitch_double_ps1_pd,
                  {stackedKnob(26376, "m_pitch_double_ps_crossfade", "Pitch/Normal Crossfade", "127",
                               &P::m_pitch_double_ps_crossfade)}),
        pitchKnob(26368, "m_pitch_double_ps2_pd", "Pitch Shift 2 Pre-Delay", "255", &P::m_pitch_double_ps2_pd),
        pitchKnob(26369, "m_pitch_double_pd", "Normal Pre-Delay", "255", &P::m_pitch_double_pd),
        pitchKnob(26371, "m_pitch_double_ps1_feedback", "Pitch Shift 1 Feedback", "64",
                  &P::m_pitch_double_ps1_feedback),
        pitchKnob(26370, "m_pitch_double_ps2_feedback", "Pitch Shift 2 Feedback", "64",
                  &P::m_pitch_double_ps2_feedback),
        pitchKnob(26367, "m_pitch_double_master_feedback", "Master Feedback", nullptr,
                  &P::m_pitch_double_master_feedback),
        pitchKnob(26372, "m_pitch_double_ps_mod", "Pitch Shift Mod Depth", nullptr, &P::m_pitch_double_ps_mod),
        pitchKnob(26373, "m_pitch_double_ps1_level", "Pitch 1 Level", "255", &P::m_pitch_double_ps1_level,
                  {stackedKnob(26539, "m_pitch_double_ps1_lp", "Pitch 1 Low Pass", "0", &P::m_pitch_double_ps1_lp)}),
        pitchKnob(26375, "m_pitch_double_ps2_level", "Pitch 2 Level", "255", &P::m_pitch_double_ps2_level,
                  {stackedKnob(26540, "m_pitch_double_ps2_lp", "Pitch 2 Low Pass", "0", &P::m_pitch_double_ps2_lp)}),
    };
}

}  // namespace orvel::engineering::layout
