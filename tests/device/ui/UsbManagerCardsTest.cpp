// The cards of the "Connections" pane: what a press at a point posts, hover
// and tool tips, and what the pane looks like.

#include "CardPixels.h"
#include "ManagerFixture.h"
#include "base/ResourceFolder.h"
#include "device/ui/CardIcons.h"
#include "device/ui/CardStyle.h"

#include <gtest/gtest.h>

namespace {

using orvel::testing::colourNear;
using orvel::testing::ev;
using orvel::testing::ManagerFixture;
using orvel::testing::PostedEvent;
using orvel::testing::renderPane;
using orvel::testing::whitePixels;
namespace card = orvel::card;

// Starts each test with two listed cards and adds the pointer helpers. Both devices are plugged in
// before the manager is made, so no tick is needed to list them.
class CardsFixture : public ManagerFixture {
protected:
    // Two pedals: cards at (10,10) and (10,65), 220 x 45; buttons 20 x 20 at
    // x + 5, x + 27, x + 49 and y + 20.
    void SetUp() override {
        plug(248);
        plug(249);
        createManager();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use
        // GetDevice(0) and GetDevice(1) without checking them.
        ASSERT_EQ(manager->GetDeviceList().size(), 2u);
    }

    // Hands the event straight to the manager's handler, which has run by the time ProcessEvent
    // returns. No real pointer moves, so a jump between any two points is possible and its effect
    // can be checked at once.
    void mouse(wxEventType type, wxPoint point) {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(manager);
        manager->GetEventHandler()->ProcessEvent(event);
    }
    void press(wxPoint point) {
        mouse(wxEVT_LEFT_DOWN, point);
        mouse(wxEVT_LEFT_UP, point);
    }
};

// One press and everything it must post, in order. An empty list means that the point belongs to
// no card.
struct PressCase {
    const char* what;
    int selectedBefore;  // -1: nothing selected
    wxPoint point;
    std::vector<PostedEvent> posted;
};

// CardsFixture already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CardPressTest : public CardsFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(CardPressTest, PostsTheEventsOfThePlacePressed) {
    const PressCase& c = GetParam();
    if (c.selectedBefore >= 0) {
        manager->SelectDevice(manager->GetDevice(c.selectedBefore));
    }
    // Called for its side effect: events from set-up and from SelectDevice are taken away, so the
    // next call returns just what the press posted.
    takeEvents();
    press(c.point);
    EXPECT_EQ(takeEvents(), c.posted);
    if (!c.posted.empty()) {
        // The first event of every non-empty case selects or reselects, and its value is the
        // card's index. With two cards 1 - index is the other one, which must not be marked as
        // selected.
        const int index = c.posted.front().value;
        EXPECT_EQ(manager->GetSelectedIndex(), index);
        EXPECT_TRUE(manager->GetDevice(index)->m_selected);
        EXPECT_FALSE(manager->GetDevice(1 - index)->m_selected);
    }
}

// A press on a button first selects or reselects its card, then posts the button's own event. The
// points sit on the edges: the first card covers x 10 to 229 and y 10 to 54, so (229, 54) hits and
// (230, 20) misses. Its editor button starts at 10 + 49 = 59 and 10 + 20 = 30, so (78, 49) is its
// last pixel. The update button ends at x 34 and the options button starts at 37, so x 35 hits
// only the card.
INSTANTIATE_TEST_SUITE_P(
    Points, CardPressTest,
    ::testing::Values(PressCase{.what = "card body",
                                .selectedBefore = -1,
                                .point = {150, 20},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 0)}},
                      PressCase{.what = "selected card again",
                                .selectedBefore = 0,
                                .point = {150, 20},
                                .posted = {ev(wxEVT_USB_DEVICE_RESELECTED, 0)}},
                      PressCase{.what = "other card",
                                .selectedBefore = 0,
                                .point = {150, 70},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 1)}},
                      PressCase{.what = "update button",
                                .selectedBefore = -1,
                                .point = {20, 35},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 0), ev(wxEVT_USB_DEVICE_UPDATE, 0)}},
                      PressCase{.what = "options button",
                                .selectedBefore = 0,
                                .point = {40, 35},
                                .posted = {ev(wxEVT_USB_DEVICE_RESELECTED, 0), ev(wxEVT_USB_DEVICE_OPTIONS, 0)}},
                      PressCase{.what = "editor button, bottom right pixel",
                                .selectedBefore = 0,
                                .point = {78, 49},
                                .posted = {ev(wxEVT_USB_DEVICE_RESELECTED, 0), ev(wxEVT_USB_DEVICE_OPEN_EDITOR, 0)}},
                      PressCase{.what = "second card's update button",
                                .selectedBefore = 0,
                                .point = {15, 85},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 1), ev(wxEVT_USB_DEVICE_UPDATE, 1)}},
                      PressCase{.what = "between two buttons",
                                .selectedBefore = -1,
                                .point = {35, 35},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 0)}},
                      PressCase{.what = "below the buttons",
                                .selectedBefore = -1,
                                .point = {20, 52},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 0)}},
                      PressCase{.what = "last pixel of the card",
                                .selectedBefore = -1,
                                .point = {229, 54},
                                .posted = {ev(wxEVT_USB_DEVICE_SELECTED, 0)}},
                      PressCase{.what = "gap between the cards", .selectedBefore = 0, .point = {150, 60}, .posted = {}},
                      PressCase{
                          .what = "just right of the cards", .selectedBefore = -1, .point = {230, 20}, .posted = {}},
                      PressCase{.what = "below every card", .selectedBefore = -1, .point = {120, 200}, .posted = {}}),
    [](const auto& testCase) {
        // GoogleTest accepts only letters, digits and underscores here, and each name must be
        // unique after the replacement: "card body" becomes card_body.
        std::string name = testCase.param.what;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char may hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

using CardsTest = CardsFixture;

TEST_F(CardsTest, HoverMarksTheCardAndButtonsShowTheirToolTips) {
    wxtyUsbDevice* first = manager->GetDevice(0);
    wxtyUsbDevice* second = manager->GetDevice(1);
    // Motion events may skip any distance: the tip follows the button under
    // the pointer wherever it came from, and is off over no button.
    const struct {
        // The rows form one path and their order matters: each step begins with the hover state
        // and tip the step before it left behind.
        wxPoint point;
        bool overFirst;
        bool overSecond;
        const char* tip;
    } steps[] = {
        {.point = {150, 20}, .overFirst = true, .overSecond = false, .tip = ""},
        {.point = {20, 35}, .overFirst = true, .overSecond = false, .tip = "Update Device"},
        {.point = {25, 40}, .overFirst = true, .overSecond = false, .tip = "Update Device"},
        {.point = {40, 35}, .overFirst = true, .overSecond = false, .tip = "Hardware Options"},  // straight across
        {.point = {65, 35}, .overFirst = true, .overSecond = false, .tip = "Open Editor"},
        {.point = {150, 40}, .overFirst = true, .overSecond = false, .tip = ""},
        {.point = {40, 35}, .overFirst = true, .overSecond = false, .tip = "Hardware Options"},
        {.point = {150, 20}, .overFirst = true, .overSecond = false, .tip = ""},
        {.point = {65, 90}, .overFirst = false, .overSecond = true, .tip = "Open Editor"},
        {.point = {150, 60}, .overFirst = false, .overSecond = false, .tip = ""},  // between the cards
        {.point = {20, 35}, .overFirst = true, .overSecond = false, .tip = "Update Device"},
        {.point = {40, 90}, .overFirst = false, .overSecond = true, .tip = "Hardware Options"},  // card to card
        {.point = {120, 200}, .overFirst = false, .overSecond = false, .tip = ""},               // below every card
        {.point = {65, 35}, .overFirst = true, .overSecond = false, .tip = "Open Editor"},
        {.point = {235, 35}, .overFirst = false, .overSecond = false, .tip = ""},  // right of the cards
    };
    for (const auto& step : steps) {
        // No leave event comes between the steps, so moving to the other card or off both has to
        // clear the old mark through the motion event alone.
        mouse(wxEVT_MOTION, step.point);
        SCOPED_TRACE(::testing::Message() << "pointer at " << step.point.x << "," << step.point.y);
        EXPECT_EQ(first->m_mouseOver, step.overFirst);
        EXPECT_EQ(second->m_mouseOver, step.overSecond);
        EXPECT_EQ(manager->GetCardToolTipText(), step.tip);
    }
    mouse(wxEVT_MOTION, {40, 90});
    mouse(wxEVT_LEAVE_WINDOW, {250, 70});
    EXPECT_FALSE(second->m_mouseOver);
    EXPECT_EQ(manager->GetCardToolTipText(), "");
    // Leaving must also forget which button was last under the pointer. If the manager still
    // remembered it, this motion would look like no change and the tip would stay off.
    mouse(wxEVT_MOTION, {40, 90});
    EXPECT_EQ(manager->GetCardToolTipText(), "Hardware Options") << "the same button again after leaving";
}

TEST_F(CardsTest, LabelsNumberTheSecondAndLaterDevicesOfAModel) {
    // The number counts from zero and the label shows it plus one, but only from 1 upwards: 1
    // gives "2", while 0 and a negative number give the bare name.
    EXPECT_EQ(card::deviceLabel("Lorivan Filter", 0), "Lorivan Filter");
    EXPECT_EQ(card::deviceLabel("Lorivan Filter", 1), "Lorivan Filter 2");
    EXPECT_EQ(card::deviceLabel("Lorivan Filter", 2), "Lorivan Filter 3");
    EXPECT_EQ(card::deviceLabel("Lorivan Filter", -1), "Lorivan Filter");
}

TEST_F(CardsTest, CardsArePaintedInTheirStateColours) {
    wxtyUsbDevice* first = manager->GetDevice(0);
    wxtyUsbDevice* second = manager->GetDevice(1);
    manager->ApplyAppearance(false);
    // The points follow from the card geometry: the second card ends at y 109, so y 150 is bare
    // pane, and y 10 is the first card's top row. The outline checks pass a wider tolerance, 40,
    // than the fills.
    wxImage image = renderPane(*manager);
    EXPECT_TRUE(colourNear(image, 200, 150, card::kPaneLight)) << "pane below the cards";
    EXPECT_TRUE(colourNear(image, 200, 20, card::kFill));
    EXPECT_TRUE(colourNear(image, 120, 10, card::kOutline, 40)) << "plain outline";
    EXPECT_TRUE(colourNear(image, 25, 48, card::kButtonFill)) << "update button below its icon";
    EXPECT_TRUE(colourNear(image, 25, 30, card::kButtonFill, 40)) << "no frame without an update";
    // Each icon is 16 pixels wide in a 20 pixel button, two pixels in from its corner: 15 + 2 = 17
    // across and 30 + 2 = 32 down. It therefore ends at y 47, which leaves y 48 for the plain
    // button fill checked above.
    EXPECT_GT(whitePixels(image, wxRect(17, 32, 16, 16)), 8) << "the update icon";
    EXPECT_GT(whitePixels(image, wxRect(39, 32, 16, 16)), 8) << "the options icon";
    EXPECT_GT(whitePixels(image, wxRect(61, 32, 16, 16)), 8) << "the editor icon";
    EXPECT_GT(whitePixels(image, wxRect(15, 12, 100, 15)), 20) << "the label";

    // The pointer goes to the first card, and the selection and the update to the second, so one
    // picture shows each state beside a card without it.
    mouse(wxEVT_MOTION, {150, 20});
    manager->SelectDevice(second);
    second->m_updateAvailable = true;
    manager->ApplyAppearance(true);
    image = renderPane(*manager);
    // Only the pane changes colour with the appearance here; the cards are checked against the
    // same fill and outline as in the light look.
    EXPECT_TRUE(colourNear(image, 200, 150, card::kPaneDark));
    EXPECT_TRUE(colourNear(image, 200, 20, card::kFillHover)) << "card under the pointer";
    EXPECT_TRUE(colourNear(image, 200, 75, card::kFill));
    EXPECT_TRUE(colourNear(image, 120, 65, card::kSelectedOutline, 40)) << "selected outline";
    EXPECT_TRUE(colourNear(image, 120, 10, card::kOutline, 40));
    // The top row of the second card's update button, 65 + 20 = 85. The same row of the first
    // card's button, y 30, must stay plain, since only the second device has an update.
    EXPECT_TRUE(colourNear(image, 25, 85, card::kUpdateOutline, 60)) << "update frame";
    EXPECT_TRUE(colourNear(image, 25, 30, card::kButtonFill, 40));
    EXPECT_FALSE(first->m_selected);
}

using EmptyPaneTest = ManagerFixture;

TEST_F(EmptyPaneTest, ShowsTheConnectBoxWithItsMessageOnlyWhileNoDeviceIsListed) {
    // Nothing is plugged in yet, as this fixture lacks the SetUp of the two-card tests, so the
    // list is empty when the manager is made.
    createManager();
    manager->ApplyAppearance(false);
    wxImage image = renderPane(*manager);
    EXPECT_EQ(wxString(wxtyUsbManager::kEmptyListText), "Connect a Tessaly device\nvia USB to view and edit presets.");
    EXPECT_TRUE(colourNear(image, 225, 55, card::kFill)) << "inside the box";
    EXPECT_TRUE(colourNear(image, 120, 10, card::kSelectedOutline, 40)) << "white box outline";
    EXPECT_TRUE(colourNear(image, 120, 100, card::kPaneLight));
    EXPECT_GT(whitePixels(image, wxRect(12, 14, 216, 44)), 150) << "two lines of text";

    // The manager already exists here, so the new device shows up only after a tick.
    plug(270);
    tick();
    image = renderPane(*manager);
    EXPECT_TRUE(colourNear(image, 200, 20, card::kFill));
    // The card ends at y 54. Row 57 still lay within the area of the message, so bare pane there
    // shows that the box is gone and not merely covered by the card.
    EXPECT_TRUE(colourNear(image, 120, 57, card::kPaneLight)) << "no box below the card";
}

TEST_F(CardsTest, CardsWithoutTheirIconFilesAreStillDrawn) {
    orvel::setResourceFolderOverride("/nonexistent-orvel-resources");
    // Loaded icons are kept, so a change of folder has no effect on them until they are cleared.
    // The same pair of calls is needed below to get the real pictures back.
    orvel::clearCardIcons();
    EXPECT_FALSE(orvel::deviceCardIcon(orvel::CardIcon::Update, 16).IsOk());
    EXPECT_FALSE(orvel::pedalCardIcon(orvel::CardIcon::Editor).IsOk());
    const wxImage image = renderPane(*manager);
    // The same rectangle must hold more than 8 white pixels when the icon is there. With no
    // picture the button is painted as usual and (25, 40), where the icon would be, shows its
    // fill.
    EXPECT_EQ(whitePixels(image, wxRect(17, 32, 16, 16)), 0) << "no update icon";
    EXPECT_TRUE(colourNear(image, 25, 40, card::kButtonFill)) << "but its button";

    // Also undoes the change for later tests, which would otherwise find neither the folder nor
    // the icons.
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    orvel::clearCardIcons();
    EXPECT_EQ(orvel::resourcePath("Cards/UpdateIcon.png"), wxString(ORVEL_SOURCE_RESOURCES) + "/Cards/UpdateIcon.png");
    const wxBitmap& icon = orvel::deviceCardIcon(orvel::CardIcon::Update, 16);
    // Asserted, not just expected, because asking an invalid bitmap for its size is an error in
    // wxWidgets.
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetSize(), wxSize(16, 16)) << "resampled from 48 pixels";
    EXPECT_EQ(orvel::pedalCardIcon(orvel::CardIcon::Update).GetSize(), wxSize(16, 16));
}

TEST(UsbManagerClassTest, IsCreatableByItsClassName) {
    wxObject* object = wxCreateDynamicObject("wxtyUsbManager");
    ASSERT_NE(object, nullptr);
    // Checks against wxWindow, the base class, so this shows that the name gives some window and
    // not which class it is.
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxWindow)));
    delete object;  // never created as a window
}

}  // namespace
