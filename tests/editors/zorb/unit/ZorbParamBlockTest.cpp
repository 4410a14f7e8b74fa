// The block's named fields lie where the preset keys put them.
#include "editors/zorb/ZorbParamBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvel::zorb {
namespace {

TEST(ZorbParamBlockTest, SignedAndSixteenBitFields) {
    std::vector<std::uint8_t> bytes(kBlockSize, 0);
    ZorbParamBlock params(bytes);
    params.setLevel(0, 0, -90);
    EXPECT_EQ(bytes[0], 0xA6);
    params.setExtMin(0, -5);
    EXPECT_EQ(bytes[97], 0xFB);
    EXPECT_EQ(bytes[98], 0xFF);
    EXPECT_EQ(ZorbParamBlock::view(bytes).extMin(0), -5);
}

}  // namespace
}  // namespace orvel::zorb
