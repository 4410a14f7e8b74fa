#include "editors/oskaran/OskaranBindings.h"

namespace orvel::oskaran {

std::span<const ControlBinding> oskaranBindings() { return {}; }

}  // namespace orvel::oskaran
