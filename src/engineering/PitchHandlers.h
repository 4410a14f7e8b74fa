#pragma once
// The pitch groups' handlers: the rows of the controls whose word follows
// from their value alone, and the handlers of the controls that send more
// than one word, send plain integers, or are found by their window name.
// Each reads its control's value at the moment it runs, so send all can run
// them without an event.

#include "engineering/ValueRows.h"

#include <span>

class TY261_Test_Editor;
class wxWindow;

namespace orvel::engineering {

// The single shifter, the sequencer's portamento and rate, and the double
// shifter, as rows for SendValueRow.
std::span<const ValueRow> pitchValueRows();

// The region size in samples times 1024 to 71, then its reciprocal: 8192 / v
// to 92 for the single shifter, 1 / (8 v) to 73 for the double one. A region
// of 0 sends 0 twice.
void sendPitchRegion(TY261_Test_Editor& panel);
void sendPitchDoubleRegion(TY261_Test_Editor& panel);
// The sequencer's switch (1 or 0) and its step count less one (no
// selection: 0xFFFFFFFF) as plain integers.
void sendPitchSequencerEnable(TY261_Test_Editor& panel);
void sendPitchSequencerSteps(TY261_Test_Editor& panel);

// The sequencer step a window is the slider of, by its window name
// ("m_pitch_seq_0" to "m_pitch_seq_15"); -1 for any other window.
int pitchSequencerStep(const wxWindow& window);
// Sends step `step`'s pitch ratio less one, from its slider's half steps as
// a just interval, to 76 + step, then shows the half steps in the step's
// caption.
void sendPitchSequencerStep(TY261_Test_Editor& panel, int step);

}  // namespace orvel::engineering
