// The "Laser Verb Controls" group box.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

std::vector<Node> laserControls() { return {}; }

}  // namespace orvel::engineering::layout
