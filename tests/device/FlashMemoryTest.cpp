/*
 * Pins down the rules of the simulated flash: it starts as 0xFF, programming only clears bits, and
 * erasing a 4096-byte sector sets them again. Data goes in through program and comes back through
 * read, while two counters record erases and writes over cleared bits. Each test builds its own
 * FlashMemory, so no state carries over.
 */
#include "sim/FlashMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvel::sim {
namespace {

std::vector<std::uint8_t> bytes(std::initializer_list<std::uint8_t> b) { return b; }

TEST(FlashMemoryTest, StartsErasedInWholeSectors) {
    FlashMemory flash(5000);
    EXPECT_EQ(flash.size(), 8192u);
    EXPECT_EQ(flash.read(0, 4), bytes({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(FlashMemoryTest, WriteOverUnerasedBitsShowsInTheReadBack) {
    FlashMemory flash(8192);
    ASSERT_TRUE(flash.program(4100, bytes({0x0F, 0xF0})));
    EXPECT_EQ(flash.read(4100, 2), bytes({0x0F, 0xF0}));
    EXPECT_EQ(flash.writesOverUnerased(), 0);

    // The result is old AND new: 0x0F & 0xF0 = 0x00.
    ASSERT_TRUE(flash.program(4100, bytes({0xF0, 0xF0})));
    EXPECT_EQ(flash.read(4100, 2), bytes({0x00, 0xF0})) << "a write only clears bits";
    EXPECT_EQ(flash.writesOverUnerased(), 1);

    // Address 4100 lies in sector 1. The erase does not reset the conflict counter.
    ASSERT_TRUE(flash.eraseSector(1));
    ASSERT_TRUE(flash.program(4100, bytes({0xF0, 0xF0})));
    EXPECT_EQ(flash.read(4100, 2), bytes({0xF0, 0xF0})) << "accepted after an erase";
    EXPECT_EQ(flash.writesOverUnerased(), 1);
}

TEST(FlashMemoryTest, EraseTouchesOnlyItsSector) {
    FlashMemory flash(3 * 4096);
    std::vector<std::uint8_t> zeros(3 * 4096, 0x00);
    ASSERT_TRUE(flash.program(0, zeros));
    ASSERT_TRUE(flash.eraseSector(1));
    EXPECT_EQ(flash.read(4095, 3), bytes({0x00, 0xFF, 0xFF}));
    EXPECT_EQ(flash.read(8191, 2), bytes({0xFF, 0x00}));
    EXPECT_EQ(flash.eraseCount(), 1);
}

TEST(FlashMemoryTest, OutOfRangeAccessChangesNothing) {
    FlashMemory flash(4096);
    EXPECT_FALSE(flash.eraseSector(1));
    EXPECT_FALSE(flash.program(4095, bytes({0x00, 0x00})));
    // SIZE_MAX + 1 wraps to 0, so a plain end-address comparison would let this through.
    EXPECT_FALSE(flash.program(SIZE_MAX, bytes({0x00})));
    EXPECT_EQ(flash.read(4095, 1), bytes({0xFF}));
    EXPECT_EQ(flash.read(4095, 3), bytes({0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(flash.read(SIZE_MAX, 2), bytes({0xFF, 0xFF}));
}

}  // namespace
}  // namespace orvel::sim
