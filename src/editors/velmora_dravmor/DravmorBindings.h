#pragma once
// The Dravmor editor's binding table: every control that stores a field of
// the 57-byte block and sends it as one parameter, by control id and event
// kind (engine A's Control 1 knob and its "Unlock" toggle share an id),
// joined with the block's fields by their preset keys.
//
// Rule rows are the controls whose change does more than store the value
// the control shows: the editor's ApplyRuleBinding runs them, told apart by
// the row's rule code.

#include "editors/kit/ControlBinding.h"

#include <cstdint>
#include <span>

namespace orvel::dravmor {

// The rule codes of the rule rows.
enum DravmorRule : std::uint8_t {
    kRuleEngineA = 1,  // "engine_a", the selection; parameter 1
    kRuleEngineB,      // "engine_b", the selection plus 5 while locked; parameter 15
    kRuleUnlockA,      // "unlock_a"; parameter 36, after a possible engine change
    kRuleUnlockB,      // "unlock_b"; parameter 37, likewise
    kRuleRoutingMode,  // "mode" = selection + 2; parameter 34 = the selection
    kRuleEngageA,      // "engaged_a": the engine switch, not a parameter
    kRuleEngageB,      // "engaged_b"
    kRuleTempo,        // "tap_tempo_a" and "tap_tempo_b" from BPM or ms; parameter 29
    kRuleBpm,          // the tempo field's unit: stores and sends nothing
    kRuleMs,
};

std::span<const ControlBinding> dravmorBindings();

}  // namespace orvel::dravmor
