// Rows 5 to 7: the envelopes and the LFO with the tap tempo, the pitch
// detector with the knob assignment and routing options, and the external
// control of three parameters.

#include "editors/lorivan/LorivanLayout.h"
#include "editors/lorivan/LorivanLayoutParts.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>

#include <array>

namespace orvel::lorivan::layout {

namespace {

using L = LorivanControls;

// Grey, no reset link; only "External Control" has the switch.
b::SectionSpec setupGroup(int id, const char* title, int flags, bool hasSwitch = false) {
    // Designated initializers have to follow the order in which SectionSpec declares its members,
    // and a member left out here keeps its default. A new common setting for the grey groups
    // belongs here, since each group of these three rows takes its spec from this function.
    return {.id = id,
            .title = title,
            .background = kGrey,
            .hasSwitch = hasSwitch,
            .hasReset = false,
            .flags = flags,
            .toolTip = ""};
}

// The lower bound is fixed at 0, so a caller gives the top, the first value and the step. The text
// and the numeric first value are separate arguments that the caller keeps in agreement: the
// maximum spins pass "100" with 100, while the tempo passes an empty text with 0.
b::PanelItemSpec spin(int id, const char* text, double maximum, double initial, double increment,
                      const b::Placement& place, std::function<void(wxWindow*)> keep) {
    // The keeper came in by value, so it can be moved into the item without a copy.
    return {.kind = Item::spin,
            .id = id,
            .size = {70, 21},
            .place = place,
            .start = text,
            .minimum = 0,
            .maximum = maximum,
            .initial = initial,
            .increment = increment,
            .keep = std::move(keep)};
}

// ---- Row 5 -------------------------------------------------------------------------

struct Envelope {
    int panelId;
    const char* title;
    // The position ties each id to a member pointer below: envelopeItems pairs ids[0] with source,
    // ids[1] with type, and so on to ids[4] with gate. The compiler can't notice two swapped ids;
    // the controls would simply carry each other's id.
    std::array<int, 5> ids;  // input, response, speed, sensitivity, gate
    // Pointers to members, not to controls, so the table can be a constant that exists before any
    // editor does. envelopeItems applies them to the LorivanControls it is given, as in
    // c.*e.source.
    wxtyCustomChoice* L::*source;
    wxtyCustomChoice* L::*type;
    wxtyColorKnob* L::*speed;
    wxtyColorKnob* L::*sensitivity;
    wxtyColorKnob* L::*gate;
};

// Both entries go through the same builder and differ in ids, title and members alone. Their order
// here is the order in which the groups are added to the row.
const Envelope kEnvelopes[] = {
    {kEnv1PanelId,
     "Envelope 1",
     {kEnv1SourceId, kEnv1TypeId, kEnv1SpeedId, kEnv1SensitivityId, kEnv1GateId},
     &L::m_env1_source,
     &L::m_env1_type,
     &L::m_env1_speed,
     &L::m_env1_sensitivity,
     &L::m_env1_gate},
    {kEnv2PanelId,
     "Envelope 2",
     {kEnv2SourceId, kEnv2TypeId, kEnv2SpeedId, kEnv2SensitivityId, kEnv2GateId},
     &L::m_env2_source,
     &L::m_env2_type,
     &L::m_env2_speed,
     &L::m_env2_sensitivity,
     &L::m_env2_gate},
};

// Describes one envelope group as a flat list in which every begin is closed by its own end: a
// column holding three rows, for the input choice, the response choice and the knobs. No window
// exists yet when the list is returned; the members of c are filled when buildGroup creates the
// items, so c must still be alive then.
Items envelopeItems(const Envelope& e, LorivanControls& c) {
    const wxSize choiceSize(180, 20);
    return {
        beginColumn(kContent),
        beginRow(kCentred),
        choice(e.ids[0], choiceSize, kInRow, b::keepAs(c.*e.source)),
        end(),
        beginRow(kCentred),
        choice(e.ids[1], choiceSize, kInRow, b::keepAs(c.*e.type)),
        end(),
        beginRow(kCentred),
        knobCell(e.ids[2], "Speed", "127", kKnobWrap, b::keepAs(c.*e.speed)),
        knobCell(e.ids[3], "Sensitivity", "127", kKnobWrap, b::keepAs(c.*e.sensitivity)),
        knobCell(e.ids[4], "Gate", "127", kKnobWrap, b::keepAs(c.*e.gate)),
        end(),
        end(),
    };
}

// Lays out the LFO group as one outer row with two columns, the waveform side and the tap side.
// Where several ends follow each other they close from the inside out, so an item moved past one
// of them lands in another sizer.
Items lfoItems(LorivanControls& c) {
    const b::Placement betweenTopAndBottom{0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 1};
    // No top border, so the pair sits directly under the division choice's own margin. Two toggles
    // take 2 × (35 + 1 + 1) = 74 pixels, the same as the MIDI Clock toggle with 72 + 2 and the
    // tempo spin with 70 + 4, which keeps the column's edges in line.
    const b::Placement unitToggle{0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 1};
    // The tempo spin steps by 0.01 within 0 to 1000, which needs the two decimals that
    // fillLorivanChoices sets. The same call turns BPM on, so neither unit toggle is given a state
    // here.
    return {
        beginRow(kContent),
        // Left: the waveform with its two options, the four knobs under them.
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}),
        beginRow(kCentred),
        // Shows the picture of the selected waveform.
        choice(kLfoShapeId, {110, 40}, {0, wxALIGN_CENTER_VERTICAL, 1}, b::keepAs(c.m_lfo_shape), "", 1),
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}),
        beginRow(kCentred),
        toggle(kLfoRestartId, "Restart on Env 1 Trigger", {130, 20}, kInRow, b::keepAs(c.m_lfo_restart)),
        end(),
        beginRow(kCentred),
        choice(kLfo2RateId, {130, 20}, kInRow, b::keepAs(c.m_lfo2_rate)),
        end(),
        end(),
        end(),
        beginRow(kCentred),
        knobCell(kLfoSpeedId, "Speed", "127", kKnobWrap, b::keepAs(c.m_lfo_speed)),
        knobCell(kLfoEnvToSpeedId, "Envelope\nTo Speed", "127", kKnobWrap, b::keepAs(c.m_lfo_env_to_speed)),
        knobCell(kLfoEnvToDepthId, "Envelope\nTo Depth", "127", kKnobWrap, b::keepAs(c.m_lfo_env_to_depth)),
        knobCell(kLfo2PhaseId, "LFO 2\nPhase", "127", kKnobWrap, b::keepAs(c.m_lfo2_phase)),
        end(),
        end(),
        // Right: the tap tempo.
        beginColumn({0, wxALL, 0}),
        {.kind = Item::button,
         .id = kTapId,
         .text = "Tap",
         .size = {72, wxDefaultCoord},
         .place = betweenTopAndBottom,
         .keep = b::keepAs(c.m_tap)},
        choice(kTapDivisionId, {72, 20}, {0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 2},
               b::keepAs(c.m_tap_division), "Beat Divr"),
        beginRow(kCentred),
        toggle(kTempoHzId, "Hz", {35, 20}, unitToggle, b::keepAs(c.m_tempo_hz)),
        toggle(kTempoBpmId, "BPM", {35, 20}, unitToggle, b::keepAs(c.m_tempo_bpm)),
        end(),
        spin(kTempoId, "", 1000, 0, 0.01, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}, b::keepAs(c.m_tempo)),
        toggle(kMidiClockId, "MIDI Clock", {72, 24}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1},
               b::keepAs(c.m_midi_clock)),
        end(),
        end(),
    };
}

// ---- Row 6 -------------------------------------------------------------------------

Items pitchDetectorItems(LorivanControls& c) {
    const wxSize choiceSize(180, 20);
    // Right-aligned, so captions of different lengths end next to the choices in the following
    // column.
    const b::Placement captionPlace{0, wxALL | wxALIGN_RIGHT, 1};
    const b::Placement choicePlace{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1};
    // Captions and choices stand in separate columns and are matched by order alone: the third
    // caption, "High Note", belongs to the third choice. A new line has to go in at the same
    // position in both columns.
    return {
        // This group's top is a row holding the spacer, not the spacer alone.
        beginRow({0, wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 5}),
        spacer({5, 10}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 5}),
        end(),
        beginRow(kContent),
        beginColumn({0, wxALL, 0}),
        caption("Source", captionPlace),
        caption("Low Note", captionPlace),
        caption("High Note", captionPlace),
        caption("Mode", captionPlace),
        end(),
        beginColumn({0, wxALL, 0}),
        choice(kPitchSourceId, choiceSize, choicePlace, b::keepAs(c.m_pitch_source), "Pitch Detect Input 1"),
        choice(kPitchLowNoteId, choiceSize, choicePlace, b::keepAs(c.m_pitch_low_note)),
        choice(kPitchHighNoteId, choiceSize, choicePlace, b::keepAs(c.m_pitch_high_note)),
        choice(kPitchModeId, choiceSize, choicePlace, b::keepAs(c.m_pitch_mode)),
        end(),
        end(),
    };
}

// Caption, choice, caption, choice.
Items twoChoiceItems(const char* firstCaption, int firstId, std::function<void(wxWindow*)> keepFirst,
                     const char* secondCaption, int secondId, std::function<void(wxWindow*)> keepSecond,
                     const wxSize& size) {
    // Shared by the knob assignment and the routing group, which differ in captions, ids, members
    // and width (150 and 145).
    const b::Placement captionPlace{0, wxALL, 0};
    const b::Placement choicePlace{0, wxALL, 1};
    // Each keeper is used once and moved into its item. The label given to the choices is only
    // what they are built with; their entries and first selections come from fillLorivanChoices.
    return {
        beginRow(kContent),
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 5}),
        caption(firstCaption, captionPlace),
        choice(firstId, size, choicePlace, std::move(keepFirst), "Mode: Aeolian"),
        caption(secondCaption, captionPlace),
        choice(secondId, size, choicePlace, std::move(keepSecond), "Mode: Aeolian"),
        end(),
        end(),
    };
}

// ---- Row 7 -------------------------------------------------------------------------

Items externalItems(LorivanControls& c) {
    const b::Placement columnPlace{0, wxRIGHT | wxBOTTOM, 5};
    const b::Placement captionPlace{0, wxRIGHT | wxTOP | wxBOTTOM, 2};
    // One placement for the choices and the spins alike, because equal margins in all four columns
    // are part of what keeps a slot's controls level.
    const b::Placement slotPlace{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1};
    // The height is 21 here, not the 20 of the other groups, to equal the height that spin() uses.
    // With the 1 pixel margins every slot takes 21 + 2 = 23 pixels in each column, so the third
    // slot starts 46 pixels below the first throughout.
    const wxSize choiceSize(180, 21);
    const char* const choiceLabel = "Pitch Detect Input 1";
    // Row by row the three slots line up: source, option, minimum, maximum.
    return {
        beginRow(kContent),
        beginColumn(columnPlace),
        caption("Control Source", captionPlace),
        choice(kExtSource1Id, choiceSize, slotPlace, b::keepAs(c.m_ext_source_1), choiceLabel),
        choice(kExtSource1Id + 1, choiceSize, slotPlace, b::keepAs(c.m_ext_source_2), choiceLabel),
        choice(kExtSource1Id + 2, choiceSize, slotPlace, b::keepAs(c.m_ext_source_3), choiceLabel),
        end(),
        beginColumn(columnPlace),
        caption("Control Option", captionPlace),
        choice(kExtOption1Id, choiceSize, slotPlace, b::keepAs(c.m_ext_option_1), choiceLabel),
        choice(kExtOption1Id + 1, choiceSize, slotPlace, b::keepAs(c.m_ext_option_2), choiceLabel),
        choice(kExtOption1Id + 2, choiceSize, slotPlace, b::keepAs(c.m_ext_option_3), choiceLabel),
        end(),
        beginColumn(columnPlace),
        caption("Min (%)", captionPlace),
        spin(kExtMin1Id, "0", 100, 0, 1, slotPlace, b::keepAs(c.m_ext_min_1)),
        spin(kExtMin1Id + 1, "0", 100, 0, 1, slotPlace, b::keepAs(c.m_ext_min_2)),
        spin(kExtMin1Id + 2, "0", 100, 0, 1, slotPlace, b::keepAs(c.m_ext_min_3)),
        end(),
        beginColumn(columnPlace),
        caption("Max (%)", captionPlace),
        spin(kExtMax1Id, "100", 100, 100, 1, slotPlace, b::keepAs(c.m_ext_max_1)),
        spin(kExtMax1Id + 1, "100", 100, 100, 1, slotPlace, b::keepAs(c.m_ext_max_2)),
        spin(kExtMax1Id + 2, "100", 100, 100, 1, slotPlace, b::keepAs(c.m_ext_max_3)),
        end(),
        end(),
    };
}

}  // namespace

// Adds the two envelopes and then the LFO to the row; the call order is the order in the sizer.
void buildEnvelopeRow(wxWindow& scrolled, wxSizer& row, LorivanControls& controls) {
    for (const Envelope& e : kEnvelopes) {
        buildGroup(scrolled, row, setupGroup(e.panelId, e.title, wxALL | wxEXPAND), envelopeItems(e, controls));
    }
    // The envelopes expand to the row's height, while this group keeps its own height and is
    // centred.
    buildGroup(scrolled, row, setupGroup(kLfoPanelId, "LFO 1 & 2", wxALL | wxALIGN_CENTER_VERTICAL),
               lfoItems(controls));
}

void buildSetupRow(wxWindow& scrolled, wxSizer& row, LorivanControls& controls) {
    // The final true goes with the item list, which brings its own top spacer row; the other
    // groups of these rows leave that argument at its default.
    buildGroup(scrolled, row, setupGroup(kPitchPanelId, "Pitch Detector", wxALL | wxEXPAND),
               pitchDetectorItems(controls), true);
    buildGroup(scrolled, row, setupGroup(kKnobPanelId, "Knob Assignment", wxALL | wxEXPAND),
               twoChoiceItems("Control 1 Knob Assign", kKnob1AssignId, b::keepAs(controls.m_knob1_assign),
                              "Control 2 Knob Assign", kKnob2AssignId, b::keepAs(controls.m_knob2_assign), {150, 20}));
    // Of the three groups in this row, this is the one whose panel pointer is kept for later use.
    // The other two panels are reachable by id or through the controls inside them.
    controls.m_routing_panel = buildGroup(
        scrolled, row, setupGroup(kRoutingPanelId, "Routing & Options", wxALL | wxEXPAND),
        twoChoiceItems("Input Routing Option", kInputRoutingId, b::keepAs(controls.m_input_routing),
                       "Preset Recall State", kPresetRecallId, b::keepAs(controls.m_preset_recall), {145, 20}));
}

void buildExternalRow(wxWindow& scrolled, wxSizer& row, LorivanControls& controls) {
    // The switch passed as true sits on the panel itself, so m_ext_panel is the handle through
    // which other code can reach it.
    controls.m_ext_panel = buildGroup(
        scrolled, row, setupGroup(kExtPanelId, "External Control", wxALL | wxEXPAND, true), externalItems(controls));
}

}  // namespace orvel::lorivan::layout
