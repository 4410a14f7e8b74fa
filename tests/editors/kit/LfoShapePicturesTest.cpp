#include "editors/kit/LfoShapePictures.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using orvel::kLfoShapeCount;
using orvel::lfoShapePng;

wxImage decode(std::span<const unsigned char> png) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxMemoryInputStream stream(png.data(), png.size());
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

// Each shape: an 80 x 40 RGBA picture, interlaced, strokes of one colour on
// a transparent ground reaching across the width (one whole cycle), each
// shape drawn differently.
TEST(LfoShapePicturesTest, WhiteAndBlackStrokesOnTransparentGround) {
    for (const bool white : {true, false}) {
        std::set<std::vector<unsigned char>> shapes;
        for (int shape = 0; shape < kLfoShapeCount; ++shape) {
            SCOPED_TRACE(std::string(white ? "white " : "black ") + std::to_string(shape));
            const auto png = lfoShapePng(shape, white);
            ASSERT_GT(png.size(), 33u);
            // IHDR: 8-bit depth, colour type 6 (RGBA), Adam7 interlace.
            EXPECT_EQ(png[24], 8);
            EXPECT_EQ(png[25], 6);
            EXPECT_EQ(png[28], 1);
            const wxImage image = decode(png);
            ASSERT_TRUE(image.IsOk());
            ASSERT_EQ(image.GetSize(), wxSize(80, 40));
            ASSERT_TRUE(image.HasAlpha());
            EXPECT_EQ(image.GetAlpha(0, 0), 0);
            EXPECT_EQ(image.GetAlpha(79, 39), 0);
            int stroked = 0;
            for (int x = 0; x < 80; ++x) {
                bool column = false;
                for (int y = 0; y < 40; ++y) {
                    if (image.GetAlpha(x, y) > 128) {
                        column = true;
                        const int expected = white ? 255 : 0;
                        EXPECT_EQ(image.GetRed(x, y), expected);
                        EXPECT_EQ(image.GetBlue(x, y), expected);
                    }
                }
                stroked += column ? 1 : 0;
            }
            EXPECT_GE(stroked, 70);
            const unsigned char* alpha = image.GetAlpha();
            shapes.emplace(alpha, alpha + 80 * 40);
        }
        EXPECT_EQ(static_cast<int>(shapes.size()), kLfoShapeCount);
        EXPECT_TRUE(lfoShapePng(kLfoShapeCount, white).empty());
        EXPECT_TRUE(lfoShapePng(-1, white).empty());
    }
}

}  // namespace
