// The device list: enumeration ticks, reconciliation by path, numbering,
// selection and what its observer is told.

#include "device/DeviceListFixture.h"
#include "device/WatchedEmulator.h"
#include "device/models/ProductTable.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY24X_USB.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FlashDeviceEmulator.h"
#include "sim/TY164Emulator.h"
#include "sim/WorkerMark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>

namespace {

using orvel::testing::DeviceListFixture;
using orvel::testing::ListEvent;
using orvel::testing::ScopedSuspend;
using orvel::testing::WatchedEmulator;

ListEvent listChanged() { return {ListEvent::Kind::ListChanged, 0}; }
ListEvent selected(int index) { return {ListEvent::Kind::Selected, index}; }

using DeviceListTest = DeviceListFixture;

TEST_F(DeviceListTest, FirstTickPostsListChangedOnceAndQuietTicksPostNothing) {
    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
    tick();
    const std::string controller = transport->plug(orvel::sim::createEmulator("165"));
    const std::string variant = transport->plug(orvel::sim::createEmulator("230b"));
    tick();
    tick();
    // One for the first tick, one as each device's identification ends.
    EXPECT_EQ(takeEvents(), (std::vector<ListEvent>{listChanged(), listChanged(), listChanged()}));
    ASSERT_NE(listed(controller), nullptr);
    ASSERT_NE(listed(variant), nullptr);
    EXPECT_EQ(listed(controller)->m_model, 165);
    EXPECT_EQ(listed(variant)->m_model, 230);
    EXPECT_TRUE(factory.supports(0x0120));
    EXPECT_TRUE(factory.supports(0xF011));
}

TEST_F(DeviceListTest, SameModelPedalsAreNumberedRenumberedAndGetTheirNumberBack) {
    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
    tick();
    wxtyUsbDevice* old = listed(gone);
    list.selectDevice(old);
    takeEvents();

    // Same count, different device: the set of paths changed.
    transport->unplug(gone);
    const std::string arrived = plug(249);
    tick();
    // The tick drops the one that left; the other is listed when its
    // identification ends.
    EXPECT_EQ(takeEvents(), (std::vector<ListEvent>{listChanged(), listChanged()}));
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

    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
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
    scanAtStart();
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
    EXPECT_EQ(takeEvents(), (std::vector<ListEvent>{listChanged(), listChanged()})) << "a left, then 249 arrived";
    EXPECT_EQ(listed(a), nullptr);
}

TEST_F(DeviceListTest, FindsDevicesByModel) {
    plug(248);
    plug(249);
    plug(248);
    scanAtStart();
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
    scanAtStart();
    auto& devices = list.devices();
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[1]->m_instance, 1);

    // A firmware update turned p1 into another model; p3 is gone but still listed.
    ReidentifyingDevice::modelOf["p1"] = 249;
    devices[2]->m_isOpen = false;
    devices[2]->m_instance = 7;
    list.refreshDevices();
    settle();
    EXPECT_EQ(devices[0]->m_model, 249);
    EXPECT_EQ(devices[0]->m_instance, 0) << "the first of model 249";
    EXPECT_EQ(devices[1]->m_instance, 1) << "remembered";
    EXPECT_EQ(devices[2]->m_instance, 7) << "closed devices are skipped";
    EXPECT_EQ(list.rememberedInstance("p1", 249), 0);
    EXPECT_EQ(list.rememberedInstance("p1", 248), 0);
}

// ---- Identification on the list's worker ----

// A one-knob pedal whose objects can be found by path while they exist, to
// see what became of the object of a device that never made it into the
// list. Paths are unique per test: kept objects outlive their test.
class TrackedPedal : public TY24X_USB {
public:
    TrackedPedal(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                 double cardScale, int cardHeight, int cardX, int cardY)
        : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
        std::lock_guard lock(s_mutex);
        s_alive.push_back(this);
    }
    ~TrackedPedal() override {
        std::lock_guard lock(s_mutex);
        std::erase(s_alive, this);
        s_changed.notify_all();
    }

    // The object for the path, or null when none exists (any more).
    static TrackedPedal* find(const std::string& path) {
        std::lock_guard lock(s_mutex);
        return findLocked(path);
    }
    // Waits until no object for the path exists; false when it still does
    // after the limit.
    static bool waitUntilGone(const std::string& path) {
        std::unique_lock lock(s_mutex);
        return s_changed.wait_for(lock, WatchedEmulator::kWaitLimit, [&] { return findLocked(path) == nullptr; });
    }

    static constexpr std::array kRows{orvel::ProductRow{0x0300, &orvel::makeDevice<TrackedPedal>}};

private:
    static TrackedPedal* findLocked(const std::string& path) {
        auto found = std::find_if(s_alive.rbegin(), s_alive.rend(),
                                  [&](const TrackedPedal* pedal) { return pedal->m_path == wxString::FromUTF8(path); });
        return found != s_alive.rend() ? *found : nullptr;
    }

    static inline std::mutex s_mutex;
    static inline std::condition_variable s_changed;
    static inline std::vector<TrackedPedal*> s_alive;
};

class DeviceListWorkerTest : public DeviceListFixture {
protected:
    // A model-240 pedal (a TrackedPedal under kRows) behind a watched emulator.
    std::shared_ptr<WatchedEmulator> plugWatched(const std::string& path, bool gateOpen, int model = 240) {
        auto watched = std::make_shared<WatchedEmulator>(std::make_shared<orvel::sim::TY24XEmulator>(model), gateOpen);
        transport->plug(watched, path);
        return watched;
    }

    // Started and past its first tick, with nothing plugged in.
    void startEmpty() {
        scanAtStart();
        tick();
        takeEvents();
    }
};

TEST_F(DeviceListWorkerTest, StartUpScanLeavesTheDevicesToTheWorkerAndTheFirstTickWaitsForThem) {
    auto first = plugWatched("start-a", false, 248);
    auto second = plugWatched("start-b", true, 249);
    std::vector<std::size_t> listedWhenNotified;
    onEventHook = [&](const ListEvent&) { listedWhenNotified.push_back(list.devices().size()); };

    list.scanAtStart();
    EXPECT_EQ(first->handled(), 0) << "the scan returned without waiting for a device";
    EXPECT_TRUE(list.devices().empty());
    list.tick();  // the first tick, 1 ms after the scan, while the devices are still being identified
    EXPECT_TRUE(takeEvents().empty()) << "its notification waits for the devices found at start";

    first->openGate();
    settle();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()}) << "one, as when the scan listed them itself";
    EXPECT_EQ(listedWhenNotified, std::vector<std::size_t>{2u});
    ASSERT_EQ(list.devices().size(), 2u);
    EXPECT_EQ(list.devices()[0], listed("start-a")) << "in enumeration order";
    EXPECT_EQ(list.devices()[0]->m_model, 248);
    EXPECT_EQ(list.devices()[1]->getCardY(), 65);
    EXPECT_FALSE(first->gateTimedOut());
    for (const auto& watched : {first, second}) {
        ASSERT_FALSE(watched->threads().empty());
        for (std::thread::id thread : watched->threads()) {
            EXPECT_NE(thread, std::this_thread::get_id()) << "device I/O on the thread that scanned";
        }
    }
}

struct UnplugCase {
    const char* what;
    bool runningOneLeaves;  // else the one queued behind it
};

void PrintTo(const UnplugCase& c, std::ostream* out) { *out << c.what; }

class DeviceListUnplugTest : public DeviceListWorkerTest, public ::testing::WithParamInterface<UnplugCase> {};

TEST_P(DeviceListUnplugTest, TheDeviceThatLeftIsNotListedAndComesBackAfresh) {
    const UnplugCase& c = GetParam();
    orvel::ScopedProductTable table(TrackedPedal::kRows);
    startEmpty();
    const std::string running = std::string("unplug-running-") + c.what;
    const std::string queued = std::string("unplug-queued-") + c.what;
    auto gate = plugWatched(running, false);
    plugWatched(queued, true);
    list.tick();
    ASSERT_TRUE(gate->waitForReports()) << "the first device's identification started";
    const int opens = transport->opens();

    const std::string& gone = c.runningOneLeaves ? running : queued;
    const std::string& stays = c.runningOneLeaves ? queued : running;
    transport->unplug(gone);
    list.tick();
    gate->openGate();
    settle();
    EXPECT_EQ(transport->opens(), opens + (c.runningOneLeaves ? 1 : 0)) << "a queued device that left is not opened";
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()}) << "for the device that stayed";
    EXPECT_EQ(listed(gone), nullptr);
    ASSERT_NE(listed(stays), nullptr);
    EXPECT_EQ(list.devices().size(), 1u);
    TrackedPedal* goneObject = TrackedPedal::find(gone);
    if (c.runningOneLeaves) {
        ASSERT_NE(goneObject, nullptr) << "it was open: kept for whoever may hold it";
        EXPECT_FALSE(goneObject->m_isOpen);
    } else {
        EXPECT_EQ(goneObject, nullptr) << "never opened: deleted";
    }

    plugWatched(gone, true);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    ASSERT_NE(listed(gone), nullptr);
    EXPECT_NE(listed(gone), goneObject);
    EXPECT_TRUE(listed(gone)->m_isOpen);
}

INSTANTIATE_TEST_SUITE_P(Which, DeviceListUnplugTest,
                         ::testing::Values(UnplugCase{"running", true}, UnplugCase{"queued", false}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(DeviceListWorkerTest, StopWhileADeviceIsIdentifiedDropsTheQueuedOneAndJoinsTheRunningOne) {
    orvel::ScopedProductTable table(TrackedPedal::kRows);
    startEmpty();
    auto gate = plugWatched("stop-running", false);
    plugWatched("stop-queued", true);
    list.tick();
    ASSERT_TRUE(gate->waitForReports());
    const int opens = transport->opens();

    // The running identification goes on (as it would through its time-outs)
    // only once the stop has dropped the queued device.
    bool droppedFirst = false;
    std::thread device([&] {
        droppedFirst = TrackedPedal::waitUntilGone("stop-queued");
        gate->openGate();
    });
    list.stop();
    device.join();

    EXPECT_TRUE(droppedFirst) << "the queued device was dropped before the stop waited for the running one";
    EXPECT_FALSE(gate->gateTimedOut());
    EXPECT_GT(gate->handled(), 0);
    EXPECT_EQ(transport->opens(), opens) << "the queued device was never opened";
    EXPECT_EQ(ownerQueue.pump(), 0) << "nothing is posted once the list stopped";
    TrackedPedal* running = TrackedPedal::find("stop-running");
    ASSERT_NE(running, nullptr) << "it was open: kept";
    EXPECT_FALSE(running->m_isOpen) << "and closed, never listed";
    EXPECT_TRUE(list.devices().empty());
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(DeviceListWorkerTest, AnIdentificationEndPostedBeforeTheStopFindsTheListStopped) {
    orvel::ScopedProductTable table(TrackedPedal::kRows);
    startEmpty();
    plugWatched("posted-before-stop", true);
    repaints = 0;
    list.tick();
    ASSERT_TRUE(list.waitUntilIdle(kSettleLimit));
    list.stop();
    EXPECT_EQ(ownerQueue.pump(), 1) << "the end was posted and runs after the stop";
    EXPECT_TRUE(list.devices().empty());
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(repaints, 1) << "only the tick's own";
    TrackedPedal* device = TrackedPedal::find("posted-before-stop");
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->m_isOpen);
}

struct SilentCase {
    const char* what;
    std::shared_ptr<orvel::sim::DeviceEmulator> (*make)();
};

void PrintTo(const SilentCase& c, std::ostream* out) { *out << c.what; }

class DeviceListSilentDeviceTest : public DeviceListWorkerTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(DeviceListSilentDeviceTest, IsListedAsItsObjectStandsOnceItsIdentificationTimedOut) {
    startEmpty();
    const std::string path = transport->plug(GetParam().make());
    transport->injectFault(path, orvel::sim::Fault::noReply(), 1000);
    const auto before = clock.elapsed();
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    wxtyUsbDevice* device = listed(path);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->m_isOpen);
    EXPECT_GE(clock.elapsed() - before, std::chrono::seconds(1)) << "it waited for the device's time-out";
    // Name and model as its class constructs them; nothing identified.
    const std::unique_ptr<wxtyUsbDevice> fresh = orvel::createDeviceForProduct(
        orvel::DeviceConstruction{device->m_productId, device->m_path, device->m_productString, 0});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(device->m_model, fresh->m_model.load());
    EXPECT_EQ(device->m_name.load(), fresh->m_name.load());
    EXPECT_TRUE(device->m_firmwareText.IsEmpty());
    EXPECT_EQ(device->m_instance, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceListSilentDeviceTest,
    ::testing::Values(
        SilentCase{"pedal",
                   [] { return std::shared_ptr<orvel::sim::DeviceEmulator>(orvel::sim::createEmulator("248")); }},
        SilentCase{"hub",
                   [] { return std::shared_ptr<orvel::sim::DeviceEmulator>(orvel::sim::createEmulator("164")); }}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(DeviceListWorkerTest, AnUnopenableDeviceIsTriedOncePerTickWithoutRepaintingTheList) {
    startEmpty();
    const std::string locked = plug(248);
    transport->refuseOpen(locked);
    repaints = 0;
    tick();
    EXPECT_GT(repaints, 0) << "the tick that found it laid the list out";
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(list.devices().empty());

    const int opens = transport->opens();
    repaints = 0;
    for (int i = 1; i <= 3; ++i) {
        tick();
        EXPECT_EQ(transport->opens(), opens + i) << "one try at tick " << i;
    }
    EXPECT_EQ(repaints, 0);
    EXPECT_TRUE(takeEvents().empty());

    // Another device changes the set of paths: the list is rebuilt, and the
    // locked one tried with it.
    plug(249);
    tick();
    EXPECT_EQ(takeEvents(), std::vector<ListEvent>{listChanged()});
    EXPECT_GT(repaints, 0);
    EXPECT_EQ(transport->opens(), opens + 5);
    EXPECT_EQ(list.devices().size(), 1u);
}

TEST_F(DeviceListWorkerTest, RefreshIdentifiesOnTheWorkerAndEndsAfterTheLastDevice) {
    auto first = plugWatched("refresh-a", true, 248);
    auto second = plugWatched("refresh-b", true, 249);
    scanAtStart();
    tick();
    takeEvents();
    const std::size_t firstBefore = first->threads().size();
    const std::size_t secondBefore = second->threads().size();

    first->closeGate();
    int ended = 0;
    list.refreshDevices([&] { ++ended; });
    ASSERT_TRUE(first->waitForReports(firstBefore + 1));
    EXPECT_EQ(ended, 0) << "the refresh returned while the first device is read";
    first->openGate();
    settle();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(takeEvents().empty()) << "a refresh posts no event";
    EXPECT_GT(second->threads().size(), secondBefore);
    for (const auto& watched : {first, second}) {
        for (std::thread::id thread : watched->threads()) {
            EXPECT_NE(thread, std::this_thread::get_id());
        }
    }
}

// Identifying the hub again rewrites its port records and its scene list on
// the worker while the windows copy them. The copies take the card lock the
// rewrite holds (under ThreadSanitizer a copy without it is a race), and each
// is one whole table: before the refresh or after it, never a mix.
TEST_F(DeviceListWorkerTest, HubTablesCopiedWhileTheWorkerIdentifiesTheHubAgain) {
    auto hubEmulator = std::make_shared<orvel::sim::TY164Emulator>();
    hubEmulator->plugPedal(0, 243, 2);
    hubEmulator->plugPedal(1, 260, 4);
    auto mark = std::make_shared<orvel::sim::WorkerMark>(hubEmulator);
    const std::string path = transport->plug(mark, "hub");
    scanAtStart();
    auto* hub = dynamic_cast<TY164_USB*>(listed(path));
    ASSERT_NE(hub, nullptr);
    const std::vector<wxtySubDevice::State> before = hub->ports();
    ASSERT_EQ(before.size(), 5u);
    ASSERT_EQ(before[1].productId, 260);
    ASSERT_EQ(hub->scenes().size(), 128u);

    hubEmulator->unplugPedal(0);
    hubEmulator->plugPedal(3, 247, 11);
    // The first scene name: the ports are rewritten and the list emptied by
    // then, and the names are still to come.
    mark->arm(0x44);
    int ended = 0;
    list.refreshDevices([&] { ++ended; });
    ASSERT_TRUE(mark->waitUntilRaised());

    const std::vector<wxtySubDevice::State> during = hub->ports();
    const std::optional<wxtySubDevice::State> port3 = hub->port(3);
    const std::vector<HUB_SCENE_DATA> scenes = hub->scenes();
    const std::optional<HUB_SCENE_DATA> entry = hub->listedScene(7);
    HUB_SCENE_DATA renamed;
    renamed.name = "Renamed";
    const bool replaced = hub->setListedScene(7, renamed);
    settle();

    EXPECT_EQ(ended, 1);
    const std::vector<wxtySubDevice::State> after = hub->ports();
    EXPECT_EQ(after[0].productId, 0);
    EXPECT_EQ(after[3].productId, 247);
    EXPECT_EQ(after[3].midiChannel, 11);
    EXPECT_TRUE(during == before || during == after);
    ASSERT_TRUE(port3.has_value());
    EXPECT_TRUE(*port3 == before[3] || *port3 == after[3]);
    EXPECT_TRUE(scenes.empty() || scenes.size() == 128u) << "an emptied list or a whole one";
    // Once whole, the list stays whole for the rest of the refresh.
    if (!scenes.empty()) {
        EXPECT_TRUE(entry.has_value());
    }
    if (entry) {
        EXPECT_TRUE(replaced);
    }
    EXPECT_EQ(hub->scenes().size(), 128u);
    EXPECT_FALSE(hub->port(5).has_value());
    EXPECT_FALSE(hub->port(-1).has_value());
    EXPECT_FALSE(hub->listedScene(128).has_value());
    EXPECT_FALSE(hub->setListedScene(-1, renamed));
}

// A list that stops (the program closes) while a device that never answers is
// being identified: in real time, each of its requests would wait a whole
// time-out, several seconds in all; the stop cuts the wait at its next slice.
TEST(DeviceListStop, CutsTheIdentificationOfASilentDeviceShort) {
    orvel::sim::ScopedFakeTransport transport;
    const std::string path = transport->plug(orvel::sim::createEmulator("248"));
    transport->injectFault(path, orvel::sim::Fault::noReply(), 1000);
    struct Silent final : orvel::DeviceList::Observer {
        void listChanged() override {}
        void selectionChanged(int) override {}
        void repaint() override {}
    } observer;
    orvel::DeviceList list(observer, orvel::testing::productTableFactory(), [](std::function<void()>) {});
    list.scanAtStart();
    // The worker has asked the device something and waits for its answer.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (transport->outputReportCount() == 0 && std::chrono::steady_clock::now() < bound) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(transport->outputReportCount(), 0u);

    const auto start = std::chrono::steady_clock::now();
    list.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000))
        << "shorter than one of the device's time-outs";
    EXPECT_EQ(transport->guiThreadReportCount(), 0u);
}

}  // namespace
