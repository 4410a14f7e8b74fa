#pragma once
// The reverse group's handlers ("Reverse Controls"). Controls whose word
// follows from their value alone are rows (run by the panel's
// SendValueRow); the others are functions of the panel, each reading its
// control's current value, so send all can run them without an event.
//
// The reverse engine designs its loop and pre-delay filters at 24000 Hz and
// its wet filters and modulation rates at 48000 Hz; its delay lengths count
// 48 samples per millisecond.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Scale, the two delay lengths (plain sample counts), the pre-delay lengths
// and master, mix, diffusion, output, the sends and levels, the loop levels
// and filters, the pre-delay filters (showing their corner), the pre-delay
// input matrix and feedback, the all-pass and diffusion scales, the
// modulation depths, rates (showing their frequency), rate scales and phase
// offsets, the wet shelves and injection filters, and the input levels — in
// panel order.
std::span<const ValueRow> reverseValueRows();

// The time curve of the Common Controls' time-warp choice (not the group's
// own, which has no effect): shown first, then sent.
void sendReverseTime(TY261_Test_Editor& panel);
void sendReverseKillDry(TY261_Test_Editor& panel);
// The test levels of an open model-262 reverb; no word, no log, no store.
void sendReverseAnalogDry(TY261_Test_Editor& panel);
// The pre-delay's left/right mix angle (the spin's degrees) and the reverb
// output's (the knob's position read as degrees): sin, cos and −sin.
void sendReversePreDelayMix(TY261_Test_Editor& panel);
void sendReverseOutputMix(TY261_Test_Editor& panel);
void sendReverseUseLeft(TY261_Test_Editor& panel);
// Digital (0) or analog (0x800000) input; nothing without a selection.
void sendReverseInputSelection(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
