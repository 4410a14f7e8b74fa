// The three Lo-Fi group boxes: "Lo-Fi Controls - Duck and Swell", "Lo-Fi
// Controls Destructive" and "Lo-Fi Controls - Vocal Formant".

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

std::vector<Node> lofiDuckSwellControls() { return {}; }
std::vector<Node> lofiDestructiveControls() { return {}; }
std::vector<Node> lofiFormantControls() { return {}; }

}  // namespace orvel::engineering::layout
