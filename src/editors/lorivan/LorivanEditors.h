#pragma once
// Makes the filter pedal's editor (model 248) known to the editor factory by
// its class name.

namespace orvel {

void registerLorivanEditor();

}  // namespace orvel
