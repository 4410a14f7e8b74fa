#include "device/DeviceList.h"

#include "base/Trace.h"
#include "device/Vendor.h"

#include <algorithm>
#include <utility>

namespace orvel {

namespace {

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

DeviceList::DeviceList(Observer& observer, Factory factory, Enumerate enumerate)
    : m_observer(observer), m_factory(std::move(factory)), m_enumerate(std::move(enumerate)) {
    if (!m_enumerate) {
        m_enumerate = [] { return hidTransport().enumerate(kTessalyVendorId, 0); };
    }
}

std::vector<UsbDeviceEntry> DeviceList::enumerate(bool supportedOnly) const {
    const std::vector<HidDeviceInfo> found = m_enumerate();
    std::vector<UsbDeviceEntry> entries;
    entries.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!supportedOnly || m_factory.supports(found[i].productId)) {
            entries.push_back(UsbDeviceEntry{widenPath(found[i].path), static_cast<int>(i), found[i].productId,
                                             wxString(found[i].product), 0});
        }
    }
    return entries;
}

void DeviceList::scanAtStart() {
    traceMessage("HID Init", true);
    traceMessage("First Scan", true);
    m_enumeration = enumerate(false);
    update();
}

// ---- The tick ----

void DeviceList::tick() {
    if (!canTick()) {
        return;
    }
    // Observers may run a modal loop, in which the timer keeps firing: those
    // ticks return above.
    m_inTick = true;
    struct TickEnd {
        bool& flag;
        ~TickEnd() { flag = false; }
    } tickEnd{m_inTick};

    std::vector<UsbDeviceEntry> supported = enumerate(true);

    if (m_firstTick) {
        m_firstTick = false;
        m_observer.listChanged();
    }

    // Paths, not counts: a device that leaves while another arrives within one
    // period changes the set, not its size. A listed set that differs from the
    // enumerated one (a device that failed to open) makes every tick try again.
    const bool unchanged = holdsSamePaths(supported, m_enumeration,
                                          [](const UsbDeviceEntry& entry) -> const wxString& { return entry.path; }) &&
                           holdsSamePaths(supported, m_devices, [](const wxtyUsbDevice* device) -> const wxString& {
                               return device->m_path;
                           });
    if (unchanged) {
        return;
    }
    m_enumeration = std::move(supported);
    wxtyUsbDevice* const selected = selectedDevice();
    const std::vector<wxtyUsbDevice*> before = m_devices;
    update();
    if (m_devices != before) {
        // The observer sees the new list. The old selection index is kept
        // for it only while it still names the device it named.
        if (selectedDevice() != selected) {
            m_selectedIndex = -1;
        }
        m_observer.listChanged();
        clearSelection();
    }
}

void DeviceList::update() {
    traceMessage("Update Device List", true);
    if (m_devices.empty()) {
        for (const UsbDeviceEntry& entry : m_enumeration) {
            addNewDevice(entry);
        }
    } else {
        // Removal: each listed device whose path was not enumerated.
        auto enumerated = [this](const wxString& path) {
            return std::any_of(m_enumeration.begin(), m_enumeration.end(),
                               [&](const UsbDeviceEntry& entry) { return entry.path == path; });
        };
        for (std::size_t i = 0; i < m_devices.size();) {
            wxtyUsbDevice* gone = m_devices[i];
            if (enumerated(gone->m_path)) {
                ++i;
                continue;
            }
            gone->m_isOpen = false;
            const int model = gone->m_model;
            const int counter = counterIndex(model);
            if (counter >= 0 && static_cast<std::size_t>(counter) < m_instanceCounters.size() &&
                m_instanceCounters[static_cast<std::size_t>(counter)] > 0) {
                --m_instanceCounters[static_cast<std::size_t>(counter)];
            }
            for (wxtyUsbDevice* other : m_devices) {
                if (other != gone && other->m_model == model && other->m_instance > gone->m_instance) {
                    --other->m_instance;
                }
            }
            m_devices.erase(m_devices.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Addition: each enumerated path no listed device has.
        for (const UsbDeviceEntry& entry : m_enumeration) {
            const bool listed = std::any_of(m_devices.begin(), m_devices.end(),
                                            [&](const wxtyUsbDevice* device) { return device->m_path == entry.path; });
            if (!listed) {
                addNewDevice(entry);
            }
        }
    }
    layoutCards();
    m_observer.repaint();
}

void DeviceList::layoutCards() {
    int y = card::kTop;
    for (wxtyUsbDevice* device : m_devices) {
        device->setCardY(y);
        y += device->getCardHeight() + card::kGap;
    }
}

int DeviceList::addNewDevice(const UsbDeviceEntry& entry) {
    traceMessage("Add New Device", true);
    DeviceConstruction construction;
    construction.productId = entry.productId;
    construction.path = entry.path;
    construction.productString = entry.productString;
    construction.enumerationIndex = entry.number;
    std::unique_ptr<wxtyUsbDevice> device = m_factory.create(construction);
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
    m_devices.push_back(listed);
    return listed->m_instance;
}

int DeviceList::counterIndex(int model) const { return m_factory.counterIndex ? m_factory.counterIndex(model) : -1; }

void DeviceList::numberDevice(wxtyUsbDevice& device) {
    const int model = device.m_model;
    if (isNewDevice(device.m_path, model)) {
        const int counter = counterIndex(model);
        int number = 0;
        if (counter >= 0) {
            if (static_cast<std::size_t>(counter) >= m_instanceCounters.size()) {
                m_instanceCounters.resize(static_cast<std::size_t>(counter) + 1, 0);
            }
            number = m_instanceCounters[static_cast<std::size_t>(counter)]++;
            device.m_instance = number;
        }
        m_knownDevices.push_back(UsbDeviceEntry{device.m_path, number, 0, wxString(), model});
    } else {
        device.m_instance = rememberedInstance(device.m_path, model);
    }
}

bool DeviceList::isNewDevice(const wxString& path, int model) const {
    return std::none_of(m_knownDevices.begin(), m_knownDevices.end(),
                        [&](const UsbDeviceEntry& entry) { return entry.path == path && entry.model == model; });
}

int DeviceList::rememberedInstance(const wxString& path, int model) const {
    for (const UsbDeviceEntry& entry : m_knownDevices) {
        if (entry.path == path && entry.model == model) {
            return entry.number;
        }
    }
    return 0;
}

void DeviceList::refreshDevices() {
    traceMessage("Refresh Device", true);
    for (wxtyUsbDevice* device : m_devices) {
        if (!device->m_isOpen) {
            continue;
        }
        device->queryDeviceInfo();
        if (device->m_hasVersionInfo) {
            device->readFirmwareVersion();
        }
        numberDevice(*device);
    }
}

// ---- Selection and look-up ----

wxtyUsbDevice* DeviceList::selectedDevice() const {
    if (m_selectedIndex < 0 || static_cast<std::size_t>(m_selectedIndex) >= m_devices.size()) {
        return nullptr;
    }
    return m_devices[static_cast<std::size_t>(m_selectedIndex)];
}

void DeviceList::selectDevice(wxtyUsbDevice* device) {
    auto found = std::find(m_devices.begin(), m_devices.end(), device);
    if (device == nullptr || found == m_devices.end()) {
        return;
    }
    const int index = static_cast<int>(found - m_devices.begin());
    for (wxtyUsbDevice* other : m_devices) {
        other->m_selected = other == device;
    }
    if (index == m_selectedIndex) {
        return;
    }
    m_selectedIndex = index;
    m_observer.selectionChanged(index);
    m_observer.repaint();
}

bool DeviceList::pressDevice(int index) {
    wxtyUsbDevice* pressed = m_devices[static_cast<std::size_t>(index)];
    for (wxtyUsbDevice* other : m_devices) {
        other->m_selected = other == pressed;
    }
    if (index == m_selectedIndex) {
        return false;
    }
    m_selectedIndex = index;
    return true;
}

void DeviceList::clearSelection() {
    m_selectedIndex = -1;
    for (wxtyUsbDevice* device : m_devices) {
        device->m_selected = false;
    }
    m_observer.repaint();
}

wxtyUsbDevice* DeviceList::findDeviceByModel(int model) const {
    for (wxtyUsbDevice* device : m_devices) {
        if (device->m_model == model) {
            return device;
        }
    }
    return nullptr;
}

wxtyUsbDevice* DeviceList::findDeviceByModels(const std::vector<int>& models) const {
    for (wxtyUsbDevice* device : m_devices) {
        if (std::find(models.begin(), models.end(), device->m_model.load()) != models.end()) {
            return device;
        }
    }
    return nullptr;
}

std::vector<wxtyUsbDevice*> DeviceList::findDevicesByModels(const std::vector<int>& models) const {
    std::vector<wxtyUsbDevice*> result;
    for (wxtyUsbDevice* device : m_devices) {
        for (int model : models) {
            if (device->m_model == model) {
                result.push_back(device);
            }
        }
    }
    return result;
}

// ---- Suspension ----

void DeviceList::resume() {
    if (m_suspendCount > 0) {
        --m_suspendCount;
    }
}

void DeviceList::stop() {
    m_stopped = true;
    m_devices.clear();  // the objects stay alive for whoever still holds them
    m_enumeration.clear();
    m_knownDevices.clear();
}

}  // namespace orvel
