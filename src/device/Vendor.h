#pragma once
#include <cstdint>

namespace orvel {
// USB vendor ID of the maker's devices. The udev rule in packaging/udev names
// the same value.
inline constexpr std::uint16_t kTessalyVendorId = 0x3A7C;
}  // namespace orvel
