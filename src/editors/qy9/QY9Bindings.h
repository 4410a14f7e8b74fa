#pragma once
// The synth editor's binding table: which control edits which parameter of
// the record, how its value becomes the field's value, and the follow-up its
// change runs. One row per control id and event kind; a voice strip's rows
// are one row set with the voice as the column that changes.

#include "editors/kit/ControlBinding.h"

#include <span>

namespace orvel::qy9 {

// A row that stores the control's value into the parameter's field (key and
// index from the parameter map) and sends it as that parameter number.
ControlBinding parameterBinding(int controlId, BoundControl kind, int number, int followUp = 0);

std::span<const ControlBinding> qy9Bindings();

}  // namespace orvel::qy9
