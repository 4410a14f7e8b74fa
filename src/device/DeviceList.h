#pragma once
// The list of connected devices behind the "Connections" pane, without the
// window: every tick enumerates the maker's devices, reconciles the list with
// the enumeration by path, creates, opens, identifies and numbers new
// devices, drops the ones that left, keeps the user's selection and tells
// its observer what changed. The pane (device/ui/wxtyUsbManager) owns one,
// forwards its methods to it and turns the notifications into its command
// events.
//
// GUI thread only. Observer calls are made at once, from inside the
// operation that causes them; the observer may call back into the list
// (a tick inside a tick's notification does nothing).
//
// Device objects are never destroyed while the program runs: one that leaves
// the list keeps existing, closed (m_isOpen cleared), for the editors and
// polling threads that still hold it. Only an object whose open failed is
// deleted at once.

#include "device/DeviceConstruction.h"
#include "device/HidTransport.h"
#include "device/wxtyUsbDevice.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

// One record of an enumeration, or of the memory of devices that were given
// an instance number.
struct UsbDeviceEntry {
    wxString path;
    int number = 0;     // enumeration index; in the memory: the instance number
    int productId = 0;  // 0 in the memory
    wxString productString;
    int model = 0;  // 0 in an enumeration
};

namespace orvel {

class DeviceList {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        // The first tick, and every tick after which the listed devices differ.
        virtual void listChanged() = 0;
        // The selection moved to `index` through selectDevice().
        virtual void selectionChanged(int index) = 0;
        // Something the cards show changed.
        virtual void repaint() = 0;
    };

    // Which products have a device class, a new unopened object of it, and
    // which counter numbers a model's devices (-1: the model is not numbered;
    // counters are small indexes, one per numbered model).
    struct Factory {
        std::function<bool(int productId)> supports;
        std::function<std::unique_ptr<wxtyUsbDevice>(const DeviceConstruction&)> create;
        std::function<int(int model)> counterIndex;
    };
    // The maker's devices as the HID layer enumerates them.
    using Enumerate = std::function<std::vector<HidDeviceInfo>()>;

    // `enumerate` defaults to the process-wide HID transport's enumeration
    // of the maker's vendor id.
    DeviceList(Observer& observer, Factory factory, Enumerate enumerate = {});
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    // The start-up scan: takes every product of the vendor (the first tick
    // drops those without a device class) and lists them. Notifies no change.
    void scanAtStart();

    // Whether tick() would run now: not stopped, not inside a tick (an
    // observer may run a modal loop in which the timer keeps firing) and not
    // suspended.
    bool canTick() const { return !m_stopped && !m_inTick && m_suspendCount == 0; }
    // Enumerates, and when the set of supported devices differs from the last
    // one taken over, or from the devices listed, reconciles the list.
    // Returns at once when canTick() is false.
    void tick();
    // Reconciles the device list with the enumeration taken over (by path)
    // and lays the cards out.
    void update();
    // Creates, opens, identifies, numbers and lists one device. Returns its
    // instance number; -1 when the product has no class; 0 when opening failed
    // (the object is deleted, nothing is listed or remembered).
    int addNewDevice(const UsbDeviceEntry& entry);
    bool isNewDevice(const wxString& path, int model) const;
    // 0 when the (path, model) pair was never numbered.
    int rememberedInstance(const wxString& path, int model) const;
    // Identifies and numbers the open devices again (after a firmware update).
    void refreshDevices();

    std::vector<wxtyUsbDevice*>& devices() { return m_devices; }
    const std::vector<wxtyUsbDevice*>& devices() const { return m_devices; }
    int selectedIndex() const { return m_selectedIndex; }
    // Null when nothing is selected or the index is outside the list.
    wxtyUsbDevice* selectedDevice() const;
    // Selects a listed device; notifies selectionChanged when the selection
    // changed. A device not in the list changes nothing.
    void selectDevice(wxtyUsbDevice* device);
    // A press on the card at `index` (a valid position): marks it selected
    // and makes it the selection. Returns false when it already was.
    bool pressDevice(int index);
    wxtyUsbDevice* findDeviceByModel(int model) const;
    wxtyUsbDevice* findDeviceByModels(const std::vector<int>& models) const;
    // Every listed device whose model is in the list, in list order, once per
    // entry it matches.
    std::vector<wxtyUsbDevice*> findDevicesByModels(const std::vector<int>& models) const;

    // Long device operations (firmware, backups) stop the list from changing
    // under them; suspensions nest.
    void suspend() { ++m_suspendCount; }
    void resume();
    bool isSuspended() const { return m_suspendCount > 0; }
    // No tick runs afterwards; the devices stay alive for whoever holds them.
    void stop();

private:
    std::vector<UsbDeviceEntry> enumerate(bool supportedOnly) const;
    void numberDevice(wxtyUsbDevice& device);
    int counterIndex(int model) const;
    void clearSelection();
    void layoutCards();

    Observer& m_observer;
    Factory m_factory;
    Enumerate m_enumerate;
    bool m_firstTick = true;
    bool m_inTick = false;
    bool m_stopped = false;
    int m_suspendCount = 0;
    std::vector<wxtyUsbDevice*> m_devices;
    std::vector<UsbDeviceEntry> m_enumeration;
    std::vector<UsbDeviceEntry> m_knownDevices;
    std::vector<int> m_instanceCounters;  // by counter index, grown as models appear
    int m_selectedIndex = -1;
};

}  // namespace orvel
