// Text on a colour the program does not choose: kept where it reads, black
// or white otherwise.

#include "ui/TextContrast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

TEST(TextContrast, RatioRunsFromOneToTwentyOneEitherWay) {
    EXPECT_NEAR(orvel::contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(orvel::contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(orvel::contrastRatio(wxColour(120, 170, 230), wxColour(120, 170, 230)), 1.0, 1e-9);
    // Mid grey on white, a known figure.
    EXPECT_NEAR(orvel::contrastRatio(wxColour(128, 128, 128), kWhite), 3.95, 0.01);
}

TEST(TextContrast, PreferredTextStaysWhereItReadsAndGivesWayWhereItDoesNot) {
    struct Case {
        wxColour preferred;
        wxColour background;
        wxColour expected;
    };
    const Case cases[] = {
        {kWhite, wxColour(79, 129, 189), kWhite},   // dark blue band: white reads (4.2:1)
        {kWhite, wxColour(128, 128, 128), kWhite},  // grey, just above 3:1
        {kWhite, wxColour(120, 170, 230), kBlack},  // light blue band (2.4:1)
        {kWhite, wxColour(221, 194, 4), kBlack},    // yellow band (1.8:1)
        {kBlack, wxColour(20, 20, 20), kWhite},     // black text on a near-black face
        {wxColour(230, 230, 230), wxColour(30, 30, 30), wxColour(230, 230, 230)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.background.Red()) + "," + std::to_string(c.background.Green()) + "," +
                     std::to_string(c.background.Blue()));
        EXPECT_EQ(orvel::readableText(c.preferred, c.background), c.expected);
    }
}

}  // namespace
