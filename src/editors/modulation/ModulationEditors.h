#pragma once
// Makes the editors of the modulation pedals (240-242) and the tremolo (243)
// known to the editor factory by their class names.

namespace orvel {

void registerModulationEditors();

}  // namespace orvel
