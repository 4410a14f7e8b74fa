// The step sequencer display: its bars and starting pattern, pressing and
// dragging a bar, the arrow keys on the last pressed step, inactive steps,
// the setters, and windows too small for their bars.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomSequencer.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::kAmber;
using orvel::test::kForeground;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

constexpr int kSequencerId = 25110;
// The filled part of a step that takes no presses, in place of kAmber. The part above the value is
// kEmpty for active and inactive steps alike.
const wxColour kInactive(180, 180, 180);
const wxColour kEmpty(150, 150, 150);

// step, value
using Change = std::pair<int, long>;

// Collects what the sequencers report. The handler is bound on the panel and reached by events
// travelling up from the control, so controls made one after another in a loop share the changes
// vector; tests clear it before the action they want to observe.
class CustomSequencerTest : public ::testing::Test {
protected:
    CustomSequencerTest() : frame(new wxFrame(nullptr, wxID_ANY, "sequencer")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(wxColour(200, 200, 200));
        panel->Bind(wxEVT_CUSTOM_SEQUENCER_CHANGED, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kSequencerId);
            // The step travels in the event's int and the new value in its extra long, hence the
            // int and long of Change.
            changes.emplace_back(event.GetInt(), event.GetExtraLong());
        });
        frame->SetClientSize(400, 200);
        frame->Show();  // a hidden window cannot take the mouse
    }
    ~CustomSequencerTest() override { frame->Destroy(); }

    // As the editor makes it: 340 x 150, so each bar is 14 wide, 125 high
    // from y 5, the pitch 21.0625.
    wxtyCustomSequencer* sequencer(wxSize size = wxSize(340, 150)) {
        auto* made =
            new wxtyCustomSequencer(panel, kSequencerId, "Sequencer", wxPoint(0, 0), size, wxBORDER_NONE, 5, 0);
        // Control, text, filled and empty bar parts all have different colours, so a single pixel
        // tells which of them was drawn.
        made->SetBackgroundColour(wxColour(40, 40, 40));
        made->SetForegroundColour(kForeground);
        return made;
    }

    // The first row of the bar, where a press gives the maximum of 48.
    static wxPoint top(const wxtyCustomSequencer& s, int step) {
        const wxRect bar = s.GetStepRect(step);
        return wxPoint(bar.x + bar.width / 2, bar.y);
    }
    static wxPoint bottom(const wxtyCustomSequencer& s, int step) {
        const wxRect bar = s.GetStepRect(step);
        // GetBottom() is y + height - 1, here 129: the last row that still belongs to the bar,
        // giving 0. One row lower a press would miss.
        return wxPoint(bar.x + bar.width / 2, bar.GetBottom());
    }

    wxFrame* frame;
    wxPanel* panel;
    std::vector<Change> changes;
};

TEST_F(CustomSequencerTest, StartsWithItsPatternOnBarsLaidOutForTheClientSize) {
    auto* made = sequencer();
    const int pattern[] = {24, 12, 43, 10, 0, 9, 18, 44, 32, 31, 16, 48, 38, 34, 32, 24};
    for (int step = 0; step < wxtyCustomSequencer::kSteps; ++step) {
        EXPECT_EQ(made->GetStepValue(step), pattern[step]) << step;
        EXPECT_TRUE(made->IsStepActive(step)) << step;
    }
    EXPECT_EQ(wxtyCustomSequencer::kMaximum, 48);
    EXPECT_EQ(made->GetSelectedStep(), -1);
    // Width is 340 / 16 - 7 = 14.25, cut to 14, and height is 150 - 25 = 125.
    EXPECT_EQ(made->GetStepRect(0), wxRect(5, 5, 14, 125));
    // 5 + 21.0625 = 26.06, cut to 26. The position is multiplied out before it is truncated, so
    // fractions do not add up from bar to bar.
    EXPECT_EQ(made->GetStepRect(1), wxRect(26, 5, 14, 125));
    EXPECT_EQ(made->GetStepRect(15), wxRect(320, 5, 14, 125)) << "15 * 21.0625 + 5, truncated";
    // Steps outside 0 to 15 are answered with an empty rect, 0 and false.
    EXPECT_EQ(made->GetStepRect(16), wxRect());
    EXPECT_EQ(made->GetStepValue(16), 0);
    EXPECT_FALSE(made->IsStepActive(-1));

    // The static form needs no window, so another size can be checked directly. Step 1 starts at 5
    // + 32 = 37, and the height is 200 - 25 = 175.
    const auto wide = wxtyCustomSequencer::stepRects(wxSize(515, 200));
    EXPECT_EQ(wide[1], wxRect(37, 5, 25, 175)) << "pitch 32, width 515 / 16 - 7 truncated";
}

// The value falls in a straight line from the maximum at the bar's top to 0 at its bottom, is
// truncated, and is held to that range for heights outside the bar. Row 129 gives 48 * (1 - 124 /
// 125) = 0.38, so 0.
TEST_F(CustomSequencerTest, ValueFromTheMouseHeight) {
    const wxRect bar(5, 5, 14, 125);
    struct Case {
        int y;
        wxRect bar;
        // Empty when the bar has no positive height, since there is then nothing to divide the
        // distance by.
        std::optional<int> expected;
    };
    const Case cases[] = {
        {5, bar, 48},
        {129, bar, 0},
        {67, bar, 24},  // 48 * (1 - 62 / 125) = 24.19
        {-40, bar, 48},
        {400, bar, 0},
        {6, bar, 47},  // 47.6 truncated
        {5, wxRect(5, 5, 14, 0), std::nullopt},
        {5, wxRect(5, 5, 14, -5), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " bar height " << c.bar.height);
        EXPECT_EQ(wxtyCustomSequencer::valueAt(c.y, c.bar, 48), c.expected);
    }
}

TEST_F(CustomSequencerTest, PressAndDragSetTheStep) {
    auto* made = sequencer();
    sendMouse(*made, wxEVT_LEFT_DOWN, top(*made, 2));
    // The capture keeps the motion coming to the control when the pointer leaves it during a drag.
    EXPECT_TRUE(made->HasCapture());
    EXPECT_EQ(made->GetSelectedStep(), 2);
    EXPECT_EQ(made->GetStepValue(2), 48) << "the top edge is the maximum";
    sendMouse(*made, wxEVT_MOTION, bottom(*made, 2));
    EXPECT_EQ(made->GetStepValue(2), 0) << "the bottom edge is 0";
    // x 300 is within step 14's column (299 to 312) and y 400 is below the control, yet the drag
    // still concerns step 2 only.
    sendMouse(*made, wxEVT_MOTION, wxPoint(300, 400));
    EXPECT_EQ(made->GetStepValue(2), 0) << "below the bar, and beside it, stays 0";
    sendMouse(*made, wxEVT_MOTION, wxPoint(top(*made, 2).x, 67));
    EXPECT_EQ(made->GetStepValue(2), 24);
    EXPECT_EQ(made->GetStepValue(3), 10) << "the drag keeps to the pressed step";
    sendMouse(*made, wxEVT_LEFT_UP, wxPoint(top(*made, 2).x, 67));
    EXPECT_FALSE(made->HasCapture());
    sendMouse(*made, wxEVT_MOTION, top(*made, 2));
    EXPECT_EQ(made->GetStepValue(2), 24) << "no drag after the release";
    // The motion to (300, 400) left the value at 0 and raised nothing: the mouse reports only real
    // changes of value.
    EXPECT_EQ(changes, (std::vector<Change>{{2, 48}, {2, 0}, {2, 24}}));

    changes.clear();
    sendMouse(*made, wxEVT_LEFT_DOWN, top(*made, 11));
    sendMouse(*made, wxEVT_LEFT_UP, top(*made, 11));
    EXPECT_EQ(made->GetSelectedStep(), 11);
    EXPECT_TRUE(changes.empty()) << "step 11 was at 48 already";

    // In turn: left of the first bar at x 5, in the gap between x 18 and x 26, below the last bar
    // row at 129, and right of the last bar, which ends at x 333.
    const wxPoint misses[] = {{2, 60}, {22, 60}, {top(*made, 5).x, 140}, {337, 60}};
    for (const wxPoint& at : misses) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        orvel::test::click(*made, at);
        // A miss keeps the earlier selection instead of clearing it, so the arrow keys still act
        // on step 11.
        EXPECT_EQ(made->GetSelectedStep(), 11) << "outside every bar";
        EXPECT_FALSE(made->HasCapture());
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(CustomSequencerTest, ArrowKeysMoveTheLastPressedStep) {
    struct Case {
        const char* what;
        int step;
        bool atTop;  // pressed at the top of its bar (48), else the bottom (0)
        int key;
        std::optional<Change> raised;
    };
    // Unlike the mouse, an arrow key raises an event even when the value is already at its limit
    // and stays there.
    const Case cases[] = {
        {"Up at the maximum raises again", 11, true, WXK_UP, Change{11, 48}},
        {"Down from the maximum", 11, true, WXK_DOWN, Change{11, 47}},
        {"Up from 0", 4, false, WXK_UP, Change{4, 1}},
        {"Down at 0 raises again", 4, false, WXK_DOWN, Change{4, 0}},
        {"other keys do nothing", 4, true, WXK_LEFT, std::nullopt},
        {"letters do nothing", 4, true, 'A', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = sequencer();
        // The click selects the step for the keys and also puts it at a known value, 48 or 0.
        orvel::test::click(*made, c.atTop ? top(*made, c.step) : bottom(*made, c.step));
        const int pressed = made->GetStepValue(c.step);
        // The click itself may have raised a change, as with step 4 going from 0 to 48; only the
        // key's event should remain.
        changes.clear();
        sendKey(*made, c.key);
        if (c.raised) {
            EXPECT_EQ(changes, std::vector<Change>{*c.raised});
            EXPECT_EQ(made->GetStepValue(c.step), c.raised->second);
        } else {
            EXPECT_TRUE(changes.empty());
            EXPECT_EQ(made->GetStepValue(c.step), pressed);
        }
        made->Destroy();
    }

    auto* fresh = sequencer();
    changes.clear();
    // The selection is still -1, so neither key has a step to move.
    sendKey(*fresh, WXK_UP);
    sendKey(*fresh, WXK_DOWN);
    EXPECT_TRUE(changes.empty()) << "no step pressed yet";
    EXPECT_EQ(fresh->GetStepValue(0), 24);
}

// The sequence ends at the first inactive step: it and every step after it
// take no press and are drawn grey.
TEST_F(CustomSequencerTest, InactiveStepsIgnorePressesAndDrawGrey) {
    struct Case {
        const char* what;
        std::vector<int> inactive;
        int pressed;
        bool takes;
    };
    // In the {3} case step 5 is still flagged active itself; it refuses the press because step 3
    // before it has ended the sequence.
    const Case cases[] = {
        {"length 8, step 9", {8, 9, 10, 11, 12, 13, 14, 15}, 8, false},
        {"length 8, step 16", {8, 9, 10, 11, 12, 13, 14, 15}, 15, false},
        {"length 8, step 8", {8, 9, 10, 11, 12, 13, 14, 15}, 7, true},
        {"an active step after an inactive one", {3}, 5, false},
        {"active again", {}, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = sequencer();
        for (int step : c.inactive) {
            made->SetStepActive(step, false);
        }
        // The last case lists no inactive steps, so step 9 is turned off and on again here to show
        // that a step can come back.
        if (c.inactive.empty()) {
            made->SetStepActive(9, false);
            made->SetStepActive(9, true);
        }
        changes.clear();
        orvel::test::click(*made, top(*made, c.pressed));
        EXPECT_EQ(made->GetSelectedStep(), c.takes ? c.pressed : -1);
        // Steps 7 and 9 start at 44 and 31, so a press at the top, giving 48, is a real change and
        // raises exactly one event.
        EXPECT_EQ(changes.size(), c.takes ? 1u : 0u);
        made->Destroy();
    }

    auto* made = sequencer();
    for (int step = 8; step < wxtyCustomSequencer::kSteps; ++step) {
        made->SetStepActive(step, false);
    }
    const wxImage image = renderControl(*made);
    for (int step = 0; step < wxtyCustomSequencer::kSteps; ++step) {
        SCOPED_TRACE(step);
        const wxPoint low(top(*made, step).x, 127);  // filled for every value of 2 or more
        // A value of 2 fills 2 / 48 of 125, about 5 rows up from row 129, which takes in y 127.
        // Step 4 starts at 0 and is skipped.
        if (made->GetStepValue(step) >= 2) {
            EXPECT_TRUE(colourAt(image, low, step < 8 ? kAmber : kInactive));
        }
        // Value 45 leaves nearly 8 rows empty at the top, so y 8 is clear of the fill. Step 11 at
        // 48 fills its bar and is skipped.
        if (made->GetStepValue(step) < 46) {
            EXPECT_TRUE(colourAt(image, wxPoint(low.x, 8), kEmpty)) << "above the value";
        }
    }
}

TEST_F(CustomSequencerTest, BarsFillToTheirValuesUnderTheirNumbers) {
    auto* made = sequencer();
    made->SetStepValue(0, 48);
    made->SetStepValue(1, 24);
    const wxImage image = renderControl(*made);
    EXPECT_TRUE(colourAt(image, wxPoint(12, 7), kAmber)) << "48 fills the bar";
    // 24 fills half of 125 rows, so the edge lies at 5 + 62.5 = 67.5; y 66 and y 69 fall on either
    // side of it.
    EXPECT_TRUE(colourAt(image, wxPoint(33, 66), kEmpty)) << "24: the upper half is empty";
    EXPECT_TRUE(colourAt(image, wxPoint(33, 69), kAmber)) << "24: the lower half filled";
    EXPECT_TRUE(colourAt(image, wxPoint(top(*made, 4).x, 127), kEmpty)) << "0: all empty";
    EXPECT_TRUE(colourAt(image, wxPoint(0, 75), wxColour(128, 128, 128))) << "grey frame";
    EXPECT_TRUE(colourAt(image, wxPoint(3, 75), wxColour(40, 40, 40))) << "the control's colour inside";
    for (int step : {0, 9, 15}) {
        // The strip starts at y 132, below the bars' last row, and reaches 4 pixels past each side
        // because a number may be wider than its 14-pixel bar.
        const wxRect bar = made->GetStepRect(step);
        EXPECT_GT(pixelsNear(image, wxRect(bar.x - 4, 132, bar.width + 8, 16), kForeground, 60), 3)
            << "the number of step " << step;
    }
}

TEST_F(CustomSequencerTest, SettersHoldToTheirRangeAndRaiseNothing) {
    auto* made = sequencer();
    // Too large a value is cut to the maximum, while a step that does not exist, as in the calls
    // below, is ignored.
    made->SetStepValue(3, 60);
    EXPECT_EQ(made->GetStepValue(3), 48);
    made->SetStepValue(3, 7);
    EXPECT_EQ(made->GetStepValue(3), 7);
    made->SetStepValue(-1, 5);
    made->SetStepValue(16, 5);
    made->SetStepActive(-1, false);
    made->SetStepActive(16, false);
    for (int step = 0; step < wxtyCustomSequencer::kSteps; ++step) {
        EXPECT_TRUE(made->IsStepActive(step));
    }
    // Steps 0 and 15 are the neighbours of -1 and 16; both still hold the 24 they started with, so
    // nothing spilled over.
    EXPECT_EQ(made->GetStepValue(0), 24);
    EXPECT_EQ(made->GetStepValue(15), 24);
    // Lets queued events arrive first; otherwise an empty list could merely mean that they were
    // not delivered yet.
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(changes.empty());
}

TEST_F(CustomSequencerTest, LostCaptureEndsTheDrag) {
    auto* made = sequencer();
    sendMouse(*made, wxEVT_LEFT_DOWN, bottom(*made, 0));
    // Builds the event wxWidgets sends when something else takes the capture away, and hands it
    // straight to the control in the middle of a drag.
    wxMouseCaptureLostEvent lost(made->GetId());
    lost.SetEventObject(made);
    made->HandleWindowEvent(lost);
    EXPECT_FALSE(made->HasCapture());
    sendMouse(*made, wxEVT_MOTION, top(*made, 0));
    EXPECT_EQ(made->GetStepValue(0), 0);
    // The press at the bottom took step 0 from 24 to 0. The motion after the lost capture adds
    // nothing.
    EXPECT_EQ(changes, std::vector<Change>{Change(0, 0)});
    sendKey(*made, WXK_UP);
    EXPECT_EQ(made->GetStepValue(0), 1) << "the step stays selected for the keys";
}

TEST_F(CustomSequencerTest, TooSmallForItsBars) {
    // By the layout rule a height of 25 leaves bars 0 high and a height of 10 makes it negative; a
    // width of 100 gives 100 / 16 - 7, which is below zero. In each size there is no bar to hit.
    for (const wxSize size : {wxSize(340, 25), wxSize(340, 10), wxSize(100, 150), wxSize(4, 4)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        auto* made = sequencer(size);
        // At full size (6, 5) would be in the first bar. (50, 100) lies outside the smaller
        // windows altogether.
        for (const wxPoint at : {wxPoint(6, 5), wxPoint(10, 3), wxPoint(1, 1), wxPoint(50, 100)}) {
            orvel::test::click(*made, at);
        }
        sendKey(*made, WXK_UP);
        EXPECT_EQ(made->GetSelectedStep(), -1);
        EXPECT_TRUE(changes.empty());
        // The picture is not examined: painting only has to get through with bars of no or
        // negative size.
        renderControl(*made);
        made->Destroy();
    }
}

}  // namespace
