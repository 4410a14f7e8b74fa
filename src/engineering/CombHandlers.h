#pragma once
// The comb group's handlers ("Comb Controls"). Controls whose words come
// from one of the engine's conversion families are rows (run by the panel's
// SendFamilyRow); the others are functions of the panel, each reading its
// controls' current values, so send all can run them without an event.
//
// The comb engine designs every filter at 24000 Hz, the wet shelves and
// injection filters included.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;

namespace orvel::engineering {

// Scale, the pre-delay lengths, master, crossfade, feedback with its
// left/right mix and filters, mix, diffusion and its all-pass gains, output,
// the pre-delay input matrix, the pre-delay modulation, the long all-pass
// scale and lengths, the comb filters, send, the wet shelves and injection
// filters, the special comb controls, the phaser and the input levels — in
// panel order.
std::span<const FamilyRow> combFamilyRows();

// The time curve of the group's own time-warp choice: shown first, then
// sent. The warp choice runs it too, so a new curve goes out at once.
void sendCombTime(TY261_Test_Editor& panel);
void sendCombKillDry(TY261_Test_Editor& panel);
// The test levels of an open model-262 reverb; no word, no log, no store.
void sendCombAnalogDry(TY261_Test_Editor& panel);
// Unity (0x800000) or 0.
void sendCombUseLeft(TY261_Test_Editor& panel);
// Digital (0) or analog (0x800000) input; nothing without a selection.
void sendCombInputSelection(TY261_Test_Editor& panel);

}  // namespace orvel::engineering
