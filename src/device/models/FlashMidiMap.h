#pragma once
// The MIDI CC map kept in a flash block (models 260, 262, 263 and 270): a
// 32-byte header with the id CF 92, the data length and its byte sum, both
// little-endian, then the 128 map bytes. A second block elsewhere holds the
// factory map, which a firmware update writes and the map read falls back to.

#include "device/StoredRecords.h"
#include "device/wxtyUsbDevice.h"

#include <cstdint>
#include <vector>

namespace orvel {

// The map of the block at `address`, or of the one at `fallbackAddress` when
// the first holds no whole map. A block counts only when its header carries
// the length 128 and the sum of the bytes behind it: a write cut after the
// erase leaves a header whose map is partly erased, and those controllers
// would read as unassigned in a map that passes for the user's. Such a user
// block reads as Damaged, with the factory map (or none) as the map.
// Any failed read gives Failed and no map: a partly read map would assign
// parameter 0 to every controller it lost, and showing the factory map after
// a failed read of the user's block would let the next edit write it over
// the user's own.
MidiMapRead readFlashMidiMap(wxtyUsbDevice& device, int address, int fallbackAddress);

// Erases the block's sector, writes the 128-byte map as a block at `address`
// and reads it back. True only when every erase and write went out and the
// flash then holds the header and the map exactly; a map of another size is
// refused with nothing sent. The pedal is not told: the caller sends the
// model's command for that once this succeeded.
bool storeFlashMidiMap(wxtyUsbDevice& device, const std::vector<std::uint8_t>& map, int address);

}  // namespace orvel
