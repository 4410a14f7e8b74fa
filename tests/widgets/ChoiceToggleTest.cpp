// The custom choice and the custom toggle: the user's choices and clicks as
// events, the choice's popup (items, greying, the ids it answers to), the
// selection rules, and what each draws.

#include "WidgetTesting.h"
#include "ui/MenuImages.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using orvel::test::click;
using orvel::test::colourAt;
using orvel::test::kGreen;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendKey;
using orvel::test::sendMouse;

constexpr int kChoiceId = 5150;
const wxColour kParentBackground(230, 230, 230);
const wxColour kBackground(255, 255, 255);
const wxColour kChoiceText(0, 0, 255);
// From here on the colours are ones the controls choose themselves. The three above are assigned
// by the fixture, and differ from each other so that a pixel tells which of them was used.
const wxColour kDisabledText(180, 180, 180);
const wxColour kDisabledArrow(82, 82, 82);
const wxColour kStrip(100, 100, 100);
const wxColour kFrame(128, 128, 128);

wxArrayString items(std::initializer_list<const char*> texts) {
    wxArrayString result;
    for (const char* text : texts) {
        result.Add(text);
    }
    return result;
}

// Where the text of `colour` lies: its bounding box and the number of
// separate bands of rows it occupies (one per drawn line).
struct TextShape {
    wxRect box;
    int bands = 0;
};

// Scans the area row by row. A row counts as text once one pixel in it is near the colour, and a
// band begins where such a row follows one without. Text in rows 3 to 10 and 14 to 21 therefore
// gives two bands. If nothing matches, the box stays empty and bands stays 0.
TextShape textShape(const wxImage& image, const wxRect& area, const wxColour& colour) {
    TextShape shape;
    bool previous = false;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        bool row = false;
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            if (pixelsNear(image, wxRect(x, y, 1, 1), colour, 60) > 0) {
                row = true;
                // The first hit starts the box. Later hits widen it, so it ends up as the smallest
                // rectangle around the matching pixels.
                shape.box = shape.box.IsEmpty() ? wxRect(x, y, 1, 1) : shape.box.Union(wxRect(x, y, 1, 1));
            }
        }
        // Counts at the first row of a band only; the rows that continue it have previous set.
        if (row && !previous) {
            ++shape.bands;
        }
        previous = row;
    }
    return shape;
}

// Choice and toggle report with different event types, but both land in the same vector in order
// of arrival. An empty vector therefore means that neither kind was raised, and a test that cares
// about the kind must look at the event type.
class ChoiceToggleTest : public ::testing::Test {
protected:
    ChoiceToggleTest() : frame(new wxFrame(nullptr, wxID_ANY, "choice and toggle")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kParentBackground);
        panel->Bind(wxEVT_CUSTOM_CHOICE_CHANGED, [this](wxCommandEvent& event) { events.push_back(event); });
        panel->Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, [this](wxCommandEvent& event) { events.push_back(event); });
    }
    ~ChoiceToggleTest() override { frame->Destroy(); }

    // The items are handed over after construction and nothing is selected yet, so the control
    // starts at selection -1 and shows its label. Tests that need a selection make it themselves.
    wxtyCustomChoice* choice(const wxArrayString& texts, int mode = 0, wxSize size = wxSize(120, 22),
                             const wxString& label = "") {
        auto* control = new wxtyCustomChoice(panel, kChoiceId, label, wxPoint(5, 5), size, 0, 5, mode);
        control->SetBackgroundColour(kBackground);
        control->SetForegroundColour(kChoiceText);
        control->Set(texts);
        return control;
    }

    wxtyCustomToggle* toggle(const wxString& label, wxSize size = wxSize(60, 22)) {
        auto* control = new wxtyCustomToggle(panel, kChoiceId, label, wxPoint(5, 40), size, 0, 5);
        control->SetBackgroundColour(kBackground);
        control->SetForegroundColour(kChoiceText);
        return control;
    }

    // The text area of a choice: inside the frame, left of the arrow strip.
    static wxRect choiceText(const wxWindow& control) {
        const wxSize size = control.GetClientSize();
        // Leaves out the frame and the arrow strip in the last 20 columns. For a client area of
        // 120 by 22 this gives columns 3 to 98 and rows 2 to 19.
        return wxRect(3, 2, size.x - 24, size.y - 4);
    }

    wxFrame* frame;
    wxPanel* panel;
    std::vector<wxCommandEvent> events;
};

TEST_F(ChoiceToggleTest, ChoiceAsksRoomForItsWidestItemAndForTheLabelItShowsBeforeASelection) {
    const wxString label = "Pitch Detect Input 1";
    int labelWidth = 0;
    panel->GetTextExtent(label, &labelWidth, nullptr);
    // Before its items arrive (a pedal's preset names are read later) the
    // choice shows its label, which must not be cut.
    wxtyCustomChoice* empty = choice({}, 0, wxSize(110, 22), label);
    // The label has to fit beside the arrow strip, so the 20 columns of the strip come on top of
    // the measured text. The control was created 110 wide, and its best size must follow the text
    // instead.
    EXPECT_GE(empty->GetBestSize().x, labelWidth + 20) << "the label and the arrow strip";
    // This local array hides the items() helper of the same name, which is why it is filled with
    // Add.
    wxArrayString items;
    items.Add("Off");
    items.Add("A much longer preset name");
    // The label is the short \"Off\" on purpose: the room asked for can then come only from the
    // longer, second item.
    wxtyCustomChoice* listed = choice(items, 0, wxSize(110, 22), "Off");
    int itemWidth = 0;
    panel->GetTextExtent(items[1], &itemWidth, nullptr);
    EXPECT_GE(listed->GetBestSize().x, itemWidth + 20);
}

TEST_F(ChoiceToggleTest, ChoiceWithoutItemsOpensNothingAndIgnoresKeys) {
    wxtyCustomChoice* control = choice({});
    EXPECT_EQ(control->PreparePopupMenu(), nullptr);
    sendMouse(*control, wxEVT_LEFT_DOWN);  // would block in a modal menu if one opened
    sendKey(*control, WXK_DOWN);
    sendKey(*control, WXK_UP);
    // A menu id can also arrive when there is no item behind it. It must leave the selection at -1
    // and raise nothing.
    control->ChooseMenuItem(wxtyCustomChoice::kFirstMenuId);
    EXPECT_EQ(control->GetSelection(), -1);
    EXPECT_TRUE(events.empty());
}

// With three items the selection moves between 0 and 2 and stops at the ends instead of wrapping
// round. From -1 both arrows go to the first item, and a key that is no arrow changes nothing.
TEST_F(ChoiceToggleTest, ArrowKeysStepAndReportOnlyChanges) {
    struct Case {
        int start;
        int key;
        int expected;
    };
    const Case cases[] = {
        {-1, WXK_DOWN, 0}, {-1, WXK_UP, 0},  {0, WXK_UP, 0},   {2, WXK_DOWN, 2},
        {1, WXK_UP, 0},    {1, WXK_DOWN, 2}, {0, WXK_DOWN, 1}, {1, 'A', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.start) + " key " + std::to_string(c.key));
        wxtyCustomChoice* control = choice(items({"Hall", "Room", "Plate"}));
        control->SetSelection(c.start);
        // Drops what earlier rows recorded, so the count below belongs to this key alone.
        events.clear();
        sendKey(*control, c.key);
        EXPECT_EQ(control->GetSelection(), c.expected);
        // A step against either end leaves the index as it was and must stay silent; the other
        // rows must raise exactly one event.
        if (c.expected == c.start) {
            EXPECT_TRUE(events.empty()) << "no change, no event";
        } else {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].GetInt(), 0) << "a key reports 0, not the index";
            EXPECT_EQ(events[0].GetId(), kChoiceId);
            EXPECT_EQ(events[0].GetEventObject(), control);
        }
        control->Destroy();
    }
}

TEST_F(ChoiceToggleTest, SetSelectionRules) {
    wxtyCustomChoice* control = choice(items({"Hall", "Room", "Plate"}));
    struct Step {
        int index;
        bool changed;
        int selection;
    };
    // The steps run on one control, so each starts from the selection the previous one left. With
    // three items, 3 is the first index past the end and is refused without touching the
    // selection, while -1 is accepted and clears it. The result says whether the selection
    // changed, not whether the index was valid.
    const Step steps[] = {{1, true, 1}, {1, false, 1},  {3, false, 1},   {7, false, 1},
                          {2, true, 2}, {-1, true, -1}, {-1, false, -1}, {0, true, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(control->SetSelection(s.index), s.changed);
        EXPECT_EQ(control->GetSelection(), s.selection);
    }
    control->Set(items({"A", "B"}));
    EXPECT_EQ(control->GetSelection(), 0) << "new items keep the index";
    // Covers the steps and the Set() above: changes made by the program raise no event, in
    // contrast to keys and menu choices.
    EXPECT_TRUE(events.empty());
}

TEST_F(ChoiceToggleTest, TextPopupListsCheckedAndGreyedItems) {
    wxtyCustomChoice* control = choice(items({"Clean", "Drive\r\nHigh", "Fuzz"}));
    control->SetSelection(1);
    control->SetItemEnabled(0, false);
    control->SetItemEnabled(2, false);
    // This mark outranks the disabling one line earlier: item 2 was disabled but may not be
    // greyed, so the popup is expected to show \"Fuzz\" enabled.
    control->SetItemCanDisable(2, false);
    control->SetItemEnabled(3, false);  // no such item: ignored
    control->SetItemCanDisable(-1, false);

    struct Expected {
        const char* text;
        bool checked;
        bool enabled;
    };
    // The menu is built without being opened, so it can be inspected without blocking. An ASSERT
    // that fails in here leaves only this lambda, and the test goes on with its next step.
    const auto check = [&](const std::vector<Expected>& expected) {
        wxMenu* menu = control->PreparePopupMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetMenuItemCount(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const wxMenuItem* item = menu->FindItemByPosition(i);
            // Ids count down from 9999 as positions go up, so item 2 has id 9997.
            EXPECT_EQ(item->GetId(), 9999 - static_cast<int>(i));
            EXPECT_EQ(item->GetItemLabelText(), expected[i].text);
            EXPECT_EQ(item->GetKind(), wxITEM_CHECK);
            EXPECT_EQ(item->IsChecked(), expected[i].checked);
            EXPECT_EQ(item->IsEnabled(), expected[i].enabled);
        }
    };
    check({{"Clean", false, false}, {"Drive - High", true, true}, {"Fuzz", false, true}});
    EXPECT_EQ(control->GetStrings()[1], "Drive\r\nHigh") << "the item itself keeps its line break";

    // The texts are the same, yet Set() starts the item flags afresh: \"Clean\" is enabled again,
    // and \"Fuzz\" can now be greyed because its earlier mark is gone. The checked item remains,
    // since the selection is kept.
    control->Set(items({"Clean", "Drive\r\nHigh", "Fuzz"}));
    control->SetItemEnabled(2, false);
    check({{"Clean", false, true}, {"Drive - High", true, true}, {"Fuzz", false, false}});
    control->EnableAllItems();
    check({{"Clean", false, true}, {"Drive - High", true, true}, {"Fuzz", false, true}});
}

TEST_F(ChoiceToggleTest, MenuChoicesRaiseEvenWhenUnchangedAndForeignIdsAreIgnored) {
    wxtyCustomChoice* control = choice(items({"Hall", "Room", "Plate"}));
    struct Case {
        int menuId;
        int selection;
        bool raised;
    };
    // An id maps to index 9999 - id, so 9998 is item 1. With three items 9996 would be index 3,
    // past the end. 10000 would be -1, which SetSelection() accepts as \"nothing selected\", so
    // such an id must be turned away before it gets that far. The refused rows keep the 0 chosen
    // just before them.
    const Case cases[] = {
        {9998, 1, true},  {9998, 1, true},   {9997, 2, true},      {9999, 0, true},
        {9996, 0, false}, {10000, 0, false}, {wxID_ANY, 0, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuId);
        events.clear();
        control->ChooseMenuItem(c.menuId);
        EXPECT_EQ(control->GetSelection(), c.selection);
        // The second 9998 row picks what is already selected and still expects an event, unlike an
        // arrow key that changes nothing.
        ASSERT_EQ(events.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_EQ(events[0].GetInt(), c.selection) << "a menu choice reports the index";
            EXPECT_EQ(events[0].GetId(), kChoiceId);
        }
    }
    // The real path: a menu event reaching the control.
    events.clear();
    wxCommandEvent menuEvent(wxEVT_MENU, 9998);
    // Sends the event through the control's own event table instead of calling ChooseMenuItem()
    // directly, which also tests that the menu ids are bound.
    control->HandleWindowEvent(menuEvent);
    EXPECT_EQ(control->GetSelection(), 1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ChoiceToggleTest, PicturePopupFollowsItemChanges) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Both picture modes go through the same steps, as the popup is expected to behave alike
        // in them.
        wxtyCustomChoice* control = choice(items({"Sine", "Square"}), mode, wxSize(120, 44));
        control->AddItemBitmap(wxImage(24, 24));
        control->AddItemBitmap(wxImage(24, 24));

        wxMenu* first = control->PreparePopupMenu();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->GetMenuItemCount(), 2u);
        const wxMenuItem* item = first->FindItemByPosition(1);
        EXPECT_EQ(item->GetId(), 9998);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_EQ(item->GetBitmap().GetWidth(), 24) << "the display picture when there are no popup pictures";
        // GTK 3 hides menu pictures unless an item asks to show it always.
        EXPECT_TRUE(orvel::ui::menuItemShowsImage(*item)) << "the picture pops up with the item";
        EXPECT_EQ(control->PreparePopupMenu(), first) << "kept between clicks";

        // The control has already handed out a menu with two items. The next one must list these
        // three, so the test asks again and does not touch the old pointer after this.
        control->Set(items({"Saw", "Ramp", "Random"}));
        control->AddItemBitmap(wxImage(24, 24));
        // The popup pictures are 16 wide and the display picture 24, so the width found in the
        // menu tells which list it was taken from. There is one display picture for three items,
        // which also means that item 2 could not have got its picture from there.
        for (int i = 0; i < 3; ++i) {
            control->AddItemBitmap2(wxImage(16, 16));
        }
        wxMenu* menu = control->PreparePopupMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetMenuItemCount(), 3u) << "the user chooses from the items the control holds";
        EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Saw");
        EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabelText(), "Random");
        EXPECT_EQ(menu->FindItemByPosition(2)->GetBitmap().GetWidth(), 16) << "popup pictures first";
        EXPECT_TRUE(orvel::ui::menuItemShowsImage(*menu->FindItemByPosition(2)));

        // The menu was built a moment ago, so this shows that changing a single text reaches the
        // popup too, with the line break turned into a dash.
        control->SetString(1, "Ramp\r\nDown");
        EXPECT_EQ(control->PreparePopupMenu()->FindItemByPosition(1)->GetItemLabelText(), "Ramp - Down");
        control->Destroy();
    }
}

TEST_F(ChoiceToggleTest, ChoiceDrawsLabelUntilSelectedThenTheItem) {
    wxtyCustomChoice* control = choice(items({"Hall", "Room\r\nLarge"}), 0, wxSize(120, 44), "Select Preset...");
    const wxRect area = choiceText(*control);
    // The text is centred in the part left of the 20 pixel strip, not in the whole control: for a
    // client width of 120 the centre is at 50, not 60.
    const int centre = (control->GetClientSize().x - 20) / 2;

    TextShape label = textShape(renderControl(*control), area, kChoiceText);
    EXPECT_EQ(label.bands, 1) << "the constructor's text while nothing is selected";
    EXPECT_NEAR(label.box.x + label.box.width / 2.0, centre, 2);

    control->SetSelection(1);
    TextShape twoLines = textShape(renderControl(*control), area, kChoiceText);
    EXPECT_EQ(twoLines.bands, 2);
    EXPECT_NEAR(twoLines.box.x + twoLines.box.width / 2.0, centre, 3);
    EXPECT_NEAR(twoLines.box.y + twoLines.box.height / 2.0, control->GetClientSize().y / 2.0, 3);

    // Clearing the selection brings the label back. Setting it to empty first and expecting no
    // text shows that the constructor's label is not kept anywhere as a fallback.
    control->SetSelection(-1);
    control->SetLabel("");
    EXPECT_EQ(textShape(renderControl(*control), area, kChoiceText).bands, 0) << "SetLabel replaced it";
    control->SetLabel("Custom Settings");
    EXPECT_EQ(textShape(renderControl(*control), area, kChoiceText).bands, 1);
}

TEST_F(ChoiceToggleTest, ChoiceFrameStripArrowAndDisabledColours) {
    wxtyCustomChoice* control = choice(items({"Hall"}));
    control->SetSelection(0);
    const wxSize size = control->GetClientSize();
    const wxPoint arrow(size.x - 11, size.y / 2 - 2);
    struct Case {
        bool enabled;
        wxColour text;
        wxColour arrow;
    };
    const Case cases[] = {{true, kChoiceText, *wxWHITE}, {false, kDisabledText, kDisabledArrow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        // The same control is drawn enabled first and disabled second, so only the enabled state
        // can account for the difference in text and arrow.
        control->Enable(c.enabled);
        const wxImage image = renderControl(*control);
        EXPECT_TRUE(colourAt(image, wxPoint(size.x / 2, 0), kFrame));
        EXPECT_TRUE(colourAt(image, wxPoint(3, size.y / 2), kBackground));
        EXPECT_TRUE(colourAt(image, wxPoint(size.x - 18, size.y / 2), kStrip));
        EXPECT_TRUE(colourAt(image, arrow, c.arrow));
        EXPECT_GT(pixelsNear(image, choiceText(*control), c.text, 40), 0);
        // Finding grey text is not enough, since the normal blue might still be drawn as well. It
        // must be absent from the text area.
        if (!c.enabled) {
            EXPECT_EQ(pixelsNear(image, choiceText(*control), kChoiceText, 60), 0);
        }
    }
}

TEST_F(ChoiceToggleTest, PictureChoiceDrawsTheSelectedPicture) {
    wxtyCustomChoice* control = choice(items({"Red", "Green"}), 1, wxSize(120, 30));
    wxImage red(10, 10);
    red.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    wxImage green(10, 10);
    green.SetRGB(wxRect(0, 0, 10, 10), 0, 255, 0);
    // Pictures belong to items by position, so the second one added, the green one, goes with
    // selection 1.
    control->AddItemBitmap(red);
    control->AddItemBitmap(green);
    const wxPoint centre((control->GetClientSize().x - 20) / 2, control->GetClientSize().y / 2);

    EXPECT_TRUE(colourAt(renderControl(*control), centre, kBackground)) << "nothing selected";
    control->SetSelection(1);
    const wxImage image = renderControl(*control);
    EXPECT_TRUE(colourAt(image, centre, wxColour(0, 255, 0)));
    // The point lies far from the centre. In a client area 120 wide, a 10 pixel picture drawn at
    // its own size around x = 50 would cover about 45 to 54, so green at x = 12 means that it was
    // stretched.
    EXPECT_TRUE(colourAt(image, wxPoint(12, 5), wxColour(0, 255, 0))) << "stretched to the box";
}

TEST_F(ChoiceToggleTest, ToggleClicksFlipAndReport) {
    wxtyCustomToggle* control = toggle("On");
    // The toggle starts off, so the first click reports 1, the next 0 and the third 1 again. It is
    // left on, which makes the first SetValue(false) after the loop a real change and the second a
    // repeated one; neither may raise an event.
    for (int expected : {1, 0, 1}) {
        events.clear();
        click(*control);
        EXPECT_EQ(control->GetValue(), expected == 1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].GetEventType(), wxEVT_CUSTOM_TOGGLE_CHANGED);
        EXPECT_EQ(events[0].GetInt(), expected);
        EXPECT_EQ(events[0].GetId(), kChoiceId);
        EXPECT_EQ(events[0].GetEventObject(), control);
    }
    events.clear();
    control->SetValue(false);
    control->SetValue(false);
    EXPECT_FALSE(control->GetValue());
    EXPECT_TRUE(events.empty());
}

TEST_F(ChoiceToggleTest, ToggleGreenOnlyWhenOnAndEnabled) {
    struct Case {
        const char* what;
        bool on;
        bool enabled;
        bool parentEnabled;
        bool green;
    };
    const Case cases[] = {
        {"off", false, true, true, false},
        {"on", true, true, true, true},
        {"on, disabled", true, false, true, false},
        {"on, parent disabled", true, true, false, false},
        {"off, disabled", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyCustomToggle* control = toggle("On");
        control->SetValue(c.on);
        control->Enable(c.enabled);
        // Disables the toggle through its parent while its own flag stays set. The expected look
        // is the same as for a toggle disabled directly.
        panel->Enable(c.parentEnabled);
        const wxImage image = renderControl(*control);
        const wxSize size = control->GetClientSize();
        EXPECT_TRUE(colourAt(image, wxPoint(size.x / 2, 0), kFrame));
        // Read together with the next check: the green must have begun by column 5 but must not
        // reach column 2, which leaves a margin of background between it and the frame.
        EXPECT_TRUE(colourAt(image, wxPoint(5, size.y / 2), c.green ? kGreen : kBackground));
        EXPECT_TRUE(colourAt(image, wxPoint(2, size.y / 2), kBackground)) << "the green stays inside";
        const bool active = c.enabled && c.parentEnabled;
        const wxRect text(6, 3, size.x - 12, size.y - 6);
        EXPECT_GT(pixelsNear(image, text, active ? kChoiceText : kDisabledText, 40), 0);
        if (!active) {
            EXPECT_EQ(pixelsNear(image, text, kChoiceText, 60), 0);
        }
        // The panel is shared by the rows. Left disabled, it would make the toggles of the
        // following rows look disabled too.
        panel->Enable();
        control->Destroy();
    }
}

// wxWindow::Enable() returns false when the state does not change. The toggle is expected to
// return true even then, so callers must not read the result as \"something changed\".
TEST_F(ChoiceToggleTest, ToggleEnableTwiceIsANoOp) {
    wxtyCustomToggle* control = toggle("On");
    EXPECT_TRUE(control->Enable(true));
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_TRUE(control->Enable(false));
    EXPECT_FALSE(control->IsEnabled());
    EXPECT_TRUE(control->Enable(false));
    EXPECT_TRUE(control->Enable(true));
    EXPECT_TRUE(control->IsEnabled());
}

TEST_F(ChoiceToggleTest, ToggleLabelLinesAndFontShrink) {
    wxtyCustomToggle* control = toggle("Pre\r\nPost", wxSize(60, 44));
    const wxRect inside(2, 2, 56, 40);
    const TextShape lines = textShape(renderControl(*control), inside, kChoiceText);
    EXPECT_EQ(lines.bands, 2);
    // 30 and 22 are the middle of the 60 by 44 box. Both lines are measured as one block, so the
    // pair is centred together.
    EXPECT_NEAR(lines.box.x + lines.box.width / 2.0, 30, 2);
    EXPECT_NEAR(lines.box.y + lines.box.height / 2.0, 22, 3);

    // A font too tall for the box is drawn five sixths as large.
    const wxFont big = control->GetFont().Scaled(1.6f);
    // The same text in the same font goes into two boxes of equal width. Only the height differs,
    // so a narrower drawing in the second one comes from the shrinking.
    wxtyCustomToggle* roomy = toggle("Hg", wxSize(60, 60));
    roomy->SetFont(big);
    wxtyCustomToggle* tight = toggle("Hg", wxSize(60, 22));
    tight->SetFont(big);
    // Checks the premise before the result. The limit is 0.85 of the box height: 18.7 pixels for
    // the tight box, which the text must exceed, and 51 for the roomy one, which it must stay
    // below.
    ASSERT_GT(tight->GetTextExtent("Hg").y, 0.85 * 22) << "the case needs a tall font";
    ASSERT_LT(roomy->GetTextExtent("Hg").y, 0.85 * 60);
    // Widths: the tall font would also lose its top and bottom to the box.
    const int roomyWidth = textShape(renderControl(*roomy), wxRect(0, 0, 60, 60), kChoiceText).box.width;
    const int tightWidth = textShape(renderControl(*tight), wxRect(0, 0, 60, 22), kChoiceText).box.width;
    EXPECT_GT(roomyWidth, 10);
    // For example, text 30 pixels wide in the roomy box should come out about 25 wide here.
    // Without shrinking it would stay at 30, outside the 2.5 pixels allowed for rounding to whole
    // pixels.
    EXPECT_NEAR(tightWidth, roomyWidth * 5.0 / 6.0, 2.5);
}

}  // namespace
