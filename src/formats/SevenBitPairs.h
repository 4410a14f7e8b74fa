#pragma once
// The hub's 7-bit data pairs.

#include <cstdint>
#include <span>

// The hub passes only 7-bit data bytes: each byte b travels as the pair
// (1 if b >= 0x80 else 0, b & 0x7F).
// encode7bitPairs writes n pairs and returns the number of bytes written (2n);
// n is cut to what `in` holds and `out` has room for.
int encode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int n);
// decode7bitPairs reads the first m bytes of `in` as pairs and returns the number
// of bytes decoded (m/2). Only whole pairs are decoded, and never more than
// `in` holds or `out` has room for.
int decode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int m);
