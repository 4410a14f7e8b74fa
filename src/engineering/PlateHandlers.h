#pragma once
// The plate group's handlers ("Plate Controls"). Controls whose words come
// from one of the engine's conversion families are rows (run by the panel's
// SendFamilyRow); the others are functions of the panel, each reading its
// controls' current values, so send all can run them without an event.
//
// The plate engine designs its loop, pre-delay and early filters at
// 24000 Hz and its wet shelves and injection filters at 48000 Hz.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Scale, the pre-delay master, lengths, crossfade, feedback and its
// left/right mix, mix, diffusion and the four all-pass gains, output, the
// pre-delay input matrix, the delay and long all-pass scales, the mixing
// plexor, the two modulation blocks (depth, rate, rate scale, phase), send,
// the loop levels and filters, the pre-delay filters, the wet shelves and
// injection filters, the reverb and early levels, the early low pass and
// early mix, and the input levels — in panel order.
std::span<const FamilyRow> plateFamilyRows();

// The time curve of the group's own warp choice ("Plate Quad" included; 0
// without a selection): shown first, then sent. The warp choice runs it too.
void sendPlateTime(TY261_Test_Editor& panel);
void sendPlateKillDry(TY261_Test_Editor& panel);
// The test levels of an open model-262 reverb; no word, no log, no store.
void sendPlateAnalogDry(TY261_Test_Editor& panel);
// The metallicizer's mix, 0 to 5.
void sendPlateMetallicizerMix(TY261_Test_Editor& panel);
void sendPlateUseLeft(TY261_Test_Editor& panel);
// Digital (0) or analog (0x800000) input; nothing without a selection.
void sendPlateInputSelection(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
