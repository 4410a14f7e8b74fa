// A setting shown by two controls: the twin takes what the changed one
// shows, silently, for each kind the kit knows, and is left alone for two
// controls of different kinds.

#include "editors/kit/TwinControls.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <array>

namespace {

// Each test builds its controls under one hidden frame and compares what they show. Command events
// climb from a control to its parents, so the four handlers on the frame also see what a knob
// inside a panel raises, and one counter serves all kinds.
class TwinControlsTest : public ::testing::Test {
protected:
    TwinControlsTest() : frame(new wxFrame(nullptr, wxID_ANY, "twins")) {
        // Any event a setter raised would reach the frame.
        frame->Bind(wxEVT_COLOR_KNOB_CHANGED, [this](wxSpinDoubleEvent&) { ++events; });
        frame->Bind(wxEVT_CUSTOM_CHOICE_CHANGED, [this](wxCommandEvent&) { ++events; });
        frame->Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, [this](wxCommandEvent&) { ++events; });
        frame->Bind(wxEVT_CUSTOM_PANEL_SWITCH, [this](wxCommandEvent&) { ++events; });
    }
    ~TwinControlsTest() override {
        // Destroy only schedules the frame for deletion; the idle pass carries it out while the
        // counter that the handlers write to still exists.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The parent is a parameter so that a knob can sit inside a panel. A new knob shows 127, which
    // the second test relies on.
    wxtyColorKnob* knob(wxWindow* parent) {
        return new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, wxSize(60, 50), 0, 0, 254, 127);
    }
    wxtyCustomChoice* choice() {
        auto* made = new wxtyCustomChoice(frame, wxID_ANY, "label", wxDefaultPosition, wxSize(100, 26), 0, 5, 0);
        made->Set(wxArrayString(3, std::array<const char*, 3>{"a", "b", "c"}.data()));
        return made;
    }
    wxtyCustomPanel* panel() {
        auto* made = new wxtyCustomPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 80), 0, "group", true, false);
        // With this set, the panel's switch also enables and disables the controls in it.
        made->m_switchesChildren = true;
        return made;
    }

    wxFrame* frame;
    int events = 0;
};

TEST_F(TwinControlsTest, TheTwinShowsTheSameWithoutAnEvent) {
    wxtyColorKnob* a = knob(frame);
    wxtyColorKnob* b = knob(frame);
    a->SetValue(81);
    EXPECT_TRUE(orvel::mirrorControl(*a, *b));
    EXPECT_EQ(b->GetValue(), 81);

    wxtyCustomChoice* c = choice();
    wxtyCustomChoice* d = choice();
    c->SetSelection(2);
    EXPECT_TRUE(orvel::mirrorControl(*c, *d));
    EXPECT_EQ(d->GetSelection(), 2);
    // The twin shows item 2 by now, so -1 proves that an existing selection is cleared.
    c->SetSelection(-1);
    EXPECT_TRUE(orvel::mirrorControl(*c, *d));
    EXPECT_EQ(d->GetSelection(), -1) << "no selection mirrors as none";

    wxtyCustomPanel* on = panel();
    wxtyCustomPanel* twin = panel();
    wxtyColorKnob* inside = knob(twin);
    on->SetOn(false);
    EXPECT_TRUE(orvel::mirrorControl(*on, *twin));
    EXPECT_FALSE(twin->IsOn());
    EXPECT_FALSE(inside->IsEnabled()) << "the twin's controls go with its switch";

    auto* t = new wxtyCustomToggle(frame, wxID_ANY, "t", wxDefaultPosition, wxSize(60, 26), 0, 5);
    auto* u = new wxtyCustomToggle(frame, wxID_ANY, "u", wxDefaultPosition, wxSize(60, 26), 0, 5);
    t->SetValue(true);
    EXPECT_TRUE(orvel::mirrorControl(*t, *u));
    EXPECT_TRUE(u->GetValue());

    // Events that were queued rather than sent at once arrive here; without this pass the count
    // could be 0 too early.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(events, 0);
}

TEST_F(TwinControlsTest, ControlsOfDifferentKindsAreLeftAlone) {
    wxtyColorKnob* a = knob(frame);
    wxtyCustomChoice* c = choice();
    c->SetSelection(1);
    EXPECT_FALSE(orvel::mirrorControl(*c, *a));
    // The knob still has its starting value, not the choice's selection of 1.
    EXPECT_EQ(a->GetValue(), 127);
    EXPECT_FALSE(orvel::mirrorControl(*frame, *a));
    // A control is not its own twin: the same object on both sides gives false.
    EXPECT_FALSE(orvel::mirrorControl(*a, *a));
}

}  // namespace
