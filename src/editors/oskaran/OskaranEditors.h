#pragma once
// Makes the editor of the dual reverb pedal (model 262) known to the editor
// factory by its class name.

namespace orvel {

void registerOskaranEditors();

}  // namespace orvel
