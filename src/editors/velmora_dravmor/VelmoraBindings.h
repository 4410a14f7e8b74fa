#pragma once
// The Velmora editor's binding table: every control that stores a field of
// the 55-byte block, by control id and event kind, joined with the block's
// fields by their preset keys; a row sends its field as one parameter, or
// (the external-control fields) the bytes 36-52 as one chunk.
//
// The controls whose value is not the field's (the Max Delay Time in
// seconds, the ms and BPM spins, the tap 2 ratio preset, the control
// source with its range and minimum) are rule rows: the editor's
// ApplyRuleBinding stores and sends them, told apart by the rule code.

#include "editors/kit/ControlBinding.h"

#include <span>

namespace orvel::velmora {

std::span<const ControlBinding> velmoraBindings();

}  // namespace orvel::velmora
