/*
 * Gives the synth page's choices their item lists and first selections, and sets a few other
 * initial states, such as the LFO's tempo controls and the disabled parts of a voice strip.
 * fillQY9Choices walks the control structures after the sections have been built and passes each
 * group to a helper. Controls that are null are passed over, so a page with some controls absent
 * can still be filled. The firmware number decides the filter type, knob target and external
 * target lists.
 */
#include "editors/kit/LfoShapePictures.h"
#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9Lists.h"
#include "editors/qy9/QY9VoiceState.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <initializer_list>

namespace orvel::qy9 {

namespace {

// The voice sources every strip may take whatever the other voices use: the
// stereo mix and the two mono inputs.
constexpr std::initializer_list<int> kSharedSources = {0, 11, 12};
// These are item positions, not stored codes. The unshifted octave is item 3 of the list, while
// the record holds 4 for it.
constexpr int kFirstSelection = 0;
constexpr int kOctaveUnshifted = 3;     // "Oct --"
constexpr int kSemitoneUnshifted = 11;  // "Semi --"
constexpr int kQuarterBeat = 2;
constexpr int kSixteenSteps = 14;
constexpr int kLowNoteFourStringBass = 15;
constexpr int kHarmonyThird = 1;
constexpr int kHarmonyFifth = 3;
constexpr int kKnob1Target = 3;     // "Mod Source"
constexpr int kKnob2Target = 4;     // "Bass"
constexpr int kExternalTarget = 1;  // "Input 2 Gain"

// A copy of `list` on the choice, then its first selection; passes over a
// choice not built.
void fill(wxtyCustomChoice* choice, const wxArrayString& list, int selection) {
    if (choice == nullptr) {
        return;
    }
    // The list goes in first because the selection is an index into the new items. A selection of
    // -1 leaves nothing chosen.
    choice->Set(list);
    choice->SetSelection(selection);
}

void disable(wxWindow* window) {
    if (window != nullptr) {
        window->Enable(false);
    }
}

void fillVoiceStrip(VoiceStripControls& voice) {
    // The strips can all start on the same source because the mono inputs are among the shared
    // ones.
    fill(voice.source, voiceSourceList(), kMonoInput1);
    if (voice.source != nullptr) {
        for (const int item : kSharedSources) {
            // Exempts the shared items from being disabled, so a source in use by one voice stays
            // available to the others.
            voice.source->SetItemCanDisable(item, false);
        }
    }
    fill(voice.envelope, voiceEnvelopeList(), kFirstSelection);
    fill(voice.octave, octaveList(), kOctaveUnshifted);
    fill(voice.semitone, semitoneList(), kSemitoneUnshifted);
    fill(voice.mode, voiceModeList(), kFirstSelection);
    fill(voice.tremoloSource, tremoloSourceList(), kFirstSelection);
    fill(voice.fmInput, fmInputList(), kFirstSelection);
    fill(voice.destination, voiceDestinationList(), kFirstSelection);
    // The source decides which of these act; until it is known none does.
    for (wxWindow* window :
         std::initializer_list<wxWindow*>{voice.octave, voice.semitone, voice.mode, voice.detune, voice.modulate,
                                          voice.fm, voice.fmInput, voice.filtering}) {
        // Level, pan, tremolo, envelope, tremolo source and destination are not in this list, so
        // they keep their enabled state whatever the source is.
        disable(window);
    }
}

void fillLfo(LfoControls& lfo) {
    // Nothing is selected yet: the pictures are attached to the items first, and the first shape
    // is chosen once they are in place.
    fill(lfo.shape, lfoShapeList(), -1);
    if (lfo.shape != nullptr) {
        addLfoShapePictures(*lfo.shape);
        lfo.shape->SetSelection(kFirstSelection);
    }
    fill(lfo.multiply, lfoMultiplyList(), kFirstSelection);
    fill(lfo.beatDivision, beatDivisionList(), kQuarterBeat);
    if (lfo.hz != nullptr) {
        // The tempo starts in beats per minute: Hz is cleared and BPM is set, each with its own
        // null check.
        lfo.hz->SetValue(false);
    }
    if (lfo.bpm != nullptr) {
        lfo.bpm->SetValue(true);
    }
    if (lfo.tempo != nullptr) {
        // Two decimals, so the tempo can show hundredths.
        lfo.tempo->SetDigits(2);
    }
}

}  // namespace

// Call this once the sections have stored their control pointers in `controls`. Running it earlier
// would find null pointers and leave the choices empty. A later call replaces the lists and puts
// the selections back to these initial ones.
void fillQY9Choices(QY9Controls& controls, int firmwareHundredths) {
    for (VoiceStripControls& voice : controls.voices) {
        fillVoiceStrip(voice);
    }

    // Built once outside the loop, since both processors show the same firmware-dependent list.
    const wxArrayString filterTypes = filterTypeList(firmwareHundredths);
    for (ProcessorControls& processor : controls.processors) {
        fill(processor.distortionType, distortionTypeList(), kFirstSelection);
        fill(processor.filterType, filterTypes, kFirstSelection);
        fill(processor.filterEnvelope, filterEnvelopeList(), kFirstSelection);
        fill(processor.pitchTrack, pitchTrackList(), kFirstSelection);
        fill(processor.mixDestination, mixDestinationList(), kFirstSelection);
    }

    for (EnvelopeControls& envelope : controls.envelopes) {
        fill(envelope.input, audioInputList(), kFirstSelection);
        fill(envelope.type, envelopeTypeList(), kFirstSelection);
    }
    fillLfo(controls.lfo);
    for (SequencerControls& sequencer : controls.sequencers) {
        if (sequencer.pattern != nullptr) {
            // Nothing chosen: the label invites a pick.
            fill(sequencer.pattern, sequencerPresetList(), -1);
            sequencer.pattern->SetLabel("Select Preset...");
        }
        // Item 14 stands for 16 steps, so the selection is not the step count itself.
        fill(sequencer.steps, sequencerStepsList(), kSixteenSteps);
    }

    fill(controls.pitch.input, audioInputList(), kFirstSelection);
    fill(controls.pitch.lowNote, lowNoteList(), kLowNoteFourStringBass);
    fill(controls.pitch.highNote, highNoteList(), kFirstSelection);
    fill(controls.pitch.mode, trackingModeList(), kFirstSelection);

    fill(controls.harmony.key, harmonyKeyList(), kFirstSelection);
    fill(controls.harmony.mode, harmonyModeList(), kFirstSelection);
    fill(controls.harmony.interval1, harmonyIntervalList(), kHarmonyThird);
    fill(controls.harmony.interval2, harmonyIntervalList(), kHarmonyFifth);

    // Both assignable knobs share one list. Their initial items, 3 and 4, lie within the 48
    // entries common to the shorter and longer lists, so they suit either firmware.
    const wxArrayString knobTargets = knobTargetList(firmwareHundredths);
    fill(controls.knob1Assign, knobTargets, kKnob1Target);
    fill(controls.knob2Assign, knobTargets, kKnob2Target);
    const wxArrayString externalTargets = externalTargetList(firmwareHundredths);
    for (ExternalRowControls& row : controls.external) {
        fill(row.source, externalSourceList(), kFirstSelection);
        // All three rows start on the same destination item here, unlike the record defaults,
        // which give each external control its own code.
        fill(row.destination, externalTargets, kExternalTarget);
    }

    fill(controls.routingOption, routingOptionList(), kFirstSelection);
    fill(controls.onOffStatus, onOffStatusList(), kFirstSelection);
}

}  // namespace orvel::qy9
