// The device list: enumeration ticks, reconciliation by path, numbering,
// selection and what its observer is told.

#include "device/DeviceListFixture.h"
#include "device/models/ProductTable.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FlashDeviceEmulator.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using orvel::testing::DeviceListFixture;
using orvel::testing::ListEvent;
using orvel::testing::ScopedSuspend;

ListEvent listChanged() { return {ListEvent::Kind::ListChanged, 0}; }
ListEvent selected(int index) { return {ListEvent::Kind::Selected, index}; }

using DeviceListTest = DeviceListFixture;

TEST_F(DeviceListTest, FirstTickPostsListChangedOnceAndQuietTicksPostNothing) {
    list.scanAtStart();
    EXPECT_TRUE(takeEvents().empty()) << "the start-up scan notifies nothing";
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    for (int i = 0; i < 3; ++i) {
        tick();
    }
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(list.devices().empty());
}

TEST_F(DeviceListTest, DevicesPresentAtStartAreListedInEnumerationOrderAndLaidOut) {
    const std::string a = plug(248);
    const std::string b = plug(249);
    list.scanAtStart();
    ASSERT_EQ(list.devices().size(), 2u);
    EXPECT_EQ(list.devices()[0], listed(a));
    EXPECT_EQ(list.devices()[1], listed(b));
    EXPECT_EQ(list.devices()[0]->getCardY(), 10);
    EXPECT_EQ(list.devices()[1]->getCardY(), 65) << "10 below the first card's bottom";
    EXPECT_TRUE(list.devices()[0]->m_isOpen);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()}) << "only the first tick's";
}

TEST_F(DeviceListTest, ProductsWithoutAClassAreNeverListed) {
    // Product 0x0101 has no device class; the start-up scan sees it, the ticks drop it.
    auto flash = std::make_shared<orvel::sim::FlashDeviceEmulator>(0x0101, L"Flash device");
    transport->plug(flash);
    const std::string pedal = plug(248);
    list.scanAtStart();
    EXPECT_EQ(list.devices().size(), 1u);
    EXPECT_FALSE(factory.supports(0x0101));
    tick();
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_NE(listed(pedal), nullptr);
}

TEST_F(DeviceListTest, FootControllerAndModel230VariantPluggedLaterAreListed) {
    // Both have a device class; a tick that filtered them out would drop them
    // again 1 ms after the start-up scan listed them.
    list.scanAtStart();
    tick();
    const std::string controller = transport->plug(orvel::sim::createEmulator("165"));
    const std::string variant = transport->plug(orvel::sim::createEmulator("230b"));
    tick();
    tick();
    EXPECT_EQ(takeEvents(), (std::vector<ListEvent>{listChanged(), listChanged()}));
    ASSERT_NE(listed(controller), nullptr);
    ASSERT_NE(listed(variant), nullptr);
    EXPECT_EQ(listed(controller)->m_model, 165);
    EXPECT_EQ(listed(variant)->m_model, 230);
    EXPECT_TRUE(factory.supports(0x0120));
    EXPECT_TRUE(factory.supports(0xF011));
}

TEST_F(DeviceListTest, SameModelPedalsAreNumberedRenumberedAndGetTheirNumberBack) {
    list.scanAtStart();
    tick();
    const std::string first = plug(248, "pedal-a");
    tick();
    const std::string second = plug(248, "pedal-b");
    tick();
    EXPECT_EQ(takeEvents(), (std::vector<ListEvent>{listChanged(), listChanged(), listChanged()}));
    wxtyUsbDevice* a = listed(first);
    wxtyUsbDevice* b = listed(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->m_instance, 0);
    EXPECT_EQ(b->m_instance, 1);

    transport->unplug(first);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_EQ(listed(first), nullptr);
    EXPECT_FALSE(a->m_isOpen) << "the object stays, closed, for whoever holds it";
    EXPECT_EQ(b->m_instance, 0) << "renumbered";
    EXPECT_EQ(b->getCardY(), 10) << "moved up into the free place";

    plug(248, first);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    wxtyUsbDevice* again = listed(first);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, a) << "a device that comes back is a new object";
    EXPECT_EQ(again->m_instance, 0) << "its remembered number, though the other holds 0 too";
    EXPECT_EQ(b->m_instance, 0);
    EXPECT_FALSE(list.isNewDevice(wxString("pedal-a"), 248));
    EXPECT_EQ(list.rememberedInstance(wxString("pedal-b"), 248), 1);
    EXPECT_EQ(list.rememberedInstance(wxString("unknown"), 248), 0);
}

TEST_F(DeviceListTest, TwoDevicesUnpluggedInOneTickLeaveInOnePass) {
    const std::string a = plug(248);
    const std::string b = plug(249);
    const std::string c = plug(252);
    list.scanAtStart();
    tick();
    takeEvents();
    transport->unplug(a);
    transport->unplug(b);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    ASSERT_EQ(list.devices().size(), 1u);
    EXPECT_EQ(list.devices()[0], listed(c));
    EXPECT_EQ(list.devices()[0]->getCardY(), 10);
}

TEST_F(DeviceListTest, ADeviceSwappedForAnotherWithinOneTickIsSeen) {
    const std::string gone = plug(248);
    list.scanAtStart();
    tick();
    wxtyUsbDevice* old = listed(gone);
    list.selectDevice(old);
    takeEvents();

    // Same count, different device: the set of paths changed.
    transport->unplug(gone);
    const std::string arrived = plug(249);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_EQ(listed(gone), nullptr);
    EXPECT_FALSE(old->m_isOpen);
    ASSERT_NE(listed(arrived), nullptr);
    EXPECT_EQ(listed(arrived)->m_model, 249);
    EXPECT_EQ(list.selectedIndex(), -1);
}

// A device class whose objects count themselves, to see that none is lost.
class CountedDevice : public wxtyUsbDevice {
public:
    static inline int alive = 0;
    CountedDevice(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                  double cardScale, int cardHeight, int cardX, int cardY)
        : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
        ++alive;
        m_model = 248;
    }
    ~CountedDevice() override { --alive; }
};

TEST_F(DeviceListTest, ADeviceThatCannotBeOpenedIsNotListedNotKeptAndTriedAgain) {
    static constexpr std::array rows{orvel::ProductRow{0x0301, &orvel::makeDevice<CountedDevice>}};
    orvel::ScopedProductTable table(rows);
    const int aliveBefore = CountedDevice::alive;
    const std::string locked = plug(248);
    transport->refuseOpen(locked);

    list.scanAtStart();
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_TRUE(list.devices().empty());
    const int opensAfterStart = transport->opens();
    EXPECT_GE(opensAfterStart, 2) << "the start-up scan and the first tick both tried";
    EXPECT_EQ(CountedDevice::alive, aliveBefore) << "failed objects are deleted";

    for (int i = 0; i < 5; ++i) {
        tick();
    }
    EXPECT_EQ(transport->opens(), opensAfterStart + 5) << "each tick tries again";
    EXPECT_EQ(CountedDevice::alive, aliveBefore);
    EXPECT_TRUE(takeEvents().empty()) << "a device that keeps failing changes nothing";
    EXPECT_TRUE(list.isNewDevice(wxString::FromUTF8(locked), 248)) << "nothing remembered";

    transport->refuseOpen(locked, false);  // the user fixed the permissions
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    ASSERT_NE(listed(locked), nullptr);
    EXPECT_EQ(listed(locked)->m_instance, 0);
    EXPECT_EQ(CountedDevice::alive, aliveBefore + 1);
}

TEST_F(DeviceListTest, AddNewDeviceReportsNoClassFailedOpenAndTheInstance) {
    list.scanAtStart();
    const std::string locked = plug(248);
    transport->refuseOpen(locked);
    const std::string open = plug(249);
    EXPECT_EQ(list.addNewDevice({"x", 0, 0x0101, "", 0}), -1);
    EXPECT_EQ(list.addNewDevice({wxString::FromUTF8(locked), 0, 0x0301, "", 0}), 0);
    EXPECT_EQ(list.addNewDevice({wxString::FromUTF8(open), 1, 0x0302, "", 0}), 0) << "first of its model";
    EXPECT_EQ(list.devices().size(), 1u);
}

TEST_F(DeviceListTest, SelectionPostsOnlyChangesAndAListChangeClearsIndexAndMarks) {
    const std::string a = plug(248);
    const std::string b = plug(249);
    list.scanAtStart();
    tick();
    takeEvents();

    list.selectDevice(listed(b));
    list.selectDevice(listed(b));
    list.selectDevice(nullptr);
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{selected(1)});
    EXPECT_EQ(list.selectedDevice(), listed(b));
    EXPECT_TRUE(listed(b)->m_selected);
    EXPECT_FALSE(listed(a)->m_selected);

    // The selected device stays listed at its place while another arrives:
    // the observer still sees it selected, the selection is reset afterwards.
    wxtyUsbDevice* seenInHandler = nullptr;
    onEventHook = [&](const ListEvent&) { seenInHandler = list.selectedDevice(); };
    plug(252);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_EQ(seenInHandler, listed(b));
    EXPECT_EQ(list.selectedIndex(), -1);
    for (wxtyUsbDevice* device : list.devices()) {
        EXPECT_FALSE(device->m_selected) << "no card stays drawn as selected";
    }
}

TEST_F(DeviceListTest, ListChangedHandlersNeverSeeAnotherDeviceAsTheSelectedOne) {
    const std::string a = plug(248);
    const std::string b = plug(249);
    list.scanAtStart();
    tick();
    // The selected device moves from position 1 to 0; the old index would name nothing...
    list.selectDevice(listed(b));
    transport->unplug(a);
    wxtyUsbDevice* seenInHandler = listed(a);
    onEventHook = [&](const ListEvent&) { seenInHandler = list.selectedDevice(); };
    tick();
    EXPECT_EQ(seenInHandler, nullptr) << "index 1 is past the end now";

    // ...and when the first of two goes while the first was selected, index 0
    // would name the other device.
    const std::string c = plug(252);
    tick();
    list.selectDevice(listed(b));  // b is at 0, c at 1
    ASSERT_EQ(list.selectedIndex(), 0);
    transport->unplug(b);
    seenInHandler = listed(c);
    tick();
    EXPECT_EQ(seenInHandler, nullptr) << "not the device that moved into place 0";
}

TEST_F(DeviceListTest, ATickInsideAHandlerOfTheTickDoesNothing) {
    list.scanAtStart();
    int innerTicks = 0;
    onEventHook = [&](const ListEvent& event) {
        if (event.kind == ListEvent::Kind::ListChanged && innerTicks++ == 0) {
            // A modal dialog shown from the handler lets the timer fire again.
            plug(249);
            tick();
        }
    };
    plug(248);
    tick();
    // The first tick's event, then the outer tick's change (248 only): the
    // inner tick neither listed 249 nor posted anything.
    EXPECT_EQ(takeEvents(), (std::vector<ListEvent>{listChanged(), listChanged()}));
    EXPECT_EQ(innerTicks, 2);
    EXPECT_EQ(list.devices().size(), 1u);
    onEventHook = nullptr;
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_EQ(list.devices().size(), 2u);
}

TEST_F(DeviceListTest, SuspendedEnumerationLeavesTheListAloneUntilResumed) {
    const std::string a = plug(248);
    list.scanAtStart();
    tick();
    takeEvents();
    {
        ScopedSuspend pause(list);
        transport->unplug(a);
        plug(249);
        tick();
        EXPECT_TRUE(list.isSuspended());
        EXPECT_TRUE(takeEvents().empty());
        EXPECT_NE(listed(a), nullptr);
    }
    EXPECT_FALSE(list.isSuspended());
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_EQ(listed(a), nullptr);
}

TEST_F(DeviceListTest, FindsDevicesByModel) {
    plug(248);
    plug(249);
    plug(248);
    list.scanAtStart();
    auto& devices = list.devices();
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(list.findDeviceByModel(248), devices[0]);
    EXPECT_EQ(list.findDeviceByModel(270), nullptr);
    EXPECT_EQ(list.findDeviceByModels({270, 249}), devices[1]);
    EXPECT_EQ(list.findDeviceByModels({}), nullptr);
    EXPECT_EQ(list.findDevicesByModels({248, 249}), (std::vector<wxtyUsbDevice*>{devices[0], devices[1], devices[2]}));
    EXPECT_EQ(list.findDevicesByModels({248, 248}),
              (std::vector<wxtyUsbDevice*>{devices[0], devices[0], devices[2], devices[2]}))
        << "once for each entry it matches";
}

// A device whose identification reports the model the test sets for its path.
class ReidentifyingDevice : public wxtyUsbDevice {
public:
    static inline std::map<wxString, int> modelOf;
    using wxtyUsbDevice::wxtyUsbDevice;
    std::vector<std::uint8_t> queryDeviceInfo() override {
        m_model = modelOf[m_path];
        return {};
    }
};

TEST_F(DeviceListTest, RefreshDevicesNumbersEachOpenDeviceByItsModelAfterIdentification) {
    static constexpr std::array rows{orvel::ProductRow{0x0301, &orvel::makeDevice<ReidentifyingDevice>}};
    orvel::ScopedProductTable table(rows);
    ReidentifyingDevice::modelOf = {{"p1", 248}, {"p2", 248}, {"p3", 248}};
    plug(248, "p1");
    plug(248, "p2");
    plug(248, "p3");
    list.scanAtStart();
    auto& devices = list.devices();
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[1]->m_instance, 1);

    // A firmware update turned p1 into another model; p3 is gone but still listed.
    ReidentifyingDevice::modelOf["p1"] = 249;
    devices[2]->m_isOpen = false;
    devices[2]->m_instance = 7;
    list.refreshDevices();
    EXPECT_EQ(devices[0]->m_model, 249);
    EXPECT_EQ(devices[0]->m_instance, 0) << "the first of model 249";
    EXPECT_EQ(devices[1]->m_instance, 1) << "remembered";
    EXPECT_EQ(devices[2]->m_instance, 7) << "closed devices are skipped";
    EXPECT_EQ(list.rememberedInstance("p1", 249), 0);
    EXPECT_EQ(list.rememberedInstance("p1", 248), 0);
}

}  // namespace
