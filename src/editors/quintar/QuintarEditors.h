#pragma once
// Makes the lo-fi pedal's editor (model 253) known to the editor factory by
// its class name.

namespace orvel {

void registerQuintarEditor();

}  // namespace orvel
