// The wheel over a list, spin box or slider the user has not clicked into
// scrolls the page instead of stepping the control, as over a painted knob;
// once the control has the focus the wheel steps it. The gui tests' main
// installs the filter as the program does. Real wheel clicks from the X
// server (xdotool), waited for by what they change, never by time.

#include "support/GuiTest.h"
#include "support/WheelClick.h"
#include "ui/WheelScrollsPage.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <functional>

namespace {

class WheelScrollsPageTest : public ::testing::Test {
protected:
    WheelScrollsPageTest() : frame(new wxFrame(nullptr, wxID_ANY, "wheel")) {
        page = new wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
        other = new wxButton(page, wxID_ANY, "other");
        knob = new wxWindow(page, wxID_ANY, wxDefaultPosition, wxSize(60, 40));
        knob->SetBackgroundColour(*wxBLUE);
        const wxString items[] = {"one", "two", "three"};
        choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items);
        choice->SetSelection(1);
        spin = new wxSpinCtrl(page, wxID_ANY, "50", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 50);
        slider = new wxSlider(page, wxID_ANY, 50, 0, 100, wxDefaultPosition, wxSize(200, -1));
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxWindow* window : {static_cast<wxWindow*>(other), knob, static_cast<wxWindow*>(choice),
                                 static_cast<wxWindow*>(spin), static_cast<wxWindow*>(slider)}) {
            column->Add(window, 0, wxALL, 4);
        }
        column->AddSpacer(2000);  // room to scroll
        page->SetSizer(column);
        page->SetScrollRate(0, 10);
        page->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ++changes; });
        page->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { ++changes; });
        page->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { ++changes; });
        frame->SetClientSize(360, 400);
        frame->Show();
        frame->Raise();
        EXPECT_TRUE(orvel::test::waitForToolkit([this] { return frame->IsShownOnScreen(); }));
    }
    ~WheelScrollsPageTest() override {
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }

    int scrolled() const { return page->GetViewStart().y; }

    void focus(wxWindow& window) {
        window.SetFocus();
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return window.HasFocus(); })) << "no focus";
    }

    static void wheelDownOver(const wxWindow& window) { orvel::test::wheelClickOver(window, orvel::test::kWheelDown); }

    wxFrame* frame;
    wxScrolledWindow* page;
    wxButton* other;
    wxWindow* knob;
    wxChoice* choice;
    wxSpinCtrl* spin;
    wxSlider* slider;
    int changes = 0;
};

TEST_F(WheelScrollsPageTest, OverAControlWithoutTheFocusTheWheelScrollsThePageAndChangesNothing) {
    const struct {
        const char* name;
        wxWindow* window;
    } cases[] = {{"painted knob", knob}, {"choice", choice}, {"spin", spin}, {"slider", slider}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->Scroll(0, 0);
        focus(*other);
        ASSERT_EQ(scrolled(), 0);
        wheelDownOver(*c.window);
        EXPECT_TRUE(orvel::test::waitForToolkit([this] { return scrolled() > 0; })) << "the page did not scroll";
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(choice->GetSelection(), 1);
        EXPECT_EQ(spin->GetValue(), 50);
        EXPECT_EQ(slider->GetValue(), 50);
        EXPECT_TRUE(other->HasFocus()) << "the wheel does not move the focus";
    }
}

// The focus is given as a click into the control leaves it (a bare X server
// without a window manager reports no focus change for a click).
TEST_F(WheelScrollsPageTest, OnceAControlHasTheFocusTheWheelStepsIt) {
    const struct {
        const char* name;
        wxWindow* window;
        std::function<bool()> stepped;
    } cases[] = {
        {"choice", choice, [this] { return choice->GetSelection() == 2; }},
        {"spin", spin, [this] { return spin->GetValue() == 49; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        focus(*c.window);
        wheelDownOver(*c.window);
        EXPECT_TRUE(orvel::test::waitForToolkit([this] { return changes > 0; })) << "the focused control did not step";
        EXPECT_TRUE(c.stepped());
        EXPECT_EQ(scrolled(), 0) << "the page stays where it is";
    }
}

TEST(WheelScrollsPage, TellsTheControlsThatTakeTheWheel) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "kinds");
    EXPECT_TRUE(orvel::WheelScrollsPage::takesWheel(*new wxChoice(frame, wxID_ANY)));
    EXPECT_TRUE(orvel::WheelScrollsPage::takesWheel(*new wxSpinCtrlDouble(frame, wxID_ANY)));
    EXPECT_TRUE(orvel::WheelScrollsPage::takesWheel(*new wxSlider(frame, wxID_ANY, 0, 0, 1)));
    EXPECT_FALSE(orvel::WheelScrollsPage::takesWheel(*new wxButton(frame, wxID_ANY, "b")));
    EXPECT_FALSE(orvel::WheelScrollsPage::takesWheel(*new wxWindow(frame, wxID_ANY)));
    frame->Destroy();
}

}  // namespace
