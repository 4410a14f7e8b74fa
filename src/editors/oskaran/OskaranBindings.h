#pragma once
// The Oskaran editor's binding table: every control that stores a field of
// the 61-byte block and sends it as one parameter, by control id and event
// kind (two ids carry two controls of different kinds each), joined with the
// block's fields by their preset keys.
//
// The mode choice and the two engine choices are rule rows: a change of one
// of them rebuilds parts of the editor, so the editor's ApplyRuleBinding
// stores and sends it itself, told apart by the row's rule code.

#include "editors/kit/ControlBinding.h"

#include <cstdint>
#include <span>

namespace orvel::oskaran {

// The rule codes of the rule rows.
inline constexpr std::uint8_t kRuleMode = 1;     // "mode", bits 0-1 of byte 48; parameter 50
inline constexpr std::uint8_t kRuleEngineA = 2;  // "engine_a", byte 0; parameter 141
inline constexpr std::uint8_t kRuleEngineB = 3;  // "engine_b", byte 22; parameter 142

std::span<const ControlBinding> oskaranBindings();

}  // namespace orvel::oskaran
