#include "editors/distortion_spring/DistortionSpringEditors.h"

namespace orvel {

void registerDistortionSpringEditors() {}

}  // namespace orvel
