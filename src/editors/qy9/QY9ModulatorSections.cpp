// The modulator sections of the synth page: the two envelopes, the LFO pair
// with its tempo column, and the two step sequencers. Each is a table of
// items in creation order; the lists, the initial selections, the shape
// pictures, the pattern choices' label, the tempo's decimals and the Hz/BPM
// states are given afterwards by the choice fill.

#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9SectionItems.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>

#include <vector>

namespace orvel::qy9 {

namespace {

namespace b = builders;
using Items = std::vector<b::PanelItemSpec>;

// Every knob label of these sections wraps at the knob's width.
constexpr int kKnobLabelWrap = 60;

const wxSize kEnvelopeChoice(180, 20);
const wxSize kShapeChoice(110, 40);
constexpr int kShapePictures = 1;  // the choice draws its selected item's picture
const wxSize kRestartToggle(130, 20);
const wxSize kMultiplyChoice(130, 20);
const wxSize kTapButton(72, -1);  // the toolkit's height
const wxSize kBeatDivision(72, 20);
const wxSize kUnitToggle(35, 20);
const wxSize kTempoSpin(70, 21);
constexpr double kTempoMaximum = 1200;
constexpr double kTempoStep = 0.01;
const wxSize kMidiClockToggle(72, 24);
const wxSize kPatternChoice(170, 20);
const wxSize kStepsChoice(80, 20);
const wxSize kReadout(85, 20);
const wxSize kDisplaySize(340, 150);

// A row or column inside a section: centred across it, no border.
b::PanelItemSpec beginBareRow(int flags = kCentreH) { return {.kind = b::PanelItem::beginRow, .place = {0, flags, 0}}; }
b::PanelItemSpec beginBareColumn(int flags) { return {.kind = b::PanelItem::beginColumn, .place = {0, flags, 0}}; }

b::PanelItemSpec knobColumn(int id, const char* label, wxtyColorKnob*& keep) {
    return {.kind = b::PanelItem::knobColumn,
            .id = id,
            .text = label,
            .place = {0, wxALL, 0},
            .wrap = kKnobLabelWrap,
            .keep = b::keepAs(keep)};
}

}  // namespace

void buildEnvelopeSection(const builders::Section& section, int envelope, QY9Controls& controls) {
    EnvelopeControls& c = controls.envelopes[envelope];
    const auto id = [envelope](EnvelopeId which) { return envelopeId(envelope, which); };
    const b::Placement ownRow{0, kCentreV | wxALL, 1};
    const Items items = {
        beginBareRow(),
        {.kind = b::PanelItem::choice,
         .id = id(kEnvelopeInput),
         .size = kEnvelopeChoice,
         .place = ownRow,
         .keep = b::keepAs(c.input)},
        end(),
        beginBareRow(),
        {.kind = b::PanelItem::choice,
         .id = id(kEnvelopeType),
         .size = kEnvelopeChoice,
         .place = ownRow,
         .keep = b::keepAs(c.type)},
        end(),
        beginBareRow(),
        knobColumn(id(kEnvelopeSpeed), "Speed", c.speed),
        knobColumn(id(kEnvelopeSensitivity), "Sensitivity", c.sensitivity),
        knobColumn(id(kEnvelopeGate), "Gate", c.gate),
        end(),
    };
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

// The content row is the body: the shape, restart, multiply and knobs on the
// left, the tempo column on the right, held to the top.
void buildLfoSection(const builders::Section& section, QY9Controls& controls) {
    LfoControls& c = controls.lfo;
    const b::Placement besideShape{0, kCentreV | wxALL, 1};
    const b::Placement unit{0, kCentreV | wxLEFT | wxRIGHT | wxBOTTOM, 1};
    const Items items = {
        beginBareColumn(kCentreV),
        beginBareRow(),
        {.kind = b::PanelItem::choice,
         .id = kLfoShape,
         .size = kShapeChoice,
         .place = {0, kCentreV, 0},
         .popupMode = kShapePictures,
         .keep = b::keepAs(c.shape)},
        beginBareColumn(kCentreV),
        beginBareRow(),
        {.kind = b::PanelItem::toggle,
         .id = kLfoRestart,
         .text = "Restart on Env 1 Trigger",
         .size = kRestartToggle,
         .place = besideShape,
         .keep = b::keepAs(c.restart)},
        end(),
        beginBareRow(),
        {.kind = b::PanelItem::choice,
         .id = kLfoMultiply,
         .size = kMultiplyChoice,
         .place = besideShape,
         .keep = b::keepAs(c.multiply)},
        end(),
        end(),  // the column beside the shape
        end(),  // the top row
        beginBareRow(),
        knobColumn(kLfoSpeed, "Speed", c.speed),
        knobColumn(kLfoEnvToSpeed, "Envelope\nTo Speed", c.envToSpeed),
        knobColumn(kLfoEnvToDepth, "Envelope\nTo Depth", c.envToDepth),
        knobColumn(kLfoPhase, "LFO 2\nPhase", c.phase),
        end(),
        end(),  // the left column

        beginBareColumn(wxALIGN_TOP),
        {.kind = b::PanelItem::button,
         .id = kLfoTap,
         .text = "Tap",
         .size = kTapButton,
         .place = {0, kCentreH | wxTOP | wxBOTTOM, 1},
         .keep = b::keepAs(c.tap)},
        {.kind = b::PanelItem::choice,
         .id = kLfoBeatDivision,
         .text = "Beat Divr",
         .size = kBeatDivision,
         .place = {0, kCentreH | wxTOP | wxBOTTOM, 2},
         .keep = b::keepAs(c.beatDivision)},
        beginBareRow(),
        {.kind = b::PanelItem::toggle,
         .id = kLfoHz,
         .text = "Hz",
         .size = kUnitToggle,
         .place = unit,
         .keep = b::keepAs(c.hz)},
        {.kind = b::PanelItem::toggle,
         .id = kLfoBpm,
         .text = "BPM",
         .size = kUnitToggle,
         .place = unit,
         .keep = b::keepAs(c.bpm)},
        end(),
        {.kind = b::PanelItem::spin,
         .id = kLfoTempo,
         .size = kTempoSpin,
         .place = {0, kCentreH | wxALL, 2},
         .start = "",
         .minimum = 0,
         .maximum = kTempoMaximum,
         .initial = 0,
         .increment = kTempoStep,
         .keep = b::keepAs(c.tempo)},
        {.kind = b::PanelItem::toggle,
         .id = kLfoMidiClock,
         .text = "MIDI Clock",
         .size = kMidiClockToggle,
         .place = {0, kCentreH | wxALL, 1},
         .keep = b::keepAs(c.midiClock)},
        end(),
    };
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

void buildSequencerSection(const builders::Section& section, int sequencer, QY9Controls& controls) {
    SequencerControls& c = controls.sequencers[sequencer];
    const auto id = [sequencer](SequencerId which) { return sequencerId(sequencer, which); };
    const b::Placement inRow{0, kCentreV | wxALL, 1};
    const Items items = {
        beginBareRow(),
        // Its "Select Preset..." label comes with the choice fill.
        {.kind = b::PanelItem::choice,
         .id = id(kSequencerPattern),
         .size = kPatternChoice,
         .place = inRow,
         .keep = b::keepAs(c.pattern)},
        {.kind = b::PanelItem::choice,
         .id = id(kSequencerSteps),
         .size = kStepsChoice,
         .place = inRow,
         .keep = b::keepAs(c.steps)},
        {.kind = b::PanelItem::statusLabel,
         .id = id(kSequencerReadout),
         .text = "-- Semitones",
         .size = kReadout,
         .place = inRow,
         .keep = b::keepAs(c.readout)},
        end(),
        beginBareRow(),
        {.kind = b::PanelItem::sequencer,
         .id = id(kSequencerDisplay),
         .size = kDisplaySize,
         .place = inRow,
         .keep = b::keepAs(c.display)},
        end(),
    };
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

}  // namespace orvel::qy9
