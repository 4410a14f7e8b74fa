#pragma once
// The fields of the Dravmor editor's 57-byte block that its handlers and its
// read-back reach without a binding row: the two engine codes, the routing
// byte's mode and engaged bits, and the options byte's unlock bits. The
// arrays are indexed [kEngineA], [kEngineB].

#include <cstddef>

namespace orvel::dravmor {

inline constexpr std::size_t kEngineByte[2] = {0, 18};
inline constexpr std::size_t kRoutingByte = 45;
inline constexpr unsigned kModeMask = 0x03;
inline constexpr unsigned kEngagedBit[2] = {6, 7};
inline constexpr std::size_t kOptionsByte = 55;
inline constexpr unsigned kUnlockBit[2] = {2, 3};

}  // namespace orvel::dravmor
