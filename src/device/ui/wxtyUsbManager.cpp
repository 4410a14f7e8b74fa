// The device list of the "Connections" pane: enumeration, reconciliation,
// numbering, selection and the manager's command events.

#include "device/ui/wxtyUsbManager.h"

#include "app/appearance/AppearanceManager.h"
#include "device/CardStyle.h"
#include "device/HidTransport.h"
#include "device/Trace.h"
#include "device/Vendor.h"
#include "device/models/ProductTable.h"

#include <wx/tooltip.h>

#include <algorithm>
#include <cstdio>
#include <memory>

wxDEFINE_EVENT(wxEVT_USB_DEVICE_LIST_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_RESELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_UPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_OPTIONS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_OPEN_EDITOR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_UPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_OPTIONS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_CHANNEL, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxtyUsbManager, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyUsbManager, wxWindow)
    EVT_PAINT(wxtyUsbManager::OnPaint)
    EVT_LEFT_DOWN(wxtyUsbManager::OnLeftDown)
    EVT_LEFT_UP(wxtyUsbManager::OnLeftUp)
    EVT_MOTION(wxtyUsbManager::OnMouseMove)
    EVT_LEAVE_WINDOW(wxtyUsbManager::OnMouseLeave)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// Card geometry the manager gives every device it creates.
constexpr int kCardWidth = 220;
constexpr double kCardScale = 1.0;
constexpr int kCardHeight = 45;
constexpr int kCardX = 10;
constexpr int kCardTop = 10;
constexpr int kCardGap = 10;

// Models that number their devices, in counter order.
constexpr std::array<int, wxtyUsbManager::kModelCount> kCountedModels{
    163, 164, 165, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 260, 262, 263, 270, 230};

int counterIndex(int model) {
    auto found = std::find(kCountedModels.begin(), kCountedModels.end(), model);
    return found == kCountedModels.end() ? -1 : static_cast<int>(found - kCountedModels.begin());
}

// Every device object that was ever listed. They live until the process ends:
// editors, dialogs and polling threads keep plain pointers to them, also after
// the device left the list.
wxtyUsbDevice* keepForTheRun(std::unique_ptr<wxtyUsbDevice> device) {
    static auto* kept = new std::vector<std::unique_ptr<wxtyUsbDevice>>;
    kept->push_back(std::move(device));
    return kept->back().get();
}

wxString widenPath(const std::string& path) { return wxString::FromUTF8(path.data(), path.size()); }

// Whether a list of devices or entries holds exactly the paths of `entries`
// (paths are unique within each list).
template <class List, class PathOf>
bool holdsSamePaths(const std::vector<UsbDeviceEntry>& entries, const List& list, PathOf pathOf) {
    if (entries.size() != list.size()) {
        return false;
    }
    return std::all_of(list.begin(), list.end(), [&](const auto& item) {
        const wxString& path = pathOf(item);
        return std::any_of(entries.begin(), entries.end(),
                           [&](const UsbDeviceEntry& entry) { return entry.path == path; });
    });
}

}  // namespace

wxtyUsbManager::wxtyUsbManager() : m_timer(this, kTimerId) {}

wxtyUsbManager::wxtyUsbManager(wxWindow* parent, wxWindowID id) : m_timer(this, kTimerId) {
    traceMessage("Start of USB Manager", true);
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "panel");
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    Bind(wxEVT_TIMER, &wxtyUsbManager::OnUsbTimer, this, kTimerId);
    m_timerConnected = true;

    // The first scan takes every product of the vendor; the first tick drops
    // those without a device class.
    traceMessage("HID Init", true);
    traceMessage("First Scan", true);
    const std::vector<orvel::HidDeviceInfo> found = orvel::hidTransport().enumerate(orvel::kTessalyVendorId, 0);
    for (std::size_t i = 0; i < found.size(); ++i) {
        m_enumeration.push_back(UsbDeviceEntry{widenPath(found[i].path), static_cast<int>(i), found[i].productId,
                                               wxString(found[i].product), 0});
    }
    UpdateDeviceList();

    m_timer.StartOnce(1);
    traceMessage("Timer Started", true);

    wxToolTip::SetReshow(0);
    wxToolTip::SetDelay(1500);
    m_toolTipShown = false;
    m_pedalPressed = false;
    m_pressedPedal = nullptr;

    // Called at once, so the pane has its colour before the first paint.
    AppearanceManager::getInstance().addListener(this, [this](bool dark) {
        std::printf("Appearance mode changed %d\n", dark ? 1 : 0);
        ApplyAppearance(dark);
    });
}

wxtyUsbManager::~wxtyUsbManager() {
    traceMessage("Device Destructor", true);
    AppearanceManager::getInstance().removeListener(this);
    m_timer.Stop();
    m_deviceList.clear();  // the objects stay alive for whoever still holds them
    m_enumeration.clear();
    m_knownDevices.clear();
    m_stopping = true;
}

// ---- The tick ----

void wxtyUsbManager::OnUsbTimer(wxTimerEvent& /*event*/) {
    if (m_stopping || m_inTick || m_suspendCount > 0) {
        return;
    }
    // Handlers of the events below may run a modal loop, in which this timer
    // keeps firing: those ticks return above.
    m_inTick = true;
    struct TickEnd {
        bool& flag;
        ~TickEnd() { flag = false; }
    } tickEnd{m_inTick};

    traceMessage("USB Timer Start", true);
    if (m_timerConnected && !m_timer.IsRunning()) {
        m_timer.Start(kTickPeriodMs, wxTIMER_CONTINUOUS);
    }

    const std::vector<orvel::HidDeviceInfo> found = orvel::hidTransport().enumerate(orvel::kTessalyVendorId, 0);
    std::vector<UsbDeviceEntry> supported;
    supported.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (IsSupportedProduct(found[i].productId)) {
            supported.push_back(UsbDeviceEntry{widenPath(found[i].path), static_cast<int>(i), found[i].productId,
                                               wxString(found[i].product), 0});
        }
    }

    if (m_firstTick) {
        m_firstTick = false;
        postEvent(wxEVT_USB_DEVICE_LIST_CHANGED, 0);
    }

    // Paths, not counts: a device that leaves while another arrives within one
    // period changes the set, not its size. A listed set that differs from the
    // enumerated one (a device that failed to open) makes every tick try again.
    const bool unchanged = holdsSamePaths(supported, m_enumeration,
                                          [](const UsbDeviceEntry& entry) -> const wxString& { return entry.path; }) &&
                           holdsSamePaths(supported, m_deviceList, [](const wxtyUsbDevice* device) -> const wxString& {
                               return device->m_path;
                           });
    if (!unchanged) {
        m_enumeration = std::move(supported);
        wxtyUsbDevice* const selected = GetSelectedDevice();
        const std::vector<wxtyUsbDevice*> before = m_deviceList;
        UpdateDeviceList();
        if (m_deviceList != before) {
            // The handlers see the new list. The old selection index is kept
            // for them only while it still names the device it named.
            if (GetSelectedDevice() != selected) {
                m_selectedIndex = -1;
            }
            postEvent(wxEVT_USB_DEVICE_LIST_CHANGED, 0);
            clearSelection();
        }
    }
    traceMessage("USB Timer End", true);
}

void wxtyUsbManager::UpdateDeviceList() {
    traceMessage("Update Device List", true);
    if (m_deviceList.empty()) {
        for (const UsbDeviceEntry& entry : m_enumeration) {
            AddNewDevice(entry);
        }
    } else {
        // Removal: each listed device whose path was not enumerated.
        auto enumerated = [this](const wxString& path) {
            return std::any_of(m_enumeration.begin(), m_enumeration.end(),
                               [&](const UsbDeviceEntry& entry) { return entry.path == path; });
        };
        for (std::size_t i = 0; i < m_deviceList.size();) {
            wxtyUsbDevice* gone = m_deviceList[i];
            if (enumerated(gone->m_path)) {
                ++i;
                continue;
            }
            gone->m_isOpen = false;
            const int model = gone->m_model;
            const int counter = counterIndex(model);
            if (counter >= 0 && m_instanceCounters[static_cast<std::size_t>(counter)] > 0) {
                --m_instanceCounters[static_cast<std::size_t>(counter)];
            }
            for (wxtyUsbDevice* other : m_deviceList) {
                if (other != gone && other->m_model == model && other->m_instance > gone->m_instance) {
                    --other->m_instance;
                }
            }
            m_deviceList.erase(m_deviceList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Addition: each enumerated path no listed device has.
        for (const UsbDeviceEntry& entry : m_enumeration) {
            const bool listed = std::any_of(m_deviceList.begin(), m_deviceList.end(),
                                            [&](const wxtyUsbDevice* device) { return device->m_path == entry.path; });
            if (!listed) {
                AddNewDevice(entry);
            }
        }
    }
    layoutCards();
    Refresh();
}

void wxtyUsbManager::layoutCards() {
    int y = kCardTop;
    for (wxtyUsbDevice* device : m_deviceList) {
        device->setCardY(y);
        y += device->getCardHeight() + kCardGap;
    }
}

int wxtyUsbManager::AddNewDevice(const UsbDeviceEntry& entry) {
    traceMessage("Add New Device", true);
    orvel::DeviceConstruction construction;
    construction.productId = entry.productId;
    construction.path = entry.path;
    construction.productString = entry.productString;
    construction.enumerationIndex = entry.number;
    construction.cardWidth = kCardWidth;
    construction.cardScale = kCardScale;
    construction.cardHeight = kCardHeight;
    construction.cardX = kCardX;
    construction.cardY = kCardTop;
    std::unique_ptr<wxtyUsbDevice> device = orvel::createDeviceForProduct(construction);
    if (!device) {
        return -1;
    }
    device->open();
    if (!device->m_isOpen) {
        return 0;  // not listed; the object goes now (the next tick tries again)
    }
    traceMessage("Initial Ping", true);
    device->queryDeviceInfo();
    if (device->m_hasVersionInfo) {
        device->readFirmwareVersion();
    }
    numberDevice(*device);
    wxtyUsbDevice* listed = keepForTheRun(std::move(device));
    m_deviceList.push_back(listed);
    return listed->m_instance;
}

void wxtyUsbManager::numberDevice(wxtyUsbDevice& device) {
    const int model = device.m_model;
    if (IsNewDevice(device.m_path, model)) {
        const int counter = counterIndex(model);
        int number = 0;
        if (counter >= 0) {
            number = m_instanceCounters[static_cast<std::size_t>(counter)]++;
            device.m_instance = number;
        }
        m_knownDevices.push_back(UsbDeviceEntry{device.m_path, number, 0, wxString(), model});
    } else {
        device.m_instance = GetRememberedInstance(device.m_path, model);
    }
}

bool wxtyUsbManager::IsSupportedProduct(int productId) { return orvel::findDeviceFactory(productId) != nullptr; }

bool wxtyUsbManager::IsNewDevice(const wxString& path, int model) const {
    return std::none_of(m_knownDevices.begin(), m_knownDevices.end(),
                        [&](const UsbDeviceEntry& entry) { return entry.path == path && entry.model == model; });
}

int wxtyUsbManager::GetRememberedInstance(const wxString& path, int model) const {
    for (const UsbDeviceEntry& entry : m_knownDevices) {
        if (entry.path == path && entry.model == model) {
            return entry.number;
        }
    }
    return 0;
}

void wxtyUsbManager::RefreshDevices() {
    traceMessage("Refresh Device", true);
    for (wxtyUsbDevice* device : m_deviceList) {
        if (!device->m_isOpen) {
            continue;
        }
        device->queryDeviceInfo();
        if (device->m_hasVersionInfo) {
            device->readFirmwareVersion();
        }
        numberDevice(*device);
    }
    Refresh();
    Update();
}

// ---- Selection and look-up ----

wxtyUsbDevice* wxtyUsbManager::GetSelectedDevice() {
    if (m_selectedIndex < 0 || static_cast<std::size_t>(m_selectedIndex) >= m_deviceList.size()) {
        return nullptr;
    }
    return m_deviceList[static_cast<std::size_t>(m_selectedIndex)];
}

void wxtyUsbManager::SelectDevice(wxtyUsbDevice* device) {
    auto found = std::find(m_deviceList.begin(), m_deviceList.end(), device);
    if (device == nullptr || found == m_deviceList.end()) {
        return;
    }
    const int index = static_cast<int>(found - m_deviceList.begin());
    for (wxtyUsbDevice* other : m_deviceList) {
        other->m_selected = other == device;
    }
    if (index == m_selectedIndex) {
        return;
    }
    m_selectedIndex = index;
    postEvent(wxEVT_USB_DEVICE_SELECTED, index);
    Refresh();
}

void wxtyUsbManager::clearSelection() {
    m_selectedIndex = -1;
    for (wxtyUsbDevice* device : m_deviceList) {
        device->m_selected = false;
    }
    Refresh();
}

wxtyUsbDevice* wxtyUsbManager::FindDeviceByModel(int model) {
    for (wxtyUsbDevice* device : m_deviceList) {
        if (device->m_model == model) {
            return device;
        }
    }
    return nullptr;
}

wxtyUsbDevice* wxtyUsbManager::FindDeviceByModels(const std::vector<int>& models) {
    for (wxtyUsbDevice* device : m_deviceList) {
        if (std::find(models.begin(), models.end(), device->m_model.load()) != models.end()) {
            return device;
        }
    }
    return nullptr;
}

std::vector<wxtyUsbDevice*> wxtyUsbManager::FindDevicesByModels(const std::vector<int>& models) {
    std::vector<wxtyUsbDevice*> result;
    for (wxtyUsbDevice* device : m_deviceList) {
        for (int model : models) {
            if (device->m_model == model) {
                result.push_back(device);
            }
        }
    }
    return result;
}

// ---- Timer, suspension, appearance ----

void wxtyUsbManager::DisconnectTimer() {
    traceMessage("Timer Disconnect", true);
    Unbind(wxEVT_TIMER, &wxtyUsbManager::OnUsbTimer, this, kTimerId);
    m_timerConnected = false;
    m_timer.Stop();
}

void wxtyUsbManager::ResumeEnumeration() {
    if (m_suspendCount > 0) {
        --m_suspendCount;
    }
}

void wxtyUsbManager::ApplyAppearance(bool dark) {
    m_darkMode = dark;
    m_paneColour = dark ? orvel::card::kPaneDark : orvel::card::kPaneLight;
    Refresh();
}

void wxtyUsbManager::postEvent(wxEventType type, int value) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(value);
    GetEventHandler()->ProcessEvent(event);
}
