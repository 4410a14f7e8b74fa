// The "Tremolo Controls" group box.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

std::vector<Node> tremoloControls() { return {}; }

}  // namespace orvel::engineering::layout
