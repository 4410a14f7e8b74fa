#pragma once
// The hall group's handlers ("Hall L Controls"). Controls whose word follows
// from their value alone are rows (run by the panel's SendValueRow); the
// others are functions of the panel, each reading its control's current
// value, so send all can run them without an event.
//
// The hall engine designs its loop, pre-delay, wet shelf and injection
// filters at 24000 Hz and its phaser's high pass at 48000 Hz; its delay
// lengths count 24 × 1024 per millisecond.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Scale, the four delay lengths, the pre-delay lengths and master, mix,
// diffusion, the all-pass and diffusion scales, output, the modulation
// depths and depth scales, the pre-delay input matrix, feedback and filters
// (showing their corner), the modulation rates (showing their rate), the
// sends and levels, the loop levels and filters, the wet shelves and
// injection filters, the tremolo and phaser knobs and the input levels — in
// panel order.
std::span<const ValueRow> hallValueRows();

// The time curve of the Common Controls' time-warp choice (not the group's
// own, which has no effect): shown first, then sent.
void sendHallTime(TY261_Test_Editor& panel);
void sendHallKillDry(TY261_Test_Editor& panel);
// The test levels of an open model-262 reverb; no word, no log, no store.
void sendHallAnalogDry(TY261_Test_Editor& panel);
// The unnamed test knob: a quarter turn's cosine to 101, its sine to 103
// and 107.
void sendHallTestKnob(TY261_Test_Editor& panel);
// The pre-delay's left/right mix angle (the spin's degrees) and the reverb
// output's (the knob's position read as degrees): sin, cos and −sin.
void sendHallPreDelayMix(TY261_Test_Editor& panel);
void sendHallOutputMix(TY261_Test_Editor& panel);
// On/off switches: 1 or 0.
void sendHallLockToLeft(TY261_Test_Editor& panel);
void sendHallTremoloInputDry(TY261_Test_Editor& panel);
void sendHallTremoloSend(TY261_Test_Editor& panel);
void sendHallTremoloWet(TY261_Test_Editor& panel);
void sendHallTremoloFinalMix(TY261_Test_Editor& panel);
// Unity (0x800000) or 0.
void sendHallUseLeft(TY261_Test_Editor& panel);
// Digital (0) or analog (0x800000) input; nothing without a selection.
void sendHallInputSelection(TY261_Test_Editor& panel);
// The four delay lengths' words from their spins' current values, left 1,
// left 2, right 1, right 2.
void sendHallDelayLengths(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
