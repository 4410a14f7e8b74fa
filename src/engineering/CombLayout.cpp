// The "Comb Controls" group box. Filled by the group's layout.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

#include <vector>

namespace orvel::engineering::layout {

std::vector<Node> combControls() { return {}; }

}  // namespace orvel::engineering::layout
