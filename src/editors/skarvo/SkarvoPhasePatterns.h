#pragma once
// The band phase patterns behind "Band Phase Offsets": for each row of that
// list, the phase of each of the ten multiband tremolo bands in degrees
// (0 to 360). The pedal stores only the row; the editor shows the row's
// angles on the ten phase spins.

#include <array>
#include <cstdint>
#include <span>

namespace orvel::skarvo {

inline constexpr int kPhaseBands = 10;
using BandPhases = std::array<std::uint16_t, kPhaseBands>;

// Forty rows, in the order of the list.
std::span<const BandPhases> bandPhasePatterns();
// The row's angles; null for a row outside the table.
const BandPhases* bandPhasePattern(int row);

}  // namespace orvel::skarvo
