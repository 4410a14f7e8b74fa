// The voice monitor and the level meter: how far their bars fill for a level
// or a value, the grey of an inactive voice, the value text along a meter,
// and voices outside 0..3 left alone.

#include "WidgetTesting.h"
#include "widgets/wxtyCustomMonitor.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using orvel::test::colourAt;
using orvel::test::kAmber;
using orvel::test::kFace;
using orvel::test::kForeground;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sameImage;

const wxColour kTrack(150, 150, 150);
const wxColour kInactiveFill(165, 165, 165);
const wxColour kInactiveLabel(160, 160, 160);

class MetersTest : public ::testing::Test {
protected:
    MetersTest() : frame(new wxFrame(nullptr, wxID_ANY, "meters")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(wxColour(200, 200, 200));
    }
    ~MetersTest() override { frame->Destroy(); }

    // As the editors make it: 50 x 110, so rows are 13 pixels and the
    // tracks 40 wide from x 5.
    wxtyCustomMonitor* monitor() {
        auto* made =
            new wxtyCustomMonitor(panel, wxID_ANY, "Voices", wxDefaultPosition, wxSize(50, 110), wxBORDER_NONE, 5, 0);
        made->SetBackgroundColour(kFace);
        made->SetForegroundColour(kForeground);
        return made;
    }
    static int trackMiddle(int voice) { return (2 * voice + 1) * 13 + 5; }
    static wxRect labelArea(int voice) { return wxRect(0, 2 * voice * 13, 50, 12); }

    wxtyCustomLevel* meter(int value, int minimum, int maximum, wxSize size, int orientation) {
        auto* made = new wxtyCustomLevel(panel, wxID_ANY, value, minimum, maximum, wxDefaultPosition, size,
                                         wxBORDER_NONE, orientation, 2);
        made->SetBackgroundColour(kFace);
        return made;
    }

    wxFrame* frame;
    wxPanel* panel;
};

TEST_F(MetersTest, MonitorFillsItsTracksByLevelAndGreysInactiveVoices) {
    struct Case {
        const char* what;
        std::function<void(wxtyCustomMonitor&)> set;
        int voice;
        int x;
        wxColour expected;
    };
    const Case cases[] = {
        {"new: empty track", [](wxtyCustomMonitor&) {}, 0, 8, kTrack},
        {"254: full inner width", [](wxtyCustomMonitor& m) { m.SetVoiceLevel(0, 254); }, 0, 44, kAmber},
        {"127: half, left part", [](wxtyCustomMonitor& m) { m.SetVoiceLevel(1, 127); }, 1, 24, kAmber},
        {"127: half, right part", [](wxtyCustomMonitor& m) { m.SetVoiceLevel(1, 127); }, 1, 28, kTrack},
        {"level of another voice", [](wxtyCustomMonitor& m) { m.SetVoiceLevel(1, 254); }, 3, 20, kTrack},
        {"inactive voice's level", [](wxtyCustomMonitor& m) { m.SetVoiceLevel(2, 254), m.SetVoiceActive(2, false); }, 2,
         20, kInactiveFill},
        {"active again",
         [](wxtyCustomMonitor& m) { m.SetVoiceLevel(2, 254), m.SetVoiceActive(2, false), m.SetVoiceActive(2, true); },
         2, 20, kAmber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomMonitor* m = monitor();
        c.set(*m);
        const wxImage image = renderControl(*m);
        EXPECT_TRUE(colourAt(image, wxPoint(c.x, trackMiddle(c.voice)), c.expected));
        m->Destroy();
    }
}

TEST_F(MetersTest, MonitorLabelsInTheForegroundColourUnlessInactive) {
    wxtyCustomMonitor* m = monitor();
    for (int voice = 0; voice < 4; ++voice) {
        EXPECT_GT(pixelsNear(renderControl(*m), labelArea(voice), kForeground), 5) << voice;
    }
    m->SetVoiceActive(2, false);
    const wxImage image = renderControl(*m);
    EXPECT_EQ(pixelsNear(image, labelArea(2), kForeground), 0);
    EXPECT_GT(pixelsNear(image, labelArea(2), kInactiveLabel, 10), 5);
    EXPECT_GT(pixelsNear(image, labelArea(3), kForeground), 5);
}

// Voices come from device reads; a number outside 0..3 must not reach the
// neighbouring fields.
TEST_F(MetersTest, MonitorIgnoresVoicesOutsideItsFour) {
    wxtyCustomMonitor* m = monitor();
    const wxImage before = renderControl(*m);
    for (const int voice : {-1, 4, 5, 1000}) {
        m->SetVoiceLevel(voice, 254);
        m->SetVoiceActive(voice, false);
    }
    EXPECT_TRUE(sameImage(renderControl(*m), before));
}

TEST_F(MetersTest, LevelMeterFillsByTheValuesShareOfTheRange) {
    struct Probe {
        int x, y;
        bool amber;
    };
    struct Case {
        const char* what;
        int orientation;
        bool inverted;
        double value;
        std::vector<Probe> probes;
    };
    // Vertical 12 x 160 over -30..0: the fill starts at row
    // trunc(|value| / 30 * 158 + 1); horizontal 90 x 20 over 0..100 ends at
    // column trunc(value / 100 * 88 + 1).
    const Case cases[] = {
        {"0: whole height", 1, false, 0, {{6, 2, true}, {6, 158, true}}},
        {"-15: lower half", 1, false, -15, {{6, 78, false}, {6, 81, true}, {6, 158, true}}},
        {"-30: bottom row only", 1, false, -30, {{6, 157, false}, {6, 159, true}}},
        {"5 held at the maximum 0", 1, false, 5, {{6, 2, true}}},
        {"-45 held at the minimum", 1, false, -45, {{6, 157, false}, {6, 159, true}}},
        {"inverted 0: top band", 1, true, 0, {{6, 1, true}, {6, 3, false}}},
        {"inverted -15: upper half", 1, true, -15, {{6, 78, true}, {6, 82, false}}},
        {"inverted -30: all", 1, true, -30, {{6, 2, true}, {6, 158, true}}},
        {"horizontal 50", 0, false, 50, {{43, 10, true}, {47, 10, false}}},
        {"horizontal ignores inverted", 2, true, 50, {{43, 10, true}, {47, 10, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomLevel* level = c.orientation == 1 ? meter(-7, -30, 0, wxSize(12, 160), 1)
                                                    : meter(7, 0, 100, wxSize(90, 20), c.orientation);
        level->SetInverted(c.inverted);
        level->SetValue(c.value);
        const wxImage image = renderControl(*level);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(colourAt(image, wxPoint(p.x, p.y), p.amber ? kAmber : kFace)) << p.y;
        }
        level->Destroy();
    }
}

// A vertical meter over a range from 0 up (a live value 0..255) rises from
// the bottom with the value: empty at 0, full at the maximum.
TEST_F(MetersTest, LevelMeterFromZeroUpRisesWithTheValue) {
    struct Case {
        double value;
        int emptyRow;   // a row above the fill (-1: none)
        int filledRow;  // a row inside it (-1: none)
    };
    // 15 x 80, inner rows 1..78: the fill starts at trunc((1 - v / 255) * 78 + 1).
    const Case cases[] = {{0, 77, -1}, {255, -1, 1}, {127.5, 37, 42}, {51, 60, 66}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        wxtyCustomLevel* level = meter(0, 0, 255, wxSize(15, 80), 1);
        level->SetValue(c.value);
        const wxImage image = renderControl(*level);
        if (c.emptyRow >= 0) {
            EXPECT_TRUE(colourAt(image, wxPoint(7, c.emptyRow), kFace));
        }
        if (c.filledRow >= 0) {
            EXPECT_TRUE(colourAt(image, wxPoint(7, c.filledRow), kAmber));
        }
        EXPECT_EQ(colourAt(image, wxPoint(7, 78), kAmber), c.value > 0) << "the bottom row";
        level->Destroy();
    }
}

// The bounding box of the whitish pixels (antialiased strokes of the text
// included).
wxRect whiteArea(const wxImage& image) {
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.GetRed(x, y) > 150 && image.GetGreen(x, y) > 150 && image.GetBlue(x, y) > 150) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

TEST_F(MetersTest, LevelMeterWritesItsValueReadingUpwardNearTheTop) {
    // Wide enough to hold the turned text whole.
    wxtyCustomLevel* level = meter(0, -30, 0, wxSize(30, 160), 1);
    level->SetValue(-12.5);
    EXPECT_TRUE(whiteArea(renderControl(*level)).IsEmpty()) << "no text unless asked";
    level->SetShowValue(true);
    const wxRect text = whiteArea(renderControl(*level));
    ASSERT_FALSE(text.IsEmpty());

    // Lengths of the text: the unscaled one places it, the drawn one is five
    // sixths of the font.
    double placed = 0;
    double drawn = 0;
    double height = 0;
    renderToImage(wxSize(1, 1), [&](wxGraphicsContext& gc) {
        gc.SetFont(level->GetFont(), *wxWHITE);
        gc.GetTextExtent("-12.5dB", &placed, &height);
        gc.SetFont(level->GetFont().Scaled(0.8333333f), *wxWHITE);
        gc.GetTextExtent("-12.5dB", &drawn, &height);
    });
    EXPECT_GT(text.height, 2 * text.width) << "turned a quarter";
    EXPECT_NEAR(text.GetBottom(), placed + 2, 4) << "starts at its unscaled length from the top";
    EXPECT_NEAR(text.height, drawn, 4) << "the whole of -12.5dB";
    EXPECT_NEAR(text.x + text.width / 2.0, 15, 3) << "centred across";
}

}  // namespace
