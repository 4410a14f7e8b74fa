// A value typed into a real-valued spin control, confirmed with Enter or left
// by moving the focus: typed with real key presses (the toolkit commits on its
// own as well, which is what must not double the send). Waits on the key and
// focus events arriving, never on time.

#include "editors/kit/SpinTextCommit.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace {

constexpr int kSpinId = 10097;

class SpinTextCommitTest : public ::testing::Test {
protected:
    SpinTextCommitTest() : frame(new wxFrame(nullptr, wxID_ANY, "spins")), panel(new wxPanel(frame)) {
        spin = new wxSpinCtrlDouble(panel, kSpinId, "5", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 0, 1023, 5, 1);
        spin->SetDigits(0);
        other =
            new wxtyButton(panel, wxID_ANY, "other", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(spin, 0, wxALL, 5);
        sizer->Add(other, 0, wxALL, 5);
        panel->SetSizer(sizer);
        frame->SetClientSize(200, 120);
        panel->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent& event) {
            sent.push_back(event.GetValue());
            stored.push_back(spin->GetValue());
        });
        // Seen after the Enter key's own handling has run.
        spin->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
            keysReleased.push_back(event.GetKeyCode());
            event.Skip();
        });
        orvel::SpinTextCommit::attach(*panel);
        frame->Show();
        frame->Raise();
    }
    ~SpinTextCommitTest() override { frame->Destroy(); }

    bool waitFor(const std::function<bool()>& condition) { return orvel::test::waitForToolkit(condition); }

    bool focus(wxWindow& window) {
        window.SetFocus();
        return waitFor([&] { return window.HasFocus(); });
    }

    // Replaces the spin control's text with `text`, typed.
    void type(const wxString& text) {
        ASSERT_TRUE(focus(*spin)) << "the spin control did not get the focus";
        spin->SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(waitFor([&] { return spin->GetTextValue().empty(); })) << "the text was not cleared";
        if (!text.empty()) {
            input.Text(text.utf8_str());
        }
        ASSERT_TRUE(waitFor([&] { return spin->GetTextValue() == text; })) << "typed text: " << spin->GetTextValue();
    }

    void pressEnter() {
        keysReleased.clear();
        input.Char(WXK_RETURN);
        ASSERT_TRUE(waitFor([&] { return !keysReleased.empty(); })) << "the Enter key did not arrive";
        orvel::test::flushToolkitEvents();
    }

    wxFrame* frame;
    wxPanel* panel;
    wxSpinCtrlDouble* spin;
    wxtyButton* other;
    wxUIActionSimulator input;
    std::vector<double> sent;
    std::vector<double> stored;
    std::vector<int> keysReleased;
};

TEST_F(SpinTextCommitTest, TypedValuePlusEnterCommitsOnceClampedOrNotAtAll) {
    struct Case {
        const char* typed;
        std::vector<double> sent;
        double value;
        const char* shown;
    };
    // Letters never reach the text: the control takes only digits and signs.
    const Case cases[] = {
        {"2000", {1023}, 1023, "1023"},
        {"-", {}, 1023, "1023"},
        {"300", {300}, 300, "300"},
        {"-7", {0}, 0, "0"},
        {"", {}, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sent.clear();
        stored.clear();
        type(c.typed);
        pressEnter();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(stored, c.sent) << "the handler sees the clamped value in the control";
        EXPECT_EQ(spin->GetValue(), c.value);
        EXPECT_EQ(spin->GetTextValue(), c.shown);
    }
}

TEST_F(SpinTextCommitTest, AValueLeftByAFocusChangeIsCommittedOnce) {
    type("300");
    EXPECT_TRUE(sent.empty()) << "typing alone commits nothing";
    ASSERT_TRUE(focus(*other));
    ASSERT_TRUE(waitFor([&] { return !sent.empty(); })) << "no commit on focus loss";
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(sent, std::vector<double>{300});
    EXPECT_EQ(spin->GetValue(), 300);
}

TEST(SpinTextCommitDirect, OnlyRealValuedSpinControlsCommit) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "direct");
    auto* spin =
        new wxSpinCtrlDouble(frame, kSpinId, "5", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 1023, 5);
    auto* text = new wxTextCtrl(frame, 2, "2000");
    int events = 0;
    frame->Bind(wxEVT_SPINCTRLDOUBLE, [&](wxSpinDoubleEvent& event) {
        ++events;
        EXPECT_EQ(event.GetId(), kSpinId);
        EXPECT_EQ(event.GetEventObject(), spin);
    });
    EXPECT_FALSE(orvel::SpinTextCommit::commit(*frame->GetEventHandler(), text));
    EXPECT_FALSE(orvel::SpinTextCommit::commit(*frame->GetEventHandler(), nullptr));
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(orvel::SpinTextCommit::commit(*frame->GetEventHandler(), spin));
    EXPECT_EQ(events, 1);

    // The text-enter handler passes the event on.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, 2);
    enter.SetEventObject(text);
    orvel::SpinTextCommit::OnSpinTextEnter(*frame->GetEventHandler(), enter);
    EXPECT_TRUE(enter.GetSkipped());
    EXPECT_EQ(events, 1);
    frame->Destroy();
}

}  // namespace
