// The program's classes over the toolkit's standard controls: arguments reach
// the toolkit, and the few places where they differ from it.

#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <typeinfo>

namespace {

// The toolkit's string array has no list constructor.
wxArrayString strings(std::initializer_list<const char*> texts) {
    wxArrayString array;
    for (const char* text : texts) {
        array.Add(text);
    }
    return array;
}

class ToolkitWrappersTest : public ::testing::Test {
protected:
    ToolkitWrappersTest() : frame(new wxFrame(nullptr, wxID_ANY, "wrappers", wxDefaultPosition, wxSize(400, 300))) {}
    ~ToolkitWrappersTest() override {
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }

    wxFrame* frame;
};

// Each wrapper is a C++ type of its own but keeps its base's class information.
template <typename Wrapper, typename Base>
void expectOwnTypeOver(const Base& object, const char* toolkitClass) {
    EXPECT_EQ(typeid(object), typeid(Wrapper));
    EXPECT_NE(typeid(object), typeid(Base));
    EXPECT_STREQ(object.GetClassInfo()->GetClassName(), wxString(toolkitClass).wc_str());
}

TEST_F(ToolkitWrappersTest, ConstructorsHandTheirArgumentsToTheToolkit) {
    auto* panel = new wxtyPanel(frame, 501, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    EXPECT_EQ(panel->GetId(), 501);
    EXPECT_EQ(panel->GetName(), "panel");
    expectOwnTypeOver<wxtyPanel>(static_cast<const wxPanel&>(*panel), "wxPanel");

    auto* button = new wxtyButton(panel, 502, "Send", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT,
                                  wxDefaultValidator, "sendButton");
    EXPECT_EQ(button->GetLabel(), "Send");
    EXPECT_EQ(button->GetId(), 502);
    EXPECT_EQ(button->GetName(), "sendButton");
    EXPECT_TRUE(button->HasFlag(wxBU_EXACTFIT));
    expectOwnTypeOver<wxtyButton>(static_cast<const wxButton&>(*button), "wxButton");

    auto* toggle = new wxtyToggleButton(panel, wxID_ANY, "Bypass", wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, "bypass");
    EXPECT_EQ(toggle->GetLabel(), "Bypass");
    EXPECT_EQ(toggle->GetName(), "bypass");
    EXPECT_FALSE(toggle->GetValue());
    expectOwnTypeOver<wxtyToggleButton>(static_cast<const wxToggleButton&>(*toggle), "wxToggleButton");

    auto* choice = new wxtyChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, strings({"Low", "Mid", "High"}), 0,
                                  wxDefaultValidator, "range");
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(2), "High");
    EXPECT_EQ(choice->GetName(), "range");
    expectOwnTypeOver<wxtyChoice>(static_cast<const wxChoice&>(*choice), "wxChoice");

    auto* slider = new wxtySlider(panel, wxID_ANY, 30, 10, 90, wxDefaultPosition, wxDefaultSize, wxSL_VERTICAL,
                                  wxDefaultValidator, "level");
    EXPECT_EQ(slider->GetValue(), 30);
    EXPECT_EQ(slider->GetMin(), 10);
    EXPECT_EQ(slider->GetMax(), 90);
    EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL));
    expectOwnTypeOver<wxtySlider>(static_cast<const wxSlider&>(*slider), "wxSlider");

    auto* spin = new wxtySpinCtrlDouble(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, -12.0,
                                        12.0, 1.5, 0.1, "gain");
    EXPECT_DOUBLE_EQ(spin->GetMin(), -12.0);
    EXPECT_DOUBLE_EQ(spin->GetMax(), 12.0);
    EXPECT_DOUBLE_EQ(spin->GetValue(), 1.5);
    EXPECT_DOUBLE_EQ(spin->GetIncrement(), 0.1);
    EXPECT_EQ(spin->GetDigits(), 1u);  // follows from the increment
    expectOwnTypeOver<wxtySpinCtrlDouble>(static_cast<const wxSpinCtrlDouble&>(*spin), "wxSpinCtrlDouble");

    auto* label =
        new wxtyStaticText(panel, wxID_ANY, "Level:", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT, "levelLabel");
    EXPECT_EQ(label->GetLabel(), "Level:");
    EXPECT_EQ(label->GetName(), "levelLabel");
    expectOwnTypeOver<wxtyStaticText>(static_cast<const wxStaticText&>(*label), "wxStaticText");

    auto* text = new wxtyTextCtrl(panel, wxID_ANY, "Clean Boost", wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                                  wxDefaultValidator, "presetName");
    EXPECT_EQ(text->GetValue(), "Clean Boost");
    EXPECT_FALSE(text->IsEditable());
    expectOwnTypeOver<wxtyTextCtrl>(static_cast<const wxTextCtrl&>(*text), "wxTextCtrl");

    auto* grid = new wxtyFlexGridSizer(3, 1, 4, 6);
    EXPECT_EQ(grid->GetRows(), 3);
    EXPECT_EQ(grid->GetCols(), 1);
    EXPECT_EQ(grid->GetVGap(), 4);
    EXPECT_EQ(grid->GetHGap(), 6);
    expectOwnTypeOver<wxtyFlexGridSizer>(static_cast<const wxFlexGridSizer&>(*grid), "wxFlexGridSizer");
    panel->SetSizer(grid);

    auto* box = new wxtyBoxSizer(wxVERTICAL);
    EXPECT_EQ(box->GetOrientation(), wxVERTICAL);
    expectOwnTypeOver<wxtyBoxSizer>(static_cast<const wxBoxSizer&>(*box), "wxBoxSizer");
    box->Add(panel, 1, wxEXPAND);
    frame->SetSizer(box);
}

TEST_F(ToolkitWrappersTest, SpinControlCutsItsNumbersTowardZero) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double minimum, maximum, initial;
        int expectedMin, expectedMax, expectedValue;
    };
    const Case cases[] = {
        {0.9, 127.6, 5.5, 0, 127, 5},
        {-10.9, 10.9, -2.5, -10, 10, -2},
        // Numbers an int cannot hold saturate instead of being undefined.
        {kNaN, 1e12, 3.0, 0, INT_MAX, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " from " << c.initial);
        auto* spin = new wxtySpinCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, c.minimum,
                                      c.maximum, c.initial, "spin");
        EXPECT_EQ(spin->GetMin(), c.expectedMin);
        EXPECT_EQ(spin->GetMax(), c.expectedMax);
        EXPECT_EQ(spin->GetValue(), c.expectedValue);
        EXPECT_EQ(spin->GetBase(), 10);
        EXPECT_EQ(spin->GetIncrement(), 1);
        expectOwnTypeOver<wxtySpinCtrl>(static_cast<const wxSpinCtrl&>(*spin), "wxSpinCtrl");
        spin->Destroy();
    }
}

TEST_F(ToolkitWrappersTest, ScrolledWindowScrollsBothWaysUnlessTheStyleNamesADirection) {
    struct Case {
        long style;
        bool horizontal, vertical;
    };
    const Case cases[] = {
        {0, true, true},
        {wxVSCROLL, false, true},
        {wxHSCROLL, true, false},
        {wxHSCROLL | wxVSCROLL, true, true},
    };
    frame->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
        auto* scrolled =
            new wxtyScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), c.style, "scrolled");
        EXPECT_EQ(scrolled->HasFlag(wxHSCROLL), c.horizontal);
        EXPECT_EQ(scrolled->HasFlag(wxVSCROLL), c.vertical);
        // A virtual area far larger than the window in each direction shows
        // a scroll bar in each direction the window scrolls.
        scrolled->SetScrollbars(10, 10, 100, 100);
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(scrolled->IsScrollbarShown(wxHORIZONTAL), c.horizontal);
        EXPECT_EQ(scrolled->IsScrollbarShown(wxVERTICAL), c.vertical);
        scrolled->Destroy();
    }
}

// Runs the toolkit's events until `done` holds or two seconds have passed;
// true when it holds. The focus reaches a window through the X server, so it
// may take a few rounds.
bool runEventsUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        orvel::test::flushToolkitEvents();
    }
    return done();
}

TEST_F(ToolkitWrappersTest, ChoiceIgnoresSetSelectionWhileItHasTheKeyboardFocus) {
    auto* panel = new wxtyPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    auto* choice = new wxtyChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, strings({"A", "B", "C", "D"}), 0,
                                  wxDefaultValidator, "choice");
    auto* other =
        new wxtyTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text");
    auto* sizer = new wxtyBoxSizer(wxVERTICAL);
    sizer->Add(choice);
    sizer->Add(other);
    panel->SetSizer(sizer);
    frame->Show();
    frame->Raise();
    choice->SetSelection(1);
    ASSERT_EQ(choice->GetSelection(), 1);

    choice->SetFocus();
    ASSERT_TRUE(runEventsUntil([&] { return choice->HasFocus(); }));
    choice->SetSelection(3);
    EXPECT_EQ(choice->GetSelection(), 1);

    other->SetFocus();
    ASSERT_TRUE(runEventsUntil([&] { return !choice->HasFocus(); }));
    choice->SetSelection(3);
    EXPECT_EQ(choice->GetSelection(), 3);
}

}  // namespace
