// The hub's card and the pedal cards under it: what a press posts, and what
// they look like.

#include "CardPixels.h"
#include "ManagerFixture.h"
#include "base/Clock.h"
#include "device/models/TY164_USB.h"
#include "device/ui/CardStyle.h"
#include "device/wxtySubDevice.h"
#include "sim/TY164Emulator.h"

#include <gtest/gtest.h>

namespace {

using orvel::testing::colourNear;
using orvel::testing::ev;
using orvel::testing::ManagerFixture;
using orvel::testing::PostedEvent;
using orvel::testing::renderPane;
using orvel::testing::reselected;
using orvel::testing::selected;
using orvel::testing::whitePixels;
namespace card = orvel::card;

// The hub alone in the list: its card at (10,10), 220 x 197; pedal card i at
// (15, 55 + 30 i), 210 x 26, with the update (and editor) place at
// (158, y + 3, 20, 20), options at (136, y + 3, 20, 20) and the channel box at
// (180, y + 3, 40, 20).
class HubFixture : public ManagerFixture {
protected:
    // Plugs the pedals and the hub before createManager, because the checks that follow expect the
    // manager to list the hub at once. Ports 2 and 4 stay empty, yet a record exists for each of
    // the five ports. A failed ASSERT here keeps the test body from running, so tests may index
    // the port records without checking again.
    void SetUp() override {
        hub = std::make_shared<orvel::sim::TY164Emulator>();
        hub->plugPedal(0, 250, 0);     // Skarvo on channel 1
        hub->plugPedal(1, 243, 1);     // Druvel on channel 2
        hub->plugPedal(3, 225, 2, 7);  // an older-line pedal with options on channel 3
        transport->plug(hub);
        createManager();
        ASSERT_EQ(manager->GetDeviceList().size(), 1u);
        hubDevice = manager->GetDevice(0);
        ASSERT_TRUE(hubDevice->m_hasSubDevices);
        ASSERT_EQ(hubDevice->m_subDevices.size(), 5u);
        ASSERT_TRUE(hubDevice->m_subDevices[3]->m_hasUpdateButton);
    }

    // Sends a left button down and then up at one point of the pane. ProcessEvent runs the mouse
    // handlers before it returns; what they post is collected afterwards with takeEvents.
    void press(wxPoint point) {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(point);
            manager->GetEventHandler()->ProcessEvent(event);
        }
    }

    // Shared with the transport, so a test can move pedals while the hub stays plugged in.
    std::shared_ptr<orvel::sim::TY164Emulator> hub;
    // Borrowed from the manager and not deleted here. The refresh test goes on reading through it
    // after RefreshDevices, so it relies on the hub's record surviving a refresh.
    wxtyUsbDevice* hubDevice = nullptr;
};

// One press and its outcome. The cases use designated initializers, so the fields must keep this
// order.
struct HubPressCase {
    const char* what;
    int pedalBefore;  // the pedal card pressed before (hub then selected), -1: nothing pressed
    wxPoint point;
    // Compared as a whole: an extra, missing or reordered event fails the case.
    std::vector<PostedEvent> posted;
    int selectedPedalAfter;
};

class HubPressTest : public HubFixture, public ::testing::WithParamInterface<HubPressCase> {};

TEST_P(HubPressTest, PostsTheHubEventsFirstThenThePedalEvents) {
    const HubPressCase& c = GetParam();
    if (c.pedalBefore >= 0) {
        // Ten pixels below the card's top and left of its buttons, so this selects the pedal and
        // nothing more: for pedal 1 the point is (50, 95) on a card that starts at y = 85.
        press({50, 65 + 30 * c.pedalBefore});
    }
    // Drops the events of the preparing press, so that the comparison sees those of the tested
    // press alone.
    takeEvents();
    press(c.point);
    EXPECT_EQ(takeEvents(), c.posted);
    EXPECT_EQ(hubDevice->m_selectedSubDevice, c.selectedPedalAfter);
    // Each port's flag has to agree with the hub's index. With -1 no port matches, so all five
    // flags must be off.
    for (int port = 0; port < 5; ++port) {
        EXPECT_EQ(hubDevice->m_subDevices[static_cast<std::size_t>(port)]->m_selected, port == c.selectedPedalAfter)
            << "port " << port;
    }
}

// A press is resolved from the outside in: hub, pedal card, then the place within the card. The
// hub posts selected or reselected every time, but a pedal that is already selected posts no
// second selection. The channel event carries the pedal's zero-based channel, not its port: (200,
// 160) falls in card 3, whose box spans y 148 to 167, and posts 2. Update and editor share one
// place, so (165, 155) on the older-line pedal posts both. At (50, 83) the press lands between
// card 0, ending at y = 80, and card 1, starting at 85, so the hub alone answers.
INSTANTIATE_TEST_SUITE_P(
    Points, HubPressTest,
    ::testing::Values(
        HubPressCase{.what = "hub header",
                     .pedalBefore = -1,
                     .point = {150, 20},
                     .posted = {selected(0)},
                     .selectedPedalAfter = -1},
        HubPressCase{.what = "hub update button",
                     .pedalBefore = -1,
                     .point = {20, 35},
                     .posted = {selected(0), ev(wxEVT_USB_DEVICE_UPDATE, 0)},
                     .selectedPedalAfter = -1},
        HubPressCase{.what = "pedal card",
                     .pedalBefore = -1,
                     .point = {50, 65},
                     .posted = {selected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 0)},
                     .selectedPedalAfter = 0},
        HubPressCase{.what = "same pedal again",
                     .pedalBefore = 0,
                     .point = {50, 65},
                     .posted = {reselected(0)},
                     .selectedPedalAfter = 0},
        HubPressCase{.what = "another pedal",
                     .pedalBefore = 0,
                     .point = {50, 95},
                     .posted = {reselected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 1)},
                     .selectedPedalAfter = 1},
        HubPressCase{.what = "channel box over the options place, options off",
                     .pedalBefore = -1,
                     .point = {185, 65},
                     .posted = {selected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 0), ev(wxEVT_USB_SUBDEVICE_CHANNEL, 0)},
                     .selectedPedalAfter = 0},
        HubPressCase{.what = "channel box right part",
                     .pedalBefore = 1,
                     .point = {215, 100},
                     .posted = {reselected(0), ev(wxEVT_USB_SUBDEVICE_CHANNEL, 1)},
                     .selectedPedalAfter = 1},
        HubPressCase{
            .what = "editor place of a newer pedal, nothing drawn there",
            .pedalBefore = -1,
            .point = {165, 65},
            .posted = {selected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 0), ev(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, 0)},
            .selectedPedalAfter = 0},
        HubPressCase{.what = "update button of an older-line pedal",
                     .pedalBefore = -1,
                     .point = {165, 155},
                     .posted = {selected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 3), ev(wxEVT_USB_SUBDEVICE_UPDATE, 3),
                                ev(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, 3)},
                     .selectedPedalAfter = 3},
        HubPressCase{.what = "channel box of the older-line pedal",
                     .pedalBefore = 3,
                     .point = {200, 160},
                     .posted = {reselected(0), ev(wxEVT_USB_SUBDEVICE_CHANNEL, 2)},
                     .selectedPedalAfter = 3},
        HubPressCase{.what = "options button of a 22X-line pedal",
                     .pedalBefore = -1,
                     .point = {140, 155},
                     .posted = {selected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 3), ev(wxEVT_USB_SUBDEVICE_OPTIONS, 3)},
                     .selectedPedalAfter = 3},
        HubPressCase{.what = "channel box left part of a 22X-line pedal",
                     .pedalBefore = 3,
                     .point = {185, 155},
                     .posted = {reselected(0), ev(wxEVT_USB_SUBDEVICE_CHANNEL, 2)},
                     .selectedPedalAfter = 3},
        HubPressCase{.what = "options place of a pedal without options",
                     .pedalBefore = 0,
                     .point = {140, 65},
                     .posted = {reselected(0)},
                     .selectedPedalAfter = 0},
        HubPressCase{.what = "empty port's channel place",
                     .pedalBefore = 0,
                     .point = {200, 125},
                     .posted = {reselected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 2)},
                     .selectedPedalAfter = 2},
        HubPressCase{.what = "empty port again",
                     .pedalBefore = 2,
                     .point = {50, 125},
                     .posted = {reselected(0)},
                     .selectedPedalAfter = 2},
        HubPressCase{.what = "gap between two pedal cards",
                     .pedalBefore = -1,
                     .point = {50, 83},
                     .posted = {selected(0)},
                     .selectedPedalAfter = -1},
        HubPressCase{.what = "hub margin beside a pedal card",
                     .pedalBefore = -1,
                     .point = {12, 65},
                     .posted = {selected(0)},
                     .selectedPedalAfter = -1}),
    [](const auto& testCase) {
        // GoogleTest accepts only letters, digits and underscores here and needs distinct names,
        // so two descriptions must not differ in punctuation alone: "pedal card" becomes
        // "pedal_card". The cast matters because isalnum is undefined for negative char values.
        std::string name = testCase.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// Guards the order inside one press: the hub event's handler runs in the middle of it, so the
// pedal events that follow must still name the right port and channel.
TEST_F(HubFixture, AHandlerThatMakesTheHubReadItsPortsAgainDoesNotDisturbThePress) {
    // The frame answers a repeated press on the hub by identifying it again,
    // which reads the port table and refreshes every port record before the
    // pedal events are posted.
    manager->SelectDevice(hubDevice);
    // Reacts to the repeated hub press only, which is why the hub is selected beforehand. An
    // ASSERT that fails in here leaves the lambda, not the test.
    onEventHook = [&](wxCommandEvent& event) {
        if (event.GetEventType() == wxEVT_USB_DEVICE_RESELECTED) {
            ASSERT_TRUE(static_cast<TY164_USB*>(hubDevice)->updateSubDevices());
        }
    };
    takeEvents();
    // Inside pedal 1's channel box, which spans x 180 to 219 and y 88 to 107, so both a selection
    // and a channel event are due after the ports have been read again.
    press({200, 95});
    EXPECT_EQ(takeEvents(), (std::vector<PostedEvent>{reselected(0), ev(wxEVT_USB_SUBDEVICE_SELECTED, 1),
                                                      ev(wxEVT_USB_SUBDEVICE_CHANNEL, 1)}));
}

TEST_F(HubFixture, ARefreshReadsTheHubAgainOnTheWorkerWhileThePaneIsPainted) {
    // The emulated hub changes first; the manager's records still describe the old ports until the
    // refresh has read them.
    hub->unplugPedal(0);
    hub->plugPedal(2, 252, 4);  // Brovel on channel 5
    // In real time, at 1 ms per report, the hub's 130 reports take long
    // enough for the pane to be painted many times meanwhile.
    orvel::SteadyClock realTime;
    // Locals are destroyed in reverse order, so the clock declared above outlives the scope that
    // refers to it.
    orvel::sim::ScopedDeviceClock clockScope(realTime);
    transport->setLatency(std::chrono::milliseconds(1));
    manager->RefreshDevices();
    // The pane keeps painting, pedal cards included, while the worker reads
    // the port table and the scene names.
    while (!manager->GetList().waitUntilIdle(std::chrono::milliseconds(0))) {
        renderPane(*manager, wxSize(240, 260));
    }
    settle();
    EXPECT_TRUE(takeEvents().empty()) << "a refresh posts no event";
    EXPECT_FALSE(hubDevice->m_subDevices[0]->m_present);
    EXPECT_TRUE(hubDevice->m_subDevices[2]->m_present);
    EXPECT_EQ(hubDevice->m_subDevices[2]->m_midiChannel, 4);
    EXPECT_EQ(hubDevice->m_instance, 0);
    EXPECT_EQ(manager->GetDeviceList().size(), 1u);
    const wxImage image = renderPane(*manager, wxSize(240, 260));
    // Covers the name area of card 0, rows 58 to 75; the next check takes the same area two cards
    // lower, at 58 + 60 = 118. Together they show that the painted text followed the pedal.
    EXPECT_EQ(whitePixels(image, wxRect(20, 58, 120, 18)), 0) << "port 1 is empty now";
    EXPECT_GT(whitePixels(image, wxRect(20, 118, 120, 18)), 20) << "the pedal now on port 3";
}

TEST_F(HubFixture, PedalCardsArePaintedUnderTheHubCard) {
    // Set directly on the record, since only the painting of the dot is under test.
    hubDevice->m_subDevices[3]->m_updateAvailable = true;
    press({50, 95});  // selects pedal 1
    const wxImage image = renderPane(*manager, wxSize(240, 260));
    EXPECT_TRUE(colourNear(image, 120, 70, card::kPedalFill)) << "pedal card";
    EXPECT_TRUE(colourNear(image, 120, 130, card::kPedalFill)) << "empty port's card";
    // Rows 85 and 55 are the top edges of cards 1 and 0. Outlines, dot and buttons get a tolerance
    // of 40 instead of 12, which leaves room for blended edges.
    EXPECT_TRUE(colourNear(image, 100, 85, card::kSelectedOutline, 40)) << "selected pedal's outline";
    EXPECT_TRUE(colourNear(image, 100, 55, card::kOutline, 40)) << "other pedal's outline";
    // The last pedal card ends at y = 200 and the hub card at 206, so row 204 shows the hub's own
    // fill.
    EXPECT_TRUE(colourNear(image, 120, 204, card::kFill)) << "hub card below the pedals";
    EXPECT_TRUE(colourNear(image, 176, 146, card::kPedalUpdateDot, 40)) << "update dot";
    EXPECT_TRUE(colourNear(image, 160, 160, card::kButtonFill, 40)) << "older-line update button";
    // Lies in the place whose press opens the editor of a newer pedal: it reacts although no
    // button is painted there.
    EXPECT_TRUE(colourNear(image, 165, 70, card::kPedalFill)) << "no button on a newer pedal";
    EXPECT_TRUE(colourNear(image, 146, 149, card::kButtonFill, 40)) << "22X-line pedal's options button";
    EXPECT_GT(whitePixels(image, wxRect(138, 150, 16, 16)), 10) << "its gear wheel";
    // The same spot as on card 3, 90 pixels higher: 149 - 90 = 59.
    EXPECT_TRUE(colourNear(image, 146, 59, card::kPedalFill)) << "no options button on a newer pedal";
    EXPECT_GT(whitePixels(image, wxRect(20, 58, 120, 18)), 20) << "\"1: Skarvo, fw 1.18\"";
    // Reaches from x = 20 to 209 and so takes in the name, the options place and most of the
    // channel box.
    EXPECT_EQ(whitePixels(image, wxRect(20, 118, 190, 18)), 0) << "an empty port shows no text and no channel";
    // The channel box of card 0 less two pixels on each side, which keeps its border out of the
    // count.
    EXPECT_GT(whitePixels(image, wxRect(182, 60, 36, 16)), 10) << "\"Ch. 01\"";
}

}  // namespace
