#pragma once
// The MIDI map a reset gives a device: the map the MIDI map editor writes when
// the user asks for the defaults, computed from the model's parameter list.

#include "device/StoredRecords.h"

#include <cstdint>
#include <vector>

namespace orvel {

inline constexpr std::uint8_t kUnassignedController = 255;

// kMidiMapSize bytes: controller number n holds the id of the first row, in
// list order, whose default controller number is n, and 255 (unassigned)
// where no row claims it. Rows whose id a map byte cannot hold (outside
// 0-254) are passed over rather than cut to a byte that names another
// parameter.
std::vector<std::uint8_t> defaultMidiMap(const std::vector<TYParamInfo*>& rows);

}  // namespace orvel
