#pragma once
// Makes the synth pedal's editor (model 249) known to the editor factory by
// its class name, and its import of the filter pedal's presets.

namespace orvel {

void registerQY9Editor();

}  // namespace orvel
