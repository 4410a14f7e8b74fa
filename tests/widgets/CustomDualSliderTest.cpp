// The two-thumb slider: its geometry, its value rule, which thumb a press
// grabs (the second thumb off, on, and overlapping as halves), drags, keys,
// the value box, the disabled look, and a window too small for its track.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomDualSlider.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::expireTimer;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

constexpr int kDualSliderId = 5230;

// (int, extra long) of one wxEVT_CUSTOM_DUAL_SLIDER_CHANGED.
using Raised = std::pair<int, long>;

// Each test gets a fresh frame and panel. A slider's command events climb to its parent, so the
// panel collects them in raised without the test binding anything on the slider itself.
class CustomDualSliderTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, not the order written here. frame
    // has to stay declared before panel, or the panel would be given an uninitialised parent
    // pointer.
    CustomDualSliderTest() : frame(new wxFrame(nullptr, wxID_ANY, "dual sliders")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kGround);
        // Bound without an id filter: an event with a wrong id still arrives here and fails the
        // check, where a filtered binding would drop it unseen.
        panel->Bind(wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kDualSliderId);
            EXPECT_NE(event.GetEventObject(), nullptr);
            raised.emplace_back(event.GetInt(), event.GetExtraLong());
        });
        // The EQ slider's type on the same id: a dual slider never raises it.
        panel->Bind(
            wxEVT_CUSTOM_EQ_CHANGED, [](wxCommandEvent&) { ADD_FAILURE() << "EQ event from a dual slider"; },
            kDualSliderId);
        frame->Show();  // a hidden window cannot take the mouse
    }
    // Destroying the frame takes the panel and any sliders left on it along, so no test deletes
    // its widgets by hand.
    ~CustomDualSliderTest() override { frame->Destroy(); }

    // The editors' 30 x 120 slider: track (13, 10, 4, 100), centre x 15.
    wxtyCustomDualSlider* slider(int value = 127, int minimum = 0, int maximum = 254, wxSize size = kSize) {
        return new wxtyCustomDualSlider(panel, kDualSliderId, value, minimum, maximum, wxPoint(10, 10), size, 8, 2);
    }

    // Works only for sliders on the default range, because 0 and 254 are fixed here. The square
    // follows the value of the moment; one kept across a SetValue or a drag is out of date.
    static wxRect square(const wxtyCustomDualSlider& s, int thumb) {
        return wxtyCustomDualSlider::thumbSquareFor(s.GetClientSize(), s.GetValue(thumb), 0, 254);
    }

    // Counts mid-grey pixels in the 20 x 14 strip at the top, where the value box appears. The
    // track's grey of 90 also enters the strip at row 10, but it is 38 levels from 128 and the
    // tolerance is 12, so it does not count.
    static int boxPixels(wxtyCustomDualSlider& s) {
        return pixelsNear(renderControl(s), wxRect(5, 0, 20, 14), wxColour(128, 128, 128), 12);
    }

    static inline const wxSize kSize{30, 120};
    static inline const wxColour kGround{40, 70, 40};
    static inline const wxColour kBlue{0, 176, 240};
    static inline const wxColour kAmber{255, 192, 0};
    // Just ten levels above kTrack, so a check meant to tell a grey thumb from bare track needs a
    // tolerance smaller than that.
    static inline const wxColour kGreyThumb{100, 100, 100};
    static inline const wxColour kTrack{90, 90, 90};

    wxFrame* frame;
    wxPanel* panel;
    std::vector<Raised> raised;
};

TEST_F(CustomDualSliderTest, GeometryPlacesTheMaximumAtTheTop) {
    EXPECT_EQ(wxtyCustomDualSlider::trackFor(kSize), wxRect(13, 10, 4, 100));
    // An odd spare width is cut down: (25 - 4) / 2 = 10.5 gives x 10. The height is the window's
    // less 10 above and 10 below.
    EXPECT_EQ(wxtyCustomDualSlider::trackFor(wxSize(25, 120)), wxRect(10, 10, 4, 100));

    struct Square {
        int value, minimum, maximum;
        wxRect expected;
    };
    // The top edge is 104 less 100 times the value's share of the range, so 127 of 254 gives 104 -
    // 50 = 54. The minimum is subtracted here: 15 in 10..20 is half way.
    const Square squares[] = {
        {0, 0, 254, wxRect(7, 104, 15, 15)},  {254, 0, 254, wxRect(7, 4, 15, 15)},
        {127, 0, 254, wxRect(7, 54, 15, 15)}, {63, 0, 126, wxRect(7, 54, 15, 15)},
        {15, 10, 20, wxRect(7, 54, 15, 15)},  {5, 5, 5, wxRect(7, 104, 15, 15)} /* empty range: at the bottom */,
    };
    for (const Square& c : squares) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(wxtyCustomDualSlider::thumbSquareFor(kSize, c.value, c.minimum, c.maximum), c.expected);
    }

    struct Position {
        wxSize client;
        int y, minimum, maximum;
        std::optional<int> expected;
    };
    // The share is 1 - (y - 10) / 100 and the result is held within the range: y 60 on 10..20
    // gives 10 + 0.5 x 10 = 15. The row with ends near the limits of int has a span of 4294966000,
    // which 32-bit int arithmetic would overflow.
    const Position positions[] = {
        {kSize, 10, 0, 254, 254},
        {kSize, 110, 0, 254, 0},
        {kSize, 60, 0, 254, 127},
        {kSize, 55, 0, 254, 139},  // 0.55 x 254 = 139.7, cut
        {kSize, -1000, 0, 254, 254},
        {kSize, 100000, 0, 254, 0},
        {kSize, 60, 10, 20, 15},
        {kSize, 2147483000, -2147483000, 2147483000, -2147483000},
        {wxSize(30, 20), 10, 0, 254, std::nullopt},  // a track without height
        {wxSize(30, 5), 10, 0, 254, std::nullopt},
    };
    for (const Position& c : positions) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(wxtyCustomDualSlider::valueAt(c.client, c.y, c.minimum, c.maximum), c.expected);
    }
}

TEST_F(CustomDualSliderTest, SetValueClampsAndTellsWhetherItChanged) {
    struct Step {
        int thumb, value;
        // force makes SetValue return true for an unchanged value; it does not let an invalid
        // thumb through, as the last case shows.
        bool force, returns;
        int stored;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The comparison comes after the clamping. 300 becomes 254 and differs from 127, so true; 400
    // also becomes 254, which is already stored, so false. An invalid thumb reads back as 0, not
    // as the slider's value.
    const Case cases[] = {
        {"the current value", {{0, 127, false, false, 127}, {1, 127, false, false, 127}}},
        {"the current value forced", {{0, 127, true, true, 127}, {1, 127, true, true, 127}}},
        {"a new value", {{0, 200, false, true, 200}, {0, 200, false, false, 200}}},
        {"above the maximum", {{1, 300, false, true, 254}, {1, 400, false, false, 254}}},
        {"below the minimum", {{0, -5, false, true, 0}}},
        {"no third thumb", {{2, 10, true, false, 0}, {-1, 10, true, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomDualSlider* s = slider();
        for (const Step& step : c.steps) {
            EXPECT_EQ(s->SetValue(step.thumb, step.value, step.force), step.returns)
                << step.thumb << ", " << step.value;
            EXPECT_EQ(s->GetValue(step.thumb), step.stored);
        }
        s->Destroy();
    }
    EXPECT_EQ(slider(400)->GetValue(1), 254) << "the constructor clamps both thumbs";
    EXPECT_EQ(slider(-3)->GetValue(0), 0);
    EXPECT_TRUE(raised.empty()) << "setters raise no event";
}

// The minimum is not subtracted: the editors' label formulas depend on it.
TEST_F(CustomDualSliderTest, ValueRatioDividesByTheSpan) {
    EXPECT_DOUBLE_EQ(slider(127)->GetValueRatio(0), 0.5);
    EXPECT_DOUBLE_EQ(slider(63, 0, 126)->GetValueRatio(1), 0.5);
    // 15 / (20 - 10) = 1.5: with a minimum above 0 the ratio can pass 1, so it is no measure of
    // where the thumb stands. thumbSquareFor puts the same value in the middle.
    EXPECT_DOUBLE_EQ(slider(15, 10, 20)->GetValueRatio(0), 1.5);
}

TEST_F(CustomDualSliderTest, PressOnAThumbDragsItOnlyTheMouseYCounts) {
    struct Case {
        const char* what;
        wxPoint press;
        std::vector<wxPoint> moves;
        int value;
        std::vector<Raised> events;
    };
    // The thumb at 127 covers x 7 to 21 and y 54 to 68. A press inside takes over the mouse's own
    // y at once, with no grab offset: y 55 gives 0.55 x 254 = 139.7, cut to 139. In the drag case
    // the second move keeps y 35 and so the value 190, and no event follows it, although x has
    // left the window.
    const Case cases[] = {
        {"a press that moves the thumb", {15, 55}, {}, 139, {{139, 0}}},
        {"a press on the thumb's own value starts a drag silently", {15, 60}, {}, 127, {}},
        {"then the drag reports each change", {15, 60}, {{15, 35}, {40, 35}, {-20, 10}}, 254, {{190, 0}, {254, 0}}},
        {"dragged past the end stays at the end", {15, 60}, {{15, 200}, {15, 300}}, 0, {{0, 0}}},
        {"a press beside the thumb grabs nothing", {15, 100}, {{15, 20}}, 127, {}},
        {"a press left of the thumb grabs nothing", {2, 60}, {{2, 20}}, 127, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        wxtyCustomDualSlider* s = slider();
        sendMouse(*s, wxEVT_LEFT_DOWN, c.press);
        EXPECT_TRUE(s->HasCapture()) << "every press takes the mouse";
        for (const wxPoint& move : c.moves) {
            sendMouse(*s, wxEVT_MOTION, move);
        }
        EXPECT_EQ(s->GetValue(0), c.value);
        EXPECT_EQ(s->GetValue(1), 127) << "the hidden thumb never moves";
        EXPECT_EQ(raised, c.events);
        sendMouse(*s, wxEVT_LEFT_UP, c.press);
        EXPECT_FALSE(s->HasCapture());
        // y 80 would map to 76, a value none of the cases ends on, so a drag still alive would
        // show.
        sendMouse(*s, wxEVT_MOTION, wxPoint(15, 80));
        EXPECT_EQ(s->GetValue(0), c.value) << "released: motion does nothing";
        s->Destroy();
    }
}

TEST_F(CustomDualSliderTest, SecondThumbOffIsNeitherGrabbedNorDrawn) {
    wxtyCustomDualSlider* s = slider(40);
    ASSERT_TRUE(s->SetValue(1, 254));
    const wxRect top = square(*s, 1);
    const wxPoint onTop(15, top.y + 7);

    sendMouse(*s, wxEVT_LEFT_DOWN, onTop);
    sendMouse(*s, wxEVT_MOTION, wxPoint(15, 60));
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(15, 60));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(s->GetValue(1), 254);
    EXPECT_EQ(pixelsNear(renderControl(*s), top, kAmber, 40), 0) << "thumb 1 is not drawn";
    EXPECT_TRUE(colourAt(renderControl(*s), wxPoint(15, top.y + 7), kTrack, 4)) << "the bare track";

    s->SetLinked(true);
    EXPECT_TRUE(raised.empty()) << "switching it on raises nothing";
    EXPECT_TRUE(colourAt(renderControl(*s), wxPoint(15, top.y + 7), kAmber));
    sendMouse(*s, wxEVT_LEFT_DOWN, onTop);
    sendMouse(*s, wxEVT_MOTION, wxPoint(15, 60));
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(15, 60));
    // The press alone already counts: y 11 gives 0.99 x 254 = 251.46, cut to 251, which differs
    // from 254.
    EXPECT_EQ(raised, (std::vector<Raised>{{251, 0}, {127, 0}})) << "the press at y 11, then the drag";
    EXPECT_EQ(s->GetValue(1), 127);
    EXPECT_EQ(s->GetValue(0), 40);

    s->SetLinked(false);
    EXPECT_EQ(s->GetValue(1), 127) << "kept while hidden";
    s->SetLinked(true);
    EXPECT_EQ(s->GetValue(1), 127);
    EXPECT_TRUE(colourAt(renderControl(*s), square(*s, 1).GetPosition() + wxPoint(7, 7), kAmber));
}

// Linked thumbs on the same value are drawn and grabbed as halves: thumb 0
// on the left, thumb 1 on the right.
TEST_F(CustomDualSliderTest, OverlappingThumbsAreGrabbedAndDrawnAsHalves) {
    struct Case {
        const char* what;
        int x;
        int thumb;
    };
    const Case cases[] = {{"left half", 10, 0}, {"right half", 18, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        wxtyCustomDualSlider* s = slider();
        s->SetLinked(true);
        sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(c.x, 60));
        EXPECT_TRUE(raised.empty()) << "the press maps to the value both hold";
        // y 35 gives 0.75 x 254 = 190.5, cut to 190. The thumb is chosen at the press and kept:
        // the two part during the move, and the other one stays at 127.
        sendMouse(*s, wxEVT_MOTION, wxPoint(c.x, 35));
        sendMouse(*s, wxEVT_LEFT_UP, wxPoint(c.x, 35));
        EXPECT_EQ(s->GetValue(c.thumb), 190);
        EXPECT_EQ(s->GetValue(1 - c.thumb), 127);
        EXPECT_EQ(raised, (std::vector<Raised>{{190, 0}}));
        s->Destroy();
    }

    wxtyCustomDualSlider* s = slider();
    s->SetLinked(true);
    const wxImage merged = renderControl(*s);
    EXPECT_TRUE(colourAt(merged, wxPoint(11, 61), kBlue));
    EXPECT_TRUE(colourAt(merged, wxPoint(19, 61), kAmber));
    EXPECT_EQ(pixelsNear(merged, wxRect(16, 54, 7, 15), kBlue, 40), 0) << "no blue right of the middle";
    EXPECT_EQ(pixelsNear(merged, wxRect(7, 54, 8, 15), kAmber, 40), 0) << "no amber left of the middle";

    // Apart again, each is a whole disc grabbed anywhere on it.
    ASSERT_TRUE(s->SetValue(1, 20));
    const wxImage apart = renderControl(*s);
    EXPECT_TRUE(colourAt(apart, wxPoint(19, 61), kBlue));
    const wxRect low = square(*s, 1);
    EXPECT_TRUE(colourAt(apart, wxPoint(11, low.y + 7), kAmber));
    // x 19 would pick thumb 1 if the thumbs still overlapped. Apart, the whole disc belongs to
    // thumb 0, and y 20 takes it to 0.9 x 254 = 228.6, cut to 228.
    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(19, 58));
    sendMouse(*s, wxEVT_MOTION, wxPoint(19, 20));
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(19, 20));
    EXPECT_EQ(s->GetValue(0), 228);
    EXPECT_EQ(s->GetValue(1), 20);

    // Brought together by a setter, they become halves again.
    ASSERT_TRUE(s->SetValue(1, 228));
    EXPECT_TRUE(colourAt(renderControl(*s), wxPoint(19, square(*s, 0).y + 7), kAmber));
}

TEST_F(CustomDualSliderTest, ArrowKeysMoveThumbZeroOnly) {
    struct Case {
        const char* what;
        int initial;
        int key;
        int value;
        std::vector<Raised> events;
    };
    // Keys report the other way round from the mouse: the int is 0 and the new value travels in
    // the extra long. At an end of the range the value does not change and no event is raised.
    const Case cases[] = {
        {"Up", 127, WXK_UP, 128, {{0, 128}}},        {"Down", 127, WXK_DOWN, 126, {{0, 126}}},
        {"Up at the maximum", 254, WXK_UP, 254, {}}, {"Down at the minimum", 0, WXK_DOWN, 0, {}},
        {"another key", 127, WXK_LEFT, 127, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        wxtyCustomDualSlider* s = slider(c.initial);
        s->SetLinked(true);
        sendKey(*s, c.key);
        EXPECT_EQ(s->GetValue(0), c.value);
        EXPECT_EQ(s->GetValue(1), c.initial);
        EXPECT_EQ(raised, c.events);
        s->Destroy();
    }
}

// The box stays up while its one-shot one-second timer runs; its expiry is
// handed in here, never waited for.
TEST_F(CustomDualSliderTest, ValueBoxShowsWhileDraggingAndOneSecondAfterAKey) {
    wxtyCustomDualSlider* s = slider();
    s->SetLinked(true);
    // Moves thumb 1 low, leaving the counted strip at the top free of both thumbs.
    ASSERT_TRUE(s->SetValue(1, 20));
    EXPECT_EQ(boxPixels(*s), 0) << "idle";

    sendKey(*s, 'A');
    EXPECT_GT(boxPixels(*s), 100) << "any key shows it";
    EXPECT_TRUE(s->valueTimer().IsRunning());
    EXPECT_TRUE(s->valueTimer().IsOneShot());
    EXPECT_EQ(s->valueTimer().GetInterval(), 1000);
    expireTimer(*s, wxtyCustomDualSlider::kValueTimerId);
    EXPECT_EQ(boxPixels(*s), 0) << "gone with the expiry";
    EXPECT_FALSE(s->valueTimer().IsRunning());

    // At the maximum the Up key changes nothing. The blue disc now reaches into the counted strip,
    // but blue is not near the grey being counted.
    ASSERT_TRUE(s->SetValue(0, 254));
    sendKey(*s, WXK_UP);
    EXPECT_TRUE(raised.empty());
    EXPECT_GT(boxPixels(*s), 100) << "also for a key that changed nothing";
    // Takes the key's box down first, so that the box seen next can come only from the drag.
    expireTimer(*s, wxtyCustomDualSlider::kValueTimerId);

    const wxPoint onThumb1 = square(*s, 1).GetPosition() + wxPoint(7, 7);
    sendMouse(*s, wxEVT_LEFT_DOWN, onThumb1);
    EXPECT_GT(boxPixels(*s), 100) << "while thumb 1 is dragged";
    sendMouse(*s, wxEVT_LEFT_UP, onThumb1);
    EXPECT_EQ(boxPixels(*s), 0) << "released";

    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(15, 60));
    EXPECT_EQ(boxPixels(*s), 0) << "a press that grabs nothing";
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(15, 60));
}

// Another window taking the mouse ends a drag as a release does.
TEST_F(CustomDualSliderTest, LostCaptureEndsTheDrag) {
    wxtyCustomDualSlider* s = slider();
    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(15, 60));
    ASSERT_TRUE(s->HasCapture());
    wxMouseCaptureLostEvent lost(s->GetId());
    s->HandleWindowEvent(lost);
    // No other window has really taken the mouse here, so this holds only if the slider's own
    // handler lets go of it.
    EXPECT_FALSE(s->HasCapture());
    // With the drag still on, y 20 would set 228.
    sendMouse(*s, wxEVT_MOTION, wxPoint(15, 20));
    EXPECT_EQ(s->GetValue(0), 127);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(boxPixels(*s), 0);
}

TEST_F(CustomDualSliderTest, DoubleClickChangesNothing) {
    wxtyCustomDualSlider* s = slider(127);
    s->SetLinked(true);
    // This and the next line move both thumbs off the 127 they were created with, so a reset such
    // as the EQ slider's double click would show. So would a plain press, since y 60 maps to 127
    // and thumb 0 holds 128.
    sendKey(*s, WXK_UP);
    s->SetValue(1, 30);
    raised.clear();
    sendMouse(*s, wxEVT_LEFT_DCLICK, wxPoint(15, 60));
    EXPECT_EQ(s->GetValue(0), 128);
    EXPECT_EQ(s->GetValue(1), 30);
    EXPECT_TRUE(raised.empty());
}

TEST_F(CustomDualSliderTest, DisabledIgnoresPressesAndDrawsItsThumbsGrey) {
    wxtyCustomDualSlider* s = slider();
    s->SetLinked(true);
    ASSERT_TRUE(s->SetValue(1, 20));
    const wxPoint thumb1 = square(*s, 1).GetPosition() + wxPoint(7, 7);
    const wxPoint thumb0(15, 61);
    const wxPoint bareTrack(15, 30);

    wxImage image = renderControl(*s);
    EXPECT_TRUE(colourAt(image, thumb0, kBlue));
    EXPECT_TRUE(colourAt(image, thumb1, kAmber));
    EXPECT_TRUE(colourAt(image, bareTrack, kTrack));
    EXPECT_TRUE(colourAt(image, wxPoint(2, 30), kGround)) << "the parent's colour around the track";

    s->Enable(false);
    sendMouse(*s, wxEVT_LEFT_DOWN, wxPoint(15, 55));
    sendMouse(*s, wxEVT_MOTION, wxPoint(15, 20));
    EXPECT_FALSE(s->HasCapture());
    sendMouse(*s, wxEVT_LEFT_UP, wxPoint(15, 20));
    EXPECT_EQ(s->GetValue(0), 127);
    EXPECT_TRUE(raised.empty());

    image = renderControl(*s);
    EXPECT_TRUE(colourAt(image, thumb0, kGreyThumb));
    EXPECT_TRUE(colourAt(image, thumb1, kGreyThumb));
    EXPECT_TRUE(colourAt(image, bareTrack, kTrack)) << "the track keeps its colour";

    s->Enable(true);
    EXPECT_TRUE(colourAt(renderControl(*s), thumb0, kBlue));
}

// A window too short for a track: nothing to slide along, so presses do
// nothing, while drawing and the keys still work.
TEST_F(CustomDualSliderTest, WindowTooSmallForATrackIgnoresPresses) {
    // Ten pixels above and ten below leave track heights of 0, -8 and -16.
    for (const wxSize size : {wxSize(30, 20), wxSize(30, 12), wxSize(8, 4)}) {
        SCOPED_TRACE(size.y);
        raised.clear();
        wxtyCustomDualSlider* s = slider(127, 0, 254, size);
        s->SetLinked(true);
        // The rest means nothing if the toolkit made the window larger than asked, so the test
        // stops here then.
        ASSERT_EQ(s->GetClientSize(), size);
        const wxRect thumb = wxtyCustomDualSlider::thumbSquareFor(size, 127, 0, 254);
        // Aimed inside the thumb's square, so it is refused for want of a track and not because it
        // missed.
        sendMouse(*s, wxEVT_LEFT_DOWN, thumb.GetPosition() + wxPoint(3, 3));
        sendMouse(*s, wxEVT_MOTION, wxPoint(3, 0));
        EXPECT_FALSE(s->HasCapture());
        sendMouse(*s, wxEVT_LEFT_UP, wxPoint(3, 0));
        EXPECT_EQ(s->GetValue(0), 127);
        EXPECT_EQ(s->GetValue(1), 127);
        renderControl(*s);
        sendKey(*s, WXK_DOWN);
        // One event in all, the key's, which also proves the mouse steps before it raised none.
        EXPECT_EQ(raised, (std::vector<Raised>{{0, 126}}));
        s->Destroy();
    }
}

}  // namespace
