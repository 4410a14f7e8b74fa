#pragma once
// The filter editor's binding table: which control edits which parameter of
// the record (its field found through the parameter map's preset key), how
// the control's value becomes the field's value (a code table, the percent
// scale) and the follow-up its change runs. One row per control id and
// event kind.

#include "editors/kit/ControlBinding.h"

#include <cstdint>
#include <span>

namespace orvel::lorivan {

// ==== Bindings (LorivanBindings.cpp) ====

// The follow-ups the editor runs after the kit stored and sent a row's value
// (ControlBinding::followUp).
enum LorivanFollowUp : int {
    kFollowNone = 0,
    kFollowDistortionTwin = 1,  // the other chain's distortion control shows the same
    kFollowLfoSpeed = 2,        // a moved LFO speed cancels a tapped tempo
    kFollowMonitors = 3,        // a voice's switch or destination: the monitors' flags
    kFollowMasterReset = 4,     // the "Master Controls" reset link
};

// The rows the editor applies itself (ControlBinding::rule).
enum LorivanRule : std::uint8_t {
    kRuleNone = 0,
    kRuleOctaveSource = 1,  // three parameters from one entry, then the Filtering knob's state
    // The selection stored through the parameter map and sent as the row's
    // parameter: a field the map gives more bits than its preset key carries
    // (the routing option's four bits, whose top bit the pedal clears too).
    kRuleMapField = 2,
};

std::span<const ControlBinding> lorivanBindings();

// ==== End of bindings ====

}  // namespace orvel::lorivan
