#include "editors/lorivan/LorivanBindings.h"

#include "editors/lorivan/LorivanLayout.h"
#include "editors/lorivan/LorivanRecord.h"

#include <cstddef>
#include <vector>

namespace orvel::lorivan {

namespace {

using K = BoundControl;

constexpr int kInputRoutingParameter = 170;

// How a control's state becomes the parameter's value.
enum class Value : std::uint8_t {
    plain,           // the knob's value cut toward zero, the selection, 1/0
    source,          // lorivanSourceCodes by selection
    envelopeType,    // lorivanEnvelopeTypeCodes by selection
    knobAssign,      // lorivanKnobAssignCodes by selection
    extDestination,  // lorivanExtDestinationCodes by selection
    percent,         // 0-100 % on the spin, 0-254 in the record
};

struct BindingRow {
    int id;
    K kind;
    int parameter;
    Value value = Value::plain;
    int followUp = kFollowNone;
};

// One row per control whose change stores and sends one parameter, in the
// page's order.
constexpr BindingRow kBindingRows[] = {
    // Master controls: knob i edits parameter i.
    {kInput1GainId, K::knob, 0},
    {kInput2GainId, K::knob, 1},
    {kMasterDepthId, K::knob, 2},
    {kModSourceId, K::knob, 3},
    {kBassId, K::knob, 4},
    {kTrebleId, K::knob, 5},
    {kMixId, K::knob, 6},
    {kLoRetainId, K::knob, 7},
    {kOutputVolumeId, K::knob, 8},
    {kOutputBalanceId, K::knob, 9},
    // Voices and octave voices; a switch or destination moves the voice's
    // bars on the Inputs monitors.
    {kVoice1SourceId, K::choice, 17, Value::source},
    {kVoice1LevelId, K::knob, 10},
    {kVoice1PanId, K::knob, 11},
    {kVoice1DestinationId, K::choice, 19, Value::plain, kFollowMonitors},
    {kVoice2SourceId, K::choice, 30, Value::source},
    {kVoice2LevelId, K::knob, 23},
    {kVoice2PanId, K::knob, 24},
    {kVoice2DestinationId, K::choice, 32, Value::plain, kFollowMonitors},
    {kOctave1LevelId, K::knob, 36},
    {kOctave1PanId, K::knob, 37},
    {kOctave1FilteringId, K::knob, 99},
    {kOctave1DestinationId, K::choice, 45, Value::plain, kFollowMonitors},
    {kOctave2LevelId, K::knob, 49},
    {kOctave2PanId, K::knob, 50},
    {kOctave2FilteringId, K::knob, 100},
    {kOctave2DestinationId, K::choice, 58, Value::plain, kFollowMonitors},
    {kVoice1PanelId, K::panelSwitch, 22, Value::plain, kFollowMonitors},
    {kVoice2PanelId, K::panelSwitch, 35, Value::plain, kFollowMonitors},
    {kOctave1PanelId, K::panelSwitch, 48, Value::plain, kFollowMonitors},
    {kOctave2PanelId, K::panelSwitch, 61, Value::plain, kFollowMonitors},
    // The one distortion, shown in both chains: either side's control
    // sends, the other side's shows the same.
    {kDist1PanelId, K::panelSwitch, 66, Value::plain, kFollowDistortionTwin},
    {kDist2PanelId, K::panelSwitch, 66, Value::plain, kFollowDistortionTwin},
    {kDist1TypeId, K::choice, 65, Value::plain, kFollowDistortionTwin},
    {kDist1DriveId, K::knob, 62, Value::plain, kFollowDistortionTwin},
    {kDist1CleanMixId, K::knob, 63, Value::plain, kFollowDistortionTwin},
    {kDist1OutputId, K::knob, 64, Value::plain, kFollowDistortionTwin},
    {kDist2TypeId, K::choice, 65, Value::plain, kFollowDistortionTwin},
    {kDist2DriveId, K::knob, 62, Value::plain, kFollowDistortionTwin},
    {kDist2CleanMixId, K::knob, 63, Value::plain, kFollowDistortionTwin},
    {kDist2OutputId, K::knob, 64, Value::plain, kFollowDistortionTwin},
    // Filters and mixes.
    {kFilter1PanelId, K::panelSwitch, 73},
    {kFilter2PanelId, K::panelSwitch, 82},
    {kMix1PanelId, K::panelSwitch, 168},
    {kMix2PanelId, K::panelSwitch, 169},
    {kFilter1TypeId, K::choice, 70},
    {kFilter1InvertId, K::toggle, 72},
    {kFilter1DepthId, K::knob, 67},
    {kFilter1FrequencyId, K::knob, 68},
    {kFilter1QId, K::knob, 69},
    {kFilter1ModSourceId, K::choice, 71},
    {kFilter1PitchTrackId, K::choice, 74},
    {kMix1DestinationId, K::choice, 75},
    {kFilter2TypeId, K::choice, 79},
    {kFilter2InvertId, K::toggle, 81},
    {kFilter2DepthId, K::knob, 76},
    {kFilter2FrequencyId, K::knob, 77},
    {kFilter2QId, K::knob, 78},
    {kFilter2ModSourceId, K::choice, 80},
    {kFilter2PitchTrackId, K::choice, 83},
    {kMix2DestinationId, K::choice, 84},
    // Envelopes.
    {kEnv1SourceId, K::choice, 89},
    {kEnv1TypeId, K::choice, 88, Value::envelopeType},
    {kEnv1SpeedId, K::knob, 86},
    {kEnv1SensitivityId, K::knob, 85},
    {kEnv1GateId, K::knob, 87},
    {kEnv2SourceId, K::choice, 94},
    {kEnv2TypeId, K::choice, 93, Value::envelopeType},
    {kEnv2SpeedId, K::knob, 91},
    {kEnv2SensitivityId, K::knob, 90},
    {kEnv2GateId, K::knob, 92},
    // LFOs; a moved speed cancels a tapped tempo.
    {kLfoShapeId, K::choice, 106},
    {kLfoRestartId, K::toggle, 107},
    {kLfo2RateId, K::choice, 105},
    {kLfoSpeedId, K::knob, 101, Value::plain, kFollowLfoSpeed},
    {kLfoEnvToSpeedId, K::knob, 102},
    {kLfoEnvToDepthId, K::knob, 103},
    {kLfo2PhaseId, K::knob, 104},
    {kTapDivisionId, K::choice, 108},
    {kMidiClockId, K::toggle, 166},
    // Pitch detector, knob assignment.
    {kPitchSourceId, K::choice, 148},
    {kPitchLowNoteId, K::choice, 149},
    {kPitchHighNoteId, K::choice, 150},
    {kPitchModeId, K::choice, 167},
    {kKnob1AssignId, K::choice, 151, Value::knobAssign},
    {kKnob2AssignId, K::choice, 152, Value::knobAssign},
    // External control, three slots of four parameters.
    {kExtSource1Id, K::choice, 154},
    {kExtSource1Id + 1, K::choice, 158},
    {kExtSource1Id + 2, K::choice, 162},
    {kExtOption1Id, K::choice, 153, Value::extDestination},
    {kExtOption1Id + 1, K::choice, 157, Value::extDestination},
    {kExtOption1Id + 2, K::choice, 161, Value::extDestination},
    {kExtMin1Id, K::spin, 155, Value::percent},
    {kExtMin1Id + 1, K::spin, 159, Value::percent},
    {kExtMin1Id + 2, K::spin, 163, Value::percent},
    {kExtMax1Id, K::spin, 156, Value::percent},
    {kExtMax1Id + 1, K::spin, 160, Value::percent},
    {kExtMax1Id + 2, K::spin, 164, Value::percent},
    {kExtPanelId, K::panelSwitch, 165},
    // Routing (the input routing option is a rule row, below).
    {kPresetRecallId, K::choice, 171},
};

ControlBinding bindingOf(const BindingRow& row) {
    ControlBinding binding;
    binding.controlId = row.id;
    binding.control = row.kind;
    // The record's field as preset documents name it: the kit stores the
    // value there, exactly where the parameter map puts the parameter.
    binding.key = lorivanParamKey(row.parameter);
    binding.keyIndex = 0;
    binding.paramId = row.parameter;
    binding.form = SendForm::param;
    binding.followUp = row.followUp;
    switch (row.value) {
        case Value::plain:
            break;
        case Value::source:
            binding.transform = ValueTransform::codeTable;
            binding.codes = lorivanSourceCodes;
            break;
        case Value::envelopeType:
            binding.transform = ValueTransform::codeTable;
            binding.codes = lorivanEnvelopeTypeCodes;
            break;
        case Value::knobAssign:
            binding.transform = ValueTransform::codeTable;
            binding.codes = lorivanKnobAssignCodes;
            break;
        case Value::extDestination:
            binding.transform = ValueTransform::codeTable;
            binding.codes = lorivanExtDestinationCodes;
            break;
        case Value::percent:
            binding.transform = ValueTransform::percentOf254;
            break;
    }
    return binding;
}

std::vector<ControlBinding> makeBindings() {
    std::vector<ControlBinding> rows;
    rows.reserve(std::size(kBindingRows) + 4);
    for (const BindingRow& row : kBindingRows) {
        rows.push_back(bindingOf(row));
    }
    // An octave voice's interval sets three parameters, then the state of
    // its Filtering knob: the editor's rule.
    for (const int id : {kOctave1SourceId, kOctave2SourceId}) {
        ControlBinding octave;
        octave.controlId = id;
        octave.control = K::choice;
        octave.rule = kRuleOctaveSource;
        rows.push_back(octave);
    }
    // The routing option's field in the map is four bits, its key three: a
    // change clears the fourth bit in the record as the pedal does.
    ControlBinding routing;
    routing.controlId = kInputRoutingId;
    routing.control = K::choice;
    routing.key = lorivanParamKey(kInputRoutingParameter);
    routing.paramId = kInputRoutingParameter;
    routing.rule = kRuleMapField;
    rows.push_back(routing);
    ControlBinding reset;
    reset.controlId = kMasterPanelId;
    reset.control = K::panelReset;
    reset.followUp = kFollowMasterReset;
    rows.push_back(reset);
    return rows;
}

}  // namespace

std::span<const ControlBinding> lorivanBindings() {
    static const std::vector<ControlBinding> rows = makeBindings();
    return rows;
}

}  // namespace orvel::lorivan
