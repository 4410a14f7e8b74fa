#pragma once
// The emulated model-240 pedal under the kit's one-knob and shared-id test
// editors: one of the one-knob line, whose sound is a 42-byte block.

#include "device/models/TY24X_USB.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"

#include <cstddef>

namespace orvel::test {

using Pedal240Bed = sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator>;

inline constexpr int kPedal240Model = 240;
inline constexpr std::size_t kPedal240BlockSize = 42;

}  // namespace orvel::test
