// The synth editor's controls from its record: every control set without an
// event, in the order the page is read (master, voices, processors,
// envelopes, LFO and tempo, sequencers, pitch detector, harmony, external
// control, knob assignment, routing, monitors).
//
// Choices are set by item index through the widget's own rule: an index
// past the last item leaves the choice as it was, a negative one (a value no
// item shows, through the index functions of QY9Values.h) clears it. Spins
// the user is typing into are left alone.

#include "base/ByteFields.h"
#include "editors/qy9/QY9ParamMap.h"
#include "editors/qy9/QY9ParamStrides.h"
#include "editors/qy9/QY9Values.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "formats/FixedPoint.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using namespace orvel::qy9;

// The record's parameter numbers, as the parameter map knows them.
constexpr int kVoiceFirst = 10;  // voice 1's level
constexpr int kVoiceParams = 13;
enum VoiceParam : int {
    kLevel = 0,
    kPan,
    kDetune,
    kTremolo,
    kOctave,
    kSemitone,
    kMode,
    kSource,
    kEnvelope,
    kDestination,
    kTremoloSource,
    kModulate,
    kEnable,
};
constexpr int voiceParam(int voice, VoiceParam which) { return kVoiceFirst + voice * kVoiceParams + which; }

constexpr int kDistortionDriveParam = 62;
constexpr int kDistortionMixParam = 63;
constexpr int kDistortionOutputParam = 64;
constexpr int kDistortionTypeParam = 65;
constexpr int kDistortionEnableParam = 66;

// Filter P and its mix: the first nine from 67 (filter 2 from 76), the mix
// switches apart.
struct FilterParams {
    int depth, frequency, q, type, envelope, invert, enable, pitchTrack, mixDestination, mixEnable;
};
constexpr FilterParams kFilterParams[2] = {
    {67, 68, 69, 70, 71, 72, 73, 74, 75, 168},
    {76, 77, 78, 79, 80, 81, 82, 83, 84, 169},
};

struct EnvelopeParams {
    int sensitivity, speed, gate, type, input;
};
constexpr EnvelopeParams kEnvelopeParams[2] = {{85, 86, 87, 88, 89}, {90, 91, 92, 93, 94}};

constexpr int kFmSine1 = 95;
constexpr int kFmSine2 = 96;
constexpr int kFmSine1Input = 97;
constexpr int kFmSine2Input = 98;
constexpr int kMonoPitchFilter1 = 99;
constexpr int kMonoPitchFilter2 = 100;

constexpr int kLfoSpeedParam = 101;
constexpr int kLfoEnvToSpeedParam = 102;
constexpr int kLfoEnvToDepthParam = 103;
constexpr int kLfoPhaseParam = 104;
constexpr int kLfoMultiplyParam = 105;
constexpr int kLfoShapeParam = 106;
constexpr int kLfoRestartParam = 107;
constexpr int kLfoBeatDivisionParam = 108;
constexpr int kLfoMidiClockParam = 166;

constexpr int kSequencerStepsParam[2] = {109, 126};
constexpr int kSequencerFirstStepParam[2] = {110, 127};

constexpr int kPitchInputParam = 148;
constexpr int kPitchLowNoteParam = 149;
constexpr int kPitchHighNoteParam = 150;
constexpr int kPitchModeParam = 167;

constexpr int kHarmonyTuningParam = 143;
constexpr int kHarmonyKeyParam = 144;
constexpr int kHarmonyModeParam = 145;
constexpr int kHarmonyInterval1Param = 146;
constexpr int kHarmonyInterval2Param = 147;

constexpr int kKnob1AssignParam = 151;
constexpr int kKnob2AssignParam = 152;

// External control row R: destination, source, minimum, maximum from 153.
constexpr int kExternalFirst = 153;
constexpr int kExternalParams = 4;
constexpr int kExternalEnableParam = 165;

constexpr int kRoutingOptionParam = 170;
constexpr int kOnOffStatusParam = 171;

// The voice sources whose own control follows a shared field.
constexpr int kSourceMonoPitch1 = 3;
constexpr int kSourceMonoPitch2 = 4;
constexpr int kSourceSine1 = 7;
constexpr int kSourceSine2 = 8;

// The LFO phase step is the rate in DSP words per sample at 48 kHz over
// blocks of 1024.
constexpr double kPhaseStepRate = 48000.0 / 1024.0;

// The external range bytes 0-254 shown as whole percent, rounded up.
int percentOf254(int value) { return static_cast<int>((value * 100 + 253) / 254); }

void setKnob(wxtyColorKnob* knob, int value) {
    if (knob != nullptr) {
        // The knob limits the value; 255 on a knob that ends at 254 shows it off.
        knob->SetValue(static_cast<double>(value));
    }
}

// Whether the selection changed.
bool setChoice(wxtyCustomChoice* choice, int index) { return choice != nullptr && choice->SetSelection(index); }

void setToggle(wxtyCustomToggle* toggle, int value) {
    if (toggle != nullptr) {
        toggle->SetValue(value != 0);
    }
}

void setSwitch(wxtyCustomPanel* panel, int value) {
    if (panel != nullptr) {
        panel->SetOn(value != 0);
    }
}

}  // namespace

void TY249_QY9_Editor::RefreshControls() {
    const std::span<const std::uint8_t> record = GetBlock();
    if (record.size() < kRecordSize) {
        return;
    }
    const auto field = [&](int number) { return parameterValue(record, number); };
    // A spin the user is typing into keeps the typing.
    const auto setSpin = [&](wxtySpinCtrlDouble* spin, double value) {
        if (spin != nullptr && !HasFocusWithin(*spin)) {
            spin->SetValue(value);
        }
    };
    const auto section = [&](Section which) { return sections[static_cast<std::size_t>(which)]; };

    for (std::size_t i = 0; i < master.size(); ++i) {
        setKnob(master[i], record[i]);
    }

    for (int voice = 0; voice < 4; ++voice) {
        VoiceStripControls& strip = voices[static_cast<std::size_t>(voice)];
        const auto param = [&](VoiceParam which) { return field(voiceParam(voice, which)); };
        const int source = param(kSource);
        const bool sourceChanged = setChoice(strip.source, source);
        setChoice(strip.envelope, param(kEnvelope));
        // Octave field 0 would be item 7, past the seven items: the choice
        // keeps its row. A semitone field above 22 has no item and clears.
        setChoice(strip.octave, 7 - param(kOctave));
        setChoice(strip.semitone, semitoneIndexOfValue(param(kSemitone)));
        setChoice(strip.mode, param(kMode));
        setKnob(strip.level, param(kLevel));
        setKnob(strip.pan, param(kPan));
        setKnob(strip.tremolo, param(kTremolo));
        setChoice(strip.tremoloSource, param(kTremoloSource));
        setKnob(strip.detune, param(kDetune));
        setToggle(strip.modulate, param(kModulate));
        // The voice's own FM or filtering control shows the shared field of
        // the source the record holds, whatever the choice shows.
        switch (source) {
            case kSourceMonoPitch1:
                setKnob(strip.filtering, field(kMonoPitchFilter1));
                break;
            case kSourceMonoPitch2:
                setKnob(strip.filtering, field(kMonoPitchFilter2));
                break;
            case kSourceSine1:
                setKnob(strip.fm, field(kFmSine1));
                setChoice(strip.fmInput, field(kFmSine1Input));
                break;
            case kSourceSine2:
                setKnob(strip.fm, field(kFmSine2));
                setChoice(strip.fmInput, field(kFmSine2Input));
                break;
            default:
                break;
        }
        setChoice(strip.destination, param(kDestination));
        setSwitch(section(static_cast<Section>(kVoice1Section + voice)), param(kEnable));
        // The states that follow the source are worked out again only for a
        // source that changed.
        if (sourceChanged) {
            UpdateVoiceControls(voice);
        }
    }

    // Both processors show the one distortion.
    for (int p = 0; p < 2; ++p) {
        ProcessorControls& processor = processors[static_cast<std::size_t>(p)];
        setKnob(processor.drive, field(kDistortionDriveParam));
        setKnob(processor.distortionMix, field(kDistortionMixParam));
        setKnob(processor.distortionOutput, field(kDistortionOutputParam));
        setChoice(processor.distortionType, field(kDistortionTypeParam));
        setSwitch(section(p == 0 ? kDistortion1Section : kDistortion2Section), field(kDistortionEnableParam));
    }

    for (int p = 0; p < 2; ++p) {
        ProcessorControls& processor = processors[static_cast<std::size_t>(p)];
        const FilterParams& f = kFilterParams[p];
        setKnob(processor.depth, field(f.depth));
        setKnob(processor.frequency, field(f.frequency));
        setKnob(processor.q, field(f.q));
        setChoice(processor.filterType, field(f.type));
        setToggle(processor.invert, field(f.invert));
        setChoice(processor.filterEnvelope, field(f.envelope));
        setChoice(processor.pitchTrack, field(f.pitchTrack));
        setSwitch(section(p == 0 ? kFiltering1Section : kFiltering2Section), field(f.enable));
        setChoice(processor.mixDestination, field(f.mixDestination));
        setSwitch(section(p == 0 ? kMix1Section : kMix2Section), field(f.mixEnable));
    }

    for (int e = 0; e < 2; ++e) {
        EnvelopeControls& envelope = envelopes[static_cast<std::size_t>(e)];
        const EnvelopeParams& p = kEnvelopeParams[e];
        setChoice(envelope.input, field(p.input));
        setChoice(envelope.type, envelopeTypeIndexOfValue(field(p.type)));
        setKnob(envelope.speed, field(p.speed));
        setKnob(envelope.sensitivity, field(p.sensitivity));
        setKnob(envelope.gate, field(p.gate));
    }

    setKnob(lfo.speed, field(kLfoSpeedParam));
    setKnob(lfo.envToSpeed, field(kLfoEnvToSpeedParam));
    setKnob(lfo.envToDepth, field(kLfoEnvToDepthParam));
    setKnob(lfo.phase, field(kLfoPhaseParam));
    setChoice(lfo.shape, field(kLfoShapeParam));
    setToggle(lfo.restart, field(kLfoRestartParam));
    setChoice(lfo.multiply, field(kLfoMultiplyParam));
    setChoice(lfo.beatDivision, field(kLfoBeatDivisionParam));
    setToggle(lfo.midiClock, field(kLfoMidiClockParam));

    // The tempo in the unit its toggles show; the toggles stay as they are.
    const double rate = decodeFixed28(orvel::getLe32(record, kPhaseStepByte)) * kPhaseStepRate;
    if (lfo.hz != nullptr && lfo.hz->GetValue()) {
        setSpin(lfo.tempo, rate);
    } else if (lfo.bpm != nullptr && lfo.bpm->GetValue()) {
        setSpin(lfo.tempo, rate * 60.0);
    }

    for (int s = 0; s < 2; ++s) {
        setChoice(sequencers[static_cast<std::size_t>(s)].steps, field(kSequencerStepsParam[s]));
    }
    for (int s = 0; s < 2; ++s) {
        const SequencerControls& sequencer = sequencers[static_cast<std::size_t>(s)];
        if (sequencer.display == nullptr) {
            continue;
        }
        // The steps played follow what the steps choice shows.
        const int selection = sequencer.steps != nullptr ? sequencer.steps->GetSelection() : -1;
        const int active = activeStepsOfSelection(selection);
        for (int step = 0; step < kSequencerStepCount; ++step) {
            sequencer.display->SetStepActive(step, step < active);
        }
    }
    for (int step = 0; step < kSequencerStepCount; ++step) {
        for (int s = 0; s < 2; ++s) {
            if (wxtyCustomSequencer* display = sequencers[static_cast<std::size_t>(s)].display) {
                display->SetStepValue(step, field(kSequencerFirstStepParam[s] + step));
            }
        }
    }

    setChoice(pitch.input, field(kPitchInputParam));
    setChoice(pitch.lowNote, field(kPitchLowNoteParam));
    setChoice(pitch.mode, field(kPitchModeParam));
    setChoice(pitch.highNote, field(kPitchHighNoteParam));

    setChoice(harmony.key, field(kHarmonyKeyParam));
    setChoice(harmony.mode, field(kHarmonyModeParam));
    setSpin(harmony.tuning, tuningCentsOfValue(field(kHarmonyTuningParam)));
    setChoice(harmony.interval1, field(kHarmonyInterval1Param));
    setChoice(harmony.interval2, field(kHarmonyInterval2Param));

    for (int row = 0; row < 3; ++row) {
        ExternalRowControls& external_ = external[static_cast<std::size_t>(row)];
        const int first = kExternalFirst + row * kExternalParams;
        setChoice(external_.source, field(first + 1));
        setChoice(external_.destination, field(first));
        setSpin(external_.min, percentOf254(field(first + 2)));
        setSpin(external_.max, percentOf254(field(first + 3)));
    }
    setSwitch(section(kExternalControlSection), field(kExternalEnableParam));

    // 48 is no target: a value above it shows the item one lower; 48 itself
    // selects item 48, or leaves a list without it as it was.
    setChoice(knob1Assign, knobTargetIndexOfValue(field(kKnob1AssignParam)));
    setChoice(knob2Assign, knobTargetIndexOfValue(field(kKnob2AssignParam)));

    setChoice(routingOption, field(kRoutingOptionParam));
    setChoice(onOffStatus, field(kOnOffStatusParam));

    // The Inputs monitors: processor 1 takes what the pan leaves, processor 2
    // what it sends.
    for (int voice = 0; voice < 4; ++voice) {
        const int pan = field(voiceParam(voice, kPan));
        for (std::size_t p = 0; p < processors.size(); ++p) {
            const int level = p == 0 ? wxtyCustomMonitor::kMaxLevel - pan : pan;
            for (wxtyCustomMonitor* monitor :
                 {processors[p].distortionMonitor, processors[p].filterMonitor, processors[p].mixMonitor}) {
                if (monitor != nullptr) {
                    monitor->SetVoiceLevel(voice, level);
                }
            }
        }
    }
    for (int voice = 0; voice < 4; ++voice) {
        UpdateVoiceRouting(voice);
    }
}

void TY249_QY9_Editor::ShowHubSceneSettings() {
    // The slot's settings, as many as it holds and never more than the
    // record takes; the controls from them; the scene's name in the header,
    // also without a linked slot.
    wxtyKitEditor::ShowHubSceneSettings();
}
