// The information icon (its picture, its message through the prompter) and
// the more button (its hover veil, one event per press).

#include "WidgetTesting.h"
#include "support/ScriptedPrompter.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyInfo.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cstring>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::kFace;
using orvel::test::kParentGround;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::ScriptedPrompter;
using orvel::test::sendMouse;

// These tests drive an information icon and a more button by sending mouse events straight to
// them, then check what came out. The icon's effects are seen in rendered pixels and in the
// requests that a scripted prompter recorded; the button's are seen in rendered pixels and in the
// command events that reach its parent panel. The fixture owns the frame, the panel and the list
// of events, so a test only adds a control to the panel and reads the results.
constexpr int kInfoMoreId = 5105;

class InfoMoreTest : public ::testing::Test {
protected:
    // Command events travel from a control up to its parents, so binding on the panel catches what
    // the button raises and needs no handler on the button itself.
    InfoMoreTest() : frame(new wxFrame(nullptr, wxID_ANY, "info")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kParentGround);
        panel->Bind(wxEVT_MORE_BUTTON_CLICKED, [this](wxCommandEvent& event) { presses.push_back(event); });
    }
    ~InfoMoreTest() override { frame->Destroy(); }

    // Keep frame declared before panel: members are initialised in this order, and the panel is
    // created with the frame as its parent.
    wxFrame* frame;
    wxPanel* panel;
    std::vector<wxCommandEvent> presses;
};

TEST_F(InfoMoreTest, InfoIconShowsAYellowRingWithAnI) {
    auto* info = new wxtyInfo(panel, kInfoMoreId, wxDefaultPosition, wxSize(48, 48), 0, "Help");
    const wxImage image = renderControl(*info);
    const wxColour yellow(255, 242, 0);
    EXPECT_TRUE(colourAt(image, wxPoint(24, 4), yellow, 8)) << "ring, top";
    EXPECT_TRUE(colourAt(image, wxPoint(4, 24), yellow, 8)) << "ring, left";
    EXPECT_TRUE(colourAt(image, wxPoint(24, 28), yellow, 8)) << "stem of the i";
    EXPECT_TRUE(colourAt(image, wxPoint(12, 24), kParentGround, 8)) << "transparent between";
    EXPECT_TRUE(colourAt(image, wxPoint(1, 1), kParentGround, 8)) << "transparent corner";

    auto* small = new wxtyInfo(panel, kInfoMoreId, wxDefaultPosition, wxSize(16, 16), 0, "Help");
    // At a third of the size the ring's thin strokes blend with the ground, hence the looser
    // tolerance of 40 and a count over the area instead of fixed points.
    EXPECT_GT(pixelsNear(renderControl(*small), wxRect(0, 0, 16, 16), yellow, 40), 10) << "stretched to the window";
}

TEST_F(InfoMoreTest, InfoClickShowsTheCurrentMessage) {
    ScriptedPrompter prompter;
    auto* info = new wxtyInfo(panel, kInfoMoreId, wxDefaultPosition, wxSize(16, 16), 0, "Sets the attack time.");
    const wxImage before = renderControl(*info);

    // The answer is queued before the press, because the message is asked for while the press is
    // being handled.
    prompter.answerMessage(wxOK);
    sendMouse(*info, wxEVT_LEFT_DOWN);
    info->SetMessage("Sets the release time.");
    prompter.answerMessage(wxOK);
    sendMouse(*info, wxEVT_LEFT_DOWN);
    sendMouse(*info, wxEVT_LEFT_UP);  // a release asks nothing more

    // This has to stop the test on a wrong count, since the loop below indexes two requests.
    ASSERT_EQ(prompter.requests().size(), 2u);
    const wxString texts[] = {"Sets the attack time.", "Sets the release time."};
    for (size_t i = 0; i < 2; ++i) {
        const ScriptedPrompter::Request& request = prompter.requests()[i];
        EXPECT_EQ(request.kind, ScriptedPrompter::Kind::Message);
        EXPECT_EQ(request.message, texts[i]);
        EXPECT_EQ(request.caption, "Message");
        EXPECT_EQ(request.style, wxOK | wxCENTRE);
    }
    const wxImage after = renderControl(*info);
    // Three bytes per pixel: the 768 bytes of RGB data must match exactly, so neither the presses
    // nor the new message may alter the icon.
    EXPECT_EQ(std::memcmp(before.GetData(), after.GetData(), 16 * 16 * 3), 0) << "the icon looks the same";
}

TEST_F(InfoMoreTest, MoreButtonLightsWhileTheMouseIsOverIt) {
    auto* more = new wxtyMoreButton(panel, kInfoMoreId, wxDefaultPosition, wxSize(22, 8), 0);
    more->SetBackgroundColour(kFace);
    // The veil: white at alpha 70 over the face.
    const wxColour lit(40 + (255 - 40) * 70 / 255, 40 + (255 - 40) * 70 / 255, 40 + (255 - 40) * 70 / 255);
    struct Step {
        // wxEVT_NULL stands for sending nothing, which checks the button as it was created.
        wxEventType event;
        wxColour face;
    };
    const Step steps[] = {
        {wxEVT_NULL, kFace},
        {wxEVT_ENTER_WINDOW, lit},
        {wxEVT_LEAVE_WINDOW, kFace},
        {wxEVT_ENTER_WINDOW, lit},
    };
    // One button goes through all the steps, so each look depends on the events before it; the
    // last step proves that it lights again after going dark.
    for (const Step& step : steps) {
        if (step.event != wxEVT_NULL) {
            sendMouse(*more, step.event);
        }
        const wxImage image = renderControl(*more);
        EXPECT_TRUE(colourAt(image, wxPoint(3, 4), step.face, 3));
        EXPECT_TRUE(colourAt(image, wxPoint(18, 2), step.face, 3));
        for (const int x : {6, 10, 14}) {
            // The limit of 150 lies well above the lit face at 99, so the veil alone cannot pass
            // for a dot.
            EXPECT_GT(image.GetRed(x, 3), 150) << "dot at " << x;
        }
    }
    EXPECT_TRUE(presses.empty()) << "hovering is no press";
}

TEST_F(InfoMoreTest, MoreButtonRaisesOneEventPerPress) {
    auto* more = new wxtyMoreButton(panel, kInfoMoreId, wxDefaultPosition, wxSize(22, 8), 0);
    struct Case {
        const char* what;
        std::vector<wxEventType> gesture;
        size_t expected;
        // Rows that leave this out run with the button enabled.
        bool enabled = true;
    };
    // The count follows the presses, not the releases, and a press sent to the disabled button is
    // still expected to count. The second row leaves its press open, so the release in the third
    // row ends that press and must still raise nothing.
    const Case cases[] = {
        {"press and release", {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, 1},
        {"press released elsewhere", {wxEVT_LEFT_DOWN}, 1},
        {"release alone", {wxEVT_LEFT_UP}, 0},
        {"two presses", {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, 2},
        {"press while disabled", {wxEVT_LEFT_DOWN}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list belongs to the fixture and keeps growing, so without this the events of earlier
        // rows would be counted again.
        presses.clear();
        more->Enable(c.enabled);
        for (const wxEventType type : c.gesture) {
            sendMouse(*more, type);
        }
        ASSERT_EQ(presses.size(), c.expected);
        for (const wxCommandEvent& event : presses) {
            EXPECT_EQ(event.GetId(), kInfoMoreId);
            EXPECT_EQ(event.GetEventObject(), more);
        }
    }
}

}  // namespace
