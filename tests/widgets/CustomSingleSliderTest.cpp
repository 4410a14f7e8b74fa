// The one-thumb slider in both orientations: its geometry, its value rule,
// presses and drags, keys, the double click back to the start value, the dB
// scale of thumb style 1, the disabled look, and a window too small for its
// track.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomSingleSlider.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

constexpr int kSingleSliderId = 5231;
constexpr int kHorizontal = wxtyCustomSingleSlider::kHorizontal;
constexpr int kVertical = wxtyCustomSingleSlider::kVertical;

// (int, extra long) of one wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED.
using Raised = std::pair<int, long>;

// Each test gets its own frame and panel, and the sliders it makes are children of that panel, so
// destroying the frame takes them along. The panel's handler checks the sender and appends to
// raised; a test acts on a slider and then compares raised with the events it expects.
class CustomSingleSliderTest : public ::testing::Test {
protected:
    CustomSingleSliderTest() : frame(new wxFrame(nullptr, wxID_ANY, "single sliders")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kGround);
        panel->Bind(wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kSingleSliderId);
            EXPECT_NE(event.GetEventObject(), nullptr);
            raised.emplace_back(event.GetInt(), event.GetExtraLong());
        });
        frame->Show();  // a hidden window cannot take the mouse
    }
    ~CustomSingleSliderTest() override { frame->Destroy(); }

    // The editors' sliders: 90 x 20 horizontal (track (10, 8, 70, 4)) and
    // 25 x 110 vertical (track (10, 10, 4, 90)).
    wxtyCustomSingleSlider* slider(int orientation, int value = 127, int minimum = 0, int maximum = 254,
                                   std::optional<wxSize> size = std::nullopt) {
        const wxSize made = size ? *size : (orientation == kVertical ? wxSize(25, 110) : wxSize(90, 20));
        auto* s = new wxtyCustomSingleSlider(panel, kSingleSliderId, value, minimum, maximum, wxPoint(10, 10), made,
                                             orientation == kVertical ? 8 : 4, orientation, 15, 2);
        s->SetForegroundColour(kThumb);
        return s;
    }

    static inline const wxColour kGround{40, 70, 40};
    static inline const wxColour kThumb{200, 30, 30};
    static inline const wxColour kGreyThumb{100, 100, 100};
    static inline const wxColour kTrack{90, 90, 90};

    wxFrame* frame;
    wxPanel* panel;
    // Which half carries the value depends on the input: a press or drag puts it in the int with 0
    // in the extra long, while an arrow key or a double click puts 0 in the int and the value in
    // the extra long. The expected pairs below differ for that reason.
    std::vector<Raised> raised;
};

TEST_F(CustomSingleSliderTest, GeometryFollowsOrientationAndThumbStyle) {
    struct Track {
        const char* what;
        wxSize client;
        int orientation, style;
        std::optional<wxRect> expected;
    };
    // The track keeps 10 pixels free at both ends and is 4 thick: 90 wide gives a length of 70,
    // and 20 high gives y = (20 - 4) / 2 = 8. In a vertical window 30 wide, centring would give x
    // = 13, but the scale style puts it at 11. Horizontally that style changes nothing.
    const Track tracks[] = {
        {"horizontal", {90, 20}, kHorizontal, 0, wxRect(10, 8, 70, 4)},
        {"horizontal, scale style", {90, 20}, kHorizontal, 1, wxRect(10, 8, 70, 4)},
        {"vertical", {25, 110}, kVertical, 0, wxRect(10, 10, 4, 90)},
        {"vertical, scale style: moved left", {30, 100}, kVertical, 1, wxRect(11, 10, 4, 80)},
        {"vertical, unknown style: none", {30, 100}, kVertical, 2, std::nullopt},
    };
    for (const Track& c : tracks) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wxtyCustomSingleSlider::trackFor(c.client, c.orientation, c.style, 15), c.expected);
    }

    struct Square {
        const char* what;
        wxRect track;
        int centreY, orientation, value;
        wxRect expected;
    };
    // The square starts 8 pixels before the value's point: 127 of 254 on a 70 pixel track is 10 +
    // 35 = 45, so its left edge is 37. Vertical values grow upwards, so 254 sits at the track's
    // top, y = 10, and there the square starts 9 pixels earlier, at 1.
    const Square squares[] = {
        {"horizontal middle", {10, 8, 70, 4}, 10, kHorizontal, 127, {37, 2, 15, 15}},
        {"horizontal minimum", {10, 8, 70, 4}, 10, kHorizontal, 0, {2, 2, 15, 15}},
        {"horizontal maximum", {10, 8, 70, 4}, 10, kHorizontal, 254, {72, 2, 15, 15}},
        {"vertical middle", {10, 10, 4, 90}, 55, kVertical, 127, {4, 46, 15, 15}},
        {"vertical maximum at the top", {10, 10, 4, 90}, 55, kVertical, 254, {4, 1, 15, 15}},
    };
    for (const Square& c : squares) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wxtyCustomSingleSlider::thumbSquareFor(c.track, c.centreY, c.orientation, 15, c.value, 0, 254),
                  c.expected);
    }

    struct Position {
        const char* what;
        wxRect track;
        int orientation;
        wxPoint at;
        int minimum, maximum;
        std::optional<int> expected;
    };
    // The value comes from the distance along the track, cut to a whole number: x = 40 gives 30 /
    // 70 * 254 = 108.86, so 108. Vertically it is measured from the lower end. The other
    // coordinate is ignored, points past an end give that end's value, and a track of zero or
    // negative length gives no value, since there is nothing to divide by.
    const Position positions[] = {
        {"horizontal middle", {10, 8, 70, 4}, kHorizontal, {45, 99}, 0, 254, 127},
        {"horizontal, cut", {10, 8, 70, 4}, kHorizontal, {40, 0}, 0, 254, 108},
        {"horizontal, left of the track", {10, 8, 70, 4}, kHorizontal, {-900, 10}, 0, 254, 0},
        {"horizontal, right of the track", {10, 8, 70, 4}, kHorizontal, {900, 10}, 0, 254, 254},
        {"vertical middle", {10, 10, 4, 90}, kVertical, {-50, 55}, 0, 254, 127},
        {"vertical top", {10, 10, 4, 90}, kVertical, {12, 10}, 0, 254, 254},
        {"vertical below", {10, 10, 4, 90}, kVertical, {12, 400}, 0, 254, 0},
        {"with a minimum", {10, 8, 70, 4}, kHorizontal, {45, 10}, 10, 20, 15},
        {"horizontal without length", {10, 8, 0, 4}, kHorizontal, {10, 10}, 0, 254, std::nullopt},
        {"vertical without length", {10, 10, 4, -5}, kVertical, {12, 10}, 0, 254, std::nullopt},
    };
    for (const Position& c : positions) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wxtyCustomSingleSlider::valueAt(c.track, c.orientation, c.at, c.minimum, c.maximum), c.expected);
    }
}

TEST_F(CustomSingleSliderTest, SetValueClampsAndTellsWhetherItChanged) {
    struct Step {
        int value;
        bool force, returns;
        int stored;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The result tells whether the clamped value differs from the stored one, not whether the
    // argument does: 300 is stored as 254 and counts as a change, then 255 also becomes 254 and
    // does not. Force makes the call return true even when the value stays.
    const Case cases[] = {
        {"the current value", {{127, false, false, 127}}},
        {"the current value forced", {{127, true, true, 127}}},
        {"a new value", {{3, false, true, 3}, {3, false, false, 3}}},
        {"above the maximum", {{300, false, true, 254}, {255, false, false, 254}}},
        {"below the minimum", {{-1, false, true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomSingleSlider* s = slider(kHorizontal);
        for (const Step& step : c.steps) {
            EXPECT_EQ(s->SetValue(step.value, step.force), step.returns) << step.value;
            EXPECT_EQ(s->GetValue(), step.stored);
        }
        s->Destroy();
    }
    EXPECT_EQ(slider(kVertical, 999)->GetValue(), 254) << "the constructor clamps";
    EXPECT_TRUE(raised.empty()) << "setters raise no event";

    // The minimum is not subtracted: the editors' label formulas depend on it.
    EXPECT_DOUBLE_EQ(slider(kHorizontal, 127)->GetValueRatio(), 0.5);
    // The plain value is divided by the range: 15 / (20 - 10) = 1.5. With a minimum above 0 the
    // ratio can therefore pass 1.
    EXPECT_DOUBLE_EQ(slider(kVertical, 15, 10, 20)->GetValueRatio(), 1.5);
}

TEST_F(CustomSingleSliderTest, PressOnTheThumbDragsItAlongItsOrientation) {
    struct Case {
        const char* what;
        int orientation;
        wxPoint press;
        std::vector<wxPoint> moves;
        int value;
        std::vector<Raised> events;
    };
    // A press sets the value only if it hits the thumb, which for 127 covers x 37 to 51, or y 46
    // to 60 when vertical. So x = 40 gives 108 and y = 50 gives (100 - 50) / 90 * 254 = 141, while
    // x = 70 and y = 90 miss and the later moves are ignored. Events come only with a change: the
    // drag through x = 10 and then -5 reaches 0 once and raises once.
    const Case cases[] = {
        {"horizontal: a press that moves the thumb", kHorizontal, {40, 10}, {}, 108, {{108, 0}}},
        {"horizontal: a press on its own value starts a drag silently", kHorizontal, {45, 10}, {}, 127, {}},
        {"horizontal: the drag follows x only", kHorizontal, {45, 10}, {{45, -40}, {10, 60}, {-5, 10}}, 0, {{0, 0}}},
        {"horizontal: a press on the track beside the thumb", kHorizontal, {70, 10}, {{20, 10}}, 127, {}},
        {"vertical: a press that moves the thumb", kVertical, {12, 50}, {}, 141, {{141, 0}}},
        {"vertical: the drag follows y only", kVertical, {12, 55}, {{40, 55}, {-30, 10}}, 254, {{254, 0}}},
        {"vertical: a press on the track below the thumb", kVertical, {12, 90}, {{12, 10}}, 127, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        wxtyCustomSingleSlider* s = slider(c.orientation);
        sendMouse(*s, wxEVT_LEFT_DOWN, c.press);
        EXPECT_TRUE(s->HasCapture()) << "every press takes the mouse";
        for (const wxPoint& move : c.moves) {
            sendMouse(*s, wxEVT_MOTION, move);
        }
        EXPECT_EQ(s->GetValue(), c.value);
        EXPECT_EQ(raised, c.events);
        sendMouse(*s, wxEVT_LEFT_UP, c.press);
        EXPECT_FALSE(s->HasCapture());
        // If the drag were still on, this point would give 72 horizontally and 197 vertically,
        // neither of which is an expected value above.
        sendMouse(*s, wxEVT_MOTION, wxPoint(30, 30));
        EXPECT_EQ(s->GetValue(), c.value) << "released: motion does nothing";
        s->Destroy();
    }
}

TEST_F(CustomSingleSliderTest, ArrowKeysStepInEitherOrientation) {
    struct Case {
        const char* what;
        int orientation, initial, key, value;
        std::vector<Raised> events;
    };
    const Case cases[] = {
        {"Up", kHorizontal, 127, WXK_UP, 128, {{0, 128}}},
        {"Down", kVertical, 127, WXK_DOWN, 126, {{0, 126}}},
        {"Up at the maximum", kVertical, 254, WXK_UP, 254, {}},
        {"Down at the minimum", kHorizontal, 0, WXK_DOWN, 0, {}},
        {"Right is no step", kHorizontal, 127, WXK_RIGHT, 127, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        wxtyCustomSingleSlider* s = slider(c.orientation, c.initial);
        sendKey(*s, c.key);
        EXPECT_EQ(s->GetValue(), c.value);
        EXPECT_EQ(raised, c.events);
        s->Destroy();
    }
}

TEST_F(CustomSingleSliderTest, DoubleClickReturnsToTheStartValue) {
    wxtyCustomSingleSlider* s = slider(kHorizontal, 100);
    // The position of a double click does not matter: x = 60 would stand for 181, yet the value
    // stays at the 100 given to the constructor.
    sendMouse(*s, wxEVT_LEFT_DCLICK, wxPoint(60, 10));
    EXPECT_TRUE(raised.empty()) << "already at the start value";

    // Neither a key step nor SetValue moves the start value. The clear drops the event of the key
    // step, so only the double click's own event is left to compare.
    sendKey(*s, WXK_UP);
    s->SetValue(240);
    raised.clear();
    sendMouse(*s, wxEVT_LEFT_DCLICK, wxPoint(60, 10));
    EXPECT_EQ(s->GetValue(), 100);
    EXPECT_EQ(raised, (std::vector<Raised>{{0, 100}}));
    sendMouse(*s, wxEVT_LEFT_DCLICK, wxPoint(60, 10));
    EXPECT_EQ(raised.size(), 1u) << "a second double click changes nothing";

    wxtyCustomSingleSlider* clamped = slider(kVertical, 500);
    clamped->SetValue(3);
    raised.clear();
    sendMouse(*clamped, wxEVT_LEFT_DCLICK, wxPoint(12, 50));
    EXPECT_EQ(raised, (std::vector<Raised>{{0, 254}})) << "the start value within the range";
}

// Thumb style 1 moves a vertical track to the left and writes the dB scale
// right of it at its top, middle and bottom.
TEST_F(CustomSingleSliderTest, ScaleStyleDrawsTheDbLabels) {
    const wxColour white(255, 255, 255);
    // The three boxes lie to the right of the moved track, which covers x 11 to 14. The middle one
    // starts at 21, clear of the thumb, which covers x 5 to 19 at that height. Counting near-white
    // pixels avoids depending on the exact shape of the font.
    const wxRect top(16, 0, 14, 20);
    const wxRect middle(21, 43, 9, 14);
    const wxRect bottom(16, 82, 14, 16);

    wxtyCustomSingleSlider* s = slider(kVertical, 127, 0, 254, wxSize(30, 100));
    wxImage plain = renderControl(*s);
    EXPECT_EQ(
        pixelsNear(plain, top, white, 60) + pixelsNear(plain, middle, white, 60) + pixelsNear(plain, bottom, white, 60),
        0);
    EXPECT_TRUE(colourAt(plain, wxPoint(14, 30), kTrack, 4));
    EXPECT_TRUE(colourAt(plain, wxPoint(14, 48), kThumb)) << "the thumb on the middle of the window";

    s->SetThumbStyle(wxtyCustomSingleSlider::kScaleThumb);
    EXPECT_EQ(s->GetValue(), 127);
    wxImage scaled = renderControl(*s);
    EXPECT_GT(pixelsNear(scaled, top, white, 60), 3) << "+18dB";
    EXPECT_GT(pixelsNear(scaled, middle, white, 60), 3) << "0dB";
    EXPECT_GT(pixelsNear(scaled, bottom, white, 60), 3) << "-18dB";
    EXPECT_TRUE(colourAt(scaled, wxPoint(12, 30), kTrack, 4)) << "the track moved left";
    // Column 16 belonged to the centred track, x 13 to 16, so finding the ground here proves that
    // the track moved and was not just drawn a second time.
    EXPECT_TRUE(colourAt(scaled, wxPoint(16, 30), kGround, 4));
    EXPECT_TRUE(colourAt(scaled, wxPoint(8, 48), kThumb)) << "the thumb moved with it";

    // The press follows the moved thumb.
    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(8, 44));
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(8, 44));
    // Measured on the moved track of length 80: (90 - 44) / 80 * 254 = 146.05, cut to 146. The
    // point lies in the thumb for 127, which spans y 41 to 55.
    EXPECT_EQ(raised, (std::vector<Raised>{{146, 0}}));

    // trackFor has no track for style 2, so the slider goes on with the one it had. Column 12
    // shows it: the scale track covers it, while the plain one starts at 13.
    s->SetThumbStyle(2);
    EXPECT_TRUE(colourAt(renderControl(*s), wxPoint(12, 30), kTrack, 4)) << "an unknown style keeps the track";
    s->SetThumbStyle(wxtyCustomSingleSlider::kPlainThumb);
    EXPECT_TRUE(colourAt(renderControl(*s), wxPoint(14, 30), kTrack, 4));
}

TEST_F(CustomSingleSliderTest, DisabledIgnoresPressesAndDrawsItsThumbGrey) {
    wxtyCustomSingleSlider* s = slider(kHorizontal, 127);
    const wxPoint thumb(45, 10);
    const wxPoint bareTrack(20, 9);
    EXPECT_TRUE(colourAt(renderControl(*s), thumb, kThumb));

    s->Enable(false);
    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(40, 10));
    sendMouse(*s, wxEVT_MOTION, wxPoint(70, 10));
    EXPECT_FALSE(s->HasCapture());
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(70, 10));
    // The value has to leave the start value 127 first; otherwise an honoured double click would
    // change nothing and the check would pass anyway. SetValue itself still works while disabled.
    s->SetValue(10);
    sendMouse(*s, wxEVT_LEFT_DCLICK, wxPoint(70, 10));
    EXPECT_EQ(s->GetValue(), 10);
    EXPECT_TRUE(raised.empty());
    s->SetValue(127);

    const wxImage image = renderControl(*s);
    EXPECT_TRUE(colourAt(image, thumb, kGreyThumb));
    EXPECT_TRUE(colourAt(image, bareTrack, kTrack, 4));
    EXPECT_TRUE(colourAt(image, wxPoint(20, 2), kGround));

    s->Enable(true);
    EXPECT_TRUE(colourAt(renderControl(*s), thumb, kThumb));
}

// Another window taking the mouse ends a drag as a release does.
TEST_F(CustomSingleSliderTest, LostCaptureEndsTheDrag) {
    wxtyCustomSingleSlider* s = slider(kHorizontal);
    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(45, 10));
    ASSERT_TRUE(s->HasCapture());
    wxMouseCaptureLostEvent lost(s->GetId());
    s->HandleWindowEvent(lost);
    EXPECT_FALSE(s->HasCapture());
    // With the drag still on, x = 75 would give 65 / 70 * 254, cut to 235.
    sendMouse(*s, wxEVT_MOTION, wxPoint(75, 10));
    EXPECT_EQ(s->GetValue(), 127);
    EXPECT_TRUE(raised.empty());
}

// A window too small for a track: nothing to slide along, so presses do
// nothing, while drawing and the keys still work.
TEST_F(CustomSingleSliderTest, WindowTooSmallForATrackIgnoresPresses) {
    struct Case {
        int orientation;
        wxSize size;
    };
    // The track length is the size along the slider less 20, so these give 0, -8, 0 and -12.
    const Case cases[] = {
        {kHorizontal, {20, 20}}, {kHorizontal, {12, 20}}, {kVertical, {25, 20}}, {kVertical, {25, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x * 1000 + c.size.y);
        raised.clear();
        wxtyCustomSingleSlider* s = slider(c.orientation, 127, 0, 254, c.size);
        ASSERT_EQ(s->GetClientSize(), c.size);
        s->SetThumbStyle(wxtyCustomSingleSlider::kScaleThumb);
        const wxRect track = *wxtyCustomSingleSlider::trackFor(c.size, c.orientation, 1, 15);
        const wxRect thumb =
            wxtyCustomSingleSlider::thumbSquareFor(track, c.size.y / 2, c.orientation, 15, 127, 0, 254);
        // Position plus 7 is the centre of the 15 pixel square, so the press does hit the thumb
        // and is ignored for the lack of a track, not because it missed.
        sendMouse(*s, wxEVT_LEFT_DOWN, thumb.GetPosition() + wxPoint(7, 7));
        sendMouse(*s, wxEVT_MOTION, wxPoint(0, 0));
        EXPECT_FALSE(s->HasCapture());
        sendMouse(*s, wxEVT_LEFT_UP, wxPoint(0, 0));
        EXPECT_EQ(s->GetValue(), 127);
        renderControl(*s);
        sendKey(*s, WXK_UP);
        EXPECT_EQ(raised, (std::vector<Raised>{{0, 128}}));
        s->Destroy();
    }
}

}  // namespace
