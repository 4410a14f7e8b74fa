#pragma once
// The handlers of the three Lo-Fi groups. Controls whose word follows from
// their value alone are rows (run by the panel's SendValueRow); the others
// are functions of the panel, each reading its control's current value, so
// send all can run them without an event.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// The rows of the Duck and Swell, Destructive and Vocal Formant groups.
std::span<const ValueRow> lofiValueRows();

// The swell gate and the swell dry level: their index depends on the
// algorithm (Lo-Fi or Tremolo); under any other algorithm they send nothing.
void sendEnvelopeGate(TY261_Test_Editor& panel);
void sendSwellDry(TY261_Test_Editor& panel);
// The quantizer's bit mask (no selection counts as "Off").
void sendQuantizer(TY261_Test_Editor& panel);
// The drive gain, then its compensation (the index the compensation spin
// also sends to).
void sendDrive(TY261_Test_Editor& panel);
// The symmetry gain and its inverse.
void sendSymmetry(TY261_Test_Editor& panel);
// The noise filter's pole and input gain; the pole shows in the
// configuration text.
void sendNoiseFilter(TY261_Test_Editor& panel);
// Whether the LFO includes the sine wave.
void sendModSine(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
