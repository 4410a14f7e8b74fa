// The status label: its lines (how the text breaks, where the block sits),
// its face (grey edge, inner shape, green outline, corner radius) and when it
// asks for a repaint.

#include "WidgetTesting.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::renderControl;

constexpr int kLabelId = 24210;
// The colours are far apart so that the samples can tell ground, edge, face and outline from each
// other, and isText can single out the text.
const wxColour kLabelParentGround(60, 90, 150);
const wxColour kLabelFace(255, 255, 255);
const wxColour kLabelText(0, 0, 0);
const wxColour kEdge(128, 128, 128);
const wxColour kLabelGreen(0, 255, 0);

// Counts the repaints the label asks for.
class CountingLabel : public wxtyStatusLabel {
public:
    using wxtyStatusLabel::wxtyStatusLabel;
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override {
        ++refreshes;
        wxtyStatusLabel::Refresh(eraseBackground, rect);
    }
    int refreshes = 0;
};

class StatusLabelTest : public ::testing::Test {
protected:
    // The frame is never shown; the tests draw the labels into images.
    StatusLabelTest() : frame(new wxFrame(nullptr, wxID_ANY, "status")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kLabelParentGround);
    }
    ~StatusLabelTest() override { frame->Destroy(); }

    // The panel owns the label. The colours are set here, after construction, and the counter
    // isn't reset afterwards, so the repaint test also relies on this set-up asking for no
    // repaint.
    CountingLabel* label(const wxString& text, wxSize size, int radius = 8) {
        auto* made = new CountingLabel(panel, kLabelId, text, wxDefaultPosition, size, 0, radius);
        made->SetBackgroundColour(kLabelFace);
        made->SetForegroundColour(kLabelText);
        return made;
    }

    wxFrame* frame;
    wxPanel* panel;
};

// The largest difference of any channel of any pixel.
int largestDifference(const wxImage& a, const wxImage& b) {
    int largest = 0;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    for (int i = 0; i < a.GetWidth() * a.GetHeight() * 3; ++i) {
        largest = std::max(largest, std::abs(pa[i] - pb[i]));
    }
    return largest;
}

bool isText(const wxImage& image, int x, int y) {
    // All three channels have to be dark. The edge is 128 throughout, and the parent's ground,
    // though its red and green are below 100, is ruled out by its blue of 150.
    return image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

// The rows inside the grey edge that hold text pixels.
std::vector<int> textRows(const wxImage& image) {
    std::vector<int> rows;
    for (int y = 1; y < image.GetHeight() - 1; ++y) {
        for (int x = 2; x < image.GetWidth() - 2; ++x) {
            if (isText(image, x, y)) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// Runs of consecutive rows: one per line of text.
int bands(const std::vector<int>& rows) {
    int count = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row starts a new run unless it directly follows the one before: 4, 5, 6, 10, 11 gives
        // 2. The test for 0 comes first to keep rows[i - 1] inside the vector. A lone letter with
        // a separate dot would count as two lines, so the texts counted here have none.
        count += i == 0 || rows[i] != rows[i - 1] + 1 ? 1 : 0;
    }
    return count;
}

TEST_F(StatusLabelTest, CarriageReturnsAndLineFeedsBreakLinesAndEmptyLinesDrop) {
    struct Case {
        const char* text;
        int lines;
    };
    // Each carriage return and line feed may end a line by itself, since the empty pieces are
    // dropped: "Tap\r\n\r\nTempo" falls into Tap, three empty pieces and Tempo, and two lines are
    // left.
    const Case cases[] = {
        {"Tap", 1},         {"Tap\r\nTempo", 2},     {"Tap\n\nTempo", 2}, {"Tap\rTempo", 2},
        {"\r\nTap\r\n", 1}, {"Tap\r\n\r\nTempo", 2}, {"A\nB\nC", 3},      {"", 0},
        {"\r\n\r\n", 0},
    };
    auto* shown = label("", wxSize(80, 60));
    // The reference is drawn by the same label as the cases, so a difference can come from nothing
    // but the text.
    const wxImage twoLines = [&] {
        shown->SetLabel("Tap\r\nTempo");
        return renderControl(*shown);
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        shown->SetLabel(c.text);
        const wxImage image = renderControl(*shown);
        EXPECT_EQ(bands(textRows(image)), c.lines);
        if (c.lines == 2 && wxString(c.text).Contains("Tempo")) {
            EXPECT_EQ(largestDifference(image, twoLines), 0) << "drawn as \"Tap\\r\\nTempo\"";
        }
    }
}

TEST_F(StatusLabelTest, EmptyTextDrawsOnlyTheShape) {
    auto* empty = label("", wxSize(60, 30));
    const wxImage image = renderControl(*empty);
    EXPECT_TRUE(textRows(image).empty());
    EXPECT_EQ(largestDifference(renderControl(*label("\r\n", wxSize(60, 30))), image), 0);
    EXPECT_TRUE(colourAt(image, wxPoint(30, 15), kLabelFace));
    EXPECT_TRUE(colourAt(image, wxPoint(0, 15), kEdge));
    EXPECT_TRUE(colourAt(image, wxPoint(0, 0), kLabelParentGround, 8));
}

// The lines stack from one point above the centre less half the block, each
// line centred on its own.
TEST_F(StatusLabelTest, LinesFormABlockCentredJustAboveTheMiddle) {
    auto* shown = label("Tap\r\nTempo", wxSize(90, 60));
    int w = 0;
    int h = 0;
    shown->GetTextExtent("Tempo", &w, &h);
    const std::vector<int> rows = textRows(renderControl(*shown));
    ASSERT_FALSE(rows.empty());
    // With a text height of 16 the block would start at row 13 and its second line at 29. That is
    // why 30 - 1 separates the two lines below, whatever the height of the font.
    const int top = 30 - h - 1;  // cy - n * h / 2 - 1 for two lines
    EXPECT_GE(rows.front(), top);
    EXPECT_LT(rows.back(), top + 2 * h);
    EXPECT_LT(rows.front(), 30 - 1) << "first line above the middle";
    EXPECT_GE(rows.back(), 30 - 1) << "second line below it";

    // Each line centred horizontally on its own.
    for (const wxString& text : {wxString("I"), wxString("Wide Text")}) {
        SCOPED_TRACE(text);
        shown->SetLabel(text);
        const wxImage image = renderControl(*shown);
        // Start values that any text pixel replaces. If none is found, right stays below left and
        // the ASSERT below stops the test.
        int left = image.GetWidth();
        int right = -1;
        for (int y = 2; y < image.GetHeight() - 2; ++y) {
            for (int x = 2; x < image.GetWidth() - 2; ++x) {
                if (isText(image, x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GE(right, left);
        // The + 1 is there because right is the last text column itself, not the one after it. The
        // tolerance leaves room for the blank space that glyphs have at their sides.
        EXPECT_NEAR((left + right + 1) / 2.0, 45, 2.5);
    }
}

// The face against a drawing of the shapes it is made of.
TEST_F(StatusLabelTest, FaceIsAGreyEdgeAroundTheInnerShapeWithTheGreenOutlineInside) {
    struct Case {
        const char* what;
        wxSize size;
        int radius;
        bool highlight;
        double innerRadius;
        double outlineRadius;
    };
    // Each shape further in has a radius smaller by one, but not below 0: 8, 7, 6 and 4, 3, 2,
    // while square corners stay square. The outline radius of the first case isn't used.
    const Case cases[] = {
        {"20 x 20, default radius", {20, 20}, 8, false, 7, 0},
        {"20 x 20, default radius, highlighted", {20, 20}, 8, true, 7, 6},
        {"60 x 24, radius 4, highlighted", {60, 24}, 4, true, 3, 2},
        {"30 x 16, square corners", {30, 16}, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* shown = label("", c.size, c.radius);
        shown->SetHighlight(c.highlight);
        const wxImage image = renderControl(*shown);
        const wxImage expected = renderToImage(c.size, [&](wxGraphicsContext& gc) {
            const int w = c.size.x;
            const int h = c.size.y;
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(kLabelParentGround));
            gc.DrawRectangle(0, 0, w, h);
            gc.SetBrush(wxBrush(kEdge));
            // The order matters: the grey shape is filled as a whole and the face then covers all
            // but a rim of one pixel.
            gc.DrawRoundedRectangle(0, 0, w, h, c.radius);
            gc.SetBrush(wxBrush(kLabelFace));
            gc.DrawRoundedRectangle(1, 1, w - 2, h - 2, c.innerRadius);
            if (c.highlight) {
                gc.SetBrush(*wxTRANSPARENT_BRUSH);
                gc.SetPen(wxPen(kLabelGreen, 2));
                // The pen is 2 wide and centred on the path, so for a width of 20 the path from 1
                // to 18 paints columns 0 and 1 on the left and 17 and 18 on the right. Column 19
                // stays grey, which is why the right edge is checked in both states and the left
                // one only without the highlight.
                gc.DrawRoundedRectangle(1, 1, w - 3, h - 3, c.outlineRadius);
            }
        });
        EXPECT_LE(largestDifference(image, expected), 1);

        const int midY = c.size.y / 2;
        EXPECT_TRUE(colourAt(image, wxPoint(c.size.x - 1, midY), kEdge)) << "grey edge, right";
        EXPECT_TRUE(colourAt(image, wxPoint(c.size.x / 2, midY), kLabelFace)) << "face, middle";
        if (c.highlight) {
            EXPECT_TRUE(colourAt(image, wxPoint(1, midY), kLabelGreen)) << "outline, left";
            EXPECT_TRUE(colourAt(image, wxPoint(c.size.x - 2, midY), kLabelGreen)) << "outline, right";
            EXPECT_TRUE(colourAt(image, wxPoint(3, midY), kLabelFace)) << "inside the outline";
        } else {
            EXPECT_TRUE(colourAt(image, wxPoint(0, midY), kEdge)) << "grey edge, left";
            EXPECT_TRUE(colourAt(image, wxPoint(1, midY), kLabelFace)) << "face from 1 in";
        }
        // From a radius of 4 the corner pixel lies wholly outside the arc: its inner corner (1, 1)
        // is 4.24 from the arc's centre at (4, 4). With square corners it belongs to the edge.
        if (c.radius >= 4) {
            EXPECT_TRUE(colourAt(image, wxPoint(0, 0), kLabelParentGround, 8)) << "parent in the corner";
        }
    }
}

TEST_F(StatusLabelTest, GivenAndSetCornerRadiusDrawAlike) {
    auto* given = label("On", wxSize(40, 20), 3);
    auto* set = label("On", wxSize(40, 20));
    const wxImage before = renderControl(*set);
    set->SetCornerRadius(3);
    EXPECT_EQ(largestDifference(renderControl(*set), renderControl(*given)), 0);
    // Guards the comparison above, which would also pass if the radius had no effect on the
    // drawing.
    EXPECT_GT(largestDifference(renderControl(*set), before), 50) << "the default radius is another";
}

TEST_F(StatusLabelTest, RepaintsOnlyWhenSomethingChanged) {
    struct Case {
        const char* what;
        std::function<void(wxtyStatusLabel&)> act;
        int refreshes;
    };
    // The counts stand for real changes: a second SetHighlight(true) adds nothing, while on and
    // off are two changes.
    const Case cases[] = {
        {"highlight on twice", [](wxtyStatusLabel& l) { l.SetHighlight(true), l.SetHighlight(true); }, 1},
        {"highlight off while off", [](wxtyStatusLabel& l) { l.SetHighlight(false); }, 0},
        {"highlight on, off", [](wxtyStatusLabel& l) { l.SetHighlight(true), l.SetHighlight(false); }, 2},
        {"label", [](wxtyStatusLabel& l) { l.SetLabel("12.5"); }, 1},
        {"the same label again", [](wxtyStatusLabel& l) { l.SetLabel("Off"); }, 0},
        {"corner radius", [](wxtyStatusLabel& l) { l.SetCornerRadius(3); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new label for each case, because highlight, text and radius would carry over. Its text
        // "Off" is what the case with the same label sets again.
        CountingLabel* counted = label("Off", wxSize(40, 20));
        c.act(*counted);
        EXPECT_EQ(counted->refreshes, c.refreshes);
    }
}

}  // namespace
