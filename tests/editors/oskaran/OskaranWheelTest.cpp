// Scrolling the open editor with the wheel, the focus elsewhere: over a
// knob, a list and a spin box the wheel moves the page and nothing else —
// no value changes, nothing goes to the pedal, the preset stays unedited.
// Once the user has clicked into a list, the wheel steps it as an edit.
// Real wheel clicks from the X server (xdotool), waited for by the page
// moving, never by time.

#include "OskaranTestRig.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "support/GuiTest.h"
#include "support/WheelClick.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>

#include <functional>
#include <memory>

namespace {

class OskaranWheel : public orvel::test::OskaranRig {
protected:
    void SetUp() override {
        pedal = std::make_unique<orvel::test::Oskaran262>(orvel::test::emulated262());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30262);
        frame->SetClientSize(1280, 800);
        frame->Raise();
        editor->WaitForSends();
        ASSERT_TRUE(orvel::test::waitForToolkit([this] { return frame->IsShownOnScreen(); }));
        page = editor->GetScrolledWindow();
        scroller = dynamic_cast<wxScrolledWindow*>(page);
        ASSERT_NE(scroller, nullptr);
    }

    // The first shown, enabled window of the page that `matches`.
    wxWindow* first(const std::function<bool(wxWindow&)>& matches) const {
        std::function<wxWindow*(wxWindow&)> walk = [&](wxWindow& parent) -> wxWindow* {
            for (wxWindow* child : parent.GetChildren()) {
                if (!child->IsShown() || !child->IsEnabled()) {
                    continue;
                }
                if (matches(*child)) {
                    return child;
                }
                if (wxWindow* found = walk(*child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return walk(*page);
    }

    int viewY() const { return scroller->GetViewStart().y; }

    // Scrolls the page so `window` is in sight, near the top where the page
    // can still go down (near the bottom otherwise); returns the wheel
    // button that moves the page from there (down, or up at the bottom).
    int bringIntoSight(const wxWindow& window) {
        int unitX = 0;
        int unitY = 0;
        scroller->GetScrollPixelsPerUnit(&unitX, &unitY);
        const int top = window.GetScreenPosition().y - page->GetScreenPosition().y + viewY() * unitY;
        scroller->Scroll(-1, std::max(0, (top - 40) / unitY));
        orvel::test::flushToolkitEvents();
        const int atTarget = viewY();
        scroller->Scroll(-1, atTarget + 1);
        const bool canGoDown = viewY() > atTarget;
        scroller->Scroll(-1, atTarget);
        orvel::test::flushToolkitEvents();
        return canGoDown ? orvel::test::kWheelDown : orvel::test::kWheelUp;
    }

    std::unique_ptr<orvel::test::Oskaran262> pedal;
    wxWindow* page = nullptr;
    wxScrolledWindow* scroller = nullptr;
};

TEST_F(OskaranWheel, TheWheelOverControlsWithoutTheFocusScrollsThePageOnly) {
    wxWindow* elsewhere = first([](wxWindow& w) { return dynamic_cast<wxButton*>(&w) != nullptr; });
    ASSERT_NE(elsewhere, nullptr) << "a button to hold the focus";
    const struct {
        const char* name;
        wxWindow* window;
    } cases[] = {
        {"knob", first([](wxWindow& w) { return dynamic_cast<wxtyColorKnob*>(&w) != nullptr; })},
        {"choice", first([](wxWindow& w) { return dynamic_cast<wxChoice*>(&w) != nullptr; })},
        {"spin", first([](wxWindow& w) { return dynamic_cast<wxSpinCtrlDouble*>(&w) != nullptr; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.window, nullptr);
        const int button = bringIntoSight(*c.window);
        elsewhere->SetFocus();
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return elsewhere->HasFocus(); }));
        editor->WaitForSends();
        pedal->transport().clearRecord();
        const auto block = orvel::test::blockOf(*editor);
        const bool editedBefore = editor->IsPresetEdited();
        const auto* choice = dynamic_cast<wxChoice*>(c.window);
        const int selection = choice != nullptr ? choice->GetSelection() : 0;
        const auto* spin = dynamic_cast<wxSpinCtrlDouble*>(c.window);
        const double value = spin != nullptr ? spin->GetValue() : 0;
        const int before = viewY();

        orvel::test::wheelClickOver(*c.window, button);
        EXPECT_TRUE(orvel::test::waitForToolkit([&] { return viewY() != before; })) << "the page did not move";
        orvel::test::flushToolkitEvents();
        editor->WaitForSends();

        EXPECT_TRUE(pedal->sent().empty()) << "the wheel sent to the pedal";
        EXPECT_EQ(orvel::test::blockOf(*editor), block);
        EXPECT_EQ(editor->IsPresetEdited(), editedBefore);
        EXPECT_FALSE(editedBefore);
        if (choice != nullptr) {
            EXPECT_EQ(choice->GetSelection(), selection);
        }
        if (spin != nullptr) {
            EXPECT_EQ(spin->GetValue(), value);
        }
    }
}

// The focus is given as the click into the list leaves it (a bare X server
// without a window manager reports no focus change for a click).
TEST_F(OskaranWheel, AfterAClickIntoAListTheWheelStepsItAndTheStepGoesToThePedal) {
    auto* choice = dynamic_cast<wxChoice*>(first([](wxWindow& w) { return dynamic_cast<wxChoice*>(&w) != nullptr; }));
    ASSERT_NE(choice, nullptr);
    bringIntoSight(*choice);
    choice->SetFocus();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return choice->HasFocus(); }));
    editor->WaitForSends();
    pedal->transport().clearRecord();
    const int before = choice->GetSelection();
    const int pageAt = viewY();
    const bool down = before + 1 < static_cast<int>(choice->GetCount());

    orvel::test::wheelClickOver(*choice, down ? orvel::test::kWheelDown : orvel::test::kWheelUp);
    EXPECT_TRUE(orvel::test::waitForToolkit([&] { return choice->GetSelection() != before; }))
        << "the list did not step";
    EXPECT_EQ(choice->GetSelection(), before + (down ? 1 : -1));
    editor->WaitForSends();
    EXPECT_FALSE(pedal->sent().empty()) << "the step was not sent";
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(viewY(), pageAt) << "the page stays where it is";
}

}  // namespace
