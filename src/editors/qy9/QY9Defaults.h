#pragma once
// The synth pedal's default sound: what "Reset To Defaults" writes into the
// parameter record.

#include <cstdint>
#include <span>

namespace orvel::qy9 {

// Writes the default of every field that has one into the record. The
// harmony key and mode, the routing option, the filter-2 correction, the
// preset recall state and the MIDI clock sync keep their values, as do the
// bits no field covers and bytes 126-127. A record shorter than 128 bytes is
// left alone.
void applyQY9Defaults(std::span<std::uint8_t> record);

}  // namespace orvel::qy9
