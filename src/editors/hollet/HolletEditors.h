#pragma once
// Makes the controller core's editor (model 230) known to the editor factory
// by its class name. The expression controller's panel (model 163) is only
// registered with the toolkit's class information: nothing opens it.

namespace orvel {

void registerHolletEditor();

}  // namespace orvel
