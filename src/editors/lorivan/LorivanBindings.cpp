#include "editors/lorivan/LorivanBindings.h"

namespace orvel::lorivan {

// Being built: the binding rows.
std::span<const ControlBinding> lorivanBindings() { return {}; }

}  // namespace orvel::lorivan
