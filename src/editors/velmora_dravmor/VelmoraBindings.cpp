#include "editors/velmora_dravmor/VelmoraBindings.h"

namespace orvel::velmora {

std::span<const ControlBinding> velmoraBindings() { return {}; }

}  // namespace orvel::velmora
