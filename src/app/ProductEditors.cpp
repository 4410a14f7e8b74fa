#include "app/ProductEditors.h"

#include "editors/distortion_spring/DistortionSpringEditors.h"
#include "editors/modulation/ModulationEditors.h"

namespace orvel {

void registerProductEditors() {
    static const bool registered = [] {
        registerModulationEditors();
        registerDistortionSpringEditors();
        return true;
    }();
    (void)registered;
}

}  // namespace orvel
