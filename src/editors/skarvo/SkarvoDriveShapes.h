#pragma once
// The drive shapes behind "Multi-Band Drive Shape": for each row of that
// list, the drive of each of the ten bands (0 to 254). The pedal knows no
// shape: choosing one sets the band sliders' low or high thumbs, which then
// go to the pedal as band drives, and the list returns to its first row.

#include <array>
#include <cstdint>

namespace orvel::skarvo {

inline constexpr int kDriveBands = 10;
using BandDrives = std::array<std::uint8_t, kDriveBands>;

// The drives of a row of the list; "Select Preset...", "Flat" and any row
// the list lacks give the flat shape.
const BandDrives& driveShape(int row);

}  // namespace orvel::skarvo
