#pragma once
// The Oskaran editor's binding table: every control that stores a field of
// the 61-byte block and sends it as one parameter, by control id and event
// kind (two ids carry two controls of different kinds each), joined with the
// block's fields by their preset keys.

#include "editors/kit/ControlBinding.h"

#include <span>

namespace orvel::oskaran {

std::span<const ControlBinding> oskaranBindings();

}  // namespace orvel::oskaran
