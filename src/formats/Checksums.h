#pragma once
// Byte sums of the device's checksum and change-counter fields.

#include <cstdint>
#include <span>

// 16-bit sum (wrapping) of the first n bytes; n = -1 takes them all, n <= 0 gives 0.
int byteSum16(std::span<const std::uint8_t> bytes, int n = -1);
