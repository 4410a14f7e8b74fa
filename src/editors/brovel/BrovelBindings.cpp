#include "editors/brovel/BrovelBindings.h"

namespace orvel::brovel {

std::span<const ControlBinding> brovelBindings() { return {}; }

}  // namespace orvel::brovel
