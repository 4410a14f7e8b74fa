/*
 * Converts doubles to and from 28-bit fixed-point words by scaling with 2^23.
 */
#include "formats/FixedPoint.h"

#include "formats/SaturatingCast.h"

namespace {

constexpr double kFixed28Scale = 8388608.0;  // 2^23

}  // namespace

std::int32_t encodeFixed28(double x) {
    if (x >= 0) {
        return orvel::truncToInt(x * kFixed28Scale);
    }
    const int magnitude = orvel::truncToInt(-x * kFixed28Scale);
    // The mask drops the upper four bits of the negated magnitude, so -1.0 becomes 0x0F800000.
    return static_cast<std::int32_t>((0u - static_cast<std::uint32_t>(magnitude)) & 0x0FFFFFFFu);
}

double decodeFixed28(std::uint32_t word) {
    if (word < 0x8000000u) {
        return word / kFixed28Scale;
    }
    return ((0u - word) & 0x0FFFFFFFu) * (-1.0 / kFixed28Scale);
}
