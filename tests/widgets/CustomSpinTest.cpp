// The numeric field: its text, dragging, the arrow keys, the inline entry
// field with its commits, and the outline of its frame.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

constexpr int kSpinId = 4712;

struct SpinSetup {
    double minimum = 0;
    double maximum = 254;
    double increment = 1;
    double low = 1;
    double high = 100;
    const char* unit = "";
    bool logarithmic = false;
};

// Spins are made on the panel, whose handler records the value of each event that climbs up to it.
// Setters raise nothing, so events holds just what user input caused and can be compared as a
// whole.
class CustomSpinTest : public ::testing::Test {
protected:
    CustomSpinTest() : frame(new wxFrame(nullptr, wxID_ANY, "spin")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kParentBackground);
        panel->Bind(wxEVT_CUSTOM_SPIN_CHANGED, [this](wxSpinDoubleEvent& event) {
            EXPECT_EQ(event.GetId(), kSpinId);
            EXPECT_EQ(event.GetInt(), 0);
            EXPECT_TRUE(event.IsAllowed());
            events.push_back(event.GetValue());
        });
        frame->Show();  // a hidden window cannot take the mouse
    }
    ~CustomSpinTest() override {
        // The override outlives the spin that a test sets it for, so it is reset here, where that
        // also happens after a failed ASSERT has left the test early.
        setTypedDecimalSeparatorOverride(std::nullopt);
        frame->Destroy();
    }

    wxtyCustomSpin* spin(const SpinSetup& s) {
        auto* made = new wxtyCustomSpin(panel, kSpinId, wxPoint(10, 10), wxSize(60, 22), 0, s.minimum, s.maximum,
                                        s.increment, s.low, s.high, s.unit, s.logarithmic);
        made->SetBackgroundColour(*wxBLACK);
        made->SetForegroundColour(*wxWHITE);
        return made;
    }

    // Looks the entry field up by id among the spin's windows. The result is null until a double
    // click has first opened the field, and after that it stays non-null while the field is
    // hidden, so callers check IsShown for the open state.
    static wxTextCtrl* field(wxtyCustomSpin& spin) {
        return dynamic_cast<wxTextCtrl*>(spin.FindWindow(wxtyCustomSpin::kEntryFieldId));
    }

    // The toolkit reports a double click as press, release and then a double-click event. The
    // first press starts a drag and takes the mouse, and the release ends it before the field
    // opens.
    static void doubleClick(wxtyCustomSpin& spin) {
        sendMouse(spin, wxEVT_LEFT_DOWN);
        sendMouse(spin, wxEVT_LEFT_UP);
        sendMouse(spin, wxEVT_LEFT_DCLICK);
    }

    // The toolkit telling the field it lost the focus to `to`.
    static void fieldLosesFocus(wxTextCtrl& field, wxWindow* to) {
        wxFocusEvent event(wxEVT_KILL_FOCUS, field.GetId());
        event.SetEventObject(&field);
        event.SetWindow(to);
        field.HandleWindowEvent(event);
    }

    static void pressEnter(wxTextCtrl& field) {
        wxCommandEvent event(wxEVT_TEXT_ENTER, field.GetId());
        event.SetEventObject(&field);
        event.SetString(field.GetValue());
        field.HandleWindowEvent(event);
    }

    static inline const wxColour kParentBackground{0, 0, 255};

    wxFrame* frame;
    wxPanel* panel;
    std::vector<double> events;  // the value of every spin event that reached the parent
};

TEST_F(CustomSpinTest, NumberText) {
    struct Case {
        const char* what;
        SpinSetup setup;
        std::optional<double> value;  // none: as constructed
        const char* format;
        const char* expected;
    };
    // The log taper runs low * (high / low)^(value / maximum): 200 * 12.5^(127 / 254) = 707.1, cut
    // to 707. Otherwise the increment sets the decimals: 0.1 gives one, 0.05 two, 0.001 three, and
    // 1 gives none, cutting 12.7 to 12 and -2.7 to -2 instead of rounding. The plus appears for
    // values above 0 with the exact unit dB.
    const Case cases[] = {
        {"new spin shows its maximum", {0, 254}, std::nullopt, "", "254"},
        {"log taper", {0, 254, 1, 200, 2500, "Hz", true}, 127, "", "707 Hz"},
        {"log taper at 0", {0, 254, 1, 200, 2500, "Hz", true}, 0, "", "200 Hz"},
        {"log taper, new spin", {0, 254, 1, 200, 2500, "Hz", true}, std::nullopt, "", "2500 Hz"},
        {"log with no steps shows the number", {0, 0.5, 0.1, 200, 2500, "Hz", true}, 0.3, "", "0.3 Hz"},
        {"increment 1 truncates", {0, 254, 1, 1, 100, "Hz"}, 12.7, "", "12 Hz"},
        {"truncates toward zero", {-10, 10, 1}, -2.7, "", "-2"},
        {"plus for dB", {-12, 12, 1, 1, 100, "dB"}, 3, "", "+3 dB"},
        {"no plus at 0 dB", {-12, 12, 1, 1, 100, "dB"}, 0, "", "0 dB"},
        {"negative dB", {-12, 12, 1, 1, 100, "dB"}, -3, "", "-3 dB"},
        {"plus only for dB", {-12, 12, 1, 1, 100, "db"}, 3, "", "3 db"},
        {"increment 0.1", {0, 10, 0.1}, 0.5, "", "0.5"},
        {"increment 0.05", {0, 10, 0.05}, 0.5, "", "0.50"},
        {"increment 0.001", {0, 10, 0.001}, 0.5, "", "0.500"},
        {"format replaces the increment", {0, 254, 1, 1, 100, "ms"}, 12.7, "%.2f", "12.70 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = spin(c.setup);
        made->SetFormat(c.format);
        if (c.value) {
            made->SetValue(*c.value);
        }
        EXPECT_EQ(made->GetDisplayText(), c.expected);
        made->Destroy();
    }
    auto* relabelled = spin({0, 254, 1, 1, 100, "Hz"});
    // SetLabel changes the unit behind the number, while the label kept by the window base class
    // stays empty.
    relabelled->SetLabel("ms");
    relabelled->SetValueFormat("%.1f");
    EXPECT_EQ(relabelled->GetDisplayText(), "254.0 ms");
    EXPECT_EQ(relabelled->GetLabel(), "") << "the window's own label stays";
}

TEST_F(CustomSpinTest, SettersClampAndRaiseNothing) {
    auto* made = spin({0, 254});
    EXPECT_FALSE(made->SetValue(254)) << "starts at the maximum";
    EXPECT_TRUE(made->SetValue(100));
    EXPECT_FALSE(made->SetValue(100));
    EXPECT_TRUE(made->SetValue(999));
    EXPECT_EQ(made->GetValue(), 254);
    EXPECT_TRUE(made->SetValue(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(made->GetValue(), 0);
    EXPECT_TRUE(made->SetValue(std::numeric_limits<double>::infinity())) << "an infinite value is the maximum";
    EXPECT_EQ(made->GetValue(), 254);
    // Infinity can be clamped like any large number, but a NaN compares false with both limits and
    // would slip through a plain clamp, so it is refused and the value stays.
    EXPECT_FALSE(made->SetValue(std::nan("")));
    EXPECT_EQ(made->GetValue(), 254);

    made->SetValue(10);
    made->SetMin(50);
    EXPECT_EQ(made->GetValue(), 50) << "raised to the new minimum";
    made->SetMax(40);
    EXPECT_EQ(made->GetValue(), 40) << "lowered to the new maximum";
    EXPECT_TRUE(events.empty());
}

TEST_F(CustomSpinTest, DragMovesOneIncrementPerPixel) {
    auto* made = spin({0, 12, 0.5});
    made->SetValue(10);
    sendMouse(*made, wxEVT_LEFT_DOWN, wxPoint(5, 50));
    for (int y : {49, 48, 47}) {
        sendMouse(*made, wxEVT_MOTION, wxPoint(5, y));
    }
    EXPECT_EQ(made->GetValue(), 11.5);
    EXPECT_EQ(events, (std::vector<double>{10.5, 11, 11.5}));
    // From y 47 to 40 is 7 pixels, or 3.5, and 11.5 + 3.5 = 15 is held at 12 with one more event.
    // The move to y 30 changes nothing and raises nothing.
    sendMouse(*made, wxEVT_MOTION, wxPoint(5, 40));
    sendMouse(*made, wxEVT_MOTION, wxPoint(5, 30));
    EXPECT_EQ(made->GetValue(), 12);
    EXPECT_EQ(events.size(), 4u) << "nothing further at the maximum";
    // Steps count from the last pointer position, not from the press: 30 to 32 is 2 pixels down,
    // so 12 - 1 = 11. Measured from the press at y 50 the result would still be 12, and the user
    // would have to undo the overshoot first.
    sendMouse(*made, wxEVT_MOTION, wxPoint(5, 32));
    EXPECT_EQ(made->GetValue(), 11) << "down decreases";
    sendMouse(*made, wxEVT_LEFT_UP, wxPoint(5, 32));
    sendMouse(*made, wxEVT_MOTION, wxPoint(5, 20));
    EXPECT_EQ(made->GetValue(), 11) << "no drag after the release";
    EXPECT_FALSE(made->HasCapture());
}

TEST_F(CustomSpinTest, LostCaptureEndsTheDrag) {
    auto* made = spin({0, 254});
    made->SetValue(100);
    sendMouse(*made, wxEVT_LEFT_DOWN, wxPoint(5, 50));
    sendMouse(*made, wxEVT_MOTION, wxPoint(5, 49));
    wxMouseCaptureLostEvent lost(made->GetId());
    lost.SetEventObject(made);
    made->HandleWindowEvent(lost);
    EXPECT_FALSE(made->HasCapture());
    sendMouse(*made, wxEVT_MOTION, wxPoint(5, 20));
    EXPECT_EQ(made->GetValue(), 101);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CustomSpinTest, ProportionalDragStep) {
    struct Case {
        double value;
        bool proportional;
        double afterOnePixel;
    };
    // The step is 2^log10(value) times the increment, rounded up: 1000 gives 2^3 = 8, 100 gives 4,
    // and 20 gives 2.46, so 3. Zero and negative values have no logarithm and use the plain
    // increment, so -5 goes to -4.
    const Case cases[] = {
        {1000, false, 1001}, {1000, true, 1008}, {100, true, 104},
        {20, true, 23},      {0.5, true, 1.5},  // 2^log10(0.5) * 1 rounds up to 1
        {0, true, 1},                           // no logarithm at 0: the increment
        {-5, true, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.proportional ? " proportional" : ""));
        auto* made = spin({-10, 20000, 1});
        made->proportionalDragStep = c.proportional;
        made->SetValue(c.value);
        sendMouse(*made, wxEVT_LEFT_DOWN, wxPoint(5, 50));
        sendMouse(*made, wxEVT_MOTION, wxPoint(5, 49));
        // Released before Destroy, because wxWidgets asserts when a window is destroyed while it
        // holds the mouse.
        sendMouse(*made, wxEVT_LEFT_UP, wxPoint(5, 49));
        EXPECT_EQ(made->GetValue(), c.afterOnePixel);
        made->Destroy();
    }
}

TEST_F(CustomSpinTest, ArrowKeys) {
    struct Case {
        double value;
        int key;
        double expected;
        bool raises;
    };
    // The step is clamped, and the event depends on a real change: 9.8 + 0.5 = 10.3 becomes 10 and
    // raises, while Up at 10 stays silent.
    const Case cases[] = {
        {5, WXK_UP, 5.5, true},  {5, WXK_DOWN, 4.5, true}, {10, WXK_UP, 10, false},   {0, WXK_DOWN, 0, false},
        {9.8, WXK_UP, 10, true}, {5, WXK_LEFT, 5, false},  {5, WXK_PAGEUP, 5, false},
    };
    auto* made = spin({0, 10, 0.5});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " key " << c.key);
        made->SetValue(c.value);
        events.clear();
        sendKey(*made, c.key);
        EXPECT_EQ(made->GetValue(), c.expected);
        EXPECT_EQ(events.size(), c.raises ? 1u : 0u);
    }
}

TEST_F(CustomSpinTest, TypedEntryCommitsOnEnter) {
    struct Case {
        const char* typed;
        const char* separator;  // of the C locale, as the test sets it
        double expected;
        bool raises;
    };
    // The whole text has to be a number once outer spaces are gone, so 12abc, nan and the empty
    // text leave 100 in place without an event. Out-of-range entries are clamped, -5 to 0 and 999
    // to 254. A point is accepted under either separator, a comma only where it is the separator.
    const Case cases[] = {
        {"999", ".", 254, true}, {"abc", ".", 100, false}, {"100", ".", 100, false},   {"12", ".", 12, true},
        {" 12 ", ".", 12, true}, {"-5", ".", 0, true},     {"12abc", ".", 100, false}, {"nan", ".", 100, false},
        {"", ".", 100, false},   {"1.5", ".", 1.5, true},  {"1,5", ".", 100, false},   {"1,5", ",", 1.5, true},
        {"1.5", ",", 1.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" with " << c.separator);
        setTypedDecimalSeparatorOverride(wxString(c.separator));
        auto* made = spin({0, 254, 0.1});
        made->SetValue(100);
        events.clear();
        doubleClick(*made);
        wxTextCtrl* entry = field(*made);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->IsShown());
        EXPECT_EQ(entry->GetValue(), "100.0");
        // ChangeValue puts the text in without a text event, so the commit comes from Enter alone.
        entry->ChangeValue(c.typed);
        pressEnter(*entry);
        EXPECT_FALSE(entry->IsShown());
        EXPECT_EQ(made->GetValue(), c.expected);
        EXPECT_EQ(events, c.raises ? std::vector<double>{c.expected} : std::vector<double>{});
        made->Destroy();
    }
}

// Hiding the focused field takes its focus away, and the field's focus loss
// commits too: one Enter must still raise one event.
TEST_F(CustomSpinTest, OneEnterCommitsOnce) {
    auto* made = spin({0, 254});
    auto* other = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(100, 10));
    made->SetValue(100);
    // An editor that snaps the value it is told about: a second commit of the
    // same text would now change it again.
    made->Bind(wxEVT_CUSTOM_SPIN_CHANGED, [made](wxSpinDoubleEvent& event) {
        // SetValue raises no event, so the handler does not call itself. Skip then lets the event
        // go on to the panel, which records the 42 it carries.
        made->SetValue(40);
        event.Skip();
    });
    doubleClick(*made);
    wxTextCtrl* entry = field(*made);
    ASSERT_NE(entry, nullptr);
    entry->ChangeValue("42");
    pressEnter(*entry);
    orvel::test::flushToolkitEvents();
    fieldLosesFocus(*entry, other);  // as the toolkit reports the hidden field's focus loss
    orvel::test::flushToolkitEvents();
    // The event list is the telling check: a second commit would set 42 again, be snapped back to
    // 40 and leave GetValue looking right, but it would add another 42 here.
    EXPECT_EQ(events, std::vector<double>{42});
    EXPECT_EQ(made->GetValue(), 40);

    // The field is made once and reused, filled from the value again.
    doubleClick(*made);
    EXPECT_EQ(field(*made), entry);
    EXPECT_TRUE(entry->IsShown());
    EXPECT_EQ(entry->GetValue(), "40");
}

TEST_F(CustomSpinTest, FocusLossOfTheFieldCommits) {
    auto* made = spin({0, 254});
    auto* other = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(100, 10));
    made->SetValue(100);
    doubleClick(*made);
    wxTextCtrl* entry = field(*made);
    ASSERT_NE(entry, nullptr);
    entry->ChangeValue("42");
    fieldLosesFocus(*entry, other);
    EXPECT_FALSE(entry->IsShown());
    EXPECT_EQ(made->GetValue(), 42);
    EXPECT_EQ(events, std::vector<double>{42});
    made->SetValue(10);  // a preset loaded meanwhile
    // The hidden field still holds the text 42, so committing on this late focus loss would
    // overwrite the 10 just set.
    fieldLosesFocus(*entry, other);
    EXPECT_EQ(made->GetValue(), 10) << "a hidden field commits nothing";
    EXPECT_EQ(events.size(), 1u);

    // The spin itself losing the focus elsewhere closes the field unread.
    doubleClick(*made);
    entry->ChangeValue("7");
    wxFocusEvent spinLost(wxEVT_KILL_FOCUS, made->GetId());
    spinLost.SetEventObject(made);
    spinLost.SetWindow(other);
    // Losing the focus means two things here: the field's own loss commits its text, the spin's
    // loss throws it away, so the 7 does not arrive.
    made->HandleWindowEvent(spinLost);
    EXPECT_FALSE(entry->IsShown());
    EXPECT_EQ(made->GetValue(), 10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CustomSpinTest, NoFieldWhereTypingIsOff) {
    struct Case {
        const char* what;
        bool logarithmic;
        bool noTextEntry;
        bool opens;
    };
    const Case cases[] = {
        {"plain", false, false, true},
        {"logarithmic display", true, false, false},
        {"noTextEntry", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* made = spin({0, 254, 1, 200, 2500, "Hz", c.logarithmic});
        made->noTextEntry = c.noTextEntry;
        doubleClick(*made);
        // No field means it was not even created; a hidden one would be found too.
        EXPECT_EQ(field(*made) != nullptr, c.opens);
        EXPECT_FALSE(made->HasCapture()) << "the double click's drag is over";
        made->Destroy();
    }
}

TEST_F(CustomSpinTest, FieldStartsFromTheIncrementsDecimals) {
    auto* made = spin({0, 254, 1, 1, 100, "dB"});
    made->SetFormat("%.2f");
    made->SetValue(12.7);
    EXPECT_EQ(made->GetDisplayText(), "+12.70 dB");
    doubleClick(*made);
    ASSERT_NE(field(*made), nullptr);
    // The field is filled by the increment's rule, not the format: increment 1 cuts 12.7 to 12,
    // though the display shows +12.70 dB.
    EXPECT_EQ(field(*made)->GetValue(), "12") << "no format, sign or unit";
    EXPECT_EQ(field(*made)->GetName(), "text");
    EXPECT_EQ(wxClassInfo::FindClass("wxtyFocusableTextCtrl"), nullptr) << "a plain text control to the toolkit";
}

TEST_F(CustomSpinTest, Drawing) {
    auto* made = spin({0, 254});
    made->SetForegroundColour(*wxRED);
    const wxImage enabled = renderControl(*made);
    EXPECT_TRUE(colourAt(enabled, wxPoint(0, 11), wxColour(128, 128, 128))) << "grey outer frame";
    // This pixel lies outside the corner's curve, so the parent's blue must show through; the wide
    // limit of 40 leaves room for blending at the edge.
    EXPECT_TRUE(colourAt(enabled, wxPoint(0, 1), kParentBackground, 40)) << "outside the outer corner of radius 5";
    EXPECT_TRUE(colourAt(enabled, wxPoint(1, 11), *wxBLACK)) << "inner outline";
    EXPECT_TRUE(colourAt(enabled, wxPoint(4, 11), *wxBLACK)) << "the control's background inside";
    // The box stays clear of the frame, 4 pixels in at the sides and 3 at top and bottom of the 60
    // x 22 control, so only text and background are counted. Red text cannot be mistaken for the
    // grey used when disabled.
    const wxRect text(4, 3, 52, 16);
    EXPECT_GT(pixelsNear(enabled, text, *wxRED, 10), 5);
    EXPECT_EQ(pixelsNear(enabled, text, wxColour(144, 144, 144), 10), 0);

    made->Disable();
    const wxImage disabled = renderControl(*made);
    EXPECT_EQ(pixelsNear(disabled, text, *wxRED, 10), 0);
    EXPECT_GT(pixelsNear(disabled, text, wxColour(144, 144, 144), 10), 5);
}

}  // namespace
