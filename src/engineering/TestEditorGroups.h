#pragma once
// The contents of the engineering panel's group boxes, one description per
// group, in the order of the box's sizer.

#include "engineering/TestEditorLayout.h"

#include <vector>

namespace orvel::engineering::layout {

std::vector<Node> commonControls();

}  // namespace orvel::engineering::layout
