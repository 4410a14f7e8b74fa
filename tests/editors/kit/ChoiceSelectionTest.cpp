// Filling choices from untrusted bytes, the column highlight and the
// external-control source defaults. Toolkit assertions fail the test (the gui
// test main turns them into failures), so an index that reached the toolkit
// unchecked would show here.

#include "editors/kit/ChoiceSelection.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>

#include <array>
#include <cstdint>

namespace {

// Drives the helpers that set a choice, a heading highlight and two spin controls against real
// toolkit widgets, and checks what they return as well as what the widgets then hold. The fixture
// builds a frame with a three-entry choice and a button, which is there to take the keyboard focus
// away from the choice. The frame stays hidden until focus() shows it, and focus() must return
// true before an expectation about a focused choice means anything. The spin control test needs
// none of this and builds and destroys its own frame.
class ChoiceSelectionTest : public ::testing::Test {
protected:
    ChoiceSelectionTest() : frame(new wxFrame(nullptr, wxID_ANY, "choices")), panel(new wxPanel(frame)) {
        wxArrayString items;
        for (const char* item : {"Hub Expression Input", "Control Input X", "Control Input Y"}) {
            items.Add(item);
        }
        choice = new wxtyChoice(panel, 24448, wxDefaultPosition, wxDefaultSize, items, 0, wxDefaultValidator, "choice");
        other =
            new wxtyButton(panel, wxID_ANY, "other", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(choice);
        sizer->Add(other);
        panel->SetSizer(sizer);
    }
    // Destroying the frame takes the panel, choice and button with it, so none of the pointers is
    // deleted separately.
    ~ChoiceSelectionTest() override { frame->Destroy(); }

    // Shows the frame and gives `window` the keyboard focus, waiting on the
    // toolkit's focus events rather than on time.
    bool focus(wxWindow& window) {
        frame->Show();
        frame->Raise();
        window.SetFocus();
        return orvel::test::waitForToolkit([&] { return window.HasFocus(); });
    }

    wxFrame* frame;
    wxPanel* panel;
    wxtyChoice* choice;
    wxtyButton* other;
};

TEST_F(ChoiceSelectionTest, OnlyIndexesOfAnEntrySelectOne) {
    struct Case {
        int index;
        int shown;
    };
    // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end. A case
    // that expects wxNOT_FOUND also expects the call to return false.
    const Case cases[] = {{0, 0}, {2, 2}, {-1, wxNOT_FOUND}, {3, wxNOT_FOUND}, {255, wxNOT_FOUND}, {-255, wxNOT_FOUND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // No case expects 1, so a call that left the old selection standing would fail.
        choice->SetSelection(1);
        EXPECT_EQ(orvel::setCheckedSelection(*choice, c.index), c.shown != wxNOT_FOUND);
        EXPECT_EQ(choice->GetSelection(), c.shown);
    }
}

TEST_F(ChoiceSelectionTest, AFocusedChoiceKeepsItsSelection) {
    choice->SetSelection(1);
    ASSERT_TRUE(focus(*choice)) << "the choice did not get the focus";
    // Valid and invalid indexes alike must leave a focused choice at 1.
    for (int index : {0, 2, 255, -1}) {
        orvel::setCheckedSelection(*choice, index);
        EXPECT_EQ(choice->GetSelection(), 1) << index;
    }
    // Once the button has the focus, the same out-of-range 255 clears the selection.
    ASSERT_TRUE(focus(*other));
    orvel::setCheckedSelection(*choice, 255);
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

TEST_F(ChoiceSelectionTest, TheHeadingIsHighlightedExactlyWhileTheKnobsDiffer) {
    auto* left = new wxtyColorKnob(panel, 1, wxDefaultPosition, wxSize(60, 55), wxBORDER_NONE, 0, 255, 127);
    auto* right = new wxtyColorKnob(panel, 2, wxDefaultPosition, wxSize(60, 55), wxBORDER_NONE, 0, 255, 127);

    auto* heading = new wxtyStatusLabel(panel, wxID_STATIC, "Range", wxDefaultPosition, wxSize(60, 20), 0);
    // Grey and white are far from pure green, so green pixels can be put down to the outline.
    heading->SetBackgroundColour(wxColour(120, 120, 120));
    heading->SetForegroundColour(*wxWHITE);
    struct Case {
        double left;
        double right;
        bool highlighted;
    };
    // Alternating, so every case changes the state the one before left.
    const Case cases[] = {{128, 127, true}, {127, 127, false}, {0, 255, true}, {40, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " and " << c.right);
        left->SetValue(c.left);
        right->SetValue(c.right);
        orvel::highlightWhileDiffer(*heading, *left, *right);
        // The highlight is the label's green outline.
        const wxImage image = orvel::test::renderControl(*heading);
        const int green = orvel::test::pixelsNear(image, wxRect(image.GetSize()), wxColour(0, 255, 0));
        EXPECT_EQ(green > 0, c.highlighted);
    }
}

TEST(ExtControlDefaults, SourceTwoSweepsTheWholeRangeOthersStartAt410) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "spins");
    auto* range = new wxSpinCtrlDouble(frame, 24449, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 1023, 5);
    auto* minimum =
        new wxSpinCtrlDouble(frame, 24450, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 1023, 5);
    // Command events travel up to the parent, so one counter on the frame hears both spin
    // controls.
    int events = 0;
    frame->Bind(wxEVT_SPINCTRLDOUBLE, [&](wxSpinDoubleEvent&) { ++events; });
    struct Case {
        int source;
        int range;
        int minimum;
        std::array<std::uint8_t, 4> bytes;
    };
    // The bytes are the range and then the minimum, low byte first: 1023 is 0x03FF, stored as FF
    // 03, and 410 is 0x019A, stored as 9A 01.
    const Case cases[] = {{2, 1023, 0, {0xFF, 0x03, 0x00, 0x00}},
                          {0, 200, 410, {0xC8, 0x00, 0x9A, 0x01}},
                          {1, 200, 410, {0xC8, 0x00, 0x9A, 0x01}},
                          {7, 200, 410, {0xC8, 0x00, 0x9A, 0x01}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::array<std::uint8_t, 8> block{};
        // 0xEE occurs in no expected byte, so a write outside the two fields shows up in block[1]
        // or block[6].
        block.fill(0xEE);
        // Offsets 2 and 4 put the range in bytes 2 and 3 and the minimum in bytes 4 and 5.
        const orvel::ExtControlDefaults applied =
            orvel::applyExtControlDefaults(c.source, *range, *minimum, block, 2, 4);
        EXPECT_EQ(applied.range, c.range);
        EXPECT_EQ(applied.minimum, c.minimum);
        EXPECT_EQ(range->GetValue(), c.range);
        EXPECT_EQ(minimum->GetValue(), c.minimum);
        EXPECT_EQ((std::array<std::uint8_t, 4>{block[2], block[3], block[4], block[5]}), c.bytes);
        EXPECT_EQ(block[1], 0xEE);
        EXPECT_EQ(block[6], 0xEE);
    }
    // Queued events must run before the count is read, or a late one would go unnoticed.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0) << "the spins are set silently";
    frame->Destroy();
}

}  // namespace
