// The record of one pedal on a hub port: what its constructor derives from
// the product id, and where its card's buttons lie.

#include "device/wxtySubDevice.h"

#include <gtest/gtest.h>

namespace {

// Builds pedal records straight from constructor arguments and reads back their public fields, so
// no hub or transport takes part. The first test feeds product ids on both sides of a range, then
// uses the shorter constructor, which leaves the product id at 0. The second compares the button
// rectangles to the pixel at two display scales. Rectangles and regions are a snapshot of the
// card's position: after m_cardY changes, buildRegions has to run before they are read again.
TEST(SubDeviceTest, OlderLinePedalsGetTheUpdateButtonAndProgramArea) {
    struct Case {
        int productId;
        bool olderLine;
    };
    // The range is 220 to 229 with both ends in it: 219 and 230 are the nearest ids outside, and 0
    // is the id that a record without a pedal has.
    for (const Case c : {Case{219, false}, Case{220, true}, Case{225, true}, Case{229, true}, Case{230, false},
                         Case{250, false}, Case{0, false}}) {
        SCOPED_TRACE(c.productId);
        const wxtySubDevice pedal(c.productId, 2, 7, 5, true, 1.0, 210, 26, 15, 115);
        EXPECT_EQ(pedal.m_hasUpdateButton, c.olderLine);
        EXPECT_EQ(pedal.m_programSize, c.olderLine ? 0x7800 : 0);
        EXPECT_EQ(pedal.m_programStart, c.olderLine ? 0x0400 : 0);
        EXPECT_EQ(pedal.m_portIndex, 2);
        EXPECT_EQ(pedal.m_midiChannel, 7);
        EXPECT_TRUE(pedal.m_engaged);
        EXPECT_FALSE(pedal.m_present) << "the hub sets it";
        EXPECT_FALSE(pedal.m_selected);
        EXPECT_FALSE(pedal.m_updateAvailable);
        EXPECT_FALSE(pedal.m_hasOptionsButton);
        EXPECT_FALSE(pedal.m_hasEditorButton);
        EXPECT_TRUE(pedal.m_hasChannelBox);
    }

    // The minor number is padded to two digits: 9 gives 1.09 and 10 gives 1.10.
    EXPECT_EQ(wxtySubDevice::firmwareTextFor(5), "fw 1.05");
    EXPECT_EQ(wxtySubDevice::firmwareTextFor(9), "fw 1.09");
    EXPECT_EQ(wxtySubDevice::firmwareTextFor(10), "fw 1.10");
    EXPECT_EQ(wxtySubDevice::firmwareTextFor(18), "fw 1.18");

    const wxtySubDevice empty(1.0, 210, 26, 15, 55);
    EXPECT_EQ(empty.m_productId, 0);
    EXPECT_EQ(empty.m_midiChannel, -1);
    EXPECT_EQ(empty.m_name, "");
}

TEST(SubDeviceTest, ButtonRectanglesComeFromTheWidthAloneAndTheScale) {
    struct Case {
        double scale;
        int width;
        int y;
        wxRect update;
        wxRect options;
        wxRect channel;
    };
    // Offsets are taken from the card width, without adding the left edge at 15: at scale 1.0 the
    // update button starts at 210 - 52 = 158, and at 1.5 at 315 - 78 = 237. The top inset of 3
    // becomes 4.5 and is cut to 4, hence 77 + 4 = 81.
    for (const Case& c : {Case{.scale = 1.0,
                         .width = 210,
                         .y = 55,
                         .update = {158, 58, 20, 20},
                         .options = {136, 58, 20, 20},
                         .channel = {180, 58, 40, 20}},
                          Case{.scale = 1.5,
                          .width = 315,
                          .y = 77,
                          .update = {237, 81, 30, 30},
                          .options = {204, 81, 30, 30},
                          .channel = {270, 81, 60, 30}}}) {
        SCOPED_TRACE(c.scale);
        wxtySubDevice pedal(225, 0, 0, 1, false, c.scale, c.width, 26, 15, c.y);
        EXPECT_EQ(pedal.m_buttonRects[wxtySubDevice::kUpdateButton], c.update);
        EXPECT_EQ(pedal.m_buttonRects[wxtySubDevice::kOptionsButton], c.options);
        EXPECT_EQ(pedal.m_buttonRects[wxtySubDevice::kEditorButton], c.update) << "shares the update button's place";
        EXPECT_EQ(pedal.m_buttonRects[wxtySubDevice::kChannelBox], c.channel);
        // One press reaches one button: the options button overlaps neither
        // the update (and editor) place nor the channel box.
        for (const auto other : {wxtySubDevice::kUpdateButton, wxtySubDevice::kChannelBox}) {
            EXPECT_FALSE(c.options.Intersects(pedal.m_buttonRects[other])) << other;
        }
        EXPECT_TRUE(pedal.m_buttonRegions[wxtySubDevice::kChannelBox].Contains(c.channel.GetTopLeft()));
        EXPECT_TRUE(pedal.m_cardRegion.Contains(15, c.y));
        EXPECT_FALSE(pedal.m_cardRegion.Contains(14, c.y));

        pedal.m_cardY = c.y + 100;
        pedal.buildRegions();
        EXPECT_EQ(pedal.m_buttonRects[wxtySubDevice::kUpdateButton].y, c.update.y + 100);
    }
}

}  // namespace
