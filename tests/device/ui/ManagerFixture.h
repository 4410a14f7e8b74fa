/*
 * Drives a device manager step by step in a frame that stays hidden, and records the command
 * events it sends to its parent. The constructor binds one handler on the parent for the types in
 * managerEventTypes(); onEvent() turns what arrives into type and integer pairs, which
 * takeEvents() hands over and clears. createManager() has to run before tick(), settle() or
 * listed(), because those go through the manager pointer. The small functions at the end build the
 * expected pairs a test compares with the recorded ones.
 */
#pragma once
// A device manager in a test frame, on the test bed's bus: the fake HID
// transport (whose opens can be refused per path) and the fake clock. The manager's own timer
// is disconnected: tests tick it by hand, and each tick (and the creation's
// start-up scan) is followed by the work it started, settled.

#include "base/ResourceFolder.h"
#include "device/DeviceListFixture.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::testing {

struct PostedEvent {
    wxEventType type;
    int value;
    bool operator==(const PostedEvent&) const = default;
};

// A type outside the list gives "?", so a failure message can still be printed for it.
inline const char* eventName(wxEventType type) {
    if (type == wxEVT_USB_DEVICE_LIST_CHANGED) return "LIST_CHANGED";
    if (type == wxEVT_USB_DEVICE_SELECTED) return "SELECTED";
    if (type == wxEVT_USB_DEVICE_RESELECTED) return "RESELECTED";
    if (type == wxEVT_USB_DEVICE_UPDATE) return "UPDATE";
    if (type == wxEVT_USB_DEVICE_OPTIONS) return "OPTIONS";
    if (type == wxEVT_USB_DEVICE_OPEN_EDITOR) return "OPEN_EDITOR";
    if (type == wxEVT_USB_SUBDEVICE_UPDATE) return "SUB_UPDATE";
    if (type == wxEVT_USB_SUBDEVICE_OPTIONS) return "SUB_OPTIONS";
    if (type == wxEVT_USB_SUBDEVICE_OPEN_EDITOR) return "SUB_OPEN_EDITOR";
    if (type == wxEVT_USB_SUBDEVICE_SELECTED) return "SUB_SELECTED";
    if (type == wxEVT_USB_SUBDEVICE_CHANNEL) return "SUB_CHANNEL";
    return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PostedEvent; selected(2) prints as SELECTED(2).
inline void PrintTo(const PostedEvent& event, std::ostream* out) {
    *out << eventName(event.type) << "(" << event.value << ")";
}

// Built on the first call rather than during static initialisation, so it does not depend on the
// event type globals being set up before it.
inline const std::vector<wxEventType>& managerEventTypes() {
    static const std::vector<wxEventType> types{
        wxEVT_USB_DEVICE_LIST_CHANGED, wxEVT_USB_DEVICE_SELECTED,   wxEVT_USB_DEVICE_RESELECTED,
        wxEVT_USB_DEVICE_UPDATE,       wxEVT_USB_DEVICE_OPTIONS,    wxEVT_USB_DEVICE_OPEN_EDITOR,
        wxEVT_USB_SUBDEVICE_UPDATE,    wxEVT_USB_SUBDEVICE_OPTIONS, wxEVT_USB_SUBDEVICE_OPEN_EDITOR,
        wxEVT_USB_SUBDEVICE_SELECTED,  wxEVT_USB_SUBDEVICE_CHANNEL};
    return types;
}

class ManagerFixture : public ::testing::Test {
protected:
    static constexpr int kManagerId = 20001;

    ManagerFixture() {
        setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        parent = new wxFrame(nullptr, wxID_ANY, "test parent", wxDefaultPosition, wxSize(300, 600));
        for (wxEventType type : managerEventTypes()) {
            // The type is a run-time value here, so the tag tells Bind which event class the
            // handler takes.
            parent->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) { onEvent(event); });
        }
    }

    ~ManagerFixture() override {
        // Destroying a frame is deferred until the toolkit next processes its pending work. The
        // flush makes that happen while the bus, a member, still exists.
        parent->Destroy();
        test::flushToolkitEvents();
        setResourceFolderOverride({});
    }

    // Creates the manager as the frame does; its timer stays out of the way.
    wxtyUsbManager& createManager() {
        // The parent window owns the manager and deletes it with itself, so the fixture does not.
        manager = new wxtyUsbManager(parent, kManagerId);
        manager->SetSize(240, 500);
        manager->DisconnectTimer();
        settle();
        return *manager;
    }

    void tick() {
        // The timer is never started; it exists because a timer event needs one to refer to.
        wxTimer timer;
        wxTimerEvent event(timer);
        manager->OnUsbTimer(event);
        settle();
    }

    void settle() { settleManager(*manager); }

    std::string plug(int model, const std::string& path = {}) {
        return transport->plug(std::make_shared<sim::TY24XEmulator>(model), path);
    }

    // Gives null when no listed device has the path. The pointer still belongs to the manager.
    wxtyUsbDevice* listed(const std::string& path) {
        for (wxtyUsbDevice* device : manager->GetDeviceList()) {
            if (device->m_path == wxString::FromUTF8(path)) {
                return device;
            }
        }
        return nullptr;
    }

    // Leaves the list empty, so a second call returns just the events recorded since the first.
    std::vector<PostedEvent> takeEvents() { return std::exchange(events, {}); }

    virtual void onEvent(wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), kManagerId);
        EXPECT_EQ(event.GetEventObject(), manager);
        events.push_back({event.GetEventType(), event.GetInt()});
        // Runs after the event is recorded, so a hook that inspects the list finds its own event
        // there.
        if (onEventHook) {
            onEventHook(event);
        }
    }

    sim::EmulatedBus bus;  // first: the manager's devices close their handles before the transport goes
    sim::FakeClock& clock = bus.clock();
    sim::FakeHidTransport* const transport = &bus.transport();
    wxFrame* parent = nullptr;
    wxtyUsbManager* manager = nullptr;
    std::vector<PostedEvent> events;
    std::function<void(wxCommandEvent&)> onEventHook;
};

inline PostedEvent listChanged() { return {wxEVT_USB_DEVICE_LIST_CHANGED, 0}; }
inline PostedEvent selected(int index) { return {wxEVT_USB_DEVICE_SELECTED, index}; }
inline PostedEvent reselected(int index) { return {wxEVT_USB_DEVICE_RESELECTED, index}; }
inline PostedEvent ev(wxEventType type, int value) { return {type, value}; }

}  // namespace orvel::testing
