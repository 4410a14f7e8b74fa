#pragma once
// The synth editor's binding table: which control edits which parameter of
// the record, how its value becomes the field's value, and the follow-up its
// change runs. One row per control id and event kind; a voice strip's rows
// are one row set with the voice as the column that changes.

#include "editors/kit/ControlBinding.h"

#include <cstdint>
#include <span>

namespace orvel::qy9 {

// The follow-ups the editor runs after the kit stored and sent a row's value
// (ControlBinding::followUp). A voice's codes add the voice (0-3).
enum QY9FollowUp : int {
    kFollowNone = 0,
    kFollowVoiceSource = 10,     // + voice: envelope interlock, then the voice's control states
    kFollowVoicePan = 20,        // + voice: the monitors' levels
    kFollowVoiceRouting = 30,    // + voice: destination or switch, the monitors' flags
    kFollowVoiceSwitch = 40,     // + voice: the switch, the flags and the control states
    kFollowDistortionTwin = 50,  // the other processor's control shows the shared value
    kFollowFilter2Apply = 51,    // filter 2 depth or frequency: the apply parameter
    kFollowLfoSpeed = 52,        // a free rate releases the tempo
    kFollowSequencerSteps = 60,  // + sequencer: the active bars
    kFollowMasterReset = 70,     // the master section's reset link
};

// The rows whose parameter depends on state (ControlBinding::rule): the
// voice's source decides which shared field its control edits, or none.
enum QY9Rule : std::uint8_t {
    kRuleNone = 0,
    kRuleFm = 1,
    kRuleFmInput = 2,
    kRuleFiltering = 3,
};

// A row that stores the control's value into the parameter's field (key and
// index from the parameter map) and sends it as that parameter number.
ControlBinding parameterBinding(int controlId, BoundControl kind, int number, int followUp = 0);

std::span<const ControlBinding> qy9Bindings();

}  // namespace orvel::qy9
