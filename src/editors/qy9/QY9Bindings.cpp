/*
 * Builds the table that ties the synth page's controls to parameters of the record. Compact
 * constexpr tables hold control ids, kinds, parameter numbers and follow-ups; makeBindings expands
 * them by voice, processor and external control, and adds the rows that need a code table, an
 * offset or a rule. Rows with a fixed parameter pass through parameterBinding, which looks up the
 * preset key for the number. Callers read the result through qy9Bindings, which builds it on the
 * first call and then hands out a view of the same rows.
 */
#include "editors/qy9/QY9Bindings.h"

#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9ParamMap.h"
#include "editors/qy9/QY9ParamStrides.h"
#include "editors/qy9/QY9Values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvel::qy9 {

namespace {

using K = BoundControl;

// Items shown top down: "Oct +3" is 7, "Semi +11" is 22.
constexpr auto kOctaveCodes = [] {
    // Position i holds the code stored for item i, so a selection serves directly as the index:
    // item 3, "Oct --", is stored as 4.
    std::array<std::uint8_t, kOctaveItems> codes{};
    for (int i = 0; i < kOctaveItems; ++i) {
        codes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(octaveValueOfIndex(i));
    }
    return codes;
}();
constexpr auto kSemitoneCodes = [] {
    // Laid out like the octave codes. Item 11, "Semi --", also has the code 11, so index and code
    // are easily confused here.
    std::array<std::uint8_t, kSemitoneItems> codes{};
    for (int i = 0; i < kSemitoneItems; ++i) {
        codes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(semitoneValueOfIndex(i));
    }
    return codes;
}();
// The longer target list (newer firmware) has 54 items; the shorter one is
// its first 48, so one table serves both.
constexpr int kKnobTargetItems = 54;
constexpr auto kKnobTargetCodes = [] {
    // With the shorter list the selection stays within positions 0 to 47; positions 48 to 53 are
    // reached with the longer one.
    std::array<std::uint8_t, kKnobTargetItems> codes{};
    for (int i = 0; i < kKnobTargetItems; ++i) {
        codes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(knobTargetValueOfIndex(i));
    }
    return codes;
}();

// One control of a voice strip: its id offset, kind and voice 1's
// parameter; the other voices' parameters follow 13 apart.
struct VoiceRow {
    VoiceId id;
    K kind;
    // The -1 of a rule row is not read as a number: makeBindings takes the rule branch before it
    // computes a parameter.
    int voice1Parameter;  // -1: a rule row
    // The voice (0-3) is added to this base, so pan on voice index 2 runs code 22. kFollowNone
    // stays as it is.
    int followUpBase;
    std::uint8_t rule;
};

// Voice 1 owns parameters 10 to 22: the numbered rows here cover 10 to 21 and the panel switch
// takes 22. The octave and semitone rows get their code tables in makeBindings, which passes no
// follow-up on for them, so a follow-up entered in those two rows would have no effect.
constexpr VoiceRow kVoiceRows[] = {
    {kVoiceSource, K::choice, 17, kFollowVoiceSource, kRuleNone},
    {kVoiceEnvelope, K::choice, 18, kFollowNone, kRuleNone},
    {kVoiceOctave, K::choice, 14, kFollowNone, kRuleNone},
    {kVoiceSemitone, K::choice, 15, kFollowNone, kRuleNone},
    {kVoiceMode, K::choice, 16, kFollowNone, kRuleNone},
    {kVoiceLevel, K::knob, 10, kFollowNone, kRuleNone},
    {kVoicePan, K::knob, 11, kFollowVoicePan, kRuleNone},
    {kVoiceTremolo, K::knob, 13, kFollowNone, kRuleNone},
    {kVoiceTremoloSource, K::choice, 20, kFollowNone, kRuleNone},
    {kVoiceDetune, K::knob, 12, kFollowNone, kRuleNone},
    {kVoiceModulate, K::toggle, 21, kFollowNone, kRuleNone},
    {kVoiceFm, K::knob, -1, kFollowNone, kRuleFm},
    {kVoiceFmInput, K::choice, -1, kFollowNone, kRuleFmInput},
    {kVoiceFiltering, K::knob, -1, kFollowNone, kRuleFiltering},
    {kVoiceDestination, K::choice, 19, kFollowVoiceRouting, kRuleNone},
};
// The last voice's switch is 22 + 3 * 13 = 61, directly below the first distortion parameter, 62.
constexpr int kVoiceEnableParameter = 22;

// A control of one processor (0, 1) and its parameter on each.
struct ProcessorRow {
    ProcessorId id;
    K kind;
    std::array<int, 2> parameter;
    // An empty {} in a row leaves both entries 0, which is kFollowNone.
    std::array<int, 2> followUp;
};

// Filter 2's numbers lie 9 above filter 1's, as in 67 and 76. The distortion rows repeat one
// number, so two control ids write the same field and the follow-up has to bring the other control
// in line.
constexpr ProcessorRow kProcessorRows[] = {
    // The distortion is one, shown in both processors.
    {kDistortionType, K::choice, {65, 65}, {kFollowDistortionTwin, kFollowDistortionTwin}},
    {kDistortionDrive, K::knob, {62, 62}, {kFollowDistortionTwin, kFollowDistortionTwin}},
    {kDistortionMix, K::knob, {63, 63}, {kFollowDistortionTwin, kFollowDistortionTwin}},
    {kDistortionOutput, K::knob, {64, 64}, {kFollowDistortionTwin, kFollowDistortionTwin}},
    {kFilterType, K::choice, {70, 79}, {}},
    {kFilterInvert, K::toggle, {72, 81}, {}},
    // Filter 2's depth and frequency take the apply parameter after them.
    {kFilterDepth, K::knob, {67, 76}, {kFollowNone, kFollowFilter2Apply}},
    {kFilterFrequency, K::knob, {68, 77}, {kFollowNone, kFollowFilter2Apply}},
    {kFilterQ, K::knob, {69, 78}, {}},
    {kFilterEnvelope, K::choice, {71, 80}, {}},
    {kFilterPitchTrack, K::choice, {74, 83}, {}},
    {kMixDestination, K::choice, {75, 84}, {}},
};

struct SwitchRow {
    Section section;
    int parameter;
    int followUp;
};

// Both distortion panels switch parameter 66, hence the twin follow-up. The numbers follow no
// common stride (73 and 82, but 168 and 169), so they are listed instead of computed.
constexpr SwitchRow kSectionSwitches[] = {
    {kDistortion1Section, 66, kFollowDistortionTwin},
    {kDistortion2Section, 66, kFollowDistortionTwin},
    {kFiltering1Section, 73, kFollowNone},
    {kMix1Section, 168, kFollowNone},
    {kFiltering2Section, 82, kFollowNone},
    {kMix2Section, 169, kFollowNone},
    {kExternalControlSection, 165, kFollowNone},
};

// Controls with one id and one parameter each.
struct PlainRow {
    int id;
    K kind;
    int parameter;
    int followUp;
};

constexpr PlainRow kPlainRows[] = {
    // Envelopes (the type choices are code tables, below).
    {envelopeId(0, kEnvelopeInput), K::choice, 89, kFollowNone},
    {envelopeId(0, kEnvelopeSpeed), K::knob, 86, kFollowNone},
    {envelopeId(0, kEnvelopeSensitivity), K::knob, 85, kFollowNone},
    {envelopeId(0, kEnvelopeGate), K::knob, 87, kFollowNone},
    {envelopeId(1, kEnvelopeInput), K::choice, 94, kFollowNone},
    {envelopeId(1, kEnvelopeSpeed), K::knob, 91, kFollowNone},
    {envelopeId(1, kEnvelopeSensitivity), K::knob, 90, kFollowNone},
    {envelopeId(1, kEnvelopeGate), K::knob, 92, kFollowNone},
    // LFO.
    {kLfoShape, K::choice, 106, kFollowNone},
    {kLfoRestart, K::toggle, 107, kFollowNone},
    {kLfoMultiply, K::choice, 105, kFollowNone},
    {kLfoSpeed, K::knob, 101, kFollowLfoSpeed},
    {kLfoEnvToSpeed, K::knob, 102, kFollowNone},
    {kLfoEnvToDepth, K::knob, 103, kFollowNone},
    {kLfoPhase, K::knob, 104, kFollowNone},
    {kLfoBeatDivision, K::choice, 108, kFollowNone},
    {kLfoMidiClock, K::toggle, 166, kFollowNone},
    // Sequencer lengths.
    {sequencerId(0, kSequencerSteps), K::choice, 109, kFollowSequencerSteps + 0},
    {sequencerId(1, kSequencerSteps), K::choice, 126, kFollowSequencerSteps + 1},
    // Pitch detector, harmony.
    {kPitchInput, K::choice, 148, kFollowNone},
    {kPitchLowNote, K::choice, 149, kFollowNone},
    {kPitchHighNote, K::choice, 150, kFollowNone},
    {kPitchMode, K::choice, 167, kFollowNone},
    {kHarmonyKey, K::choice, 144, kFollowNone},
    {kHarmonyMode, K::choice, 145, kFollowNone},
    {kHarmonyInterval1, K::choice, 146, kFollowNone},
    {kHarmonyInterval2, K::choice, 147, kFollowNone},
    // Routing.
    {kRoutingOption, K::choice, 170, kFollowNone},
    {kOnOffStatus, K::choice, 171, kFollowNone},
};

// Starts from a plain parameter row, then sets the code table as its transform: selection i stands
// for codes[i]. The follow-up stays kFollowNone. The tables defined above are constants with
// static storage, so a span over them remains valid as long as the rows are in use.
ControlBinding codeTableRow(int id, int number, std::span<const std::uint8_t> codes) {
    ControlBinding binding = parameterBinding(id, K::choice, number);
    binding.transform = ValueTransform::codeTable;
    binding.codes = codes;
    return binding;
}

// Sets no key and no parameter number; those members keep their ControlBinding defaults, because
// the voice's source decides which field the control edits.
ControlBinding ruleRow(int id, K kind, std::uint8_t rule) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.rule = rule;
    return binding;
}

std::vector<ControlBinding> makeBindings() {
    std::vector<ControlBinding> rows;
    // The master knobs: knob i edits record byte i, parameter i.
    for (int i = 0; i < 10; ++i) {
        rows.push_back(parameterBinding(kMasterKnob + i, K::knob, i));
    }
    // The reset link edits no parameter, so its row is built by hand and carries just the
    // follow-up.
    ControlBinding reset;
    reset.controlId = sectionId(kMasterSection);
    reset.control = K::panelReset;
    reset.followUp = kFollowMasterReset;
    rows.push_back(reset);

    // The four voice strips: one row set, the voice as the column.
    for (int voice = 0; voice < 4; ++voice) {
        // Voice index 2 shifts by 26, so its level is parameter 10 + 26 = 36.
        const int shift = voice * kVoiceParameterStride;
        for (const VoiceRow& row : kVoiceRows) {
            const int id = voiceId(voice, row.id);
            // This test has to come before the number is computed. Otherwise the -1 of the FM knob
            // would become 12 on the second voice, which is the first voice's detune.
            if (row.rule != kRuleNone) {
                rows.push_back(ruleRow(id, row.kind, row.rule));
                continue;
            }
            // Without the test, a row with no follow-up would get code 1, 2 or 3 on the later
            // voices instead of kFollowNone.
            const int followUp = row.followUpBase == kFollowNone ? kFollowNone : row.followUpBase + voice;
            const int number = row.voice1Parameter + shift;
            if (row.id == kVoiceOctave) {
                rows.push_back(codeTableRow(id, number, kOctaveCodes));
            } else if (row.id == kVoiceSemitone) {
                rows.push_back(codeTableRow(id, number, kSemitoneCodes));
            } else {
                rows.push_back(parameterBinding(id, row.kind, number, followUp));
            }
        }
        // The cast relies on the four voice sections being consecutive in Section. The last voice
        // binds parameter 61 with follow-up 43.
        rows.push_back(parameterBinding(sectionId(static_cast<Section>(kVoice1Section + voice)), K::panelSwitch,
                                        kVoiceEnableParameter + shift, kFollowVoiceSwitch + voice));
    }

    for (int processor = 0; processor < 2; ++processor) {
        for (const ProcessorRow& row : kProcessorRows) {
            const auto p = static_cast<std::size_t>(processor);
            rows.push_back(
                parameterBinding(processorId(processor, row.id), row.kind, row.parameter[p], row.followUp[p]));
        }
    }
    for (const SwitchRow& row : kSectionSwitches) {
        rows.push_back(parameterBinding(sectionId(row.section), K::panelSwitch, row.parameter, row.followUp));
    }

    rows.push_back(codeTableRow(envelopeId(0, kEnvelopeType), 88, kEnvelopeTypeValues));
    rows.push_back(codeTableRow(envelopeId(1, kEnvelopeType), 93, kEnvelopeTypeValues));
    for (const PlainRow& row : kPlainRows) {
        rows.push_back(parameterBinding(row.id, row.kind, row.parameter, row.followUp));
    }

    ControlBinding tuning = parameterBinding(kHarmonyTuning, K::spin, 143);
    tuning.valueOffset = -100;  // -100 … 100 cents are stored as 0 … 200
    rows.push_back(tuning);
    rows.push_back(codeTableRow(kKnob1Assign, 151, kKnobTargetCodes));
    rows.push_back(codeTableRow(kKnob2Assign, 152, kKnobTargetCodes));

    // Each external control takes four numbers in a row. For r = 2 the shift is 8: destination
    // 161, source 162, minimum 163 and maximum 164, just below the section's switch, 165.
    for (int r = 0; r < 3; ++r) {
        const int shift = 4 * r;
        rows.push_back(parameterBinding(externalId(r, kExternalDestination), K::choice, 153 + shift));
        rows.push_back(parameterBinding(externalId(r, kExternalSource), K::choice, 154 + shift));
        for (const auto& [which, number] : {std::pair{kExternalMin, 155}, std::pair{kExternalMax, 156}}) {
            ControlBinding percent = parameterBinding(externalId(r, which), K::spin, number + shift);
            // The spins show 0 to 100 percent while the field works on a scale up to 254, so the
            // value cannot be stored as shown.
            percent.transform = ValueTransform::percentOf254;
            rows.push_back(percent);
        }
    }
    return rows;
}

}  // namespace

ControlBinding parameterBinding(int controlId, BoundControl kind, int number, int followUp) {
    ControlBinding binding;
    binding.controlId = controlId;
    binding.control = kind;
    // A number without a map row still yields a binding with its parameter number and send form;
    // its key and key index then keep their defaults.
    if (const ParamMapRow* row = parameterRow(number)) {
        binding.key = row->key;
        binding.keyIndex = row->keyIndex;
    }
    binding.paramId = number;
    binding.form = SendForm::param;
    binding.followUp = followUp;
    return binding;
}

std::span<const ControlBinding> qy9Bindings() {
    // Built once, on the first call. The vector is const and static, so the returned span stays
    // valid across later calls.
    static const std::vector<ControlBinding> rows = makeBindings();
    return rows;
}

}  // namespace orvel::qy9
