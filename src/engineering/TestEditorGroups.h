#pragma once
// The contents of the engineering panel's group boxes, one description per
// group, in the order of the box's sizer.

#include "engineering/TestEditorLayout.h"

#include <vector>

namespace orvel::engineering::layout {

std::vector<Node> commonControls();
std::vector<Node> lofiDuckSwellControls();
std::vector<Node> lofiDestructiveControls();
std::vector<Node> lofiFormantControls();
std::vector<Node> tremoloControls();
std::vector<Node> pitchDetuneControls();
std::vector<Node> pitchSequencerControls();
std::vector<Node> pitchDoubleControls();
std::vector<Node> springControls();
std::vector<Node> reverseControls();
std::vector<Node> hallControls();
std::vector<Node> laserControls();
std::vector<Node> plateControls();
std::vector<Node> combControls();

}  // namespace orvel::engineering::layout
