// The colour knob: its value rule with the off state, what a drag and the
// arrow keys change and report, the value box, the pause of the enclosing
// editor's polling, and what it draws.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "ui/AppearanceManager.h"
#include "widgets/KnobPlatform.h"
#include "widgets/PollingPauseTarget.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/wx.h>

#include <string>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::expireTimer;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

// Drives real knobs in a shown frame with synthetic mouse, key and timer events, then checks the
// stored value, the change events and the rendered pixels. The fixture's editor is the usual
// parent: change events climb to its handler and collect in `values`, while its polling switch
// records pause calls. Because knobs in one test report to the same list, tests that loop over
// cases clear it before acting. Pixel positions assume the 60 x 50 size that makeKnob gives. The
// appearance test switches a process-wide singleton and puts it back at its end, and the platform
// test needs no window.
constexpr int kColorKnobId = 5150;
// Has to match the id of the knob's own value box timer, since expireTimer is told by this number
// which timer to expire.
constexpr int kValueTimerId = 8001;

// An editor as the knob sees it: a window whose polling it pauses.
class FakeEditor : public wxPanel, public PollingPauseTarget {
public:
    explicit FakeEditor(wxWindow* parent) : wxPanel(parent) {}
    // Keeps the last state and also a count. The state alone cannot show that nothing happened,
    // because a pause followed by a resume leaves it false again.
    void SetPollingPaused(bool pause) override {
        paused = pause;
        ++calls;
    }
    bool paused = false;
    int calls = 0;
};

class ColorKnobTest : public ::testing::Test {
protected:
    ColorKnobTest() : frame(new wxFrame(nullptr, wxID_ANY, "knobs")), editor(new FakeEditor(frame)) {
        // Set explicitly so that corner pixels can be compared with tolerance 0 instead of
        // depending on the theme's panel colour.
        editor->SetBackgroundColour(kGround);
        // Bound on the editor, not on the knob, so a value is recorded only if the event really
        // propagates to the parent as a command event does. The checks inside run for each event
        // of each test.
        editor->Bind(wxEVT_COLOR_KNOB_CHANGED, [this](wxSpinDoubleEvent& event) {
            EXPECT_EQ(event.GetId(), kColorKnobId);
            EXPECT_NE(event.GetEventObject(), nullptr);
            EXPECT_TRUE(event.IsAllowed());
            values.push_back(event.GetValue());
        });
        frame->Show();
    }
    // Destroying the frame takes the editor and the remaining knobs with it, so tests need not
    // destroy what they make. Those that do only keep finished cases out of the way.
    ~ColorKnobTest() override { frame->Destroy(); }

    // A null parent means the editor. The parent window owns the knob, and the value goes to the
    // constructor, which stores it without clamping, unlike SetValue.
    wxtyColorKnob* makeKnob(double minimum, double maximum, double value, wxWindow* parent = nullptr) {
        auto* knob = new wxtyColorKnob(parent != nullptr ? parent : editor, kColorKnobId, wxPoint(10, 10),
                                       wxSize(60, 50), wxBORDER_NONE, minimum, maximum, value);
        knob->SetForegroundColour(kBand);
        return knob;
    }

    // Press at y 25, then one motion step to each of `ys`, without a release.
    static void pressAndMove(wxtyColorKnob& knob, const std::vector<int>& ys) {
        // Mouse y grows downward, so a y smaller than the previous one turns the value up.
        // Movement counts from the previous event: 22 straight after this press is 3 up, while 24,
        // 23, 22 is three steps of 1.
        sendMouse(knob, wxEVT_LEFT_DOWN, wxPoint(30, 25));
        for (const int y : ys) {
            sendMouse(knob, wxEVT_MOTION, wxPoint(30, y));
        }
    }

    // Grey pixels of the value box at its left end, clear of the ring.
    static int valueBoxPixels(wxtyColorKnob& knob) {
        // The rectangle holds 8 x 14 = 112 pixels. Tests expect either 0 or more than 40 of them,
        // which leaves room for edges and text inside the box.
        return pixelsNear(renderControl(knob), wxRect(0, 0, 8, 14), wxColour(128, 128, 128), 12);
    }

    static inline const wxColour kGround{240, 240, 240};
    // A strong green, so that the band cannot be mistaken for the grey 192 of a disabled knob or
    // for the rim.
    static inline const wxColour kBand{0, 160, 60};

    // Must stay declared before `editor`: members are initialised in declaration order, and the
    // editor is constructed with this frame as its parent.
    wxFrame* frame;
    FakeEditor* editor;
    std::vector<double> values;  // every wxEVT_COLOR_KNOB_CHANGED that reached the editor
};

// The returned bool compares the argument as given with the stored value, before clamping. With
// 254 stored and maximum 254, SetValue(300) returns true although 254 stays. 255 means off in the
// cases with maximum 254; with maximum 28 it is clamped like other large values.
TEST_F(ColorKnobTest, SetValueClampsSwitchesOffAndTellsWhetherTheValueDiffered) {
    struct Step {
        double set;
        bool returns;
        double stored;
    };
    struct Case {
        const char* what;
        double minimum, maximum, initial;
        // Run in order on one knob, so each step starts from what the step before stored: the
        // first 255 switches off and returns true, the second finds 255 already there and returns
        // false.
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the same value", 0, 254, 127, {{127, false, 127}}},
        {"a value inside", 0, 254, 127, {{200, true, 200}}},
        {"255 with maximum 254 is the off state", 0, 254, 127, {{255, true, 255}, {255, false, 255}}},
        {"off, then any other value is on", 0, 254, 127, {{255, true, 255}, {10, true, 10}}},
        {"255 with maximum 28 is clamped", 0, 28, 10, {{255, true, 28}, {28, false, 28}}},
        {"255 with maximum 255 is a plain value", 0, 255, 127, {{255, true, 255}}},
        {"above the maximum again: true, same value", 0, 254, 254, {{300, true, 254}}},
        {"below the minimum", 10, 20, 15, {{-5, true, 10}}},
        {"the constructor's value is kept unclamped", 0, 254, 300, {{300, false, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyColorKnob* knob = makeKnob(c.minimum, c.maximum, c.initial);
        for (const Step& step : c.steps) {
            EXPECT_EQ(knob->SetValue(step.set), step.returns) << "SetValue(" << step.set << ")";
            EXPECT_EQ(knob->GetValue(), step.stored);
        }
        knob->Destroy();
    }
    // The list is not cleared between the cases, so this one check covers each SetValue call
    // above.
    EXPECT_TRUE(values.empty()) << "setters raise no event";
}

TEST_F(ColorKnobTest, ValueTextAndRatio) {
    struct Case {
        const char* text;
        double expected;
    };
    // The knob starts at 64, which no accepted text here produces, so finding 64 afterwards means
    // the text was refused. The whole text must be a plain decimal integer: a fraction, a trailing
    // letter or a hex prefix leaves the value alone.
    const Case cases[] = {
        {"127", 127}, {"0", 0},     {"300", 300} /* not clamped */, {"-3", -3}, {"abc", 64}, {"12.5", 64}, {"", 64},
        {"7x", 64},   {"0x10", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wxtyColorKnob* knob = makeKnob(0, 254, 64);
        knob->SetValueFromString(c.text);
        EXPECT_EQ(knob->GetValue(), c.expected);
        knob->Destroy();
    }
    // The minimum is not subtracted: editors' label formulas depend on it.
    EXPECT_DOUBLE_EQ(makeKnob(10, 20, 15)->GetValueRatio(), 1.5);
    // The ratio is the value over the width of the range: 15 / (20 - 10) = 1.5 above, where
    // subtracting the minimum would give 0.5, and 127 / 254 = 0.5 here.
    EXPECT_DOUBLE_EQ(makeKnob(0, 254, 127)->GetValueRatio(), 0.5);
}

TEST_F(ColorKnobTest, DragUpTurnsOneStepPerPixelAndStopsAtTheMaximum) {
    wxtyColorKnob* knob = makeKnob(0, 254, 127);
    // Ten motions of one pixel each, from 25 to 15, give 127 + 10 = 137 and one event per motion.
    pressAndMove(*knob, {24, 23, 22, 21, 20, 19, 18, 17, 16, 15});
    EXPECT_EQ(knob->GetValue(), 137);
    EXPECT_EQ(values, (std::vector<double>{128, 129, 130, 131, 132, 133, 134, 135, 136, 137}));

    values.clear();
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, 15));  // no vertical movement
    EXPECT_TRUE(values.empty());
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, -100));  // 115 up: to 252
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, -103));  // 3 up: clamped at 254
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, -150));  // at the maximum: nothing
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, -170));
    EXPECT_EQ(knob->GetValue(), 254);
    EXPECT_EQ(values, (std::vector<double>{252, 254}));

    values.clear();
    // The reference position follows the mouse even while the value is stuck at the maximum. The
    // last motion was at -170, so -160 is 10 down and gives 254 - 10 = 244 at once, without first
    // travelling back to where the clamping began.
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, -160));  // 10 down
    EXPECT_EQ(values, (std::vector<double>{244}));
    sendMouse(*knob, wxEVT_LEFT_UP, wxPoint(30, -160));
    // This would be 160 pixels down if the drag were still active, so an unchanged 244 shows that
    // the release ended it.
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, 0));
    EXPECT_EQ(knob->GetValue(), 244) << "released: motion does nothing";
    EXPECT_EQ(values.size(), 1u) << "no event on release";
}

TEST_F(ColorKnobTest, DragOnAnOffKnobStartsFromTheMiddle) {
    struct Case {
        const char* what;
        std::vector<int> ys;
        double value;
        std::vector<double> events;
    };
    // The first motion replaces the off state by 127, half of 254, and then adds its own movement:
    // 127 + 3 = 130, or 127 - 2 = 125. With no movement the knob still comes on at 127 but sends
    // no event.
    const Case cases[] = {
        {"first step 3 up", {22}, 130, {130}},
        {"first step 2 down", {27}, 125, {125}},
        {"first step without vertical movement: on, silent", {25}, 127, {}},
        {"then the next step reports", {25, 24}, 128, {128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        values.clear();
        wxtyColorKnob* knob = makeKnob(0, 254, 127);
        // An ASSERT, because the rest of the case means nothing unless the knob is really off. It
        // is off here because the maximum is 254.
        ASSERT_TRUE(knob->SetValue(255));
        pressAndMove(*knob, c.ys);
        EXPECT_EQ(knob->GetValue(), c.value);
        EXPECT_EQ(values, c.events);
        // Ends the drag, and with it the pause of the editor's polling, before the knob is
        // destroyed.
        sendMouse(*knob, wxEVT_LEFT_UP);
        knob->Destroy();
    }
}

TEST_F(ColorKnobTest, ArrowKeysStepByOne) {
    struct Case {
        const char* what;
        double maximum, initial;
        int key;
        double value;
        std::vector<double> events;
    };
    // While off, both arrows end at 254 and report it: 255 - 1 is 254, and 255 + 1 is limited to
    // the maximum. At either end of the range a key that cannot change the value sends no event.
    const Case cases[] = {
        {"Up", 254, 100, WXK_UP, 101, {101}},
        {"Down", 254, 100, WXK_DOWN, 99, {99}},
        {"Up at the maximum", 254, 254, WXK_UP, 254, {}},
        {"Down at the minimum", 254, 0, WXK_DOWN, 0, {}},
        {"Up while off", 254, 255, WXK_UP, 254, {254}},
        {"Down while off", 254, 255, WXK_DOWN, 254, {254}},
        {"another key", 254, 100, 'A', 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        values.clear();
        wxtyColorKnob* knob = makeKnob(0, c.maximum, 127);
        // Uses the setter rather than the constructor so that 255 gives the off state by the
        // normal rule. Setters raise no event, so `values` afterwards holds just what the key
        // caused.
        knob->SetValue(c.initial);
        sendKey(*knob, c.key);
        EXPECT_EQ(knob->GetValue(), c.value);
        EXPECT_EQ(values, c.events);
        knob->Destroy();
    }
}

// The box stays while its one-shot timer runs; every key starts the timer
// again, and the box goes with its expiry (driven here, never waited for).
TEST_F(ColorKnobTest, ValueBoxFollowsKeysAndDrags) {
    wxtyColorKnob* knob = makeKnob(0, 254, 127);
    EXPECT_EQ(valueBoxPixels(*knob), 0) << "idle";

    sendKey(*knob, WXK_UP);
    EXPECT_GT(valueBoxPixels(*knob), 40) << "after a key";
    sendKey(*knob, 'A');
    EXPECT_GT(valueBoxPixels(*knob), 40) << "any key keeps it";
    expireTimer(*knob, kValueTimerId);
    EXPECT_EQ(valueBoxPixels(*knob), 0) << "one second after the last key";
    sendKey(*knob, WXK_DOWN);
    EXPECT_GT(valueBoxPixels(*knob), 40) << "the next key shows it again";
    // Removes the box left by the key. Otherwise the check after the press below would pass even
    // if pressing the button did not show a box.
    expireTimer(*knob, kValueTimerId);

    sendMouse(*knob, wxEVT_LEFT_DOWN, wxPoint(30, 25));
    EXPECT_GT(valueBoxPixels(*knob), 40) << "while dragging";
    expireTimer(*knob, kValueTimerId);
    EXPECT_GT(valueBoxPixels(*knob), 40) << "a drag does not depend on the timer";
    sendMouse(*knob, wxEVT_LEFT_UP, wxPoint(30, 25));
    EXPECT_EQ(valueBoxPixels(*knob), 0) << "released";
}

TEST_F(ColorKnobTest, PressPausesTheEditorsPollingUntilTheDragEnds) {
    wxtyColorKnob* knob = makeKnob(0, 254, 127);
    sendMouse(*knob, wxEVT_LEFT_DOWN, wxPoint(30, 25));
    EXPECT_TRUE(editor->paused);
    sendMouse(*knob, wxEVT_LEFT_UP, wxPoint(30, 25));
    EXPECT_FALSE(editor->paused);

    // Another window taking the mouse ends the drag like a release.
    sendMouse(*knob, wxEVT_LEFT_DOWN, wxPoint(30, 25));
    EXPECT_TRUE(editor->paused);
    // Handed straight to the knob's handlers, which simulates losing the capture without a second
    // window that takes it.
    wxMouseCaptureLostEvent lost(knob->GetId());
    knob->HandleWindowEvent(lost);
    EXPECT_FALSE(editor->paused);
    EXPECT_FALSE(knob->HasCapture());
    // 20 pixels up would give 147 if the drag had survived the loss.
    sendMouse(*knob, wxEVT_MOTION, wxPoint(30, 5));
    EXPECT_EQ(knob->GetValue(), 127) << "the drag stopped";
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(valueBoxPixels(*knob), 0);

    // The editor is found through any number of windows between.
    auto* section = new wxPanel(editor);
    // Two plain panels stand between this knob and the editor, so looking only at the direct
    // parent would not find it.
    auto* nested = makeKnob(0, 254, 127, new wxPanel(section));
    sendMouse(*nested, wxEVT_LEFT_DOWN, wxPoint(30, 25));
    EXPECT_TRUE(editor->paused);
    sendMouse(*nested, wxEVT_LEFT_UP, wxPoint(30, 25));
    EXPECT_FALSE(editor->paused);

    // Outside any editor a drag works and pauses nothing.
    const int calls = editor->calls;
    // This panel is a sibling of the editor under the frame, so none of the knob's ancestors is a
    // PollingPauseTarget. The drag itself still works: 5 up gives 127 + 5 = 132.
    auto* loose = makeKnob(0, 254, 127, new wxPanel(frame));
    sendMouse(*loose, wxEVT_LEFT_DOWN, wxPoint(30, 25));
    sendMouse(*loose, wxEVT_MOTION, wxPoint(30, 20));
    sendMouse(*loose, wxEVT_LEFT_UP, wxPoint(30, 20));
    EXPECT_EQ(loose->GetValue(), 132);
    EXPECT_EQ(editor->calls, calls);
}

// 60 x 50: the centre is (30, 30); the band lies between the body (radius
// 16) and radius 24, the grey rim between 24 and 26.
TEST_F(ColorKnobTest, DrawsBandRimPointerAndGround) {
    // 21 pixels above the centre, between the radii 16 and 24.
    const wxPoint band(30, 9);      // straight up, in the band
    // 18 right and 18 up is about 25.5 pixels from the centre, between 24 and 26.
    const wxPoint rim(48, 12);      // 45 degrees, on the rim
    // 8 pixels above the centre. 127 is half of 254, where the pointer stands upright.
    const wxPoint pointer(29, 22);  // on the pointer at value 127
    const wxPoint corner(2, 47);    // outside the ring
    wxtyColorKnob* knob = makeKnob(0, 254, 127);

    wxImage image = renderControl(*knob);
    EXPECT_TRUE(colourAt(image, band, kBand));
    EXPECT_TRUE(colourAt(image, rim, wxColour(125, 125, 125), 12));
    EXPECT_TRUE(colourAt(image, pointer, *wxBLACK, 30));
    EXPECT_TRUE(colourAt(image, corner, kGround, 0));

    knob->Disable();
    image = renderControl(*knob);
    EXPECT_TRUE(colourAt(image, band, wxColour(192, 192, 192)));
    EXPECT_TRUE(colourAt(image, rim, wxColour(125, 125, 125), 12));
    knob->Enable();
    EXPECT_TRUE(colourAt(renderControl(*knob), band, kBand));
    // The knob's own enabled flag stays set here, so the grey must come from the state of its
    // parent. The editor is enabled again before the knobs below are made in it.
    editor->Disable();
    EXPECT_TRUE(colourAt(renderControl(*knob), band, wxColour(192, 192, 192))) << "disabled through the editor";
    editor->Enable();

    // The panel styles grey their panel too while disabled.
    const wxPoint panelCorner(4, 45);
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        wxtyColorKnob* panelled = makeKnob(0, 254, 127);
        panelled->SetRingStyle(style);
        EXPECT_TRUE(colourAt(renderControl(*panelled), panelCorner, kBand));
        panelled->Disable();
        EXPECT_TRUE(colourAt(renderControl(*panelled), panelCorner, wxColour(192, 192, 192)));
        panelled->Destroy();
    }

    // The pointer in a colour of its own: up at the middle, gone when off,
    // at -45 degrees at the maximum.
    const wxColour red(255, 0, 0);
    // 5 right and 5 down of the centre, on the line the pointer takes at the maximum.
    const wxPoint lowerRight(35, 35);
    knob->SetPointerColor(red);
    EXPECT_TRUE(colourAt(renderControl(*knob), pointer, red, 40));
    knob->SetValue(255);
    image = renderControl(*knob);
    EXPECT_FALSE(colourAt(image, pointer, red, 40)) << "off: no pointer";
    EXPECT_FALSE(colourAt(image, lowerRight, red, 40));
    // The same 255 with maximum 255 is full scale instead of off, so here the pointer must show at
    // the lower right.
    wxtyColorKnob* full = makeKnob(0, 255, 127);
    full->SetPointerColor(red);
    full->SetValue(255);
    EXPECT_TRUE(colourAt(renderControl(*full), lowerRight, red, 40)) << "255 is a plain value below maximum 255";
}

TEST_F(ColorKnobTest, InsideStaticBoxesTheGroundFollowsDepthAndAppearance) {
    AppearanceManager& appearance = AppearanceManager::getInstance();
    // The manager outlives this test, so its state is restored at the end. Checks in the loop
    // should stay EXPECT: a failing ASSERT would return before that.
    const bool wasDark = appearance.isDarkMode();
    struct Case {
        int depth;  // static box this many levels up, 0 none
        bool dark;
        wxColour ground;
    };
    // In the light appearance the ground stops changing at depth 2, while in the dark one it goes
    // up by 3 per level: 56, 59, 62.
    const Case cases[] = {
        {0, false, kGround},
        {1, false, wxColour(210, 210, 210)},
        {2, false, wxColour(190, 190, 190)},
        {3, false, wxColour(190, 190, 190)},
        {4, false, kGround},  // too far up to count
        {1, true, wxColour(56, 56, 56)},
        {2, true, wxColour(59, 59, 59)},
        {3, true, wxColour(62, 62, 62)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.dark ? " dark" : " light"));
        appearance.appearanceChanged(c.dark);
        wxWindow* parent = editor;
        if (c.depth > 0) {
            parent = new wxStaticBox(editor, wxID_ANY, "Group");
            // The box itself is level 1 and each panel adds one. Depth 3 gives box, panel, panel,
            // knob.
            for (int level = 1; level < c.depth; ++level) {
                parent = new wxPanel(parent);
            }
            // For depths 1 to 3 the expected colours differ from this one, so they also show that
            // the knob does not simply copy its parent's background.
            parent->SetBackgroundColour(kGround);  // what depth 4 shows
        }
        wxtyColorKnob* knob = makeKnob(0, 254, 127, parent);
        EXPECT_TRUE(colourAt(renderControl(*knob), wxPoint(2, 47), c.ground, 0));
    }
    appearance.appearanceChanged(wasDark);
}

// Only macOS before 10.14 has the paler static boxes; a kernel's version
// number on other systems must not pick them.
TEST(KnobPlatform, OnlyOldMacOsTakesTheOlderBoxColours) {
    struct Case {
        OsVersion os;
        bool follows;
    };
    // Major is compared before minor, as 11.0 has a smaller minor than 10.14 and still follows.
    // 10.9 must count as older than 10.14, which a comparison as text or as a decimal number would
    // get wrong.
    const Case cases[] = {
        {{true, 10, 13}, false}, {{true, 10, 9}, false},  {{true, 10, 14}, true}, {{true, 10, 15}, true},
        {{true, 11, 0}, true},   {{false, 10, 13}, true}, {{false, 5, 15}, true}, {{false, 3, 2}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxColoursFollowAppearance(c.os), c.follows)
            << (c.os.macOS ? "macOS " : "other ") << c.os.major << "." << c.os.minor;
    }
    // On macOS the answer depends on the machine running the test, so the real version is checked
    // only on other systems.
    if (!currentOsVersion().macOS) {
        EXPECT_TRUE(boxColoursFollowAppearance(currentOsVersion()));
    }
}

}  // namespace
