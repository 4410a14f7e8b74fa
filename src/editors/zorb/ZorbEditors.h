#pragma once
// Makes the equaliser's editor (model 270) known to the editor factory by
// its class name.

namespace orvel {

void registerZorbEditor();

}  // namespace orvel
