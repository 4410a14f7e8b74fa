#pragma once
// The tremolo group's handlers: the knobs whose word follows from their value
// alone as value rows, and the switches and preset shapes as functions of the
// panel, so that a user change and send all run the same code.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Swell depth and rate, tremolo rate (showing its frequency), rate scale,
// stereo spread, attack, release, duty cycle and depth.
std::span<const ValueRow> tremoloValueRows();

// "Sync to Main LFO" and the five "Apply Tremolo:" switches: 0x800000 when
// checked, 0 when not.
void sendTremoloLfoSync(TY261_Test_Editor& panel);
void sendTremoloInputDry(TY261_Test_Editor& panel);
void sendTremoloReverbSend(TY261_Test_Editor& panel);
void sendTremoloWetSignal(TY261_Test_Editor& panel);
void sendTremoloFinalMix(TY261_Test_Editor& panel);
void sendTremoloReverbLoop(TY261_Test_Editor& panel);

// The selected preset shape's attack, release and duty-cycle words, whether
// or not the shapes are in use; nothing without a shape selected.
void sendTremoloShape(TY261_Test_Editor& panel);
// "Use Preset Shapes": checked locks the attack, release and duty-cycle
// knobs and sends the shape; unchecked frees them and sends their own words.
void sendTremoloUseShapes(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
