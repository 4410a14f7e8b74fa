#pragma once
// The fields of the Velmora editor's 55-byte block that its rule rows and its
// read-back reach by hand: the Max Delay Time byte, the tap 2 time byte and
// where the control source sits in the external-control byte (bits 5-7).

#include <cstddef>

namespace orvel::velmora {

inline constexpr std::size_t kMaxTimeByte = 2;
inline constexpr std::size_t kTap2TimeByte = 31;
inline constexpr unsigned kSourceShift = 5;

}  // namespace orvel::velmora
