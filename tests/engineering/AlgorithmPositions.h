#pragma once
// The positions of the algorithm choice the tests pick, by the algorithm's
// name in the choice.

namespace orvel::test {

inline constexpr int kOrsolo = 0;
inline constexpr int kLofi = 1;
inline constexpr int kPitchSingle = 2;
inline constexpr int kTremolo = 4;
inline constexpr int kEcho = 5;
inline constexpr int kYelvin = 6;
inline constexpr int kReverse = 7;
inline constexpr int kHallL = 8;
inline constexpr int kLaser = 9;
inline constexpr int kPlate = 10;
inline constexpr int kOutboardSpring = 11;
inline constexpr int kComb = 12;

}  // namespace orvel::test
