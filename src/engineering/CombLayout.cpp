// The "Comb Controls" group box: five rows (time, pre-delays with their
// crossfade, feedback and its filters, mix, analog dry, diffusion and output;
// the pre-delay input matrix, the pre-delay modulation, the long all-pass
// scale over its 3 x 2 grid of lengths and the filters inside the combs;
// send, wet filters and the special comb controls; levels and the phaser;
// the input row). The group has no inner box.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// The comb engine's knobs; the phaser's seven are yellow so they read as one
// unit beside the levels.
const wxColour kComb(128, 0, 64);
const wxColour kPhaser(251, 228, 70);

// A caption that heads the spin under it: no border below, so the two read
// as one.
const int kAbove = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL;

// Knob blocks whose caption hangs right under the knob.
KnobSpec hung(KnobSpec spec) {
    // These assignments run after the caller has filled the spec, so a colour, caption flag or
    // caption border set beforehand is lost. The other fields pass through untouched.
    spec.colour = kComb;
    spec.captionFlags = kBelow;
    spec.captionBorder = 5;
    return spec;
}

// The short form for a knob with nothing but its caption. A block that needs child controls, its
// own alignment or another wrap calls hung and knobBlock itself, as diffusionBlock does.
Node hungBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(hung({.id = id, .name = name, .caption = text, .initial = initial, .member = member}));
}

// Knob blocks whose caption keeps a border all round.
Node plainBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
                const wxColour& colour = kComb, int wrap = 60) {
    // The caption flags and border are not set, so KnobSpec's own defaults apply. Since the colour
    // comes before the wrap in the parameters, a caller that only wants a wider caption must still
    // name the colour, as the two injection filters do with kComb, 80.
    return knobBlock({.id = id,
                      .name = name,
                      .caption = text,
                      .initial = initial,
                      .colour = colour,
                      .member = member,
                      .wrap = wrap});
}

// A spin of hundredths; `help`, when given, is also its tooltip.
SpinSpec combHundredths(int id, const char* name, const char* initial, double value, double minimum, double maximum,
                        int width, Member<wxtySpinCtrlDouble> member, const char* help = nullptr) {
    // Flags and border are left at their defaults here, and callers that place the spin directly
    // set them on the result. When the starting text and the value differ, the text decides, so
    // the two are best changed together.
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

// A spin under its own centred caption, both centred in their column.
std::vector<Node> combStacked(const char* text, SpinSpec spec) {
    // Overwrites whatever placement the caller gave, so only the range, text and member of the
    // spec passed in matter.
    spec.flags = kCentreH;
    spec.border = 2;
    // Returns the two nodes loose rather than in a column. That lets combFeedbackColumn add them
    // below a knob, while combPhaserRow uses them as a whole column.
    return {caption({.text = text, .flags = kAbove, .border = 5, .style = wxALIGN_CENTRE, .wrap = 60}), spin(spec)};
}

Node combTimeColumn() {
    // Starts at 1.0, the text, although the value says 1.5. The range stops at 0.1, so the scale
    // cannot be turned down to zero, but it can stretch beyond 1.
    SpinSpec scale =
        combHundredths(26639, "m_comb_time_scale", "1.0", 1.5, 0.1, 1.5, 60, &P::m_comb_time_scale, "0.99");
    scale.flags = kCentreH;
    scale.border = 0;
    return column(wxALL, 0,
                  {
                      hungBlock(26637, "m_comb_time", "Time", "127", &P::m_comb_time),
                      choice({.id = 26638,
                              .name = "m_comb_time_warp",
                              .entries = kTimeWarpList,
                              .initial = "Linear",
                              .member = &P::m_comb_time_warp,
                              .flags = kCentreH,
                              .border = 0}),
                      caption({.text = "Scale", .flags = wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, .border = 5}),
                      spin(scale),
                  });
}

Node combPreDelayColumn() {
    KnobSpec master = hung({.id = 26640,
                            .name = "m_comb_pd_master",
                            .caption = "Master Pre-Delay",
                            .initial = "0",
                            .member = &P::m_comb_pd_master});
    master.wrap = 0;
    // The left and right lengths are fractions with a floor of 0.1, so neither spin can reach
    // zero; the crossfade can, and starts there. The sides start slightly apart, at 0.99 and 0.98.
    return column(
        wxALL, 0,
        {
            knobBlock(master),
            unitLine("Left", 2,
                     combHundredths(26641, "m_comb_pd_left", "0.99", 0.99, 0.1, 1.0, 70, &P::m_comb_pd_left, "0.96")),
            unitLine("Right", 2,
                     combHundredths(26642, "m_comb_pd_right", "0.98", 0.98, 0.1, 1.0, 70, &P::m_comb_pd_right, "0.93")),
            caption({.text = "PD In/Out Crossfade", .flags = kAbove, .border = 5}),
            // The line's caption is empty: the heading above names the spin.
            unitLine("", 2, combHundredths(26643, "m_comb_pd_cf", "0.0", 0, 0, 1.0, 70, &P::m_comb_pd_cf, "0.93")),
        });
}

Node combFeedbackColumn() {
    // One whole number from 0 to 90 stands for the entire left/right mix: its row turns it into
    // three words (44, 43, 42). It starts halfway, at 45. Its placement is left to combStacked.
    SpinSpec mix = wholeSpin(26645, "m_comb_pd_fb_mix", "45", 0, 90, &P::m_comb_pd_fb_mix, "0.93");
    std::vector<Node> items{hungBlock(26644, "m_comb_pd_fb", "Pre-Delay Feedback", "0", &P::m_comb_pd_fb)};
    // The loop keeps the returned vector alive until it ends, so its nodes can be moved out one by
    // one. Appending them to the knob's vector puts caption and spin straight below the knob in
    // the same column.
    for (Node& node : combStacked("Feedback L/R Mix", mix)) {
        items.push_back(std::move(node));
    }
    return column(wxALL, 0, std::move(items));
}

// The empty braces stand for the block's child nodes; they are needed to reach the alignment
// argument after them. The ids 26695 and 26696 sit far from their neighbours' because ids in this
// group do not follow panel order. All numbers from 26637 to 26697 are taken, so a new control
// needs one outside that range.
Node feedbackFilterColumn() {
    return column(wxALL, 0,
                  {
                      knobBlock(hung({.id = 26695,
                                      .name = "m_comb_pd_fb_hp",
                                      .caption = "PD HP",
                                      .initial = "0",
                                      .member = &P::m_comb_pd_fb_hp}),
                                {}, kCentreH),
                      knobBlock(hung({.id = 26696,
                                      .name = "m_comb_pd_fb_lp",
                                      .caption = "PD LP",
                                      .initial = "0",
                                      .member = &P::m_comb_pd_fb_lp}),
                                {}, kCentreH),
                  });
}

Node diffusionBlock() {
    KnobSpec diffusion = hung({.id = 26649,
                               .name = "m_comb_diffusion",
                               .caption = "Master Diffusion",
                               .initial = "252",
                               .member = &P::m_comb_diffusion});
    diffusion.wrap = 0;
    // The three spins are children of the master knob's block and so belong to it in the layout,
    // though each sends its own word (18, 20 and 19). They stop at 0.99 because an all-pass gain
    // must stay below 1 for its feedback to die away.
    return knobBlock(
        diffusion,
        {
            unitLine(
                "Long AP", 2,
                combHundredths(26650, "m_comb_dif_long", "0.618", 0.618, 0, 0.99, 70, &P::m_comb_dif_long, "0.96")),
            unitLine(
                "Comb", 2,
                combHundredths(26651, "m_comb_dif_comb", "0.618", 0.618, 0, 0.99, 70, &P::m_comb_dif_comb, "0.96")),
            unitLine("Pre-Delay", 2,
                     combHundredths(26653, "m_comb_dif_pd", "0.618", 0.618, 0, 0.99, 70, &P::m_comb_dif_pd, "0.96")),
        });
}

// Nodes appear from left to right in the order listed. "Kill Dry" starts ticked, so sending the
// untouched panel gives the dry word for -0.003. The analog dry knob starts at 254, which
// sendCombAnalogDry turns into a level of 192 for an open device.
Node combTimeRow() {
    return row(
        wxALL, 0,
        {
            combTimeColumn(),
            combPreDelayColumn(),
            combFeedbackColumn(),
            feedbackFilterColumn(),
            gap(5),
            knobBlock(
                hung({.id = 26646, .name = "m_comb_mix", .caption = "Mix", .initial = "127", .member = &P::m_comb_mix}),
                {
                    check({.id = 26647,
                           .label = "Kill Dry",
                           .checked = true,
                           .name = "m_comb_kill_dry",
                           .member = &P::m_comb_kill_dry,
                           .flags = kBelow}),
                }),
            hungBlock(26648, "m_comb_analog_dry", "Analog Dry", "254", &P::m_comb_analog_dry),
            diffusionBlock(),
            hungBlock(26654, "m_comb_output", "Output Volume", "127", &P::m_comb_output),
        });
}

// Each caption reads from input side to pre-delay side. The starting values feed the left input to
// both sides and the right input to neither, in keeping with combInputs, where the right level
// starts at 0. The words are not in reading order: left to left is 38 and left to right 37, then
// 40 and 39.
Node preDelayInputColumn() {
    return column(
        wxALL, 0,
        {
            heading("Pre-Delay Input"),
            unitLine(
                "Left to Left", 5,
                combHundredths(26652, "m_comb_pd_left_left", "1.0", 1.0, 0, 1.0, 55, &P::m_comb_pd_left_left, "0.7")),
            unitLine(
                "Left to Right", 5,
                combHundredths(26655, "m_comb_pd_left_right", "1.0", 1.0, 0, 1.0, 55, &P::m_comb_pd_left_right, "0.7")),
            unitLine("Right to Left", 5,
                     combHundredths(26656, "m_comb_pd_right_left", "0", 0, 0, 1.0, 55, &P::m_comb_pd_right_left)),
            unitLine("Right to Right", 5,
                     combHundredths(26657, "m_comb_pd_right_right", "0", 0, 0, 1.0, 55, &P::m_comb_pd_right_right)),
        });
}

Node modulationColumn() {
    // The phase goes out through the phaseFraction family as word 24, and starts at the top of its
    // range. Its flags are replaced below so that it centres on the height of the caption beside
    // it.
    SpinSpec phase = wholeSpin(26664, "m_comb_pd_mod_offset", "90", 0, 90, &P::m_comb_pd_mod_offset);
    phase.flags = kCentreV;
    phase.border = 2;
    return column(wxALL, 0,
                  {
                      heading("Pre-Delay Modulation", kCentreH, 5),
                      row(kCentreH, 0,
                          {
                              hungBlock(26661, "m_comb_pd_mod_depth", "Depth", "0", &P::m_comb_pd_mod_depth),
                              hungBlock(26662, "m_comb_pd_mod_rate", "Rate", "54", &P::m_comb_pd_mod_rate),
                              hungBlock(26663, "m_comb_pd_mod_scale", "Rate Scale", "0", &P::m_comb_pd_mod_scale),
                          }),
                      row(kCentreH, 0,
                          {
                              caption({.text = "Left/Right Phase ", .flags = kCentreV, .border = 5}),
                              spin(phase),
                          }),
                  });
}

// A length of the grid: whole samples, centred under its column heading.
Node length(int id, const char* name, const char* initial, double value, Member<wxtySpinCtrlDouble> member) {
    // The fields are named in the order SpinSpec declares them, as C++20 requires; moving one out
    // of order does not compile. Each length shares the range 0 to 200, so a default above 200
    // would need a wider maximum here.
    return spin({.id = id,
                 .name = name,
                 .initial = initial,
                 .minimum = 0,
                 .maximum = 200,
                 .value = value,
                 .increment = 1,
                 .width = 55,
                 .help = "0.7",
                 .member = member,
                 .flags = kCentreH,
                 .border = 2});
}

Node lengthColumn(const char* text, std::vector<Node> lengths) {
    std::vector<Node> items{heading(text, kCentreH, 0)};
    for (Node& node : lengths) {
        items.push_back(std::move(node));
    }
    return column(kCentreV, 0, std::move(items));
}

Node longAllPassColumn() {
    // Starts at 0.2, the text, not at the 1.0 passed as the value. This scale is word 7 and is
    // separate from the time column's scale, which is word 2.
    SpinSpec scale =
        combHundredths(26683, "m_comb_long_ap_scale", "0.2", 1.0, 0, 1.0, 55, &P::m_comb_long_ap_scale, "0.7");
    scale.flags = kCentreV;
    scale.border = 2;
    // The grid is three separate columns side by side, with nothing tying the cells of one line
    // together. A fourth length therefore needs a fourth label and a partner on the other side, or
    // the lines no longer match. Each length also needs its own row in kCombRows, where the right
    // side has the lower index of each pair: right 1 is 8 and left 1 is 9.
    return column(wxLEFT | wxRIGHT, 5,
                  {
                      heading("Long All Passes"),
                      row(kCentreH, 0,
                          {
                              caption({.text = "Scale", .flags = kCentreV, .border = 5}),
                              spin(scale),
                          }),
                      row(kBelow, 5,
                          {
                              // The row labels stand at the bottom, level with the lengths
                              // rather than with the column headings.
                              column(wxALL | wxALIGN_BOTTOM, 2,
                                     {
                                         heading("1", kCentreH, 5),
                                         heading("2", kCentreH, 5),
                                         heading("3", kCentreH, 5),
                                     }),
                              lengthColumn("Left",
                                           {
                                               length(26684, "m_comb_long_ap_L1", "181", 181, &P::m_comb_long_ap_L1),
                                               length(26685, "m_comb_long_ap_L2", "119", 119, &P::m_comb_long_ap_L2),
                                               // The text wins over the value: whole steps keep it at 64.
                                               length(26686, "m_comb_long_ap_L3", "64.3", 64.3, &P::m_comb_long_ap_L3),
                                           }),
                              lengthColumn("Right",
                                           {
                                               length(26687, "m_comb_long_ap_R1", "190", 190, &P::m_comb_long_ap_R1),
                                               length(26694, "m_comb_long_ap_R2", "102", 102, &P::m_comb_long_ap_R2),
                                               length(26688, "m_comb_long_ap_R3", "70", 70, &P::m_comb_long_ap_R3),
                                           }),
                          }),
                  });
}

// These knobs set the filters inside the comb loops, apart from the wet filters in the next row.
// The bass frequency fills two words (4 and 5), while low pass and bass gain fill one each (3 and
// 6).
Node combFilterColumn() {
    return column(
        wxALL, 0,
        {
            heading("Filters in Combs", kCentreH, 5),
            row(kCentreH, 0,
                {
                    plainBlock(26658, "m_comb_comb_low_pass", "Comb Low Pass", "84", &P::m_comb_comb_low_pass),
                    plainBlock(26659, "m_comb_comb_bass_freq", "Comb Bass Frequency", "167", &P::m_comb_comb_bass_freq),
                    plainBlock(26660, "m_comb_comb_bass_level", "Comb Bass Gain", "185", &P::m_comb_comb_bass_level),
                }),
        });
}

Node combAllPassRow() {
    // The border of 5 around the whole row stands in for borders on most of its columns, which
    // pass 0. Only the long all-pass column adds space of its own, to the left and right.
    return row(wxALL, 5,
               {
                   preDelayInputColumn(),
                   modulationColumn(),
                   gap(0),
                   longAllPassColumn(),
                   combFilterColumn(),
               });
}

// The shelf and injection knobs act on the wet signal, and their words run from 29 to 34 in the
// order shown. "Comb Scale" at the end is a knob on word 46, not to be confused with the time
// scale or the long all-pass scale, which are spins on words 2 and 7.
Node combWetRow() {
    return row(
        wxALL, 0,
        {
            hungBlock(26665, "m_comb_send", "Reverb Send", "255", &P::m_comb_send),
            gap(5),
            plainBlock(26666, "m_comb_wet_bass_level", "Wet Bass Shelf Level", "127", &P::m_comb_wet_bass_level),
            plainBlock(26667, "m_comb_wet_bass_freq", "Wet Bass Shelf Freq", "127", &P::m_comb_wet_bass_freq),
            plainBlock(26668, "m_comb_wet_treble_level", "Wet Treble Shelf Level", "127", &P::m_comb_wet_treble_level),
            plainBlock(26669, "m_comb_wet_treble_freq", "Wet Treble Shelf Freq", "127", &P::m_comb_wet_treble_freq),
            plainBlock(26670, "m_comb_wet_hp", "Wet Injection High Pass", "0", &P::m_comb_wet_hp, kComb, 80),
            plainBlock(26671, "m_comb_wet_lp", "Wet Injection Low Pass", "0", &P::m_comb_wet_lp, kComb, 80),
            column(kCentreV, 5,
                   {
                       heading("Special Comb Controls", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                       row(kCentreH, 5,
                           {
                               hungBlock(26672, "m_comb_hfe_mix", "HFE Mix", "0", &P::m_comb_hfe_mix),
                               hungBlock(26697, "m_comb_scale", "Comb Scale", "253", &P::m_comb_scale),
                           }),
                   }),
        });
}

// "Mix" and "High Pass" here belong to the phaser, so go by the member and not by the caption:
// this mix is word 89, while the knob also captioned "Mix" in the first row is word 0. The
// phaser's all-pass gain is a spin and stands in a column ahead of the yellow knobs. Like the
// diffusion gains it stops at 0.99.
Node combPhaserRow() {
    return row(
        wxALL, 0,
        {
            hungBlock(26673, "m_comb_reverb_level", "Reverb Level", "255", &P::m_comb_reverb_level),
            hungBlock(26674, "m_comb_early_level", "Early Reflections", "0", &P::m_comb_early_level),
            gap(5),
            column(kCentreV, 0,
                   combStacked("Phaser AP", combHundredths(26682, "m_comb_phaser_ap", "0.7", 0.7, 0, 0.99, 55,
                                                           &P::m_comb_phaser_ap))),
            row(kCentreV, 0,
                {
                    // Depth and rate start at the knob's own middle, with no
                    // text to show as a tooltip.
                    plainBlock(26675, "m_comb_phaser_depth", "Phaser Depth", nullptr, &P::m_comb_phaser_depth, kPhaser),
                    plainBlock(26676, "m_comb_phaser_rate", "Phaser Rate", nullptr, &P::m_comb_phaser_rate, kPhaser),
                    plainBlock(26677, "m_comb_phaser_scale", "Phaser Rate Scale", "0", &P::m_comb_phaser_scale,
                               kPhaser),
                    plainBlock(26678, "m_comb_phaser_lr_offset", "Stereo Spread", "127", &P::m_comb_phaser_lr_offset,
                               kPhaser),
                    plainBlock(26679, "m_comb_phaser_feedback", "Feedback", "127", &P::m_comb_phaser_feedback, kPhaser),
                    plainBlock(26680, "m_comb_phaser_hp", "High Pass", "0", &P::m_comb_phaser_hp, kPhaser),
                    plainBlock(26681, "m_comb_phaser_mix", "Mix", "0", &P::m_comb_phaser_mix, kPhaser),
                }),
        });
}

Node combInputs() {
    // Supplies only ids, names, captions, starting texts and members; the arrangement and the
    // entries of the input choice come from inputRow. sendCombInputSelection goes by position, 0
    // for digital and 1 for analog, so the order of those entries must not change without it. The
    // left input starts full and the right one at 0.
    return inputRow({
        .left = {.id = 26689,
                 .name = "m_comb_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_comb_left_input},
        .right = {.id = 26690,
                  .name = "m_comb_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_comb_right_input},
        .direct = {.id = 26691,
                   .name = "m_comb_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_comb_left_direct},
        .useLeft =
            {.id = 26692, .label = "Use Left as Right Dry", .name = "m_comb_use_left", .member = &P::m_comb_use_left},
        .selection = {.id = 26693, .name = "m_comb_input_selection", .member = &P::m_comb_input_selection},
    });
}

}  // namespace

// Builds the rows from top to bottom, afresh on each call. No panel is passed in: controls are
// named by pointers to members, so the result is a description that the caller applies to a panel.
// A control added here sends nothing until it has a row in kCombRows or a binding in
// BindCombControls.
std::vector<Node> combControls() {
    return {
        combTimeRow(), combAllPassRow(), combWetRow(), combPhaserRow(), combInputs(),
    };
}

}  // namespace orvel::engineering::layout
