#pragma once
// Unsigned 16-, 24- and 32-bit fields in a byte buffer, at a byte index.
// The pedals mix both byte orders, sometimes within one report, so every call
// names its order: Be puts the most significant byte first, Le the least.
//
// Callers bound their indexes themselves, as they must for the plain bytes
// around a field; a debug build asserts that the field lies in the buffer.
// A put writes only the field's own bytes and takes the value modulo its
// width, so a negative int goes as its two's complement. A get returns the
// field unsigned: a signed field is read by casting the result to its signed
// type of the same width.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvel {

namespace byte_fields {

constexpr bool fits(std::size_t size, std::size_t at, std::size_t width) { return at <= size && width <= size - at; }

template <std::size_t Width>
constexpr std::uint32_t getBe(std::span<const std::uint8_t> bytes, std::size_t at) {
    assert(fits(bytes.size(), at, Width));
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < Width; ++i) {
        value = value << 8 | bytes[at + i];
    }
    return value;
}

template <std::size_t Width>
constexpr std::uint32_t getLe(std::span<const std::uint8_t> bytes, std::size_t at) {
    assert(fits(bytes.size(), at, Width));
    std::uint32_t value = 0;
    for (std::size_t i = Width; i > 0; --i) {
        value = value << 8 | bytes[at + i - 1];
    }
    return value;
}

template <std::size_t Width>
constexpr void putBe(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    assert(fits(bytes.size(), at, Width));
    for (std::size_t i = Width; i > 0; --i) {
        bytes[at + i - 1] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

template <std::size_t Width>
constexpr void putLe(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    assert(fits(bytes.size(), at, Width));
    for (std::size_t i = 0; i < Width; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

}  // namespace byte_fields

constexpr std::uint16_t getBe16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(byte_fields::getBe<2>(bytes, at));
}

constexpr std::uint16_t getLe16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(byte_fields::getLe<2>(bytes, at));
}

constexpr std::uint32_t getBe24(std::span<const std::uint8_t> bytes, std::size_t at) {
    return byte_fields::getBe<3>(bytes, at);
}

constexpr std::uint32_t getBe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return byte_fields::getBe<4>(bytes, at);
}

constexpr std::uint32_t getLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return byte_fields::getLe<4>(bytes, at);
}

constexpr void putBe16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    byte_fields::putBe<2>(bytes, at, value);
}

constexpr void putLe16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    byte_fields::putLe<2>(bytes, at, value);
}

// The low 24 bits of `value`.
constexpr void putBe24(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    byte_fields::putBe<3>(bytes, at, value);
}

constexpr void putBe32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    byte_fields::putBe<4>(bytes, at, value);
}

constexpr void putLe32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    byte_fields::putLe<4>(bytes, at, value);
}

}  // namespace orvel
