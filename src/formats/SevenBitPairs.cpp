#include "formats/SevenBitPairs.h"

#include <algorithm>

int encode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int n) {
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(n, 0)), in.size(), out.size() / 2});
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] = in[i] >= 0x80 ? 1 : 0;
        out[2 * i + 1] = in[i] & 0x7F;
    }
    return static_cast<int>(2 * count);
}

int decode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int m) {
    const std::size_t pairBytes = std::min(static_cast<std::size_t>(std::max(m, 0)), in.size());
    const std::size_t count = std::min(pairBytes / 2, out.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t high = in[2 * i] == 1 ? 0x80 : 0x00;
        out[i] = static_cast<std::uint8_t>(in[2 * i + 1] | high);
    }
    return static_cast<int>(count);
}
