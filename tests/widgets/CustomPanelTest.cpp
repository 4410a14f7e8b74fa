// The titled group panel: its header switch and reset link, the switching of
// its children, and the image view that shows pictures beside it.

#include "WidgetTesting.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyImageView.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::kGreen;
using orvel::test::renderControl;
using orvel::test::sendMouse;
using orvel::test::solidImage;

// Every panel that makePanel() builds gets this id, nested ones included, so the id check in the
// handlers holds for all of them but cannot tell one panel from another.
constexpr int kPanelId = 15002;
// The fill behind the title, behind the reset link and behind the switch while it is off; kGreen
// marks the switch only while it is on.
const wxColour kGrey(89, 89, 89);

// Records what the panels report. The handlers sit on parent, not on a panel, because command
// events travel up the window tree: one pair of vectors therefore collects from every panel under
// parent, even one nested in another. GoogleTest builds a new fixture for each test, so both
// vectors start empty, but within a test they keep growing across panels and loop cases.
class CustomPanelTest : public ::testing::Test {
protected:
    CustomPanelTest() : frame(new wxFrame(nullptr, wxID_ANY, "panels")), parent(new wxPanel(frame)) {
        parent->SetBackgroundColour(wxColour(50, 50, 50));
        parent->Bind(wxEVT_CUSTOM_PANEL_SWITCH, [this](wxCommandEvent& event) {
            // The event's int is 1 for on and 0 for off, so a click off followed by a click on
            // leaves {0, 1}.
            switches.push_back(event.GetInt());
            EXPECT_EQ(event.GetId(), kPanelId);
            auto* source = static_cast<wxtyCustomPanel*>(event.GetEventObject());
            // Compared inside the handler because a check made after the click would pass even if
            // the event were raised before the state changed.
            EXPECT_EQ(source->IsOn(), event.GetInt() == 1) << "the panel has switched before it tells";
        });
        parent->Bind(wxEVT_CUSTOM_PANEL_RESET, [this](wxCommandEvent& event) {
            resets.push_back(event.GetInt());
            EXPECT_EQ(event.GetId(), kPanelId);
        });
    }
    // Destroying the frame takes parent and the panels under it along, so tests need not delete
    // their controls.
    ~CustomPanelTest() override { frame->Destroy(); }

    // A null `in` puts the panel directly under parent; passing another panel nests it. The title
    // given here has to stay the text that titleRect() measures, or every computed click point
    // shifts.
    wxtyCustomPanel* makePanel(bool hasSwitch, bool hasReset, wxWindow* in = nullptr) {
        auto* panel = new wxtyCustomPanel(in ? in : parent, kPanelId, wxDefaultPosition, wxSize(300, 150),
                                          wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, "Equalizer",
                                          hasSwitch, hasReset);
        // Differs from parent's (50, 50, 50) so that a rendered pixel shows whether it lies inside
        // or outside the frame.
        panel->SetBackgroundColour(wxColour(126, 126, 126));
        return panel;
    }

    // The header as laid out from the panel's font: title, switch, reset link.
    static wxRect titleRect(wxWindow& panel) {
        // The rects are recomputed from the font, so a change to the header's margins or gaps must
        // be repeated in these helpers. A text of 60 x 15 gives {10, 2, 70, 20}.
        const wxSize text = panel.GetTextExtent("Equalizer");
        return {10, 2, text.x + 10, text.y + 5};
    }
    static wxRect switchRect(wxWindow& panel) {
        const wxRect title = titleRect(panel);
        // Measures "OFF" whatever the switch shows. After a title of {10, 2, 70, 20} the switch
        // starts at x 10 + 70 + 9 = 89.
        const wxSize off = panel.GetTextExtent("OFF");
        return {title.x + title.width + 9, 2, off.x + 10, off.y + 5};
    }
    // `before` is the header part left of the link: the switch, or the title when the panel has no
    // switch. The label must be the one the panel currently uses, since it sets the width.
    static wxRect resetRect(wxWindow& panel, const wxRect& before, const wxString& label = "Reset To Defaults") {
        const wxSize text = panel.GetTextExtent(label);
        return {before.x + before.width + 9, 2, text.x + 10, text.y + 5};
    }
    static wxPoint middleOf(const wxRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }
    // Inside the switch's fill, clear of its outline and its text.
    static wxPoint switchFill(const wxRect& rect) { return {rect.x + 3, rect.y + rect.height / 2}; }

    // Sends the press without a release, so these tests count on the panel acting on button down
    // alone.
    static void clickAt(wxWindow& panel, wxPoint point) { sendMouse(panel, wxEVT_LEFT_DOWN, point); }

    // Declared before parent because members are initialised in declaration order and parent is
    // created inside this frame.
    wxFrame* frame;
    wxPanel* parent;
    std::vector<int> switches;
    std::vector<int> resets;
};

TEST_F(CustomPanelTest, SwitchClicksTurnTheSectionOffAndOn) {
    wxtyCustomPanel* panel = makePanel(true, true);
    // One rect serves the whole test: it depends on the font and on "OFF", not on the state, so
    // the same point hits the switch both on and off.
    const wxRect sw = switchRect(*panel);
    EXPECT_TRUE(panel->IsOn());
    EXPECT_TRUE(colourAt(renderControl(*panel), switchFill(sw), kGreen));

    clickAt(*panel, middleOf(sw));
    EXPECT_FALSE(panel->IsOn());
    EXPECT_EQ(switches, (std::vector<int>{0}));
    EXPECT_TRUE(colourAt(renderControl(*panel), switchFill(sw), kGrey)) << "OFF in grey";

    clickAt(*panel, middleOf(sw));
    EXPECT_TRUE(panel->IsOn());
    EXPECT_EQ(switches, (std::vector<int>{0, 1}));
    EXPECT_TRUE(colourAt(renderControl(*panel), switchFill(sw), kGreen)) << "ON in green";
    // The link is present in this panel, so this also shows that a press on the switch is not
    // taken for one on the link.
    EXPECT_TRUE(resets.empty());
}

TEST_F(CustomPanelTest, ResetLinkOnlyReports) {
    wxtyCustomPanel* panel = makePanel(true, true);
    const wxRect reset = resetRect(*panel, switchRect(*panel));
    clickAt(*panel, middleOf(reset));
    // A reset event carries 0; the later checks look only at how many have arrived.
    EXPECT_EQ(resets, (std::vector<int>{0}));
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(panel->IsOn());
    const wxImage image = renderControl(*panel);
    // Three pixels in from the left edge is inside the padding, where the fill shows without any
    // letter over it.
    EXPECT_TRUE(colourAt(image, wxPoint(reset.x + 3, reset.y + reset.height / 2), kGrey));
    EXPECT_TRUE(colourAt(image, wxPoint(titleRect(*panel).x + 3, 2 + titleRect(*panel).height / 2), kGrey));

    // Without a switch the link follows the title.
    wxtyCustomPanel* bare = makePanel(false, true);
    // Both panels report to the same parent handler, so the count goes on from 1 to 2.
    clickAt(*bare, middleOf(resetRect(*bare, titleRect(*bare))));
    EXPECT_EQ(resets.size(), 2u);

    // A new label moves the link's right end.
    panel->SetResetLabel("Defaults and more, much more");
    const wxRect longer = resetRect(*panel, switchRect(*panel), "Defaults and more, much more");
    // GetRight() is x + width - 1, the last column inside the rect. With the longer label that
    // column lies beyond the old link's end, so the press counts only if the clickable area has
    // grown with the text.
    clickAt(*panel, wxPoint(longer.GetRight(), longer.y + 3));
    EXPECT_EQ(resets.size(), 3u);
}

// The switch keeps the size that "OFF" needs while it shows the narrower "ON".
TEST_F(CustomPanelTest, SwitchIsSizedForOff) {
    wxtyCustomPanel* panel = makePanel(true, false);
    const wxRect sw = switchRect(*panel);
    // If "OFF" were not the wider text, a switch sized for "ON" would pass the checks below as
    // well, and the test would prove nothing.
    ASSERT_GT(panel->GetTextExtent("OFF").x, panel->GetTextExtent("ON").x);
    const wxPoint lastColumn(sw.GetRight(), sw.y + sw.height / 2);
    // Rendered while "ON" shows: green this close to the right edge means the fill spans the full
    // width. Two columns in from the last one keeps the sample off the outline.
    EXPECT_TRUE(colourAt(renderControl(*panel), wxPoint(sw.GetRight() - 2, sw.y + sw.height / 2), kGreen));
    // The first press lands while "ON" shows and the second while "OFF" shows, so the last column
    // has to answer in both states.
    clickAt(*panel, lastColumn);
    EXPECT_FALSE(panel->IsOn());
    clickAt(*panel, lastColumn);
    EXPECT_TRUE(panel->IsOn());
    // Three pixels past either edge falls in the 9-pixel gaps, before a link would start on the
    // right and after the title on the left.
    clickAt(*panel, wxPoint(sw.GetRight() + 3, sw.y + sw.height / 2));
    clickAt(*panel, wxPoint(sw.x - 3, sw.y + sw.height / 2));
    EXPECT_EQ(switches.size(), 2u) << "the gaps beside the switch do nothing";
}

TEST_F(CustomPanelTest, HeaderWithoutSwitchOrLinkIgnoresClicks) {
    struct Case {
        const char* what;
        bool hasSwitch, hasReset;
        bool relabel;
    };
    const Case cases[] = {
        {"no switch, no link", false, false, false},
        {"no switch, no link, relabelled", false, false, true},
        {"switch only", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomPanel* panel = makePanel(c.hasSwitch, c.hasReset);
        // Giving a label to a panel made without a link must not bring the link into being.
        if (c.relabel) {
            panel->SetResetLabel("Defaults");
        }
        const wxRect title = titleRect(*panel);
        const wxRect sw = switchRect(*panel);
        const int before = static_cast<int>(switches.size());
        clickAt(*panel, middleOf(title));
        // Without a switch its place must be dead. With one, this press would turn the panel off
        // and spoil the checks below, so it is left out.
        if (!c.hasSwitch) {
            clickAt(*panel, middleOf(sw));
        }
        // Where a link would be: after the switch, or after the title.
        clickAt(*panel, middleOf(resetRect(*panel, c.hasSwitch ? sw : title, "Defaults")));
        EXPECT_TRUE(resets.empty()) << "an undrawn link does not answer";
        EXPECT_EQ(static_cast<int>(switches.size()), before);
        EXPECT_TRUE(panel->IsOn());
        panel->Destroy();
    }
}

TEST_F(CustomPanelTest, SetOnChangesStateWithoutEvents) {
    wxtyCustomPanel* panel = makePanel(true, true);
    // A plain child control, there to show whether a state change reaches the panel's children.
    auto* box = new wxCheckBox(panel, wxID_ANY, "Bypass");
    panel->SetOn(true);
    EXPECT_TRUE(panel->IsOn());
    panel->SetOn(false);
    EXPECT_FALSE(panel->IsOn());
    EXPECT_TRUE(box->IsEnabled()) << "without m_switchesChildren only the header changes";
    EXPECT_TRUE(colourAt(renderControl(*panel), switchFill(switchRect(*panel)), kGrey));
    // Setting the state it already has, and then changing it back, must both stay silent: events
    // come from clicks only.
    panel->SetOn(false);
    panel->SetOn(true);
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(resets.empty());

    // The flag is still at its default, so a click that turns the panel off leaves the box alone
    // just as SetOn() did.
    clickAt(*panel, middleOf(switchRect(*panel)));
    EXPECT_TRUE(box->IsEnabled());
}

TEST_F(CustomPanelTest, SwitchingChildrenRestoresEachOnesState) {
    wxtyCustomPanel* panel = makePanel(true, false);
    panel->m_switchesChildren = true;
    auto* label = new wxStaticText(panel, wxID_ANY, "Gain");
    auto* enabled = new wxCheckBox(panel, wxID_ANY, "Bypass");
    auto* disabled = new wxSlider(panel, wxID_ANY, 0, 0, 10);
    // Disabled before the first switch, so the state to restore for this one is "disabled" and not
    // simply "enabled".
    disabled->Disable();
    // The nested panel keeps m_switchesChildren at its default, yet its children are expected to
    // follow the outer panel.
    wxtyCustomPanel* nested = makePanel(true, false, panel);
    auto* inner = new wxCheckBox(nested, wxID_ANY, "Inner");
    auto* innerDisabled = new wxCheckBox(nested, wxID_ANY, "Inner off");
    innerDisabled->Disable();

    clickAt(*panel, middleOf(switchRect(*panel)));
    ASSERT_FALSE(panel->IsOn());
    // IsThisEnabled() reads the window's own flag. IsEnabled() is also false when an ancestor is
    // disabled, which would hide whether the child itself was touched.
    EXPECT_TRUE(label->IsThisEnabled()) << "static texts are never disabled";
    EXPECT_FALSE(enabled->IsThisEnabled());
    EXPECT_FALSE(disabled->IsThisEnabled());
    EXPECT_FALSE(nested->IsOn()) << "a nested panel is switched off, not disabled";
    EXPECT_TRUE(nested->IsThisEnabled());
    EXPECT_FALSE(inner->IsThisEnabled());
    EXPECT_FALSE(innerDisabled->IsThisEnabled());

    clickAt(*panel, middleOf(switchRect(*panel)));
    ASSERT_TRUE(panel->IsOn());
    EXPECT_TRUE(label->IsThisEnabled());
    EXPECT_TRUE(enabled->IsThisEnabled());
    EXPECT_FALSE(disabled->IsThisEnabled()) << "disabled before the panel was switched off";
    EXPECT_TRUE(nested->IsOn());
    EXPECT_TRUE(inner->IsThisEnabled());
    // The remembered state has to survive one level down too: switching the nested panel back on
    // must not enable what was disabled in it beforehand.
    EXPECT_FALSE(innerDisabled->IsThisEnabled());
    // An event from the nested panel would travel up to parent as well and appear here as an extra
    // entry.
    EXPECT_EQ(switches, (std::vector<int>{0, 1})) << "the nested panel raises nothing";
}

// Children added after the panel first changed state have no remembered
// state of their own yet: they count as enabled, and from then on they are
// remembered like the others.
TEST_F(CustomPanelTest, ChildAddedWhileOffIsRemembered) {
    struct Case {
        const char* what;
        // Decides whether the remembered states are still empty or already hold one entry when the
        // later children arrive.
        int childrenBefore;
    };
    const Case cases[] = {{"panel empty when first switched", 0}, {"panel with a child when first switched", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomPanel* panel = makePanel(true, false);
        panel->m_switchesChildren = true;
        std::vector<wxWindow*> early;
        for (int i = 0; i < c.childrenBefore; ++i) {
            early.push_back(new wxCheckBox(panel, wxID_ANY, "early"));
        }
        // The first change of state: only the early children exist, so only theirs can be
        // remembered now.
        panel->SetOn(false);
        auto* late = new wxCheckBox(panel, wxID_ANY, "late");
        auto* lateOff = new wxCheckBox(panel, wxID_ANY, "late, off");
        // Disabled by the test while the panel is off, a state the panel had no chance to record.
        lateOff->Disable();
        new wxStaticText(panel, wxID_ANY, "late text");
        // Enough to reach past the storage of a list that did not grow.
        std::vector<wxWindow*> many;
        for (int i = 0; i < 130; ++i) {
            many.push_back(new wxWindow(panel, wxID_ANY));
            many.back()->Disable();
        }

        panel->SetOn(true);
        for (wxWindow* child : early) {
            EXPECT_TRUE(child->IsThisEnabled());
        }
        EXPECT_TRUE(late->IsThisEnabled());
        EXPECT_TRUE(lateOff->IsThisEnabled()) << "a child without a remembered state counts as enabled";
        // The last child added lies furthest past what was remembered: 132 children come before it
        // in the first case and 133 in the second.
        EXPECT_TRUE(many.back()->IsThisEnabled());

        // Disabled while the panel is on this time, so switching off can record it and switching
        // on must leave it disabled.
        lateOff->Disable();
        panel->SetOn(false);
        EXPECT_FALSE(late->IsThisEnabled());
        panel->SetOn(true);
        EXPECT_TRUE(late->IsThisEnabled());
        EXPECT_FALSE(lateOff->IsThisEnabled()) << "now remembered like any other";
        panel->Destroy();
    }
}

TEST_F(CustomPanelTest, FrameAndHeaderColours) {
    wxtyCustomPanel* panel = makePanel(true, true);
    const wxImage image = renderControl(*panel);
    // The frame's 2-pixel outline is centred on x = 2 and x = 297.
    EXPECT_TRUE(colourAt(image, wxPoint(0, 80), wxColour(50, 50, 50))) << "outside the frame: the parent";
    // The panel is 300 wide, so this is its last column. y 80 is about halfway down the 150 rows,
    // below the header, where only the frame's upright sides are met.
    EXPECT_TRUE(colourAt(image, wxPoint(299, 80), wxColour(50, 50, 50)));
    EXPECT_TRUE(colourAt(image, wxPoint(2, 80), wxColour(160, 160, 160))) << "the frame";
    EXPECT_TRUE(colourAt(image, wxPoint(297, 80), wxColour(160, 160, 160)));
    EXPECT_TRUE(colourAt(image, wxPoint(150, 80), wxColour(126, 126, 126))) << "inside: the panel's own colour";
    // Counts near-white pixels over the whole title because where the strokes fall depends on the
    // font.
    EXPECT_GT(orvel::test::pixelsNear(image, titleRect(*panel), *wxWHITE, 40), 5) << "title in white";
}

// Takes the fixture over as it is for its parent, whose (50, 50, 50) is the colour an empty view
// has to show.
class ImageViewTest : public CustomPanelTest {};

TEST_F(ImageViewTest, StretchesItsPictureOverTheBackground) {
    auto* view = new wxtyImageView(parent, wxID_ANY, wxDefaultPosition, wxSize(40, 30), 0);
    const wxImage empty = renderControl(*view);
    EXPECT_TRUE(colourAt(empty, wxPoint(20, 15), wxColour(50, 50, 50), 0)) << "no picture: the parent's colour";

    // A 10 x 10 picture in a 40 x 30 view is stretched 4 times across and 3 times down. Kept
    // square it would cover only 30 columns, and a sample at x 3 or x 36 would show the
    // background.
    view->SetImage(solidImage(wxColour(200, 10, 10), wxSize(10, 10)));
    const wxImage shown = renderControl(*view);
    // Near every corner: the whole client area, whatever the aspect ratio
    // (the outermost pixels are blended with the background by the scaling).
    for (const wxPoint at : {wxPoint(3, 3), wxPoint(36, 3), wxPoint(3, 26), wxPoint(36, 26), wxPoint(20, 15)}) {
        EXPECT_TRUE(colourAt(shown, at, wxColour(200, 10, 10)));
    }

    view->SetImage(nullptr);
    EXPECT_TRUE(colourAt(renderControl(*view), wxPoint(20, 15), wxColour(50, 50, 50), 0));
    view->SetImage(new wxImage());  // an invalid picture shows nothing either
    EXPECT_TRUE(colourAt(renderControl(*view), wxPoint(20, 15), wxColour(50, 50, 50), 0));
}

TEST_F(ImageViewTest, BackgroundWindowGivesTheColour) {
    auto* sibling = new wxPanel(parent);
    sibling->SetBackgroundColour(wxColour(0, 90, 0));
    auto* view = new wxtyImageView(parent, wxID_ANY, wxDefaultPosition, wxSize(40, 30), 0);
    // Shown and then removed, so the colour checks below run on a view that has already drawn from
    // a picture once.
    view->SetImage(solidImage(*wxBLUE, wxSize(4, 4)));
    view->SetImage(nullptr);

    view->SetBackgroundWindow(sibling);
    EXPECT_TRUE(colourAt(renderControl(*view), wxPoint(20, 15), wxColour(0, 90, 0), 0)) << "the sibling's colour";
    view->SetBackgroundWindow(nullptr);
    EXPECT_TRUE(colourAt(renderControl(*view), wxPoint(20, 15), wxColour(50, 50, 50), 0)) << "null: the parent";

    view->SetBackgroundWindow(sibling);
    // A child window is deleted at once by Destroy(), so the view must have dropped its pointer by
    // the next paint and fall back to the parent's colour.
    sibling->Destroy();
    EXPECT_TRUE(colourAt(renderControl(*view), wxPoint(20, 15), wxColour(50, 50, 50), 0))
        << "a destroyed background window counts as none";
}

}  // namespace
