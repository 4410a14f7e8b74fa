// The EQ band slider: where its thumb sits for a value, dragging the thumb
// (and only the thumb), the arrow keys, the double click back to the value it
// was created with, the payloads of each, and windows too short for a track.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomEQ.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

constexpr int kEqId = 25120;
const wxColour kEqFace(60, 60, 60);

// Both payload fields are kept because the control uses them differently: a drag puts the value in
// the int, the keys and the double click in the extra long.
struct EqRaised {
    int value;
    long extra;
    bool operator==(const EqRaised&) const = default;
};

// GoogleTest finds this through the struct's namespace and prints a failed comparison in words
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const EqRaised& r) {
    return out << "{int " << r.value << ", extra " << r.extra << "}";
}

// The panel gathers what the slider raises, since command events climb to the parent. frame is
// declared before panel because the panel's construction needs it.
class CustomEQTest : public ::testing::Test {
protected:
    CustomEQTest() : frame(new wxFrame(nullptr, wxID_ANY, "eq")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(wxColour(200, 200, 200));
        panel->Bind(wxEVT_CUSTOM_EQ_CHANGED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kEqId);
            raised.push_back({event.GetInt(), event.GetExtraLong()});
        });
        frame->SetClientSize(200, 200);
        frame->Show();  // a hidden window cannot take the mouse
    }
    ~CustomEQTest() override { frame->Destroy(); }

    // As the editor makes them: 50 x 100, so the track runs from y 15 for 80
    // pixels and the thumb is 40 wide from x 5.
    wxtyCustomEQ* eq(int value = 0, int minimum = -90, int maximum = 90, wxSize size = wxSize(50, 100)) {
        // The panel owns the control. Its face is darker than the panel's 200 grey, so a test can
        // tell the control's colour from its parent's.
        auto* made = new wxtyCustomEQ(panel, kEqId, value, minimum, maximum, wxPoint(0, 0), size, wxBORDER_NONE, 2);
        made->SetBackgroundColour(kEqFace);
        return made;
    }

    static void release(wxtyCustomEQ& made, wxPoint at) { sendMouse(made, wxEVT_LEFT_UP, at); }

    wxFrame* frame;
    wxPanel* panel;
    std::vector<EqRaised> raised;
};

TEST_F(CustomEQTest, ThumbPlacementAndMouseValue) {
    struct Thumb {
        int value;
        int minimum;
        int maximum;
        int top;
    };
    // The top is 89 - 80 x (value - minimum) / (maximum - minimum), cut to a whole pixel; the
    // fourth argument of thumbTop is the track's height, 80.
    const Thumb thumbs[] = {
        {0, -90, 90, 49},                       // 80 + 15 - 1 - 40 - 5
        {-90, -90, 90, 89},                     // centre line on the track's last row
        {90, -90, 90, 9},   {11, -90, 90, 44},  // 89 - 80 * 101 / 180 = 44.1
        {7, 7, 7, 89},                          // an empty range: at the minimum, no division
    };
    for (const Thumb& t : thumbs) {
        SCOPED_TRACE(testing::Message() << "value " << t.value);
        EXPECT_EQ(wxtyCustomEQ::thumbTop(t.value, t.minimum, t.maximum, 80), t.top);
    }

    struct Mouse {
        int y;
        int trackHeight;
        std::optional<int> value;
    };
    // The value is -90 + 180 x (1 - (y - 15) / 80), held within the range. The cut comes after the
    // minimum is added: y 56 gives 87.75 - 90 = -2.25 and so -2, where cutting 87.75 first would
    // give -3.
    const Mouse mice[] = {
        {15, 80, 90}, {95, 80, -90},  {55, 80, 0},           {54, 80, 2},  // 2.25
        {56, 80, -2},                                                      // -2.25 truncates toward zero
        {0, 80, 90},  {300, 80, -90}, {20, 0, std::nullopt}, {20, -5, std::nullopt},
    };
    for (const Mouse& m : mice) {
        SCOPED_TRACE(testing::Message() << "y " << m.y << " track " << m.trackHeight);
        EXPECT_EQ(wxtyCustomEQ::valueAt(m.y, -90, 90, m.trackHeight), m.value);
    }
}

TEST_F(CustomEQTest, NewSliderHasItsThumbCentredOnTheTrack) {
    auto* made = eq();
    EXPECT_EQ(made->GetValue(), 0);
    EXPECT_EQ(made->GetTrackRect(), wxRect(23, 15, 4, 80));
    EXPECT_EQ(made->GetThumbRect(), wxRect(5, 49, 40, 10));
    const int thumbCentre = made->GetThumbRect().y + made->GetThumbRect().height / 2;
    const int trackCentre = made->GetTrackRect().y + made->GetTrackRect().height / 2;
    // The thumb's middle is 49 + 5 = 54 and the track's 15 + 40 = 55; the one pixel comes from the
    // -1 in the thumb's placement.
    EXPECT_LE(std::abs(thumbCentre - trackCentre), 1);

    const wxImage image = renderControl(*made);
    EXPECT_TRUE(colourAt(image, wxPoint(25, 54), *wxWHITE)) << "thumb";
    // Row 49 is the thumb's top edge. A bound rather than an exact colour leaves room for blending
    // with the white and the grey beside it.
    EXPECT_LT(image.GetRed(25, 49), 160) << "the thumb's dark outline";
    EXPECT_TRUE(colourAt(image, wxPoint(25, 30), wxColour(90, 90, 90))) << "track above the thumb";
    EXPECT_TRUE(colourAt(image, wxPoint(25, 80), wxColour(90, 90, 90))) << "track below the thumb";
    EXPECT_TRUE(colourAt(image, wxPoint(10, 30), kEqFace)) << "no frame: the control's colour";
    EXPECT_TRUE(colourAt(image, wxPoint(0, 50), kEqFace));

    auto* top = eq(90);
    EXPECT_EQ(top->GetThumbRect().y, 9);
    const wxImage atTop = renderControl(*top);
    EXPECT_TRUE(colourAt(atTop, wxPoint(25, 54), wxColour(90, 90, 90))) << "the thumb moved away";
}

TEST_F(CustomEQTest, SetValueClampsAndRaisesNothing) {
    auto* made = eq();
    EXPECT_FALSE(made->SetValue(0));
    EXPECT_TRUE(made->SetValue(0, true)) << "forced";
    EXPECT_TRUE(made->SetValue(200));
    EXPECT_EQ(made->GetValue(), 90);
    EXPECT_EQ(made->GetThumbRect().y, 9);
    // 91 is clamped to 90 before it is compared with the stored 90, so nothing changed.
    EXPECT_FALSE(made->SetValue(91));
    EXPECT_TRUE(made->SetValue(-200));
    EXPECT_EQ(made->GetValue(), -90);
    EXPECT_EQ(eq(500)->GetValue(), 90) << "the constructor's value is clamped too";
    // Lets any event still waiting in the queue reach the panel first; otherwise a late one would
    // be missed.
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(raised.empty());
}

TEST_F(CustomEQTest, DraggingTheThumbRaisesTheValueAsInt) {
    auto* made = eq();
    // The thumb covers rows 49 to 58, so this hits it off its middle, and the value jumps to the
    // mouse at once.
    sendMouse(*made, wxEVT_LEFT_DOWN, wxPoint(25, 50));
    EXPECT_TRUE(made->HasCapture());
    EXPECT_EQ(made->GetValue(), 11) << "-90 + 180 * (1 - 35 / 80) = 11.25";
    EXPECT_EQ(made->GetThumbRect().y, 44) << "the thumb follows";
    sendMouse(*made, wxEVT_MOTION, wxPoint(25, 95));
    // Still clamped to -90, which the move before already set, so no event; x plays no part once
    // the thumb is held.
    sendMouse(*made, wxEVT_MOTION, wxPoint(60, 300));  // beyond the bottom and beside the control
    sendMouse(*made, wxEVT_MOTION, wxPoint(25, 15));
    EXPECT_EQ(made->GetValue(), 90);
    release(*made, wxPoint(25, 15));
    EXPECT_FALSE(made->HasCapture());
    // y 55 would give 0 if the drag were still on.
    sendMouse(*made, wxEVT_MOTION, wxPoint(25, 55));
    EXPECT_EQ(made->GetValue(), 90) << "no drag after the release";
    EXPECT_EQ(raised, (std::vector<EqRaised>{{11, 0}, {-90, 0}, {90, 0}}));
}

TEST_F(CustomEQTest, PressesBesideTheThumbMoveNothing) {
    // The thumb covers x 5 to 44 and y 49 to 58.
    const wxPoint misses[] = {
        {25, 20},  // on the track above the thumb
        {25, 80},  // on the track below it
        {2, 54},   // level with it, left of it
        {47, 54},  // and right of it
    };
    for (const wxPoint& at : misses) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        auto* made = eq();
        sendMouse(*made, wxEVT_LEFT_DOWN, at);
        EXPECT_TRUE(made->HasCapture()) << "the press still takes the mouse";
        // A thumb held by mistake would follow to -78 here.
        sendMouse(*made, wxEVT_MOTION, wxPoint(25, 90));
        release(*made, at);
        EXPECT_FALSE(made->HasCapture());
        EXPECT_EQ(made->GetValue(), 0);
        EXPECT_EQ(made->GetThumbRect().y, 49);
        made->Destroy();
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(CustomEQTest, ArrowKeysRaiseTheValueAsExtraLong) {
    struct Case {
        int start;
        int key;
        int expected;
        bool raises;
    };
    const Case cases[] = {
        {0, WXK_UP, 1, true},        {0, WXK_DOWN, -1, true}, {90, WXK_UP, 90, false},
        {-90, WXK_DOWN, -90, false}, {0, WXK_LEFT, 0, false}, {0, WXK_PAGEUP, 0, false},
    };
    // One slider serves all the rounds: SetValue puts it at the start value silently, and the
    // clear drops what the last key raised.
    auto* made = eq();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " key " << c.key);
        made->SetValue(c.start);
        raised.clear();
        sendKey(*made, c.key);
        EXPECT_EQ(made->GetValue(), c.expected);
        EXPECT_EQ(raised, (c.raises ? std::vector<EqRaised>{{0, c.expected}} : std::vector<EqRaised>{}));
    }
}

TEST_F(CustomEQTest, DoubleClickReturnsToTheCreatedValue) {
    auto* made = eq();
    sendMouse(*made, wxEVT_LEFT_DOWN, wxPoint(25, 50));
    release(*made, wxPoint(25, 50));
    // The double click shows nothing unless the value has left 0 first.
    ASSERT_EQ(made->GetValue(), 11);
    raised.clear();
    // Away from the thumb, which now starts at row 44: the double click works on bare track, where
    // a press needs the thumb.
    sendMouse(*made, wxEVT_LEFT_DCLICK, wxPoint(25, 20));
    EXPECT_EQ(made->GetValue(), 0);
    EXPECT_EQ(made->GetThumbRect().y, 49);
    EXPECT_EQ(raised, (std::vector<EqRaised>{{0, 0}}));
    sendMouse(*made, wxEVT_LEFT_DCLICK, wxPoint(25, 20));
    EXPECT_EQ(raised.size(), 1u) << "already there: nothing";

    // Created at -30 and then moved, to tell a reset to the created value from a reset to 0.
    auto* shifted = eq(-30);
    shifted->SetValue(12);
    raised.clear();
    sendMouse(*shifted, wxEVT_LEFT_DCLICK, wxPoint(25, 20));
    EXPECT_EQ(shifted->GetValue(), -30) << "back to the constructor's value, not to 0";
    EXPECT_EQ(raised, (std::vector<EqRaised>{{0, -30}}));
}

TEST_F(CustomEQTest, LostCaptureEndsTheDrag) {
    auto* made = eq();
    sendMouse(*made, wxEVT_LEFT_DOWN, wxPoint(25, 50));
    wxMouseCaptureLostEvent lost(made->GetId());
    lost.SetEventObject(made);
    made->HandleWindowEvent(lost);
    EXPECT_FALSE(made->HasCapture());
    sendMouse(*made, wxEVT_MOTION, wxPoint(25, 90));
    EXPECT_EQ(made->GetValue(), 11);
    // Just the press's own event: losing the mouse raises nothing.
    EXPECT_EQ(raised, (std::vector<EqRaised>{{11, 0}}));
}

// A track of no height gives the mouse nothing to measure against.
TEST_F(CustomEQTest, TooShortForATrack) {
    // With 20 pixels taken from the height, the tracks come to 0, -8 and -16.
    for (const wxSize size : {wxSize(50, 20), wxSize(50, 12), wxSize(8, 4)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        auto* made = eq(0, -90, 90, size);
        const wxRect thumb = made->GetThumbRect();
        // The thumb's corner and a point inside it are tried too, so a press fails for want of a
        // track and not for missing.
        for (const wxPoint at : {thumb.GetPosition(), wxPoint(thumb.x + 1, thumb.y + 1), wxPoint(1, 1)}) {
            orvel::test::click(*made, at);
            sendMouse(*made, wxEVT_MOTION, wxPoint(at.x, at.y + 5));
        }
        EXPECT_EQ(made->GetValue(), 0);
        EXPECT_TRUE(raised.empty());
        // Only has to run: no colour is checked for a control this small.
        renderControl(*made);
        made->Destroy();
    }
}

}  // namespace
