// The "Tremolo Controls" group box: the swell tremolo, the rate column, the
// envelope column with the preset shapes, and the switches choosing where in
// the signal path the tremolo applies. The box's sizer holds the items
// directly, left to right.

#include "engineering/LayoutHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// Every knob of the group.
const wxColour kTremolo(128, 128, 192);

// Fixes what the group's knobs have in common: one colour, used for the background too since none
// is given, and a centred caption wrapped at 60. A null `initial` leaves the knob at its creation
// value of 127 without a tooltip; a text such as "0" sets the value and is also the tooltip.
Node tremoloKnob(int id, const char* name, const char* text, const char* initial, Member<wxtyColorKnob> member) {
    return knobBlock(
        {.id = id, .name = name, .caption = text, .initial = initial, .colour = kTremolo, .member = member});
}

// Stacks the two rate knobs, side by side, over the sync check. Neither knob has an initial text,
// so both start at 127. The check starts clear, as `checked` keeps its default.
Node rateColumn() {
    return column(
        wxALL, 0,
        {
            row(kCentreH, 0,
                {
                    tremoloKnob(26202, "m_trem_rate", "Tremolo Rate", nullptr, &P::m_trem_rate),
                    tremoloKnob(26203, "m_trem_rate_scale", "Tremolo Rate Scale", nullptr, &P::m_trem_rate_scale),
                }),
            check({.id = 26204,
                   .label = "Sync to Main LFO",
                   .name = "m_trem_lfo_sync",
                   .member = &P::m_trem_lfo_sync,
                   .flags = kCentreH}),
        });
}

// The knobs appear in the order listed, not in id order: attack (26207) stands before release
// (26206). The shape check starts clear while the choice already shows "Opto", entry 0, so ticking
// the check finds a shape to send. The handlers use the entry number as an index, so reordering
// kTremoloShapeList changes which shape an entry sends.
Node shapeColumn() {
    return column(kCentreV, 0,
                  {
                      row(kCentreH, 0,
                          {
                              tremoloKnob(26205, "m_trem_lr_offset", "Stereo Spread", "127", &P::m_trem_lr_offset),
                              tremoloKnob(26207, "m_trem_attack", "Tremolo Attack", "127", &P::m_trem_attack),
                              tremoloKnob(26206, "m_trem_release", "Tremolo Release", "127", &P::m_trem_release),
                              tremoloKnob(26208, "m_trem_duty_cycle", "Duty Cycle", "127", &P::m_trem_duty_cycle),
                              tremoloKnob(26209, "m_trem_depth", "Tremolo Depth", "127", &P::m_trem_depth),
                          }),
                      row(kCentreH, 0,
                          {
                              check({.id = 26155,
                                     .label = "Use Preset Shapes",
                                     .name = "m_trem_use_shapes",
                                     .member = &P::m_trem_use_shapes,
                                     .flags = kCentreV}),
                              choice({.id = 26156,
                                      .name = "m_trem_shapes",
                                      .entries = kTremoloShapeList,
                                      .initial = "Opto",
                                      .member = &P::m_trem_shapes,
                                      .flags = kCentreV}),
                          }),
                  });
}

// The caption's flags leave out wxTOP, so only the column's own border of 5 lies above it. The
// five switches stand in the same order as the parameter indices their handlers send to, 88 for
// the dry input up to 92 for the reverb loop.
Node switchColumn() {
    return column(kCentreV, 5,
                  {
                      caption({.text = "Apply Tremolo:",
                               .flags = wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL,
                               .border = 5}),
                      switchCheck(26210, "Input Dry", "m_trem_sw_dry", &P::m_trem_sw_dry),
                      switchCheck(26211, "Reverb Send", "m_trem_sw_send", &P::m_trem_sw_send),
                      switchCheck(26212, "Wet Signal", "m_trem_sw_wet", &P::m_trem_sw_wet),
                      switchCheck(26213, "Final Mix", "m_trem_sw_mix", &P::m_trem_sw_mix),
                      switchCheck(26214, "Reverb Loop", "m_trem_sw_loop", &P::m_trem_sw_loop),
                  });
}

}  // namespace

// The order here is the order of window creation and of the configuration export, so moving an
// entry changes more than the look. The swell knobs start at 0, unlike the others, which start at
// 127. kTremolo is constructed during static initialisation, so this must not be called from
// another file's static initialiser.
std::vector<Node> tremoloControls() {
    return {
        tremoloKnob(26200, "m_trem_swell_depth", "Swell Trem Depth", "0", &P::m_trem_swell_depth),
        tremoloKnob(26215, "m_trem_swell_rate", "Swell Trem Rate", "0", &P::m_trem_swell_rate),
        gap(),
        rateColumn(),
        gap(),
        shapeColumn(),
        switchColumn(),
    };
}

}  // namespace orvel::engineering::layout
