// Multi-byte fields in a byte buffer: each helper writes and reads its bytes in
// its own order, at the index given, and touches no byte outside the field.

#include "base/ByteFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace orvel {
namespace {

using Getter = std::uint32_t (*)(std::span<const std::uint8_t>, std::size_t);
using Putter = void (*)(std::span<std::uint8_t>, std::size_t, std::uint32_t);

struct Helper {
    const char* name;
    Getter get;
    Putter put;
};

const Helper kBe16 = {
    "Be16", [](std::span<const std::uint8_t> b, std::size_t at) -> std::uint32_t { return getBe16(b, at); },
    [](std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) { putBe16(b, at, static_cast<std::uint16_t>(v)); }};
const Helper kLe16 = {
    "Le16", [](std::span<const std::uint8_t> b, std::size_t at) -> std::uint32_t { return getLe16(b, at); },
    [](std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) { putLe16(b, at, static_cast<std::uint16_t>(v)); }};
const Helper kBe24 = {"Be24", getBe24, putBe24};
const Helper kBe32 = {"Be32", getBe32, putBe32};
const Helper kLe32 = {"Le32", getLe32, putLe32};

struct FieldCase {
    Helper helper;
    std::uint32_t value;
    std::vector<std::uint8_t> bytes;  // the field as it lies in the buffer
};

const FieldCase kCases[] = {
    {kBe16, 0x1234, {0x12, 0x34}},
    {kBe16, 0xFE01, {0xFE, 0x01}},
    {kLe16, 0x1234, {0x34, 0x12}},
    {kLe16, 0x80FF, {0xFF, 0x80}},
    {kBe24, 0x123456, {0x12, 0x34, 0x56}},
    {kBe24, 0xFF8000, {0xFF, 0x80, 0x00}},
    {kBe32, 0x12345678, {0x12, 0x34, 0x56, 0x78}},
    {kBe32, 0x80000001, {0x80, 0x00, 0x00, 0x01}},
    {kLe32, 0x12345678, {0x78, 0x56, 0x34, 0x12}},
    {kLe32, 0xFFFFFFFE, {0xFE, 0xFF, 0xFF, 0xFF}},
};

constexpr std::uint8_t kFill = 0xA5;
constexpr std::size_t kAt = 3;
constexpr std::size_t kBufferSize = 9;  // room on both sides of the widest field

// The buffer a field at kAt leaves: kFill around `field`.
std::vector<std::uint8_t> bufferWith(const std::vector<std::uint8_t>& field) {
    std::vector<std::uint8_t> buffer(kBufferSize, kFill);
    std::copy(field.begin(), field.end(), buffer.begin() + kAt);
    return buffer;
}

TEST(ByteFieldsTest, EachHelperPutsAndGetsItsFieldInItsByteOrder) {
    for (const FieldCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.helper.name << " 0x" << std::hex << c.value);
        const std::vector<std::uint8_t> expected = bufferWith(c.bytes);

        std::vector<std::uint8_t> written(kBufferSize, kFill);
        c.helper.put(written, kAt, c.value);
        EXPECT_EQ(written, expected) << "the field's bytes in order, its neighbours untouched";

        EXPECT_EQ(c.helper.get(expected, kAt), c.value);
        // Neighbours of the opposite bit pattern: a read that strays past the
        // field or mixes in a neighbour shows.
        std::vector<std::uint8_t> noisy(kBufferSize, static_cast<std::uint8_t>(~kFill));
        std::copy(c.bytes.begin(), c.bytes.end(), noisy.begin() + kAt);
        EXPECT_EQ(c.helper.get(noisy, kAt), c.value);
    }
}

TEST(ByteFieldsTest, NegativeNumbersGoAsTwosComplement) {
    // put24 sends a DSP address of -1 as FF FF FF: the 24-bit put keeps the low bytes only.
    std::array<std::uint8_t, 5> bytes{};
    bytes.fill(kFill);
    putBe24(bytes, 1, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{kFill, 0xFF, 0xFF, 0xFF, kFill}));
    putBe16(bytes, 1, static_cast<std::uint16_t>(-300));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{kFill, 0xFE, 0xD4, 0xFF, kFill}));
    EXPECT_EQ(static_cast<std::int16_t>(getBe16(bytes, 1)), -300) << "a signed field reads back through its cast";
}

// Usable where the value must be known while compiling.
constexpr std::array<std::uint8_t, 4> kWord = {0x01, 0x02, 0x03, 0x04};
static_assert(getBe32(kWord, 0) == 0x01020304 && getLe32(kWord, 0) == 0x04030201);
static_assert(getBe16(kWord, 1) == 0x0203 && getLe16(kWord, 2) == 0x0403 && getBe24(kWord, 1) == 0x020304);
static_assert([] {
    std::array<std::uint8_t, 4> bytes{};
    putLe32(bytes, 0, 0xA1B2C3D4);
    putBe16(bytes, 1, 0x0102);
    return bytes == std::array<std::uint8_t, 4>{0xD4, 0x01, 0x02, 0xA1};
}());

}  // namespace
}  // namespace orvel
