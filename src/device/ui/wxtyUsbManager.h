#pragma once
// The device manager and the "Connections" pane: every 500 ms it ticks its
// device list (orvel::DeviceList: enumeration, one device object per
// connected device, numbering, the user's selection), draws one card per
// device and tells its parent window by command events when the list, the
// selection or a card button changes.
//
// Everything here runs on the GUI thread, except the opening and
// identification of devices, which the list's worker does; each device's
// card appears when its identification has ended. Events are processed at
// once through the manager's own handler and travel up to the parent as
// command events (id = the manager's window id, int = the value named with
// each type); the parent's handlers run before the manager goes on.
//
// Device objects are never destroyed while the program runs (see DeviceList).

#include "base/WorkerFlow.h"
#include "device/DeviceList.h"
#include "device/wxtyUsbDevice.h"

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <optional>
#include <vector>

class wxtySubDevice;

// int: 0. The first tick after construction (once the devices present at
// start are identified), and every later change of the listed devices: a
// tick that dropped devices, an identification that listed one.
wxDECLARE_EVENT(wxEVT_USB_DEVICE_LIST_CHANGED, wxCommandEvent);
// int: the new selection index.
wxDECLARE_EVENT(wxEVT_USB_DEVICE_SELECTED, wxCommandEvent);
// int: the selection index; the selected card was pressed again.
wxDECLARE_EVENT(wxEVT_USB_DEVICE_RESELECTED, wxCommandEvent);
// int: the selection index; a press on the card's button.
wxDECLARE_EVENT(wxEVT_USB_DEVICE_UPDATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USB_DEVICE_OPTIONS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USB_DEVICE_OPEN_EDITOR, wxCommandEvent);
// int: the port index; a press on a pedal card of the hub.
wxDECLARE_EVENT(wxEVT_USB_SUBDEVICE_UPDATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USB_SUBDEVICE_OPTIONS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_USB_SUBDEVICE_SELECTED, wxCommandEvent);
// int: the pedal's MIDI channel, 0-15.
wxDECLARE_EVENT(wxEVT_USB_SUBDEVICE_CHANNEL, wxCommandEvent);

class wxtyUsbManager : public wxWindow {
public:
    static constexpr int kTimerId = 10000;
    static constexpr int kTickPeriodMs = 500;
    // What the pane says while no device is listed.
    static constexpr const char* kEmptyListText = "Connect a Tessaly device\nvia USB to view and edit presets.";

    // For the toolkit's creation function only: no window, no scan.
    wxtyUsbManager();
    // Creates the pane and hands the devices present to the list's worker,
    // which lists them as their identifications end; the first tick follows
    // 1 ms later. Posts no event.
    wxtyUsbManager(wxWindow* parent, wxWindowID id);
    ~wxtyUsbManager() override;

    // ---- The device list ----

    // The timer tick: enumerates, and when the set of supported devices
    // differs from the last one taken over, or from the devices listed,
    // being identified or failing to open, reconciles the list. Returns at
    // once while a tick is running (an event handler of the tick may run a
    // modal loop) or enumeration is suspended.
    void OnUsbTimer(wxTimerEvent& event);
    // Reconciles the device list with the enumeration taken over (by path),
    // hands new devices to the list's worker, lays the cards out and
    // repaints.
    void UpdateDeviceList() { m_list.update(); }
    // Creates, opens, identifies, numbers and lists one device, waiting for
    // its exchanges. Returns its instance number; -1 when the product has no
    // class; 0 when opening failed (the object is deleted, nothing is listed
    // or remembered).
    int AddNewDevice(const UsbDeviceEntry& entry) { return m_list.addNewDevice(entry); }
    // Products the device list takes: those with a device class.
    static bool IsSupportedProduct(int productId);
    bool IsNewDevice(const wxString& path, int model) const { return m_list.isNewDevice(path, model); }
    // 0 when the (path, model) pair was never numbered.
    int GetRememberedInstance(const wxString& path, int model) const { return m_list.rememberedInstance(path, model); }
    // Identifies the open devices again on the list's worker and numbers
    // them as each one ends (after a firmware update); then repaints the
    // pane at once.
    void RefreshDevices();

    std::vector<wxtyUsbDevice*>& GetDeviceList() { return m_list.devices(); }
    // The device at a list position; the caller passes a valid position.
    wxtyUsbDevice* GetDevice(int index) { return m_list.devices()[static_cast<std::size_t>(index)]; }
    int GetSelectedIndex() const { return m_list.selectedIndex(); }
    // Null when nothing is selected or the index is outside the list.
    wxtyUsbDevice* GetSelectedDevice() { return m_list.selectedDevice(); }
    // Selects a listed device; posts wxEVT_USB_DEVICE_SELECTED when the
    // selection changed. A device not in the list changes nothing.
    void SelectDevice(wxtyUsbDevice* device) { m_list.selectDevice(device); }
    wxtyUsbDevice* FindDeviceByModel(int model) { return m_list.findDeviceByModel(model); }
    wxtyUsbDevice* FindDeviceByModels(const std::vector<int>& models) { return m_list.findDeviceByModels(models); }
    // Every listed device whose model is in the list, in list order, once per
    // entry it matches.
    std::vector<wxtyUsbDevice*> FindDevicesByModels(const std::vector<int>& models) {
        return m_list.findDevicesByModels(models);
    }
    orvel::DeviceList& GetList() { return m_list; }

    // The frame's close: no tick is handled afterwards.
    void DisconnectTimer();
    // Long device operations (firmware, backups) stop the list from changing
    // under them; suspensions nest.
    void SuspendEnumeration() { m_list.suspend(); }
    void ResumeEnumeration() { m_list.resume(); }
    bool IsEnumerationSuspended() const { return m_list.isSuspended(); }

    // The device list in the windows of `window`'s top-level window, or null
    // (a window that sits in no main window).
    static wxtyUsbManager* FindAround(wxWindow* window);

    // Runs a command's device work with the busy indicator (runBusy), the
    // enumeration of `manager`, when there is one, paused meanwhile: no tick
    // drops or re-identifies the device while a worker talks to it.
    template <class Work>
    static auto RunBusyHeld(wxtyUsbManager* manager, orvel::FlowKind kind, Work&& work) {
        std::optional<EnumerationPause> enumeration;
        if (manager != nullptr) {
            enumeration.emplace(*manager);
        }
        return orvel::runBusy([&](orvel::FlowProgress&) { return work(); }, kind);
    }

    // Suspends enumeration for a scope.
    class EnumerationPause {
    public:
        explicit EnumerationPause(wxtyUsbManager& manager) : m_manager(manager) { m_manager.SuspendEnumeration(); }
        ~EnumerationPause() { m_manager.ResumeEnumeration(); }
        EnumerationPause(const EnumerationPause&) = delete;
        EnumerationPause& operator=(const EnumerationPause&) = delete;

    private:
        wxtyUsbManager& m_manager;
    };

    // Pane colour (52,52,52) when dark, (89,89,89) when light; repaints.
    void ApplyAppearance(bool dark);
    const wxColour& GetPaneColour() const { return m_paneColour; }

    // ---- The cards ----

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    // Draws the pane, `size` pixels large, into a drawing context: the paint
    // handler and tests (into a bitmap) share it.
    void Render(wxDC& dc, const wxSize& size);

    // The text of the pane's tool tip; empty while tool tips are off.
    wxString GetCardToolTipText() const;

private:
    // The list's notifications, as the manager's command events.
    class ListEvents final : public orvel::DeviceList::Observer {
    public:
        explicit ListEvents(wxtyUsbManager& manager) : m_manager(manager) {}
        void listChanged() override;
        void selectionChanged(int index) override;
        void repaint() override;

    private:
        wxtyUsbManager& m_manager;
    };

    void postEvent(wxEventType type, int value);
    void toolTipsOff();

    ListEvents m_listEvents{*this};
    orvel::DeviceList m_list;
    bool m_pedalPressed = false;
    wxtySubDevice* m_pressedPedal = nullptr;
    wxTimer m_timer;
    // The card button whose text the pane's tip shows; -1 while tips are off.
    int m_toolTipButton = -1;
    wxColour m_paneColour;
    bool m_darkMode = false;
    bool m_timerConnected = false;

    wxDECLARE_DYNAMIC_CLASS(wxtyUsbManager);
    wxDECLARE_EVENT_TABLE();
};
