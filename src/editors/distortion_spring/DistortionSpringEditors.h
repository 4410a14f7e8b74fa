#pragma once
// Makes the editors of the distortion pedals (244-246) known to the editor
// factory by their class names.

namespace orvel {

void registerDistortionSpringEditors();

}  // namespace orvel
