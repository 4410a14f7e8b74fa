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
// Rows whose change moves other controls (readouts, labels, outlines, the
// ratio preset shown) carry a follow-up code for the editor's
// OnBindingApplied.

#include "editors/kit/ControlBinding.h"

#include <cstdint>
#include <span>

namespace orvel::velmora {

// The editor's rules (ControlBinding::rule).
enum VelmoraRule : std::uint8_t {
    kRuleMaxTime = 1,        // seconds → the Max Delay Time byte
    kRuleTimeMs = 2,         // milliseconds → the tap value, BPM shown
    kRuleTimeBpm = 3,        // beats per minute → the tap value, ms shown
    kRuleTap2Ratio = 4,      // a ratio preset → the tap 2 time byte
    kRuleControlSource = 5,  // the source bits with its range and minimum
};

// The follow-ups (ControlBinding::followUp). A filter knob's is
// kFollowFilter + its FilterKnob index; a mapping knob's kFollowMapping +
// its row.
enum VelmoraFollowUp : int {
    kFollowEngine = 1,
    kFollowTimeKnob = 2,
    kFollowTap2Time = 3,
    kFollowFilter = 10,
    kFollowMapping = 20,
};

// The rows: 57 the kit stores and sends, 5 rule rows.
std::span<const ControlBinding> velmoraBindings();

}  // namespace orvel::velmora
