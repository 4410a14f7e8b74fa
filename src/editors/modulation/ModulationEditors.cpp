#include "editors/modulation/ModulationEditors.h"

namespace orvel {

void registerModulationEditors() {}

}  // namespace orvel
