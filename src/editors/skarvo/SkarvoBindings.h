#pragma once
// The Skarvo editor's binding table: every control whose change the editor
// answers, by window id and the event its kind raises. A panel may appear
// twice, once for its ON/OFF switch and once for its reset link.
//
// What a change stores and sends follows the pedal's channel rule (the Link
// and Channel toggles choose the parameter number and the channel bytes),
// which a single key of the block cannot say: every row is a rule row that
// the editor applies itself. A channel row names its channel-1 key, its
// channel-1 parameter number and the index byte it goes with (the band or
// row, which is also the key's index); channel 2's number comes from the
// block's row of that key. A common row names its key and number.

#include "editors/kit/ControlBinding.h"

#include <cstdint>
#include <span>

namespace orvel::skarvo {

// What a row's change does (ControlBinding::rule).
enum class Rule : std::uint8_t {
    none,
    channel,         // one value to the channel(s) the toggles choose
    common,          // one value of the shared settings
    multibandDrive,  // a band's two drive thumbs, each sent only where it differs
    multibandLevel,  // a band's two level thumbs, likewise
    eqBand,          // an equaliser band's two thumbs, both always sent
    phaseSpin,       // a band's tremolo phase, sent to the DSP and never stored
    link,
    channel1,
    channel2,
    engaged,
    tempo,
    hz,
    bpm,
    driveShapeLow,   // a drive shape onto the low thumbs of the ten drive bands
    driveShapeHigh,  // onto the high thumbs
    levelReset,
    eqReset,
    distortionReset,
};

// What follows a channel row's store and send (ControlBinding::followUp).
enum FollowUp : int {
    noFollowUp = 0,
    compressorCurveOffline,     // redrawn without levels, only where there is no device
    compressorCurveWithLevels,  // redrawn with the pedal's levels
    bandSplit,
    distortionMorph,  // before the send: the high-side controls follow
    cleanOption,      // usable only with the low distortion type 0
    eqMorph,
    lfoMode,
    lfoGraph,
    tremoloDepth,
    phasePattern,  // the ten phase spins show the row's angles
};

std::span<const ControlBinding> skarvoBindings();

}  // namespace orvel::skarvo
