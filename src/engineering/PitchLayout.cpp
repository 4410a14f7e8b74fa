// The three pitch group boxes: "Pitch Shift Controls - Detune", "Pitch
// Sequencer" and "Double Pitch Shift Controls".

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

std::vector<Node> pitchDetuneControls() { return {}; }
std::vector<Node> pitchSequencerControls() { return {}; }
std::vector<Node> pitchDoubleControls() { return {}; }

}  // namespace orvel::engineering::layout
