#pragma once
// Makes the editors of the delay pedal (model 260) and the delay+reverb
// pedal (model 263) known to the editor factory by their class names.

namespace orvel {

void registerVelmoraDravmorEditors();

}  // namespace orvel
