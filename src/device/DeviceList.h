#pragma once
// The list of connected devices behind the "Connections" pane, without the
// window: every tick enumerates the maker's devices, reconciles the list with
// the enumeration by path, has new devices opened, identified and numbered,
// drops the ones that left, keeps the user's selection and tells its
// observer what changed. The pane (device/ui/wxtyUsbManager) owns one,
// forwards its methods to it and turns the notifications into its command
// events.
//
// The list's state belongs to its owner's (the GUI) thread: every method is
// called there and every notification is made there. Opening and
// identifying a device takes up to hundreds of exchanges (a hub reads its
// 128 scene names), so that work runs on one worker thread the list owns:
// new devices one at a time, in the order they were enumerated, each under
// its own I/O lock as every device command takes it. When a device's work
// ends, the list has the owner's thread run the rest (numbering, listing,
// laying out, notifying) through the function it was given to post work
// there. The worker touches only the device it works on; a device enters the
// list only after its identification has ended.
//
// Observer calls are made at once, from inside the operation that causes
// them; the observer may call back into the list (a tick, or the end of an
// identification, inside a notification waits until the notification
// returns).
//
// Device objects are never destroyed while the program runs: one that leaves
// the list, or that was opened and left before it was listed, keeps
// existing, closed (m_isOpen cleared), for whoever may hold it. Only an
// object whose open failed is deleted, on the owner's thread.

#include "device/DeviceConstruction.h"
#include "device/HidTransport.h"
#include "device/wxtyUsbDevice.h"

#include <wx/string.h>

#include <chrono>
#include <deque>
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
        // The first tick (once the devices found at start are identified),
        // and every later change of the listed devices: a tick that dropped
        // devices, an identification that listed one.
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
    // Has the owner's thread run a function later, in the order posted. It
    // is called from the worker thread and must not call into the list.
    using PostToOwner = std::function<void(std::function<void()>)>;

    // `enumerate` defaults to the process-wide HID transport's enumeration
    // of the maker's vendor id.
    DeviceList(Observer& observer, Factory factory, PostToOwner post, Enumerate enumerate = {});
    // Stops (joins the worker).
    ~DeviceList();
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    // The start-up scan: takes every product of the vendor (the first tick
    // drops those without a device class) and hands them to the worker; it
    // talks to no device itself. Notifies no change: the devices it found
    // are listed as their identifications end, silently, and the first
    // tick's listChanged waits for the last of them.
    void scanAtStart();

    // Whether tick() would run now: not stopped, not inside a tick or the end
    // of an identification (an observer may run a modal loop in which the
    // timer keeps firing) and not suspended.
    bool canTick() const { return !m_stopped && !m_busy && m_suspendCount == 0; }
    // Enumerates, and when the set of supported devices differs from the last
    // one taken over, or from the devices listed, being identified or that
    // failed to open, reconciles the list. Otherwise it only tries again to
    // open the devices that failed to open, without a repaint. Returns at
    // once when canTick() is false.
    void tick();
    // Reconciles the device list with the enumeration taken over (by path):
    // drops the devices that left, hands the new ones to the worker, lays
    // the cards out and repaints.
    void update();
    // Creates, opens, identifies, numbers and lists one device on the calling
    // thread, which waits for the device's exchanges (the list's own scan and
    // ticks use the worker instead). Returns its instance number; -1 when the
    // product has no class; 0 when opening failed (the object is deleted,
    // nothing is listed or remembered).
    int addNewDevice(const UsbDeviceEntry& entry);
    bool isNewDevice(const wxString& path, int model) const;
    // 0 when the (path, model) pair was never numbered.
    int rememberedInstance(const wxString& path, int model) const;
    // Identifies the open devices again on the worker (after a firmware
    // update), in list order; as each one ends it is numbered again. After
    // the last one the list repaints and runs `done` (owner's thread). No
    // event, and neither order nor selection changes.
    void refreshDevices(std::function<void()> done = {});
    // Waits until the worker has nothing queued or running, and so has
    // posted every completion; false when `limit` passed first. For callers
    // that must see identification settled (tests, benchmarks); the posted
    // completions still have to run on the owner's thread.
    bool waitUntilIdle(std::chrono::milliseconds limit);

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
    // under them; suspensions nest. Identifications that end meanwhile take
    // effect when the last suspension ends.
    void suspend() { ++m_suspendCount; }
    void resume();
    bool isSuspended() const { return m_suspendCount > 0; }
    // No tick runs afterwards. Work not yet started is dropped, the running
    // identification ends by its time-outs and the worker is joined; nothing
    // that ends later reaches the list. The devices stay alive for whoever
    // holds them.
    void stop();

private:
    struct Job;
    struct RefreshBatch;
    class Worker;

    std::vector<UsbDeviceEntry> enumerate(bool supportedOnly) const;
    // Creates the device for an enumerated entry and hands it to the worker.
    void queueIdentification(const UsbDeviceEntry& entry, bool atStart);
    void queue(const std::shared_ptr<Job>& job);
    // The worker's side of a job: the device's open and identification.
    static void runOnWorker(Job& job);
    // The owner's side of a job, once the worker is done with it.
    void jobEnded(const std::shared_ptr<Job>& job);
    void identificationEnded(Job& job);
    void refreshEnded(Job& job);
    // Runs the job ends that waited for a tick, a notification or a
    // suspension to end.
    void runWaitingJobEnds();
    // Reconciles; devices handed to the worker are marked as found at start.
    void reconcile(bool atStart);
    void retryFailedOpens();
    // Whether every entry is a listed device, a device being identified or a
    // failed open, and nothing else is.
    bool accountsFor(const std::vector<UsbDeviceEntry>& entries) const;
    bool isListed(const wxString& path) const;
    bool isPending(const wxString& path) const;
    // After a change of the listed devices, as a tick tells it.
    void announceChange(wxtyUsbDevice* selectedBefore);
    void numberDevice(wxtyUsbDevice& device);
    int counterIndex(int model) const;
    void clearSelection();
    void layoutCards();

    Observer& m_observer;
    Factory m_factory;
    PostToOwner m_post;
    Enumerate m_enumerate;
    bool m_firstTick = true;
    // The first tick ran while devices found at start were still being
    // identified: its listChanged waits for them.
    bool m_firstTickOwed = false;
    bool m_busy = false;  // inside a tick or a job's end
    bool m_stopped = false;
    int m_suspendCount = 0;
    std::vector<wxtyUsbDevice*> m_devices;
    std::vector<UsbDeviceEntry> m_enumeration;
    std::vector<UsbDeviceEntry> m_knownDevices;
    std::vector<int> m_instanceCounters;  // by counter index, grown as models appear
    int m_selectedIndex = -1;
    // New devices handed to the worker whose end has not been taken yet, in
    // the order queued; a device that left meanwhile is no longer here.
    std::vector<std::shared_ptr<Job>> m_pending;
    int m_startPending = 0;  // of them, found by the start-up scan
    // Enumerated paths whose open failed; tried again once per tick.
    std::vector<wxString> m_failedOpens;
    std::deque<std::shared_ptr<Job>> m_waitingEnds;
    // False once the list stops: ends posted before then find it here.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<Worker> m_worker;
};

}  // namespace orvel
