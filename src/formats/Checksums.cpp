#include "formats/Checksums.h"

#include <algorithm>
#include <cstdint>

int byteSum16(std::span<const std::uint8_t> bytes, int n) {
    if (n == -1) {
        n = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    }
    if (n <= 0) {
        return 0;
    }
    const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(n));
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    }
    return sum;
}
