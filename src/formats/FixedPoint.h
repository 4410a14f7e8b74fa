#pragma once
// The DSP's fixed-point word.

#include <cstdint>

// The DSP's fixed-point word: 23 fraction bits in 28 bits, negative values as
// 28-bit two's complement. Positive values are cut toward zero and not masked;
// values beyond what 32 bits hold saturate, and NaN gives 0.
std::int32_t encodeFixed28(double x);
double decodeFixed28(std::uint32_t word);
