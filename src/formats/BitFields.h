#pragma once
// Bit fields inside one byte.

#include <cstdint>

// Stores `value`, masked to `width` bits (0 to 8), at bit `shift` (0 to 7) of
// target; the other bits stay. Other widths or shifts change nothing.
void setBitField(std::uint8_t& target, int width, int shift, int value);
// The `width` bits (0 to 8) at bit `shift` (0 to 7) of source, shifted down;
// bits past the byte read as 0. Other widths or shifts read as 0.
int getBitField(std::uint8_t source, int width, int shift);
