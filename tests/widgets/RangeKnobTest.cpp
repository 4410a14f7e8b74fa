// The range knob: its sub-ranges and mapped value, which handle a press
// takes, the handle and value drags with their events, the arrow keys on the
// last press's target, the link symbol, and what it draws in its colour
// schemes.

#include "WidgetTesting.h"
#include "base/ResourceFolder.h"
#include "ui/ResourceImages.h"
#include "widgets/PollingPauseTarget.h"
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::test::click;
using orvel::test::colourAt;
using orvel::test::expireTimer;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sameImage;
using orvel::test::sendKey;
using orvel::test::sendMouse;

// Shared by the knobs made here, so the event handlers can check that an event names its control.
// It can't tell two knobs of one test apart.
constexpr int kRangeKnobId = 6160;

// The editors' knob: 75 x 70, 0..254, body radius 21; its centre is (37, 37).
constexpr double kMaximum = 254;
constexpr int kCentre = 37;
constexpr int kRadius = 21;
const wxPoint kLinkSymbol(37, 64);
const wxPoint kBody(37, 37);

// Where the value `v` lies on a ring of `factor` times the body radius.
wxPoint ringPoint(double v, double factor = 1.5) {
    // The travel runs clockwise over 270 degrees, from 225 at the lower left for 0, through 90
    // (straight up) for 127, to -45 at the lower right for 254. The quarter below the knob belongs
    // to no value. At the default factor the ring has a radius of 31.5 pixels, so the value 0
    // lands on (15, 59) and 254 on (59, 59).
    const double radians = (225 - 270 * v / kMaximum) * M_PI / 180;
    // The sine is subtracted because y grows downwards in a window. Rounding to whole pixels costs
    // precision: one unit of value is about 0.58 pixels of arc here and the rounding can shift the
    // point by up to 0.71, hence the tolerance of 1.5 where tests compare a dragged handle with
    // its target.
    return {static_cast<int>(std::lround(kCentre + kRadius * factor * std::cos(radians))),
            static_cast<int>(std::lround(kCentre - kRadius * factor * std::sin(radians)))};
}

// A pixel at `degrees` and `distance` from the centre of the pies, which lies
// half a pixel up and left of the knob's centre (their squares are truncated).
wxPoint pieSample(double degrees, double distance) {
    const double radians = degrees * M_PI / 180;
    // The cast truncates, which picks the pixel that contains the point. For 150 degrees at 27
    // pixels that is (13, 23).
    return {static_cast<int>(36.5 + distance * std::cos(radians)),
            static_cast<int>(36.5 - distance * std::sin(radians))};
}

// One event as the editor received it. Tests compare whole lists of these, so the order and number
// of events are checked along with their contents. The values compare exactly, which works because
// the expected ones are whole numbers.
struct KnobRaised {
    std::string what;
    double value;  // GetValue of the spin events, GetInt of the link event

    bool operator==(const KnobRaised& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const KnobRaised& raised) {
    return out << raised.what << "(" << raised.value << ")";
}

// Stands in as the knob's parent. It counts both pausing and resuming, as the argument is ignored,
// so a balanced pair of calls would show up too.
class CountingEditor : public wxPanel, public PollingPauseTarget {
public:
    explicit CountingEditor(wxWindow* parent) : wxPanel(parent) {}
    void SetPollingPaused(bool /*paused*/) override { ++calls; }
    int calls = 0;
};

class RangeKnobTest : public ::testing::Test {
protected:
    // The frame must stay declared before the editor: members are initialised in declaration
    // order, and the editor is created as the frame's child.
    RangeKnobTest() : frame(new wxFrame(nullptr, wxID_ANY, "range knobs")), editor(new CountingEditor(frame)) {
        editor->SetBackgroundColour(kGround);
        const std::pair<wxEventType, const char*> spins[] = {
            {wxEVT_RANGE_KNOB_VALUE, "value"},     {wxEVT_RANGE_KNOB_RANGE_START, "start"},
            {wxEVT_RANGE_KNOB_RANGE_END, "end"},   {wxEVT_RANGE_KNOB_RANGE2_START, "start2"},
            {wxEVT_RANGE_KNOB_RANGE2_END, "end2"},
        };
        for (const auto& [type, name] : spins) {
            // The events are bound on the parent, which works because they are command events and
            // travel up from the knob. The tag gives the raw type from the table its event class
            // again, and the init-capture copies the name out of the structured binding, so the
            // handler doesn't refer to the finished loop.
            editor->Bind(wxEventTypeTag<wxSpinDoubleEvent>(type), [this, name = name](wxSpinDoubleEvent& event) {
                EXPECT_EQ(event.GetId(), kRangeKnobId);
                raised.push_back({name, event.GetValue()});
            });
        }
        editor->Bind(wxEVT_RANGE_KNOB_LINK, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kRangeKnobId);
            raised.push_back({"link", static_cast<double>(event.GetInt())});
        });
        frame->Show();
    }
    ~RangeKnobTest() override {
        // Runs after each test of this fixture, and before Destroy, because the editor goes away
        // together with its frame.
        EXPECT_EQ(editor->calls, 0) << "the range knob never pauses polling";
        frame->Destroy();
    }

    // The editor owns the knob. Tests that loop over cases destroy it themselves so that the next
    // case starts from a fresh one; the others leave it to the frame. Knobs left alive share one
    // position, which does no harm as the events are sent to a knob directly and not to a place on
    // the screen.
    wxtyRangeKnob* makeKnob(double value = 127) {
        auto* knob = new wxtyRangeKnob(editor, kRangeKnobId, wxPoint(5, 5), wxSize(75, 70), wxBORDER_NONE, 0, kMaximum,
                                       value, 21.62);
        knob->SetForegroundColour(kGround);
        return knob;
    }

    // Press at `from`, one motion step to each of `to`, release.
    static void drag(wxtyRangeKnob& knob, wxPoint from, const std::vector<wxPoint>& to) {
        sendMouse(knob, wxEVT_LEFT_DOWN, from);
        for (const wxPoint& at : to) {
            sendMouse(knob, wxEVT_MOTION, at);
        }
        // The release comes at the last motion point, so it adds no movement of its own. The check
        // for an empty list is needed because back() of an empty vector is undefined.
        sendMouse(knob, wxEVT_LEFT_UP, to.empty() ? from : to.back());
    }

    static inline const wxColour kGround{237, 234, 214};

    wxFrame* frame;
    CountingEditor* editor;
    std::vector<KnobRaised> raised;
};

TEST_F(RangeKnobTest, RangeSettersClampAndTellWhetherAnythingChanged) {
    struct Case {
        const char* what;
        // Returns the result of the last setter in the chain. The chain stops at the first setter
        // that reports no change, so the earlier ones must change something for the last one to
        // run. In the fourth case 20..150 becomes 150..150, and the 151 is then clamped to the 150
        // already held, giving false.
        bool (*set)(wxtyRangeKnob&);
        bool returns;
        double start, end;
    };
    const Case cases[] = {
        {"both already the whole range", [](wxtyRangeKnob& k) { return k.SetRange(-10, 300); }, false, 0, 254},
        {"end below start is raised", [](wxtyRangeKnob& k) { return k.SetRange(100, 50); }, true, 100, 100},
        {"start stops at the end", [](wxtyRangeKnob& k) { return k.SetRange(20, 150) && k.SetRangeStart(200); }, true,
         150, 150},
        {"start clamped to the end again: unchanged",
         [](wxtyRangeKnob& k) { return k.SetRange(20, 150) && k.SetRangeStart(150) && k.SetRangeStart(151); }, false,
         150, 150},
        {"end stops at the start", [](wxtyRangeKnob& k) { return k.SetRange(50, 150) && k.SetRangeEnd(10); }, true, 50,
         50},
        {"end clamped to the maximum: unchanged", [](wxtyRangeKnob& k) { return k.SetRangeEnd(400); }, false, 0, 254},
        {"start below the minimum", [](wxtyRangeKnob& k) { return k.SetRange(50, 150) && k.SetRangeStart(-1); }, true,
         0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyRangeKnob* knob = makeKnob();
        EXPECT_EQ(c.set(*knob), c.returns);
        EXPECT_EQ(knob->GetRangeStart(), c.start);
        EXPECT_EQ(knob->GetRangeEnd(), c.end);
        knob->Destroy();
    }

    wxtyRangeKnob* knob = makeKnob();
    // Unlike the first range, -20 and 300 are kept although they lie outside 0..254. The repeated
    // call shows that the return value still tells a change from none.
    EXPECT_TRUE(knob->SetRange2Start(-20)) << "the second range is stored as given";
    EXPECT_EQ(knob->GetRange2Start(), -20);
    EXPECT_FALSE(knob->SetRange2Start(-20));
    EXPECT_TRUE(knob->SetRange2End(300));
    EXPECT_EQ(knob->GetRange2End(), 300);
    EXPECT_TRUE(raised.empty()) << "setters raise no event";
}

TEST_F(RangeKnobTest, MappedValueFollowsValueAndRange) {
    wxtyRangeKnob* knob = makeKnob();
    EXPECT_DOUBLE_EQ(knob->GetMappedRatio(), 127.0 / 254) << "the whole range maps the value to itself";
    knob->SetRange(50, 150);
    // The mapped value is start + (end - start) * value / maximum, here 50 + 100 * 127 / 254 =
    // 100. The ratio is taken of the whole travel, not of the range, while GetValueRatio below
    // doesn't depend on the range.
    EXPECT_DOUBLE_EQ(knob->GetMappedRatio(), 100.0 / 254);
    EXPECT_DOUBLE_EQ(knob->GetValueRatio(), 0.5);
    knob->SetValue(254);
    EXPECT_DOUBLE_EQ(knob->GetMappedRatio(), 150.0 / 254);
    // An empty range maps whatever value the knob holds to its single point; the value is still
    // 254 here.
    knob->SetRange(0, 0);
    EXPECT_DOUBLE_EQ(knob->GetMappedRatio(), 0);
    // One above the maximum is accepted and not clamped, so a clamp in SetValue would break this
    // state.
    knob->SetValue(255);
    EXPECT_EQ(knob->GetValue(), 255) << "the off state of the colour knob";
    knob->SetValueFromString("64");
    EXPECT_EQ(knob->GetValue(), 64);
    // Text that is no number leaves the value as it was.
    knob->SetValueFromString("six");
    EXPECT_EQ(knob->GetValue(), 64);
}

// A value given as text leaves the mapped value where the knob was made;
// setting that same value again (as a refresh does) maps it, though it
// reports no change, and the band is drawn to the new mapped value.
TEST_F(RangeKnobTest, SettingTheValueItHoldsMapsAValueGivenAsText) {
    struct Case {
        const char* text;
        double start;
        double end;
        double mapped;  // as a ratio of the whole travel
    };
    const Case cases[] = {
        {"254", 0, 254, 1},
        {"0", 0, 254, 0},
        {"64", 50, 150, (50 + 100 * 64.0 / 254) / 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wxtyRangeKnob* knob = makeKnob(127);
        knob->SetRange(c.start, c.end);
        knob->SetValueFromString(c.text);
        const double held = knob->GetValue();
        // Taken between the text and the repeated SetValue, so the drawing still has the old
        // mapped value. None of the cases maps to the place the band had before, otherwise the two
        // images would be equal.
        const wxImage before = renderControl(*knob);

        EXPECT_FALSE(knob->SetValue(held)) << "the value itself did not change";
        EXPECT_DOUBLE_EQ(knob->GetMappedRatio(), c.mapped);
        EXPECT_FALSE(sameImage(before, renderControl(*knob))) << "the band follows the value";
        knob->Destroy();
    }
    EXPECT_TRUE(raised.empty());
}

// Handles on top of each other come apart upwards: in the lower half the
// press takes the end, at the top the start.
TEST_F(RangeKnobTest, APressOnTwoHandlesTakesTheOneThatCanMove) {
    wxtyRangeKnob* low = makeKnob();
    // With both handles at 0 the start has no room below and is held by the end above, so taking
    // it would leave the knob stuck. At 254 the same holds for the end.
    low->SetRange(0, 0);
    drag(*low, ringPoint(0), {ringPoint(100)});
    EXPECT_EQ(low->GetRangeStart(), 0);
    EXPECT_NEAR(low->GetRangeEnd(), 100, 1.5);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), (KnobRaised{"end", 127})) << "the event carries the value, not the end";

    raised.clear();
    wxtyRangeKnob* high = makeKnob();
    high->SetRange(254, 254);
    drag(*high, ringPoint(254), {ringPoint(100)});
    EXPECT_NEAR(high->GetRangeStart(), 100, 1.5);
    EXPECT_EQ(high->GetRangeEnd(), 254);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), (KnobRaised{"start", 127}));
}

TEST_F(RangeKnobTest, HandlesStopAtEachOther) {
    wxtyRangeKnob* knob = makeKnob();
    knob->SetRange(50, 150);
    // The steps ask for 100, 200 and 230. The second is cut to 150, which is still a change from
    // 100; the third is cut to 150 again and raises nothing. In the drag of the end further down,
    // 20 is cut to 50 at once, so a single event remains.
    drag(*knob, ringPoint(50), {ringPoint(100), ringPoint(200), ringPoint(230)});
    EXPECT_EQ(knob->GetRangeStart(), 150);
    EXPECT_EQ(knob->GetRangeEnd(), 150);
    EXPECT_EQ(raised.size(), 2u) << "the start moved twice, then stood at the end";

    knob->SetRange(50, 150);
    raised.clear();
    drag(*knob, ringPoint(150), {ringPoint(20), ringPoint(10)});
    EXPECT_EQ(knob->GetRangeStart(), 50);
    EXPECT_EQ(knob->GetRangeEnd(), 50);
    EXPECT_EQ(raised, (std::vector<KnobRaised>{{"end", 127}}));

    // Below the knob the left half is the minimum, the right half the maximum.
    knob->SetRange(50, 150);
    // These points lie in the quarter that carries no value, three pixels to either side of the
    // vertical through the centre. They must snap to the nearer end of the travel and not wrap
    // round to the other one.
    drag(*knob, ringPoint(50), {wxPoint(kCentre - 3, 68)});
    EXPECT_EQ(knob->GetRangeStart(), 0);
    drag(*knob, ringPoint(150), {wxPoint(kCentre + 3, 68)});
    EXPECT_EQ(knob->GetRangeEnd(), 254);
}

// The angle of a point at the very centre is undefined: that step moves
// nothing and the next one works again.
TEST_F(RangeKnobTest, AngleDragIgnoresTheCentre) {
    wxtyRangeKnob* knob = makeKnob();
    knob->SetRange(50, 150);
    sendMouse(*knob, wxEVT_LEFT_DOWN, ringPoint(50));
    // A calculation that lets this point through could yield NaN, and that would spread to the
    // range and the mapped value; hence the check below.
    sendMouse(*knob, wxEVT_MOTION, wxPoint(kCentre, kCentre));
    EXPECT_EQ(knob->GetRangeStart(), 50);
    EXPECT_FALSE(std::isnan(knob->GetMappedRatio()));
    EXPECT_TRUE(raised.empty());
    sendMouse(*knob, wxEVT_MOTION, ringPoint(100));
    sendMouse(*knob, wxEVT_LEFT_UP, ringPoint(100));
    EXPECT_NEAR(knob->GetRangeStart(), 100, 1.5);
}

TEST_F(RangeKnobTest, ValueDragAndCaptureLoss) {
    wxtyRangeKnob* knob = makeKnob();
    knob->SetRange(50, 150);
    std::vector<wxPoint> up;
    // Ten steps of one pixel, each worth one unit, lead from 127 to 137. The value follows the
    // vertical distance and not the angle, as the pointer stays right above the centre.
    for (int y = 36; y >= 27; --y) {
        up.push_back(wxPoint(kCentre, y));
    }
    drag(*knob, kBody, up);
    EXPECT_EQ(knob->GetValue(), 137);
    ASSERT_EQ(raised.size(), 10u);
    EXPECT_EQ(raised.front(), (KnobRaised{"value", 128}));
    EXPECT_EQ(raised.back(), (KnobRaised{"value", 137}));
    EXPECT_DOUBLE_EQ(knob->GetMappedRatio(), (50 + 100 * 137.0 / 254) / 254);

    // Another window taking the mouse ends the drag like a release.
    raised.clear();
    sendMouse(*knob, wxEVT_LEFT_DOWN, kBody);
    wxMouseCaptureLostEvent lost(knob->GetId());
    knob->HandleWindowEvent(lost);
    EXPECT_FALSE(knob->HasCapture());
    // This is 27 pixels above the press, so a drag still running would change the value.
    sendMouse(*knob, wxEVT_MOTION, wxPoint(kCentre, 10));
    EXPECT_EQ(knob->GetValue(), 137);
    EXPECT_TRUE(raised.empty());
}

TEST_F(RangeKnobTest, LinkClicksToggleAndReport) {
    wxtyRangeKnob* knob = makeKnob();
    click(*knob, kLinkSymbol);
    EXPECT_TRUE(knob->IsLinked());
    // Press and release are sent apart so that the capture can be looked at while the button is
    // down.
    sendMouse(*knob, wxEVT_LEFT_DOWN, kLinkSymbol);
    EXPECT_FALSE(knob->HasCapture()) << "a link click starts no drag";
    sendMouse(*knob, wxEVT_LEFT_UP, kLinkSymbol);
    EXPECT_FALSE(knob->IsLinked());
    EXPECT_EQ(raised, (std::vector<KnobRaised>{{"link", 1}, {"link", 0}}));

    raised.clear();
    // Setting the state from code is silent, whether it changes anything or not; the clicks above
    // are what raise the event.
    knob->SetLinked(true);
    knob->SetLinked(true);
    knob->SetLinked(false);
    EXPECT_TRUE(raised.empty());
}

// The arrows change what the last press took; a link click in between
// changes nothing about that.
TEST_F(RangeKnobTest, ArrowKeysActOnTheLastPressesTarget) {
    // One press, the keys that follow and the state they must lead to. The events of a handle
    // carry the knob's value, so the range getters are what shows where the handle went.
    struct Case {
        const char* what;
        double start, end, value;
        wxPoint press;
        bool clickLinkAfter;
        std::vector<int> keys;
        std::vector<KnobRaised> events;
        double expectedStart, expectedEnd, expectedValue;
    };
    // The cases with both handles in one place also prove which one the press took. At 150 the up
    // key does nothing, though the end could have gone to 151, so the start was taken. At 50 the
    // down key does nothing, though the start could have gone to 49, so it was the end.
    const Case cases[] = {
        {"value",
         50,
         150,
         127,
         kBody,
         false,
         {WXK_UP, WXK_UP, WXK_DOWN},
         {{"value", 128}, {"value", 129}, {"value", 128}},
         50,
         150,
         128},
        {"value at the maximum", 50, 150, 254, kBody, false, {WXK_UP}, {}, 50, 150, 254},
        {"value at the minimum", 50, 150, 0, kBody, false, {WXK_DOWN}, {}, 50, 150, 0},
        {"start",
         50,
         150,
         127,
         ringPoint(50),
         false,
         {WXK_UP, WXK_DOWN, WXK_DOWN},
         {{"start", 127}, {"start", 127}, {"start", 127}},
         49,
         150,
         127},
        {"start after a link click", 50, 150, 127, ringPoint(50), true, {WXK_UP}, {{"start", 127}}, 51, 150, 127},
        {"start against the end", 150, 150, 10, ringPoint(150), false, {WXK_UP}, {}, 150, 150, 10},
        {"start at the minimum", 0, 150, 127, ringPoint(0), false, {WXK_DOWN}, {}, 0, 150, 127},
        {"end", 50, 150, 127, ringPoint(150), false, {WXK_UP}, {{"end", 127}}, 50, 151, 127},
        {"end against the start", 50, 50, 127, ringPoint(50), false, {WXK_DOWN}, {}, 50, 50, 127},
        {"end at the maximum", 50, 254, 127, ringPoint(254), false, {WXK_UP}, {}, 50, 254, 127},
        {"a handle of the hidden range: nothing",
         50,
         150,
         127,
         ringPoint(0),
         false,
         {WXK_UP, WXK_DOWN},
         {},
         50,
         150,
         127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyRangeKnob* knob = makeKnob(c.value);
        knob->SetRange(c.start, c.end);
        click(*knob, c.press);
        if (c.clickLinkAfter) {
            click(*knob, kLinkSymbol);
        }
        // Drops the event of the link click, so that the list compared below holds what the keys
        // raised.
        raised.clear();
        for (const int key : c.keys) {
            sendKey(*knob, key);
        }
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(knob->GetRangeStart(), c.expectedStart);
        EXPECT_EQ(knob->GetRangeEnd(), c.expectedEnd);
        EXPECT_EQ(knob->GetValue(), c.expectedValue);
        knob->Destroy();
        raised.clear();
    }
}

// The second range is hidden but its handles, left at the ends of the ring,
// still take presses there once the first range's handles have moved away:
// the drag changes the hidden range and reports it, and nothing visible moves.
TEST_F(RangeKnobTest, PressAtTheRingsEndsGrabsTheHiddenRangesHandles) {
    wxtyRangeKnob* knob = makeKnob();
    knob->SetRange(50, 150);

    sendMouse(*knob, wxEVT_LEFT_DOWN, ringPoint(0));
    // Rendered after the press and before the release, like the second image, so that nothing the
    // press itself alters can count as a difference.
    const wxImage before = renderControl(*knob);
    const wxPoint from = ringPoint(0);
    // The hidden handle moves one unit per pixel upwards, not by the angle. The last point, (15,
    // 54), would lie near 7 on the ring, but the result is 5.
    for (int dy = 1; dy <= 5; ++dy) {
        sendMouse(*knob, wxEVT_MOTION, wxPoint(from.x, from.y - dy));
    }
    const wxImage after = renderControl(*knob);
    sendMouse(*knob, wxEVT_LEFT_UP, wxPoint(from.x, from.y - 5));
    EXPECT_EQ(knob->GetRange2Start(), 5);
    EXPECT_EQ(raised.size(), 5u);
    EXPECT_EQ(raised.back(), (KnobRaised{"start2", 127}));
    // Three bytes per pixel; the size has to match the one in makeKnob.
    EXPECT_EQ(std::memcmp(before.GetData(), after.GetData(), 75 * 70 * 3), 0) << "nothing visible moved";

    raised.clear();
    const wxPoint top = ringPoint(254);
    // The end goes from 254 to 253 and 251, and the last step would take it to 264. The drag holds
    // it at 254, although SetRange2End stores larger values.
    drag(*knob, top, {wxPoint(top.x, top.y + 1), wxPoint(top.x, top.y + 3), wxPoint(top.x, top.y - 10)});
    EXPECT_EQ(knob->GetRange2End(), 254);
    EXPECT_EQ(raised, (std::vector<KnobRaised>{{"end2", 127}, {"end2", 127}, {"end2", 127}}));
    EXPECT_EQ(knob->GetRangeStart(), 50);
    EXPECT_EQ(knob->GetRangeEnd(), 150);
    EXPECT_EQ(knob->GetValue(), 127);
}

TEST_F(RangeKnobTest, ValueBoxAfterAKeyOnTheValue) {
    wxtyRangeKnob* knob = makeKnob();
    const auto boxPixels = [&] {
        return pixelsNear(renderControl(*knob), wxRect(0, 0, 8, 14), wxColour(128, 128, 128), 12);
    };
    EXPECT_EQ(boxPixels(), 0);
    // No press came before, so this also shows that the arrows of a new knob act on the value.
    sendKey(*knob, WXK_UP);
    EXPECT_GT(boxPixels(), 40);
    expireTimer(*knob, 8001);
    EXPECT_EQ(boxPixels(), 0);

    // The first range covers the whole travel here, so this press takes its start. The box has to
    // be gone by now, or the check below would see the one left by the first key.
    click(*knob, ringPoint(0));
    sendKey(*knob, WXK_UP);
    EXPECT_EQ(boxPixels(), 0) << "keys on a handle show no value box";
}

// Samples at 27 pixels from the centre lie in the band; 200 degrees is
// outside a range of 50..150, 120 inside it, 150 inside the mapped part of
// the whole range at value 127, 30 outside it.
TEST_F(RangeKnobTest, DrawsRangesInTheirSchemes) {
    const wxColour base(192, 192, 192);
    const wxColour blue(0, 0, 255);
    const wxColour lightBlue(0, 128, 255);
    const wxColour darkRed(175, 16, 16);
    const wxColour red(255, 16, 16);
    struct Case {
        const char* what;
        bool alternate;
        double start, end, value;
        wxPoint at;
        wxColour expected;
    };
    // The cases that look at the band of 50..150 use the value 0, which maps to 50 and leaves the
    // mapped part empty. With 127 the mapped value would be 100, just past the 99 that lies at 120
    // degrees, and the sample would no longer tell the two colours apart.
    const Case cases[] = {
        {"outside the range", false, 50, 150, 0, pieSample(200, 27), base},
        {"range band", false, 50, 150, 0, pieSample(120, 27), blue},
        {"mapped part", false, 0, 254, 127, pieSample(150, 27), lightBlue},
        {"band beyond the mapped part", false, 0, 254, 127, pieSample(30, 27), blue},
        {"start handle", false, 50, 150, 127, ringPoint(50), lightBlue},
        {"end handle", false, 50, 150, 127, ringPoint(150), lightBlue},
        {"red: outside the range", true, 50, 150, 0, pieSample(200, 27), base},
        {"red: range band", true, 50, 150, 0, pieSample(120, 27), darkRed},
        {"red: mapped part", true, 0, 254, 127, pieSample(150, 27), red},
        {"red: band beyond the mapped part", true, 0, 254, 127, pieSample(30, 27), darkRed},
        {"red: start handle", true, 50, 150, 127, ringPoint(50), red},
        {"ground", false, 0, 254, 127, wxPoint(2, 67), kGround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyRangeKnob* knob = makeKnob(c.value);
        knob->m_alternateColours = c.alternate;
        knob->SetRange(c.start, c.end);
        EXPECT_TRUE(colourAt(renderControl(*knob), c.at, c.expected));
        knob->Destroy();
    }

    // The second range alone on the middle ring, then both on their own rings.
    wxtyRangeKnob* knob = makeKnob();
    // The second range still spans the whole travel. Its colours are those of the red scheme
    // although m_alternateColours is not set on this knob.
    knob->ShowRange(false);
    knob->ShowRange2(true);
    wxImage image = renderControl(*knob);
    EXPECT_TRUE(colourAt(image, pieSample(150, 27), red));
    EXPECT_TRUE(colourAt(image, pieSample(30, 27), darkRed));
    knob->ShowRange(true);
    image = renderControl(*knob);
    // With both ranges shown the second one moves to the inner ring and the first to the outer, so
    // the samples leave the shared distance of 27.
    EXPECT_TRUE(colourAt(image, pieSample(30, 25), darkRed)) << "inner ring";
    EXPECT_TRUE(colourAt(image, pieSample(30, 33), blue)) << "outer ring";

    knob->Disable();
    image = renderControl(*knob);
    EXPECT_TRUE(colourAt(image, pieSample(30, 27), base)) << "disabled: no bands";
    EXPECT_TRUE(colourAt(image, pieSample(150, 32.5), wxColour(125, 125, 125)));
    EXPECT_FALSE(colourAt(image, ringPoint(254), lightBlue, 40)) << "no handles";
}

TEST_F(RangeKnobTest, LinkSymbolShowsItsState) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    wxtyRangeKnob* knob = makeKnob();
    // Lifted before the first check, so that a failure further down can't leave the override in
    // place for other tests.
    orvel::setResourceFolderOverride({});
    // The symbol's 20 x 8 pixels around kLinkSymbol, which is the centre of this rectangle.
    const wxRect symbol(27, 60, 20, 8);
    const wxColour linkedBlue(31, 111, 214);
    const wxColour unlinkedGrey(140, 140, 140);
    const auto count = [&](const wxColour& colour) { return pixelsNear(renderControl(*knob), symbol, colour, 30); };

    EXPECT_EQ(count(unlinkedGrey), 0) << "unlinked and the mouse elsewhere: nothing";
    sendMouse(*knob, wxEVT_ENTER_WINDOW, kBody);
    EXPECT_GT(count(unlinkedGrey), 10) << "unlinked under the mouse";
    sendMouse(*knob, wxEVT_LEAVE_WINDOW, wxPoint(80, 80));
    EXPECT_EQ(count(unlinkedGrey), 0);
    knob->SetLinked(true);
    EXPECT_GT(count(linkedBlue), 10) << "linked: always";
    EXPECT_EQ(count(unlinkedGrey), 0);
}

// Needs no window, hence no fixture. It loads the pictures directly, so a missing or wrongly sized
// file is reported by name and scale and not just as a symbol that isn't drawn.
TEST(RangeKnobImages, EveryPictureTheKnobLoadsIsInTheResources) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    for (const char* name : {"Brovel/linkOn", "Brovel/linkOff"}) {
        for (const double scale : {1.0, 2.0}) {
            const std::unique_ptr<wxImage> image = loadResourceImage(name, "png", 0, scale);
            // Stops the test here, since the size of an image that failed to load says nothing.
            ASSERT_TRUE(image->IsOk()) << name << " at " << scale;
            EXPECT_EQ(image->GetWidth(), static_cast<int>(20 * scale)) << name;
            EXPECT_EQ(image->GetHeight(), static_cast<int>(8 * scale)) << name;
        }
    }
    orvel::setResourceFolderOverride({});
}

}  // namespace
