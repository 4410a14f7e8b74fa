#pragma once
// The laser group's handlers ("Laser Verb Controls"). Controls whose word
// follows from their value alone are rows (run by the panel's
// SendValueRow); the others are functions of the panel, each reading its
// controls' current values, so send all can run them without an event.
//
// The laser engine designs its loop, pre-delay and wet filters at 24000 Hz
// and its exciter filters at 48000 Hz; the exciter's low passes rise with
// the knob, the others fall.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Scale, the pre-delay lengths and master, mix, diffusion, output, send,
// reverb and early levels, the loop levels and filters, the pre-delay
// filters and input matrix, feedback and in/out mix, the all-pass gains,
// the base and offset lengths, the three modulation blocks (depth, rate,
// rate scale, phase), the wet shelves and injection filters, the exciter
// and the input levels — in panel order.
std::span<const ValueRow> laserValueRows();

// The time curve of the Common Controls' time-warp choice (not the group's
// own, which has no effect): shown first, then sent.
void sendLaserTime(TY261_Test_Editor& panel);
void sendLaserKillDry(TY261_Test_Editor& panel);
// The test levels of an open model-262 reverb; no word, no log, no store.
void sendLaserAnalogDry(TY261_Test_Editor& panel);
// The pre-delay's left/right mix angle: sin, cos and −sin.
void sendLaserPreDelayMix(TY261_Test_Editor& panel);
// The feedback plexor's angle triple, whatever "Mono Chain" says.
void sendLaserPlexor(TY261_Test_Editor& panel);
// The cascade word from "Offset Cascade" and "Double Lengths".
void sendLaserOffsetCascade(TY261_Test_Editor& panel);
// The doubling word, then the cascade word while the cascade is on.
void sendLaserDoubleLengths(TY261_Test_Editor& panel);
// Checked: the chain word and the exact 90-degree triple; unchecked: the
// chain word off, then the plexor's own triple.
void sendLaserMonoChain(TY261_Test_Editor& panel);
void sendLaserUseLeft(TY261_Test_Editor& panel);
// Digital (0) or analog (0x800000) input; nothing without a selection.
void sendLaserInputSelection(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
