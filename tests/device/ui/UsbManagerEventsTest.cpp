// The pane over its device list: the list's notifications reach the parent
// as the manager's command events (the fixture checks each one's id and
// event object), and the manager's calls act on the list. The list's own
// behaviour is tested headless (DeviceListTest).

#include "ManagerFixture.h"

#include <gtest/gtest.h>

namespace {

using orvel::testing::listChanged;
using orvel::testing::ManagerFixture;
using orvel::testing::PostedEvent;
using orvel::testing::selected;

using UsbManagerEventsTest = ManagerFixture;

TEST_F(UsbManagerEventsTest, ForwardsTheListsNotificationsAsCommandEventsAndItsCallsToTheList) {
    plug(248);
    const std::string second = plug(249);
    createManager();
    EXPECT_EQ(manager->GetDeviceList().size(), 2u);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<PostedEvent>{listChanged()});

    manager->SelectDevice(listed(second));
    EXPECT_EQ(takeEvents(), std::vector<PostedEvent>{selected(1)});
    EXPECT_EQ(manager->GetSelectedIndex(), 1);

    const std::string arrived = plug(252);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<PostedEvent>{listChanged()});
    EXPECT_NE(listed(arrived), nullptr);

    {
        wxtyUsbManager::EnumerationPause pause(*manager);
        EXPECT_TRUE(manager->GetList().isSuspended());
    }
    EXPECT_FALSE(manager->GetList().isSuspended());
}

}  // namespace
