// The "Plate Controls" group box: five rows (time, pre-delay, feedback,
// levels and diffusion; the pre-delay input matrix, the scales and the two
// modulation columns; send, loop tone and pre-delay filters; the wet filters
// and the metallicizer; the output levels, the early mix and the input row).
// The group has no inner box.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Every knob of the group but the three of the input row, which are white.
const wxColour kPlate(0, 128, 192);

// The plate engine has a sixth time curve of its own after the shared five.
constexpr const char* kPlateWarpList[] = {"Cubic", "Quadratic", "Linear", "Inv. Quad", "Inv. Cubic", "Plate Quad"};

// A knob of the group: its caption hangs right under the knob (no border on
// top) unless `allRound`; `wrap` 0 keeps the caption on one line.
KnobSpec plate(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
               int wrap = 60, bool allRound = false) {
    // Fields not named here keep the defaults of KnobSpec. The designated names must follow the
    // order in which KnobSpec declares them, or the code does not compile. The starting value
    // travels as text, such as "127".
    return {.id = id,
            .name = name,
            .caption = text,
            .initial = initial,
            .colour = kPlate,
            .member = member,
            .wrap = wrap,
            .captionFlags = allRound ? kCentreH : kBelow,
            .captionBorder = 5};
}

// The short form for a knob with the usual wrap of 60 and nothing under its caption. A knob that
// needs another wrap or extra children, such as "Mix" with its check box, calls
// knobBlock(plate(...)) directly.
Node plateKnobBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(plate(id, name, text, initial, member));
}

// The wet filter knobs keep a border all round their captions.
Node wetBlock(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member,
              int wrap = 60) {
    // The final true selects kCentreH instead of kBelow for the caption. The wrap stays open to
    // the caller because the two injection filters have longer captions and ask for 80.
    return knobBlock(plate(id, name, text, initial, member, wrap, true));
}

// A spin of hundredths; `help`, when given, is also its tooltip.
SpinSpec plateHundredths(int id, const char* name, const char* initial, double minimum, double maximum, double value,
                         int width, Member<wxtySpinCtrlDouble> member, const char* help = nullptr) {
    // The starting text and the starting number are separate arguments, so a new default has to be
    // changed in both. They agree at each call in this group except the time scale. The tooltip is
    // fixed text too and does not follow the value: the left pre-delay starts on 1.0 while its
    // tooltip reads "0.96".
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

// A spin of whole degrees, 0 to 90, starting on the number of its text.
SpinSpec degrees(int id, const char* name, const char* initial, int width, Member<wxtySpinCtrlDouble> member,
                 const char* help = nullptr) {
    // The range 0 to 90 is a quarter turn, so the "45" given to the mixes starts them exactly
    // halfway.
    SpinSpec spec = wholeSpin(id, name, initial, 0, 90, member, help);
    // wholeSpin takes no width, so it is set on the finished spec. Callers change flags and border
    // in the same way.
    spec.width = width;
    return spec;
}

// The time knob in a column of its own, the warp choice, the caption "Scale"
// and the scale spin under it. The scale spin is built from the text "1.0"
// with the value 1.5: the text is what it starts on.
Node plateTimeColumn() {
    // This scale may go up to 1.5, while the delay and long all-pass scales in matrixRow stop at
    // 1.0. The lower bound of 0.1 keeps the scale from reaching zero.
    SpinSpec scale =
        plateHundredths(26575, "m_plate_time_scale", "1.0", 0.1, 1.5, 1.5, 60, &P::m_plate_time_scale, "0.99");
    // The spin stands directly in the column, not in a unitLine, so it needs its own centring.
    // Flags and border match those of the warp choice above it.
    scale.flags = kCentreH;
    scale.border = 0;
    // The children run from top to bottom. The warp entries count by position, because the time
    // handler reads the selection's index and not its text: "Linear" is 2 and "Plate Quad" is 5,
    // the value of kPlateQuad. An entry inserted before "Plate Quad" would shift it to 6 and send
    // it to the shared curves, so keep the list and that constant in step.
    return column(wxALL, 0,
                  {
                      plateKnobBlock(26573, "m_plate_time", "Time", "127", &P::m_plate_time),
                      choice({.id = 26574,
                              .name = "m_plate_time_warp",
                              .entries = kPlateWarpList,
                              .initial = "Linear",
                              .member = &P::m_plate_time_warp,
                              .flags = kCentreH,
                              .border = 0}),
                      caption({.text = "Scale", .flags = wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, .border = 5}),
                      spin(scale),
                  });
}

// The master pre-delay knob over the left and right spins and the in/out
// crossfade, whose line has an empty caption under its heading.
Node platePreDelayColumn() {
    // The left and right spins stop at 0.1, but the crossfade may go down to 0. The master knob
    // passes a wrap of 0 to keep its caption on one line, which is why it does not use
    // plateKnobBlock. The control ids do not follow the order on screen: the knob is 26578 and the
    // two spins under it are 26576 and 26577.
    return column(
        wxALL, 0,
        {
            knobBlock(plate(26578, "m_plate_pd_master", "Master Pre-Delay", "0", &P::m_plate_pd_master, 0)),
            unitLine("Left", 2,
                     plateHundredths(26576, "m_plate_pd_left", "1.0", 0.1, 1.0, 1.0, 70, &P::m_plate_pd_left, "0.96")),
            unitLine(
                "Right", 2,
                plateHundredths(26577, "m_plate_pd_right", "1.0", 0.1, 1.0, 1.0, 70, &P::m_plate_pd_right, "0.93")),
            heading("PD In/Out Crossfade", wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, 5),
            unitLine("", 2, plateHundredths(26614, "m_plate_pd_cf", "1.0", 0, 1.0, 1.0, 70, &P::m_plate_pd_cf, "0.93")),
        });
}

// The knob sends one word, but the angle under it belongs to the rotation family and is bound to
// three (87, 86 and 85). A change to this one spin therefore concerns all three words.
Node plateFeedbackColumn() {
    // Starts on 45, the middle of the 0 to 90 range, so neither side is favoured by position.
    SpinSpec mix = degrees(26616, "m_plate_pd_fb_mix", "45", 70, &P::m_plate_pd_fb_mix, "0.93");
    // Without a unitLine around it the spin would keep the flags of a plain spec; this centres it
    // under its wrapped caption.
    mix.flags = kCentreH;
    mix.border = 2;
    return column(wxALL, 0,
                  {
                      plateKnobBlock(26615, "m_plate_pd_fb", "Pre-Delay Feedback", "0", &P::m_plate_pd_fb),
                      caption({.text = "Feedback L/R Mix",
                               .flags = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL,
                               .border = 5,
                               .style = wxALIGN_CENTRE,
                               .wrap = 60}),
                      spin(mix),
                  });
}

Node topRow() {
    // The blocks run from left to right, and controls listed after a knob stand under its caption.
    // "Kill Dry" starts ticked, so its handler sends -0.003 until the box is cleared. "Analog Dry"
    // starts on 254, which its handler turns into 192, the highest level it produces. The four
    // all-pass gains stop at 0.99, just short of 1, where an all-pass section would ring without
    // dying away.
    return row(wxALL, 0,
               {
                   plateTimeColumn(),
                   platePreDelayColumn(),
                   plateFeedbackColumn(),
                   knobBlock(plate(26579, "m_plate_mix", "Mix", "127", &P::m_plate_mix),
                             {
                                 check({.id = 26580,
                                        .label = "Kill Dry",
                                        .checked = true,
                                        .name = "m_plate_kill_dry",
                                        .member = &P::m_plate_kill_dry,
                                        .flags = kBelow,
                                        .border = 5}),
                             }),
                   plateKnobBlock(26581, "m_plate_analog_dry", "Analog Dry", "254", &P::m_plate_analog_dry),
                   knobBlock(plate(26582, "m_plate_diffusion", "Master Diffusion", "254", &P::m_plate_diffusion, 0),
                             {
                                 unitLine("Long AP", 2,
                                          plateHundredths(26584, "m_plate_dif_ap_long", "0.8", 0, 0.99, 0.8, 70,
                                                          &P::m_plate_dif_ap_long, "0.96")),
                                 unitLine("Short AP", 2,
                                          plateHundredths(26585, "m_plate_dif_ap_short", "0.62", 0, 0.99, 0.62, 70,
                                                          &P::m_plate_dif_ap_short, "0.96")),
                                 unitLine("Loop", 2,
                                          plateHundredths(26586, "m_plate_dif_ap_loop", "0.62", 0, 0.99, 0.62, 70,
                                                          &P::m_plate_dif_ap_loop, "0.96")),
                                 unitLine("Pre-Delay", 2,
                                          plateHundredths(26587, "m_plate_dif_ap_pd", "0.62", 0, 0.99, 0.62, 70,
                                                          &P::m_plate_dif_ap_pd, "0.96")),
                             }),
                   plateKnobBlock(26583, "m_plate_output", "Output Volume", "127", &P::m_plate_output),
               });
}

// What differs between the two modulation columns: the heading, then an id, a window name and a
// panel member for each of four controls. matrixRow fills it by position, so the order of the
// fields is part of the contract. Swapping two fields of the same type, such as rateId and
// scaleId, would still compile and would give the controls each other's ids.
struct PlateModulationSpec {
    const char* heading;
    int depthId;
    const char* depthName;
    Member<wxtyColorKnob> depth;
    int rateId;
    const char* rateName;
    Member<wxtyColorKnob> rate;
    int scaleId;
    const char* scaleName;
    Member<wxtyColorKnob> scale;
    // The phase is a spin of degrees, so its member has another type than the three knobs before
    // it. The compiler catches a knob put here, but not two knobs swapped among themselves.
    int phaseId;
    const char* phaseName;
    Member<wxtySpinCtrlDouble> phase;
};

// A modulation column: its heading, the depth, rate and rate scale knobs,
// and the left/right phase line centred under them.
Node plateModulation(const PlateModulationSpec& m) {
    // Starts on 90, the top of the range that degrees allows, where the mixing angles start on 45.
    // The name and the member both come from the spec, so they must belong to the same control.
    SpinSpec phase = degrees(m.phaseId, m.phaseName, "90", 70, m.phase);
    // The phase spin stands beside its caption in a row, so it is centred vertically; the spins
    // that stand under a caption use kCentreH instead.
    phase.flags = kCentreV;
    phase.border = 2;
    // The whole column is centred vertically because its neighbours in matrixRow differ in height.
    // The two inner rows are centred across it, which puts the phase line under the middle knob.
    return column(kCentreV, 0,
                  {
                      heading(m.heading, kCentreH, 5),
                      row(kCentreH, 0,
                          {
                              plateKnobBlock(m.depthId, m.depthName, "Depth", "0", m.depth),
                              plateKnobBlock(m.rateId, m.rateName, "Rate", "0", m.rate),
                              plateKnobBlock(m.scaleId, m.scaleName, "Rate Scale", "0", m.scale),
                          }),
                      row(kCentreH, 0,
                          {
                              caption({.text = "Left/Right Phase ", .flags = kCentreV, .border = 5}),
                              spin(phase),
                          }),
                  });
}

// The second row: the pre-delay input matrix, the scales with the plexor, and the two modulation
// columns.
Node matrixRow() {
    // Needs no change of flags or border, unlike the feedback mix, because unitLine places it
    // beside its caption. Its angle is bound to three words (96, 95 and 94).
    SpinSpec plexor = degrees(26626, "m_plate_reverb_plexor", "45", 55, &P::m_plate_reverb_plexor);
    // The matrix starts with both left entries on 1.0 and both right entries on 0, so at first the
    // left input feeds both sides and the right input feeds neither. The two right spins leave out
    // the help text and so get no tooltip. Each modulation spec lists its heading, then id, name
    // and member for depth, rate, rate scale and phase, in that order.
    return row(
        wxALL, 5,
        {
            column(wxALL, 0,
                   {
                       heading("Pre-Delay Input"),
                       unitLine("Left to Left", 5,
                                plateHundredths(26617, "m_plate_pd_left_left", "1.0", 0, 1.0, 1.0, 55,
                                                &P::m_plate_pd_left_left, "0.7")),
                       unitLine("Left to Right", 5,
                                plateHundredths(26625, "m_plate_pd_left_right", "1.0", 0, 1.0, 1.0, 55,
                                                &P::m_plate_pd_left_right, "0.7")),
                       unitLine("Right to Left", 5,
                                plateHundredths(26627, "m_plate_pd_right_left", "0", 0, 1.0, 0, 55,
                                                &P::m_plate_pd_right_left)),
                       unitLine("Right to Right", 5,
                                plateHundredths(26628, "m_plate_pd_right_right", "0", 0, 1.0, 0, 55,
                                                &P::m_plate_pd_right_right)),
                   }),
            column(kCentreV, 0,
                   {
                       unitLine("Reverb Delay Scale", 2,
                                plateHundredths(26588, "m_plate_delay_scale", "0.29", 0.1, 1.0, 0.29, 55,
                                                &P::m_plate_delay_scale, "0.96")),
                       unitLine("Long AP Scale", 2,
                                plateHundredths(26589, "m_plate_long_ap_scale", "0.14", 0.1, 1.0, 0.14, 55,
                                                &P::m_plate_long_ap_scale, "0.96")),
                       unitLine("Reverb Mixing Plexor", 2, plexor),
                   }),
            plateModulation({"Pre-Delay Modulation", 26590, "m_plate_pd_mod_depth", &P::m_plate_pd_mod_depth, 26591,
                             "m_plate_pd_mod_rate", &P::m_plate_pd_mod_rate, 26592, "m_plate_pd_mod_scale",
                             &P::m_plate_pd_mod_scale, 26593, "m_plate_pd_mod_offset", &P::m_plate_pd_mod_offset}),
            gap(0),
            plateModulation({"All-Pass Modulation", 26594, "m_plate_ap_mod_depth", &P::m_plate_ap_mod_depth, 26595,
                             "m_plate_ap_mod_rate", &P::m_plate_ap_mod_rate, 26596, "m_plate_ap_mod_scale",
                             &P::m_plate_ap_mod_scale, 26597, "m_plate_ap_mod_offset", &P::m_plate_ap_mod_offset}),
        });
}

// The gaps split the row into three parts: the send, the loop's tone controls and the pre-delay
// filters. The two loop levels start on 255 and their frequencies on 127, while the three pass
// filters start on 0.
Node loopRow() {
    return row(
        wxALL, 0,
        {
            plateKnobBlock(26598, "m_plate_send", "Reverb Send", "255", &P::m_plate_send),
            gap(5),
            plateKnobBlock(26601, "m_plate_loop_bass_level", "Loop Bass Level", "255", &P::m_plate_loop_bass_level),
            plateKnobBlock(26602, "m_plate_loop_bass_freq", "Loop Bass Freq", "127", &P::m_plate_loop_bass_freq),
            plateKnobBlock(26603, "m_plate_loop_treble_level", "Loop Treble Level", "255",
                           &P::m_plate_loop_treble_level),
            plateKnobBlock(26604, "m_plate_loop_treble_freq", "Loop Treble Freq", "127", &P::m_plate_loop_treble_freq),
            plateKnobBlock(26605, "m_plate_loop_lp", "Loop Low Pass", "0", &P::m_plate_loop_lp),
            gap(5),
            plateKnobBlock(26606, "m_plate_pd_hp", "Pre-Delay High Pass", "0", &P::m_plate_pd_hp),
            plateKnobBlock(26607, "m_plate_pd_lp", "Pre-Delay Low Pass", "0", &P::m_plate_pd_lp),
        });
}

Node plateWetRow() {
    // The shelf levels start on 127, not on 255 as the loop levels do: they belong to another
    // conversion family, shelfLevel, so the same knob position does not mean the same level in the
    // two rows. The metallicizer's knob uses plateKnobBlock, so its caption hangs close under it,
    // unlike those of the wet filters beside it.
    return row(
        wxALL, 0,
        {
            wetBlock(26608, "m_plate_wet_bass_level", "Wet Bass Shelf Level", "127", &P::m_plate_wet_bass_level),
            wetBlock(26609, "m_plate_wet_bass_freq", "Wet Bass Shelf Freq", "127", &P::m_plate_wet_bass_freq),
            wetBlock(26610, "m_plate_wet_treble_level", "Wet Treble Shelf Level", "127", &P::m_plate_wet_treble_level),
            wetBlock(26611, "m_plate_wet_treble_freq", "Wet Treble Shelf Freq", "127", &P::m_plate_wet_treble_freq),
            wetBlock(26612, "m_plate_wet_hp", "Wet Injection High Pass", "0", &P::m_plate_wet_hp, 80),
            wetBlock(26613, "m_plate_wet_lp", "Wet Injection Low Pass", "0", &P::m_plate_wet_lp, 80),
            column(kCentreV, 5,
                   {
                       heading("Metallicizer", wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5),
                       row(kCentreH, 5,
                           {
                               plateKnobBlock(26623, "m_plate_metal_mix", "Mix", "51", &P::m_plate_metal_mix),
                           }),
                   }),
        });
}

// The input row's knobs and column stand in the output row itself, after
// the early mix.
Node plateInputs() {
    // The names here must match the panel members that the handlers read. The knobs give no
    // colour, which leaves them white instead of kPlate. The node is a non-const local so that its
    // children can be moved out below.
    Node input = inputRow({
        .left = {.id = 26618,
                 .name = "m_plate_left_input",
                 .caption = "Left Input Level",
                 .initial = "255",
                 .member = &P::m_plate_left_input},
        .right = {.id = 26619,
                  .name = "m_plate_right_input",
                  .caption = "Right Input Level",
                  .initial = "0",
                  .member = &P::m_plate_right_input},
        .direct = {.id = 26620,
                   .name = "m_plate_left_direct",
                   .caption = "Left Input Direct To Right",
                   .initial = "0",
                   .member = &P::m_plate_left_direct},
        .useLeft =
            {.id = 26621, .label = "Use Left as Right Dry", .name = "m_plate_use_left", .member = &P::m_plate_use_left},
        .selection = {.id = 26622, .name = "m_plate_input_selection", .member = &P::m_plate_input_selection},
    });
    // Only the children are handed on; the row node around them, with its own flags and border, is
    // dropped. Returning the row itself would nest it as a single block inside the output row.
    return items(std::move(input.children));
}

Node plateOutputRow() {
    // The early mix starts with "Pre-Delay" and "AP 4" on 1.0 and "AP 2" on 0, so the second tap
    // is silent until it is raised. plateInputs comes last because its controls join this row
    // directly, after the gap, and would otherwise land between the output controls.
    return row(
        wxALL, 0,
        {
            plateKnobBlock(26599, "m_plate_reverb_level", "Reverb Level", "255", &P::m_plate_reverb_level),
            plateKnobBlock(26600, "m_plate_early_level", "Early Reflections", "76", &P::m_plate_early_level),
            plateKnobBlock(26631, "m_plate_early_lp", "Early Low Pass", "0", &P::m_plate_early_lp),
            column(
                wxALL, 0,
                {
                    heading("Early Mix", kCentreH, 5),
                    unitLine(
                        "Pre-Delay", 5,
                        plateHundredths(26624, "m_plate_pd_out", "1.0", 0, 1.0, 1.0, 55, &P::m_plate_pd_out, "0.7")),
                    unitLine("AP 2", 5,
                             plateHundredths(26629, "m_plate_ap2_out", "0", 0, 1.0, 0, 55, &P::m_plate_ap2_out, "0.7")),
                    unitLine(
                        "AP 4", 5,
                        plateHundredths(26630, "m_plate_ap4_out", "1.0", 0, 1.0, 1.0, 55, &P::m_plate_ap4_out, "0.7")),
                }),
            gap(5),
            plateInputs(),
        });
}

}  // namespace

// Builds a new tree of nodes at each call, with the rows listed from top to bottom. A control
// taken out here must also leave kPlateRows or BindPlateControls, since those refer to the same
// panel members.
std::vector<Node> plateControls() {
    return {
        topRow(), matrixRow(), loopRow(), plateWetRow(), plateOutputRow(),
    };
}

}  // namespace orvel::engineering::layout
