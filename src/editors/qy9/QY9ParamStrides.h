#pragma once
// How the synth pedal numbers its repeated parameters, for the files that
// walk them: voice n's parameters are voice 1's plus 13 n, and each sequencer
// has sixteen step parameters in a row.

namespace orvel::qy9 {

inline constexpr int kVoiceParameterStride = 13;
inline constexpr int kSequencerStepCount = 16;

}  // namespace orvel::qy9
