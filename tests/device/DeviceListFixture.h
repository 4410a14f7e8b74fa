#pragma once
// A device list built as the "Connections" pane builds its own (the product
// table decides which products get a device object, the process-wide HID
// transport enumerates), on the test bed's bus: the fake HID transport, whose
// opens can be refused per path, and the fake clock. No window and no timer:
// tests tick the list by hand and its observer records what it was told. The
// list's worker posts the ends of its identifications to a queue that the
// test thread, standing in for the GUI thread, runs when it settles the list.

#include "device/DeviceList.h"
#include "device/models/ProductTable.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orvel::testing {

// The factory the pane gives its list: products with a row in the product
// table, looked up at each call (so a test's ScopedProductTable applies), and
// the catalogue's counters.
inline DeviceList::Factory productTableFactory() {
    return {[](int productId) { return findDeviceFactory(productId) != nullptr; }, &createDeviceForProduct,
            &counterIndex};
}

// Work posted to the owner's thread, run when the test pumps it.
class OwnerQueue {
public:
    void post(std::function<void()> work) {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    // Runs what was posted, in order, and what that posts; returns how many ran.
    int pump() {
        int ran = 0;
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(m_mutex);
                if (m_work.empty()) {
                    return ran;
                }
                next = std::move(m_work.front());
                m_work.pop_front();
            }
            next();
            ++ran;
        }
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
};

// One notification of the list's observer. Repaints are only counted: they
// carry no information the list does not also hold.
struct ListEvent {
    enum class Kind { ListChanged, Selected };
    Kind kind = Kind::ListChanged;
    int index = 0;  // Selected: the new selection index
    bool operator==(const ListEvent&) const = default;
};

inline void PrintTo(const ListEvent& event, std::ostream* out) {
    if (event.kind == ListEvent::Kind::ListChanged) {
        *out << "LIST_CHANGED";
    } else {
        *out << "SELECTED(" << event.index << ")";
    }
}

// Suspends the list's enumeration for a scope, as the pane's long device
// operations do.
class ScopedSuspend {
public:
    explicit ScopedSuspend(DeviceList& list) : m_list(list) { m_list.suspend(); }
    ~ScopedSuspend() { m_list.resume(); }
    ScopedSuspend(const ScopedSuspend&) = delete;
    ScopedSuspend& operator=(const ScopedSuspend&) = delete;

private:
    DeviceList& m_list;
};

class DeviceListFixture : public ::testing::Test {
    // The list's observer: records each notification, then runs the hook.
    class Recorder final : public DeviceList::Observer {
    public:
        explicit Recorder(DeviceListFixture& fixture) : m_fixture(fixture) {}
        void listChanged() override { m_fixture.record({ListEvent::Kind::ListChanged, 0}); }
        void selectionChanged(int index) override { m_fixture.record({ListEvent::Kind::Selected, index}); }
        void repaint() override { ++m_fixture.repaints; }

    private:
        DeviceListFixture& m_fixture;
    };

protected:
    ~DeviceListFixture() override {
        list.stop();  // as the pane's destructor does
    }

    // The pane's start-up scan and tick, each followed by the rest of the
    // work it started, as the GUI thread's event loop would run it.
    void scanAtStart() {
        list.scanAtStart();
        settle();
    }
    void tick() {
        list.tick();
        settle();
    }
    // Waits until the worker has nothing left and runs the ends it posted.
    void settle() {
        do {
            ASSERT_TRUE(list.waitUntilIdle(kSettleLimit)) << "the list's worker did not finish its work";
        } while (ownerQueue.pump() > 0);
    }

    std::string plug(int model, const std::string& path = {}) {
        return transport->plug(std::make_shared<sim::TY24XEmulator>(model), path);
    }

    wxtyUsbDevice* listed(const std::string& path) {
        for (wxtyUsbDevice* device : list.devices()) {
            if (device->m_path == wxString::FromUTF8(path)) {
                return device;
            }
        }
        return nullptr;
    }

    std::vector<ListEvent> takeEvents() { return std::exchange(events, {}); }

    // Real time, with every device time-out passing at once on the fake clock.
    static constexpr std::chrono::seconds kSettleLimit{20};

    sim::EmulatedBus bus;  // first: the list's devices close their handles before the transport goes
    sim::FakeClock& clock = bus.clock();
    sim::FakeHidTransport* const transport = &bus.transport();
    std::vector<ListEvent> events;
    int repaints = 0;
    OwnerQueue ownerQueue;
    // Runs inside the observer's call, after the event was recorded: where
    // the pane's parent runs its handlers.
    std::function<void(const ListEvent&)> onEventHook;
    const DeviceList::Factory factory = productTableFactory();

private:
    void record(const ListEvent& event) {
        events.push_back(event);
        if (onEventHook) {
            onEventHook(event);
        }
    }

    Recorder m_recorder{*this};

protected:
    // Built, not started: scanAtStart() is what the pane's construction adds.
    DeviceList list{m_recorder, factory, [this](std::function<void()> work) { ownerQueue.post(std::move(work)); }};
};

}  // namespace orvel::testing
