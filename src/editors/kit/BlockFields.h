#pragma once
// Fields of an editor's parameter block: bytes, signed bytes, bit fields in a
// byte, and 16- and 32-bit values in either byte order.
//
// Every access is bounds-checked, because offsets come from per-model tables
// and blocks read from devices and files may be short: a field that does not
// lie wholly inside the block reads as 0, and a put outside it writes nothing
// and returns false. Puts take the value modulo the field's width, so a
// negative value goes as its two's complement.

#include "base/ByteFields.h"
#include "formats/BitFields.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvel::block_fields {

enum class ByteOrder {
    Big,    // most significant byte first
    Little  // least significant byte first
};

inline std::uint8_t getByte(std::span<const std::uint8_t> block, std::size_t at) {
    return at < block.size() ? block[at] : 0;
}

inline bool putByte(std::span<std::uint8_t> block, std::size_t at, std::uint8_t value) {
    if (at >= block.size()) {
        return false;
    }
    block[at] = value;
    return true;
}

inline std::int8_t getSignedByte(std::span<const std::uint8_t> block, std::size_t at) {
    return static_cast<std::int8_t>(getByte(block, at));
}

inline bool putSignedByte(std::span<std::uint8_t> block, std::size_t at, std::int8_t value) {
    return putByte(block, at, static_cast<std::uint8_t>(value));
}

// A field of `width` bits (0 to 8) at bit `shift` (0 to 7) of a byte. Other
// widths or shifts read as 0 and write nothing, as setBitField does.
inline bool isBitField(int width, int shift) { return width >= 0 && width <= 8 && shift >= 0 && shift <= 7; }

inline int getBits(std::span<const std::uint8_t> block, std::size_t at, int width, int shift) {
    if (!isBitField(width, shift)) {
        return 0;
    }
    return getBitField(getByte(block, at), width, shift);
}

inline bool putBits(std::span<std::uint8_t> block, std::size_t at, int width, int shift, int value) {
    if (at >= block.size() || !isBitField(width, shift)) {
        return false;
    }
    setBitField(block[at], width, shift, value);
    return true;
}

inline std::uint16_t get16(std::span<const std::uint8_t> block, std::size_t at, ByteOrder order) {
    if (!byte_fields::fits(block.size(), at, 2)) {
        return 0;
    }
    return order == ByteOrder::Big ? getBe16(block, at) : getLe16(block, at);
}

inline bool put16(std::span<std::uint8_t> block, std::size_t at, ByteOrder order, std::uint16_t value) {
    if (!byte_fields::fits(block.size(), at, 2)) {
        return false;
    }
    if (order == ByteOrder::Big) {
        putBe16(block, at, value);
    } else {
        putLe16(block, at, value);
    }
    return true;
}

inline std::int16_t getSigned16(std::span<const std::uint8_t> block, std::size_t at, ByteOrder order) {
    return static_cast<std::int16_t>(get16(block, at, order));
}

inline bool putSigned16(std::span<std::uint8_t> block, std::size_t at, ByteOrder order, std::int16_t value) {
    return put16(block, at, order, static_cast<std::uint16_t>(value));
}

inline std::uint32_t get32(std::span<const std::uint8_t> block, std::size_t at, ByteOrder order) {
    if (!byte_fields::fits(block.size(), at, 4)) {
        return 0;
    }
    return order == ByteOrder::Big ? getBe32(block, at) : getLe32(block, at);
}

inline bool put32(std::span<std::uint8_t> block, std::size_t at, ByteOrder order, std::uint32_t value) {
    if (!byte_fields::fits(block.size(), at, 4)) {
        return false;
    }
    if (order == ByteOrder::Big) {
        putBe32(block, at, value);
    } else {
        putLe32(block, at, value);
    }
    return true;
}

}  // namespace orvel::block_fields
