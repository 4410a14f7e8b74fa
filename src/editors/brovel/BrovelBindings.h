#pragma once
// The compressor editor's binding table: which control edits which field of
// the record and which parameter the pedal takes it as.

#include "editors/kit/ControlBinding.h"

#include <span>

namespace orvel::brovel {

// ==== Bindings (BrovelBindings.cpp) ====

// What the editor does after the kit stored and sent a row's value
// (ControlBinding::followUp).
enum BrovelFollowUp : int {
    kFollowNone = 0,
    kFollowInputGain1 = 1,  // the input readouts follow their knobs
    kFollowInputGain2 = 2,
    kFollowOnOff = 3,       // "Engaged" / "Bypassed"
    kFollowType = 4,        // the pedal takes a chosen type once told to
    kFollowMakeupAuto = 5,  // automatic makeup on: the trim back to its middle
    kFollowRouting = 6,     // the routing view and the hub's picture
    kFollowMakeupTrim = 7,  // the makeup readout follows its trim
    // The spin shows what its field took: a typed value between the field's
    // steps shows as the step it was stored as, as the pedal will read back.
    kFollowShowStored = 8,
};

// Every control whose change stores one field and sends it as one
// parameter: compressor A's rows, then B's made from them (the field 31
// bytes on, the parameter 34 higher, the control its twin in B's row), then
// the controls the compressors share. The range knobs, the EQ's "Flat", the
// type buttons and the reset link are the editor's own handlers.
std::span<const ControlBinding> brovelBindings();

// ==== End of bindings ====

}  // namespace orvel::brovel
