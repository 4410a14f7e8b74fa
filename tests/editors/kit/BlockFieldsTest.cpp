// Block fields: reads and writes of each kind on a small block, including the
// fields that end past it, which read as 0 and write nothing.

#include "editors/kit/BlockFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace {

using namespace orvel::block_fields;
using ::testing::ElementsAreArray;

// Runs the block-field reads and writes through two tables of cases, reads on an eight-byte block
// and writes on a four-byte one, then repeats a few calls on an empty span. Each row wraps one
// call in a lambda, so a single loop can check functions with different argument lists and return
// types. The rows share no changing state: reads use a constant block and each write gets its own
// copy, so rows can be added or reordered freely.
constexpr std::size_t kFar = std::numeric_limits<std::size_t>::max();  // an offset that overflows

TEST(BlockFields, Reads) {
    // All eight bytes differ, so a wrong offset or byte order shows up as a wrong number. The last
    // two have their top bit set, which the negative signed rows depend on.
    const std::array<std::uint8_t, 8> block{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFE, 0x80};
    using Read = std::function<long long(std::span<const std::uint8_t>)>;
    struct Case {
        const char* name;
        Read read;
        // Wide enough for both the negative signed results and an unsigned 32-bit one such as
        // 0x9ABCFE80 (2596077184), which a 32-bit int could not hold.
        long long expected;
    };
    // The arguments of getBits after the block are offset, width and shift. Multi-byte fields are
    // tried at the last offset that fits and one past it: 16 bits at 6 and 7, 32 bits at 4 and 5.
    // A partial read at 7 would give 0x8000 in big order, not 0. Signed values are two's
    // complement: 0xFE80 is 65152 - 65536 = -384.
    const Case cases[] = {
        {"byte", [](auto b) { return getByte(b, 0); }, 0x12},
        {"last byte", [](auto b) { return getByte(b, 7); }, 0x80},
        {"byte past the end", [](auto b) { return getByte(b, 8); }, 0},
        {"signed byte", [](auto b) { return getSignedByte(b, 6); }, -2},
        {"signed byte minimum", [](auto b) { return getSignedByte(b, 7); }, -128},
        {"signed byte positive", [](auto b) { return getSignedByte(b, 0); }, 0x12},
        {"signed byte past the end", [](auto b) { return getSignedByte(b, 8); }, 0},
        {"high nibble", [](auto b) { return getBits(b, 0, 4, 4); }, 0x1},
        {"low nibble", [](auto b) { return getBits(b, 0, 4, 0); }, 0x2},
        {"top bit", [](auto b) { return getBits(b, 7, 1, 7); }, 1},
        {"three bits in the middle", [](auto b) { return getBits(b, 5, 3, 3); }, 0x7},  // 0xBC = 101 111 00
        {"whole byte as bits", [](auto b) { return getBits(b, 4, 8, 0); }, 0x9A},
        {"bits past the end", [](auto b) { return getBits(b, 8, 3, 5); }, 0},
        {"bit width over 8", [](auto b) { return getBits(b, 0, 9, 0); }, 0},
        {"bit shift over 7", [](auto b) { return getBits(b, 0, 1, 8); }, 0},
        {"negative bit shift", [](auto b) { return getBits(b, 0, 1, -1); }, 0},
        {"16 big", [](auto b) { return get16(b, 0, ByteOrder::Big); }, 0x1234},
        {"16 little", [](auto b) { return get16(b, 0, ByteOrder::Little); }, 0x3412},
        {"16 at the end", [](auto b) { return get16(b, 6, ByteOrder::Big); }, 0xFE80},
        {"16 straddling the end", [](auto b) { return get16(b, 7, ByteOrder::Big); }, 0},
        {"16 at an overflowing offset", [](auto b) { return get16(b, kFar, ByteOrder::Little); }, 0},
        {"signed 16 big", [](auto b) { return getSigned16(b, 6, ByteOrder::Big); }, -384},          // 0xFE80
        {"signed 16 little", [](auto b) { return getSigned16(b, 6, ByteOrder::Little); }, -32514},  // 0x80FE
        {"signed 16 positive", [](auto b) { return getSigned16(b, 0, ByteOrder::Big); }, 0x1234},
        {"signed 16 straddling the end", [](auto b) { return getSigned16(b, 7, ByteOrder::Big); }, 0},
        {"32 big", [](auto b) { return get32(b, 0, ByteOrder::Big); }, 0x12345678},
        {"32 little", [](auto b) { return get32(b, 0, ByteOrder::Little); }, 0x78563412},
        {"32 at the end", [](auto b) { return get32(b, 4, ByteOrder::Big); }, 0x9ABCFE80},
        {"32 straddling the end", [](auto b) { return get32(b, 5, ByteOrder::Big); }, 0},
        {"32 at an overflowing offset", [](auto b) { return get32(b, kFar - 1, ByteOrder::Big); }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(block), c.expected) << c.name;
    }
}

TEST(BlockFields, Writes) {
    using Write = std::function<bool(std::span<std::uint8_t>)>;
    // Holds the returned flag and the whole block afterwards, so a refused write that still
    // changed a byte fails, as does a good one that spills into its neighbours.
    struct Case {
        const char* name;
        Write write;
        bool written;
        std::array<std::uint8_t, 4> after;
    };
    // Also the expected result of the refused rows: they must leave all four bytes as they were.
    const std::array<std::uint8_t, 4> before{0xAA, 0xBB, 0xCC, 0xDD};
    // putBits takes offset, width, shift and value. In the masking row the value 7 is cut to two
    // bits, 3, and 0xAA becomes 0xAB; without the mask the third bit would leak into bit 2.
    const Case cases[] = {
        {"byte", [](auto b) { return putByte(b, 3, 0x01); }, true, {0xAA, 0xBB, 0xCC, 0x01}},
        {"byte past the end", [](auto b) { return putByte(b, 4, 0x01); }, false, before},
        {"signed byte", [](auto b) { return putSignedByte(b, 0, -1); }, true, {0xFF, 0xBB, 0xCC, 0xDD}},
        {"signed byte past the end", [](auto b) { return putSignedByte(b, 4, -1); }, false, before},
        // 0xBB = 101 110 11: bits 2..4 become 101, the others stay.
        {"bits keep their neighbours", [](auto b) { return putBits(b, 1, 3, 2, 5); }, true, {0xAA, 0xB7, 0xCC, 0xDD}},
        {"bits masked to their width", [](auto b) { return putBits(b, 0, 2, 0, 7); }, true, {0xAB, 0xBB, 0xCC, 0xDD}},
        {"bits past the end", [](auto b) { return putBits(b, 4, 1, 0, 1); }, false, before},
        {"bit width over 8", [](auto b) { return putBits(b, 0, 9, 0, 0); }, false, before},
        {"16 big", [](auto b) { return put16(b, 2, ByteOrder::Big, 0x1234); }, true, {0xAA, 0xBB, 0x12, 0x34}},
        {"16 little", [](auto b) { return put16(b, 0, ByteOrder::Little, 0x1234); }, true, {0x34, 0x12, 0xCC, 0xDD}},
        // A field that straddles the end writes none of its bytes, not the first.
        {"16 straddling the end", [](auto b) { return put16(b, 3, ByteOrder::Big, 0x1234); }, false, before},
        {"16 at an overflowing offset", [](auto b) { return put16(b, kFar, ByteOrder::Big, 1); }, false, before},
        {"signed 16 big", [](auto b) { return putSigned16(b, 0, ByteOrder::Big, -2); }, true, {0xFF, 0xFE, 0xCC, 0xDD}},
        {"signed 16 little",
         [](auto b) { return putSigned16(b, 2, ByteOrder::Little, -384); },
         true,
         {0xAA, 0xBB, 0x80, 0xFE}},
        {"32 big", [](auto b) { return put32(b, 0, ByteOrder::Big, 0x01020304); }, true, {0x01, 0x02, 0x03, 0x04}},
        {"32 little",
         [](auto b) { return put32(b, 0, ByteOrder::Little, 0x01020304); },
         true,
         {0x04, 0x03, 0x02, 0x01}},
        {"32 straddling the end", [](auto b) { return put32(b, 1, ByteOrder::Big, 0x01020304); }, false, before},
    };
    for (const Case& c : cases) {
        // A new copy for each row keeps one row's write out of the next and leaves the expected
        // array untouched.
        std::array<std::uint8_t, 4> block = before;
        EXPECT_EQ(c.write(block), c.written) << c.name;
        EXPECT_THAT(block, ElementsAreArray(c.after)) << c.name;
    }
}

TEST(BlockFields, EmptyBlockReadsZeroAndTakesNothing) {
    // A default span has a null data pointer as well as size 0, so the size has to be checked
    // before any byte is touched.
    const std::span<std::uint8_t> empty;
    EXPECT_EQ(getByte(empty, 0), 0);
    // Width 8 and shift 0 are valid arguments, so the 0 here comes from the empty block and not
    // from the argument checks.
    EXPECT_EQ(getBits(empty, 0, 8, 0), 0);
    EXPECT_EQ(get32(empty, 0, ByteOrder::Little), 0u);
    EXPECT_FALSE(putByte(empty, 0, 1));
    EXPECT_FALSE(put16(empty, 0, ByteOrder::Big, 1));
}

}  // namespace
