#pragma once
// Makes the compressor pedal's editor (model 252) known to the editor
// factory by its class name.

namespace orvel {

void registerBrovelEditor();

}  // namespace orvel
