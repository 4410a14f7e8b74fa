#pragma once
// The spring group's handlers ("Yelvin Controls"). Controls whose word
// follows from their value alone are rows (run by the panel's
// SendValueRow); the others are functions of the panel, each reading its
// control's current value, so send all can run them without an event.
//
// The spring engine runs at 16000 Hz: its one-pole corners are designed at
// that rate, its delay lengths count 16 samples per millisecond, and its LFO
// and tremolo rates are scaled to the 48000 Hz clock the DSP counts in.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Time scale, the four fixed delay lengths, mix, diffusion, output, the
// pre-delays with their lengths, modulation and filters (showing their
// corner), all-pass modulation, LFO rates and scalings, the sends and
// levels, the loop and shelf levels (showing the level; the treble shelf
// shows its dB), the wet injection high and low pass, the tremolo knobs
// (the rate shows its frequency), distortion mix and dry, and the input
// levels — in panel order.
std::span<const ValueRow> springValueRows();

// The time curve of the Common Controls' time-warp choice (not the group's
// own, which has no effect): shown first, then sent.
void sendSpringTime(TY261_Test_Editor& panel);
void sendSpringKillDry(TY261_Test_Editor& panel);
// The test levels of an open model-262 reverb; no word, no log, no store.
void sendSpringAnalogDry(TY261_Test_Editor& panel);
// "Enable Dispersion" (1 or 0) and the setting's three plain integers.
void sendSpringDispersion(TY261_Test_Editor& panel);
void sendSpringDispersionOption(TY261_Test_Editor& panel);
// The crosstalk angle's cosine, then its sine.
void sendSpringCrosstalk(TY261_Test_Editor& panel);
// The selected position itself (none: 0xFFFFFFFF).
void sendSpringCenterLock(TY261_Test_Editor& panel);
void sendSpringRightLock(TY261_Test_Editor& panel);
// The same raw word to both early reflection indices.
void sendSpringEarlyLevel(TY261_Test_Editor& panel);
// A one-pole coefficient and its matching gain, then the corner shown. The
// treble loop's scale runs between the two unlabelled spins' current values.
void sendSpringLoopBassFreq(TY261_Test_Editor& panel);
void sendSpringLoopTrebleFreq(TY261_Test_Editor& panel);
void sendSpringWetBassFreq(TY261_Test_Editor& panel);
void sendSpringWetTrebleFreq(TY261_Test_Editor& panel);
// "Apply Tremolo:" switches: 1 or 0.
void sendSpringTremoloInputDry(TY261_Test_Editor& panel);
void sendSpringTremoloWetSignal(TY261_Test_Editor& panel);
void sendSpringTremoloFinalMix(TY261_Test_Editor& panel);
// The selected preset shape's attack, release and duty-cycle words, whether
// or not the shapes are in use; nothing without a shape selected.
void sendSpringShape(TY261_Test_Editor& panel);
// "Use Preset Shapes": checked locks the attack, release and duty-cycle
// knobs and sends the shape; unchecked frees them and sends their own words.
// Send all runs this in place of the three knobs.
void sendSpringUseShapes(TY261_Test_Editor& panel);
// The drive gain, then the output makeup (a 24X-family pedal has its own
// curve), then the makeup shown.
void sendSpringDrive(TY261_Test_Editor& panel);
// The symmetry gain and its inverse.
void sendSpringSymmetry(TY261_Test_Editor& panel);
// "Post Drive High Cut" has no handler: which words a high cut after the
// drive sets, and with which curve, is not known, so the knob is kept (and
// saved with the configuration) but sends, logs and stores nothing, and send
// all has nothing to run for it.
void sendSpringUseLeft(TY261_Test_Editor& panel);
void sendSpringMonoStereo(TY261_Test_Editor& panel);
void sendSpringInputSelection(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
