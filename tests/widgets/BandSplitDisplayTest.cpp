// The band split display: its logarithmic axis, colour ramp and labels as
// plain functions, the bands that centre and split mode make of a list, and
// the display drawing those bands, the list it stores and the mode it holds.

#include "WidgetTesting.h"
#include "widgets/wxtyBandSplitDisplay.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using bandsplit::Band;
using orvel::test::colourAt;
using orvel::test::kFace;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sameImage;

constexpr double kNaNFrequency = std::numeric_limits<double>::quiet_NaN();

// The model-250 editor's display, 530 x 50: plot x 5, width 520.
constexpr int kPlotX = 5;
constexpr int kPlotWidth = 520;
const std::vector<double> kDefaults = {98, 138, 192, 273, 377, 544, 770, 1089, 1530, 2175};

double axisX(double frequency) {
    return kPlotX + kPlotWidth * (std::log10(frequency) - std::log10(20.0)) / (std::log10(20000.0) - std::log10(20.0));
}

std::vector<std::string> labelsOf(const std::vector<Band>& bands) {
    std::vector<std::string> labels;
    for (const Band& band : bands) {
        labels.push_back(bandsplit::bandLabel(band.frequency).ToStdString());
    }
    return labels;
}

std::vector<std::size_t> coloursOf(const std::vector<Band>& bands) {
    std::vector<std::size_t> colours;
    for (const Band& band : bands) {
        colours.push_back(band.colour);
    }
    return colours;
}

TEST(BandSplitMathTest, AxisIsLogarithmicAndHeldOnlyAtTheRightEdge) {
    struct Case {
        const char* what;
        double frequency;
        double lower;
        double upper;
        std::optional<double> x;
    };
    const Case cases[] = {
        {"lower limit at the plot's left", 20, 20, 20000, 5.0},
        {"a decade up is a third of the width", 200, 20, 20000, 5 + 520 / 3.0},
        {"two decades", 2000, 20, 20000, 5 + 2 * 520 / 3.0},
        {"upper limit: right edge minus one", 20000, 20, 20000, 524.0},
        {"above the limit: right edge minus one", 30000, 20, 20000, 524.0},
        {"below the limit: left of the plot", 10, 20, 20000, 5 - 520 * std::log10(2.0) / 3},
        {"other range", 22000, 20, 22000, 524.0},
        {"zero frequency", 0, 20, 20000, std::nullopt},
        {"negative frequency", -100, 20, 20000, std::nullopt},
        {"NaN frequency", kNaNFrequency, 20, 20000, std::nullopt},
        {"zero lower limit", 100, 0, 20000, std::nullopt},
        {"negative upper limit", 100, 20, -20000, std::nullopt},
        {"equal limits", 100, 100, 100, std::nullopt},
        {"equal limits, frequency above them", 200, 100, 100, std::nullopt},
        {"infinite upper limit", 100, 20, std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> x = bandsplit::frequencyToX(c.frequency, c.lower, c.upper, kPlotX, kPlotWidth);
        ASSERT_EQ(x.has_value(), c.x.has_value());
        if (x) {
            EXPECT_NEAR(*x, *c.x, 1e-9);
        }
    }
}

TEST(BandSplitMathTest, ColourRampRunsFromBlueTowardsGreenAndEndsOnGreen) {
    struct Case {
        std::size_t count;
        std::size_t index;
        wxColour expected;
    };
    const Case cases[] = {
        {10, 0, wxColour(68, 114, 196)},  {10, 1, wxColour(78, 123, 190)},   {10, 2, wxColour(88, 133, 185)},
        {10, 9, wxColour(158, 199, 147)}, {10, 10, wxColour(169, 209, 142)}, {4, 1, wxColour(93, 137, 182)},
        {4, 2, wxColour(118, 161, 169)},  {4, 3, wxColour(143, 185, 155)},   {4, 4, wxColour(169, 209, 142)},
        {0, 0, wxColour(169, 209, 142)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " frequencies, colour " << c.index);
        const std::vector<wxColour> colours = bandsplit::bandColours(c.count);
        ASSERT_EQ(colours.size(), c.count + 1);
        EXPECT_EQ(colours[c.index], c.expected) << colours[c.index].GetAsString(wxC2S_CSS_SYNTAX);
        EXPECT_EQ(colours[c.index].Alpha(), 255);
    }
}

TEST(BandSplitMathTest, LabelsInHertzBelowOneThousandElseInKilohertz) {
    const std::pair<double, const char*> cases[] = {
        {98, "98"},     {99.99, "99"},  {999.9, "999"}, {0.5, "0"},       {1000, "1.0k"},
        {1089, "1.1k"}, {1530, "1.5k"}, {2175, "2.2k"}, {20000, "20.0k"}, {22000, "22.0k"},
    };
    for (const auto& [frequency, expected] : cases) {
        EXPECT_EQ(bandsplit::bandLabel(frequency), expected) << frequency;
    }
}

TEST(BandSplitMathTest, BandsOfEachModeWithTheirLabelsAndColours) {
    struct Case {
        const char* what;
        std::vector<double> stored;
        bool centre;
        double lower;
        double upper;
        std::vector<std::string> labels;
        std::vector<std::size_t> colours;
    };
    const Case cases[] = {
        {"ten default centres",
         kDefaults,
         true,
         20,
         20000,
         {"98", "138", "192", "273", "377", "544", "770", "1.1k", "1.5k", "2.2k"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"split, no points", {20, 20000}, false, 20, 20000, {"20.0k"}, {1}},
        {"split at 100", {20, 100, 20000}, false, 20, 20000, {"100", "20.0k"}, {1, 2}},
        {"split at two points", {20, 100, 1000, 20000}, false, 20, 20000, {"100", "1.0k", "20.0k"}, {1, 2, 3}},
        {"split at four points",
         {20, 80, 400, 2500, 8000, 20000},
         false,
         20,
         22000,
         {"80", "400", "2.5k", "8.0k", "20.0k"},
         {1, 2, 3, 4, 5}},
        {"split points drawn as centres", {20, 100, 20000}, true, 20, 20000, {"20", "100", "20.0k"}, {0, 1, 2}},
        {"centres drawn as split points",
         kDefaults,
         false,
         20,
         20000,
         {"138", "192", "273", "377", "544", "770", "1.1k", "1.5k", "2.2k"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // Nothing to read past: no band at all.
        {"centre mode, no frequency", {}, true, 20, 20000, {}, {}},
        {"centre mode, one frequency", {500}, true, 20, 20000, {}, {}},
        {"split mode, one point", {500}, false, 20, 20000, {}, {}},
        // No logarithm: nothing drawn for them, the others keep their colours.
        {"centre mode, zero and negative left out", {0, 100, -3, 1000}, true, 20, 20000, {"100", "1.0k"}, {1, 3}},
        {"centre mode, one positive left", {-5, 100}, true, 20, 20000, {}, {}},
        {"split mode, zero point left out", {20, 0, 1000, 20000}, false, 20, 20000, {"1.0k", "20.0k"}, {2, 3}},
        {"NaN left out", {20, kNaNFrequency, 20000}, false, 20, 20000, {"20.0k"}, {2}},
        {"centre below 0 Hz: that band left out", {1000, 100}, true, 20, 20000, {"1.0k"}, {0}},
        {"zero lower limit", kDefaults, true, 0, 20000, {}, {}},
        {"negative upper limit", {20, 100, 20000}, false, 20, -1, {}, {}},
        {"equal limits", kDefaults, true, 500, 500, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Band> bands =
            bandsplit::layoutBands(c.stored, c.centre, c.lower, c.upper, kPlotX, kPlotWidth);
        EXPECT_EQ(labelsOf(bands), c.labels);
        EXPECT_EQ(coloursOf(bands), c.colours);
        for (const Band& band : bands) {
            EXPECT_TRUE(std::isfinite(band.left) && std::isfinite(band.right) && std::isfinite(band.labelX));
        }
    }
}

TEST(BandSplitMathTest, BandEdgesAndLabelPoints) {
    // Split mode: from 20 Hz up to each point, each band starting 2 pixels
    // left of the previous one's end, labelled at its upper edge.
    std::vector<Band> bands = bandsplit::layoutBands({20, 100, 20000}, false, 20, 20000, kPlotX, kPlotWidth);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_DOUBLE_EQ(bands[0].left, 5);
    EXPECT_DOUBLE_EQ(bands[0].right, axisX(100));
    EXPECT_DOUBLE_EQ(bands[0].labelX, axisX(100));
    EXPECT_DOUBLE_EQ(bands[1].left, axisX(100) - 2);
    EXPECT_DOUBLE_EQ(bands[1].right, 524) << "20 kHz at the right edge minus one";
    EXPECT_DOUBLE_EQ(bands[1].labelX, 524);

    // Centre mode: the first band reaches as far below its centre as the
    // next centre is above it (not below 20 Hz), each band as far above its
    // centre as the step from the centre below; labels in the middle.
    bands = bandsplit::layoutBands({100, 300, 400}, true, 20, 20000, kPlotX, kPlotWidth);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_DOUBLE_EQ(bands[0].left, axisX(20)) << "100 - 200 held at 20 Hz";
    EXPECT_DOUBLE_EQ(bands[0].right, axisX(300));
    EXPECT_DOUBLE_EQ(bands[1].left, axisX(300) - 2);
    EXPECT_DOUBLE_EQ(bands[1].right, axisX(500));
    EXPECT_DOUBLE_EQ(bands[2].left, axisX(500) - 2);
    EXPECT_DOUBLE_EQ(bands[2].right, axisX(500));
    for (const Band& band : bands) {
        EXPECT_DOUBLE_EQ(band.labelX, (band.left + band.right) / 2);
    }
    bands = bandsplit::layoutBands({1000, 1500}, true, 20, 20000, kPlotX, kPlotWidth);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_DOUBLE_EQ(bands[0].left, axisX(500));
    EXPECT_DOUBLE_EQ(bands[1].right, axisX(2000));

    // Above the upper limit: at the right edge minus one, however far.
    bands = bandsplit::layoutBands({20, 50000, 20000}, false, 20, 2000, kPlotX, kPlotWidth);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_DOUBLE_EQ(bands[0].right, 524);
    EXPECT_DOUBLE_EQ(bands[1].right, 524);
}

const wxColour kParent(200, 200, 200);

class BandSplitDisplayTest : public ::testing::Test {
protected:
    BandSplitDisplayTest() : frame(new wxFrame(nullptr, wxID_ANY, "band split")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kParent);
    }
    ~BandSplitDisplayTest() override { frame->Destroy(); }

    wxtyBandSplitDisplay* display(double lower = 20, double upper = 20000) {
        auto* made =
            new wxtyBandSplitDisplay(panel, wxID_ANY, wxDefaultPosition, wxSize(530, 50), wxBORDER_NONE, lower, upper);
        made->SetBackgroundColour(kFace);
        return made;
    }

    // A point inside a label box, clear of its text (the text is centred in
    // the box, 3 pixels in from each side, and 2 more to the right in centre
    // mode).
    static wxPoint insideLabelBox(const wxRect2DDouble& box) {
        return {static_cast<int>(std::floor(box.m_x)) + 2, static_cast<int>(box.m_y + box.m_height / 2)};
    }

    // Every band's label box in its colour.
    static void expectLabelBoxes(wxtyBandSplitDisplay& d, const std::vector<wxColour>& expected) {
        const wxImage image = renderControl(d);
        const std::vector<wxRect2DDouble> boxes = d.GetLabelBoxes();
        ASSERT_EQ(boxes.size(), expected.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(colourAt(image, insideLabelBox(boxes[i]), expected[i])) << "band " << i;
        }
    }

    wxFrame* frame;
    wxPanel* panel;
};

TEST_F(BandSplitDisplayTest, NewDisplayShowsTenCentreBandsInTheRamp) {
    wxtyBandSplitDisplay* d = display();
    EXPECT_TRUE(d->m_centreMode);
    EXPECT_EQ(labelsOf(d->GetBands()),
              (std::vector<std::string>{"98", "138", "192", "273", "377", "544", "770", "1.1k", "1.5k", "2.2k"}));
    std::vector<wxColour> ramp = bandsplit::bandColours(10);
    ramp.pop_back();
    expectLabelBoxes(*d, ramp);

    // The bands are translucent over the display's colour, half and half.
    const wxImage image = renderControl(*d);
    const Band first = d->GetBands()[0];
    EXPECT_TRUE(
        colourAt(image, wxPoint(static_cast<int>(first.labelX), 15),
                 wxColour((68 * 127 + 40 * 128) / 255, (114 * 127 + 40 * 128) / 255, (196 * 127 + 40 * 128) / 255), 3));
    EXPECT_TRUE(colourAt(image, wxPoint(static_cast<int>(first.labelX), 31), kFace))
        << "the band ends at the plot's bottom, above its label";
    EXPECT_TRUE(colourAt(image, wxPoint(529, 25), kParent)) << "the face is a pixel narrower than the window";
    EXPECT_TRUE(colourAt(image, wxPoint(2, 15), kFace)) << "left of the first band";

    // The axis runs over the plot area, 5 pixels inside the client area.
    EXPECT_DOUBLE_EQ(d->FrequencyToX(20).value(), 5);
    EXPECT_DOUBLE_EQ(d->FrequencyToX(30000).value(), 524);
    EXPECT_LT(d->FrequencyToX(10).value(), 5);
    EXPECT_FALSE(d->FrequencyToX(0).has_value());
    d->SetRange(20, 2000);
    EXPECT_DOUBLE_EQ(d->FrequencyToX(2000).value(), 524);
    EXPECT_NEAR(d->FrequencyToX(200).value(), 5 + 260, 1e-9);
}

// The ten default centres lie too close on the whole audible range for
// labels in the small font: the labels take a smaller one, so each reads
// whole in its own box and no box covers the next. With room (a shorter
// range) they keep the font one step smaller than the display's.
TEST_F(BandSplitDisplayTest, LabelsOfCloseBandsTakeASmallerFontAndNeverCoverEachOther) {
    wxtyBandSplitDisplay* d = display();
    const double small = d->GetFont().Smaller().GetFractionalPointSize();
    struct Case {
        const char* what;
        double lower;
        double upper;
        bool smallerThanSmall;
    };
    const Case cases[] = {
        {"the whole audible range", 20, 20000, true},
        {"the bands' own range", 80, 2600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d->SetRange(c.lower, c.upper);
        const wxFont font = d->GetLabelFont();
        if (c.smallerThanSmall) {
            EXPECT_LT(font.GetFractionalPointSize(), small);
            EXPECT_GE(font.GetFractionalPointSize(), 6.0);
        } else {
            EXPECT_DOUBLE_EQ(font.GetFractionalPointSize(), small);
        }
        const std::vector<Band> bands = d->GetBands();
        const std::vector<wxRect2DDouble> boxes = d->GetLabelBoxes();
        ASSERT_EQ(boxes.size(), 10U);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int textWidth = 0;
            d->GetTextExtent(bandsplit::bandLabel(bands[i].frequency), &textWidth, nullptr, nullptr, nullptr, &font);
            EXPECT_LE(textWidth + 6, boxes[i].m_width + 1e-9) << "label " << i << " whole in its box";
            if (i > 0) {
                EXPECT_LT(boxes[i - 1].GetRight(), boxes[i].m_x) << "labels " << i - 1 << " and " << i;
            }
        }
    }

    // The labels are drawn in that font: the first box is in its colour.
    d->SetRange(20, 20000);
    std::vector<wxColour> ramp = bandsplit::bandColours(10);
    ramp.pop_back();
    expectLabelBoxes(*d, ramp);
}

TEST_F(BandSplitDisplayTest, SplitFrequenciesGetTheEndPointsAndColoursForTheirCount) {
    struct Case {
        const char* what;
        std::vector<double> split;
        std::vector<std::string> labels;
        std::vector<wxColour> colours;
    };
    const Case cases[] = {
        // 20 and 20000: colour 1 of three.
        {"none: one band", {}, {"20.0k"}, {wxColour(118, 161, 169)}},
        // Colours 1 and 2 of four.
        {"one", {100}, {"100", "20.0k"}, {wxColour(101, 145, 178), wxColour(135, 177, 160)}},
        // Colours 1 to 3 of five.
        {"two",
         {100, 1000},
         {"100", "1.0k", "20.0k"},
         {wxColour(93, 137, 182), wxColour(118, 161, 169), wxColour(143, 185, 155)}},
        // Colours 1 to 5 of seven.
        {"four",
         {80, 400, 2500, 8000},
         {"80", "400", "2.5k", "8.0k", "20.0k"},
         {wxColour(84, 129, 187), wxColour(101, 145, 178), wxColour(118, 161, 169), wxColour(135, 177, 160),
          wxColour(152, 193, 151)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyBandSplitDisplay* d = display();
        d->m_centreMode = false;
        d->SetSplitFrequencies(c.split);
        EXPECT_EQ(labelsOf(d->GetBands()), c.labels);
        expectLabelBoxes(*d, c.colours);
        d->Destroy();
    }

    // In centre mode the list is kept as given.
    wxtyBandSplitDisplay* d = display();
    d->SetSplitFrequencies({100, 1000});
    EXPECT_EQ(labelsOf(d->GetBands()), (std::vector<std::string>{"100", "1.0k"}));
    expectLabelBoxes(*d, {wxColour(68, 114, 196), wxColour(118, 161, 169)});
}

// The owner writes the flag before passing the frequencies; written alone it
// only changes how the stored list is read at the next paint.
TEST_F(BandSplitDisplayTest, ModeChangedAloneRedrawsTheStoredList) {
    wxtyBandSplitDisplay* d = display();
    d->m_centreMode = false;
    d->SetSplitFrequencies({100});
    const wxImage split = renderControl(*d);

    d->m_centreMode = true;
    EXPECT_EQ(labelsOf(d->GetBands()), (std::vector<std::string>{"20", "100", "20.0k"}));
    // Colours 0 to 2 of the four made for the stored three points.
    expectLabelBoxes(*d, {wxColour(68, 114, 196), wxColour(101, 145, 178), wxColour(135, 177, 160)});
    EXPECT_FALSE(sameImage(renderControl(*d), split));

    d->m_centreMode = false;
    EXPECT_TRUE(sameImage(renderControl(*d), split)) << "no end points added or removed";
}

// The box of a label on the plot's right edge reaches past the window; it
// must not paint over what lies beside the display.
TEST_F(BandSplitDisplayTest, DrawsNothingOutsideItsWindow) {
    wxtyBandSplitDisplay* d = display();
    d->m_centreMode = false;
    d->SetSplitFrequencies({100});
    const wxSize around(600, 80);
    const wxImage image = renderToImage(around, [&](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(orvel::test::kUntouched));
        gc.DrawRectangle(0, 0, around.x, around.y);
        d->Render(gc);
    });
    const wxRect right(530, 0, 70, 80);
    const wxRect below(0, 50, 600, 30);
    EXPECT_EQ(pixelsNear(image, right, orvel::test::kUntouched, 0), right.width * right.height);
    EXPECT_EQ(pixelsNear(image, below, orvel::test::kUntouched, 0), below.width * below.height);
    EXPECT_GT(pixelsNear(image, wxRect(500, 30, 30, 20), wxColour(135, 177, 160), 2), 10) << "the box is drawn";
}

// Nothing is drawn over the display's face where there are no bands: too
// few centres, or no logarithmic axis.
TEST_F(BandSplitDisplayTest, DrawsNoBandsWithoutTwoCentresOrAnAxis) {
    struct Case {
        const char* what;
        std::vector<double> centres;
        double lower;
        double upper;
    };
    const Case cases[] = {
        {"no centre", {}, 20, 20000},
        {"one centre", {500}, 20, 20000},
        {"only one centre above zero", {0, -20, 500}, 20, 20000},
        {"zero lower limit", kDefaults, 0, 20000},
        {"negative limits", kDefaults, -20, -20000},
        {"equal limits", kDefaults, 1000, 1000},
    };
    const wxRect inside(2, 2, 526, 46);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyBandSplitDisplay* d = display();
        d->SetSplitFrequencies(c.centres);
        d->SetRange(c.lower, c.upper);
        EXPECT_EQ(pixelsNear(renderControl(*d), inside, kFace, 0), inside.width * inside.height);
        d->Destroy();
    }
}

}  // namespace
