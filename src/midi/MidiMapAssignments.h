#pragma once
// Between a pedal's MIDI map (one byte per controller number, the id of the
// parameter that controller drives) and the list a map row chooses from:
// "--Unassigned--" at item 0, then the model's parameters in table order.

#include "device/StoredRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvel {

// The item that shows a map byte: 1 + the table position of the first
// parameter whose id is the byte, or 0 ("--Unassigned--") when none is (255,
// or an id the table lacks).
int midiMapItem(const std::vector<TYParamInfo*>& parameters, std::uint8_t byte);

// The byte an item stores: 255 for "--Unassigned--" on every model, so the
// controller drives nothing (0 is a real parameter id on some models); the
// id of parameter item - 1 otherwise. Nothing for an item beyond the list or
// a parameter whose id a map byte cannot hold.
std::optional<std::uint8_t> midiMapByte(const std::vector<TYParamInfo*>& parameters, int item);

}  // namespace orvel
