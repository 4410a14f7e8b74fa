#pragma once
// The compressor editor's binding table: which control edits which field of
// the record and which parameter the pedal takes it as.

#include "editors/kit/ControlBinding.h"

#include <span>

namespace orvel::brovel {

// ==== Bindings (BrovelBindings.cpp) ====
std::span<const ControlBinding> brovelBindings();
// ==== End of bindings ====

}  // namespace orvel::brovel
