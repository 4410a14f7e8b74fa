// The main window's answers to the device list: list changes, card presses
// and card buttons, and the hub's pedal cards.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/FrameSceneSlots.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtySubDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/wxtyEditorBase.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/TY22X_Hardware_Editor.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/menu.h>

#include <mutex>
#include <optional>

using orvel::asHub;

namespace {

constexpr int kChannels = 16;
constexpr double kSceneEditorHubFirmware = 1.18;

// What the frame needs of a pedal record, read under the hub's card lock
// (the device list's worker may be rewriting the records).
struct PedalSnapshot {
    int productId = 0;
    int portIndex = 0;
    int firmwareByte = 0;
    int midiChannel = -1;
    wxString name;
};

// The pedal on a port of the hub; nothing for a port outside the table or
// without a pedal.
std::optional<PedalSnapshot> pedalOnPort(const TY164_USB& hub, int port) {
    std::lock_guard lock(hub.m_cardMutex);
    if (port < 0 || static_cast<std::size_t>(port) >= hub.m_subDevices.size()) {
        return std::nullopt;
    }
    const wxtySubDevice* pedal = hub.m_subDevices[static_cast<std::size_t>(port)];
    if (pedal == nullptr || !pedal->m_present || pedal->m_productId == 0) {
        return std::nullopt;
    }
    return PedalSnapshot{pedal->m_productId, pedal->m_portIndex, pedal->m_firmwareByte, pedal->m_midiChannel,
                         pedal->m_name};
}

// The scene editor's firmware prerequisites of the two pedals that have
// them; an empty text when the pedal and the hub are recent enough.
struct ScenePrerequisite {
    int productId;
    int lastOldFirmwareByte;  // the pedal's firmware byte up to which it is too old
    const char* both;
    const char* pedalOnly;
};

constexpr const char* kHubOnly =
    "Please make sure your Orvel Hub is at firmware version 1.18 before using the Scene Editor.";

constexpr ScenePrerequisite kScenePrerequisites[] = {
    {249, 13,
     "Please make sure your QY9 Synth is at firmware version 1.14 and your Orvel Hub is at firmware version 1.18 "
     "before using the Scene Editor.",
     "Please make sure your QY9 Synth is at firmware version 1.14 before using the Scene Editor."},
    {248, 3,
     "Please make sure your Lorivan Filter is at firmware version 1.14 and your Orvel Hub is at firmware version "
     "1.18 before using the Scene Editor.",
     "Please make sure your Lorivan Filter is at firmware version 1.14 before using the Scene Editor."},
};

wxString scenePrerequisiteText(int productId, int firmwareByte, double hubFirmware) {
    for (const ScenePrerequisite& row : kScenePrerequisites) {
        if (row.productId != productId) {
            continue;
        }
        const bool oldPedal = firmwareByte <= row.lastOldFirmwareByte;
        const bool oldHub = hubFirmware + kFirmwareMargin < kSceneEditorHubFirmware;
        if (oldPedal) {
            return oldHub ? row.both : row.pedalOnly;
        }
        return oldHub ? wxString(kHubOnly) : wxString();
    }
    return {};
}

}  // namespace

void OrvelDesktopFrame::bindDeviceEvents() {
    Bind(wxEVT_USB_DEVICE_LIST_CHANGED, &OrvelDesktopFrame::OnDeviceListChanged, this, kUsbManagerId);
    Bind(wxEVT_USB_DEVICE_RESELECTED, &OrvelDesktopFrame::OnDeviceReselected, this, kUsbManagerId);
    Bind(wxEVT_USB_DEVICE_UPDATE, &OrvelDesktopFrame::OnUpdateDevice, this, kUsbManagerId);
    Bind(wxEVT_USB_DEVICE_OPTIONS, &OrvelDesktopFrame::OnHardwareOptions, this, kUsbManagerId);
    Bind(wxEVT_USB_DEVICE_OPEN_EDITOR, &OrvelDesktopFrame::OnOpenEditor, this, kUsbManagerId);
    // The pedal card's update button is bound with the pedal firmware
    // (bindPedalFirmware).
    Bind(wxEVT_USB_SUBDEVICE_OPTIONS, &OrvelDesktopFrame::OnSubDeviceOptions, this, kUsbManagerId);
    Bind(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, &OrvelDesktopFrame::OnSubDeviceOpenEditor, this, kUsbManagerId);
    Bind(wxEVT_USB_SUBDEVICE_SELECTED, &OrvelDesktopFrame::OnSubDeviceSelected, this, kUsbManagerId);
    Bind(wxEVT_USB_SUBDEVICE_CHANNEL, &OrvelDesktopFrame::OnSubDeviceChannel, this, kUsbManagerId);
}

wxtyUsbDevice* OrvelDesktopFrame::listedDevice(int index) {
    // The manager's GetDevice does not check the position.
    const std::vector<wxtyUsbDevice*>& devices = m_usbManager->GetDeviceList();
    if (index < 0 || static_cast<std::size_t>(index) >= devices.size()) {
        return nullptr;
    }
    return devices[static_cast<std::size_t>(index)];
}

void OrvelDesktopFrame::OnDeviceListChanged(wxCommandEvent& /*event*/) {
    // A device unplugged and plugged in again is a new object: its open
    // editors follow it when the path and the model are the same.
    for (wxtyUsbDevice* device : m_usbManager->GetDeviceList()) {
        if (device == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
            auto* editor = dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(i));
            if (editor == nullptr || editor->m_device == nullptr || editor->m_device == device ||
                editor->m_device->m_path != device->m_path ||
                editor->m_device->m_model.load() != device->m_model.load()) {
                continue;
            }
            // The polling thread reads the device pointer without a lock, so
            // it is stopped while the pointer changes. A one-time read (a
            // pedal behind the hub) is not started again.
            const bool polled = editor->IsPolling() && asHub(device) == nullptr;
            editor->StopPolling();
            editor->SetDevice(device);
            if (polled) {
                editor->StartPolling();
            }
        }
    }
    refreshDeviceUpdateFlags();
    RefreshPresetList();
}

void OrvelDesktopFrame::OnUpdateDevice(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    if (device == nullptr) {
        return;
    }
    wxtyEditorBase* editor = findEditorForDevice(device, 0);
    if (editor == nullptr) {
        updateDeviceFirmware(*device);
        return;
    }
    // No poll report may reach a device in its boot loader: the hold waits
    // for a read in progress and keeps every later one away until the flow
    // has ended.
    PollingPause pause(*editor);
    updateDeviceFirmware(*device);
}

void OrvelDesktopFrame::OnOpenEditor(wxCommandEvent& event) {
    wxtyUsbDevice* device = listedDevice(event.GetInt());
    if (device == nullptr) {
        return;
    }
    if (wxtyEditorBase* editor = findEditorForDevice(device, 0)) {
        m_notebook->SetSelection(static_cast<std::size_t>(m_notebook->GetPageIndex(editor)));
        return;
    }
    if (device->m_model.load() == kHubModel) {
        OpenHubEditor(device);
    } else {
        OpenDeviceEditor(this, device, device->m_model.load(), -1);
    }
}

void OrvelDesktopFrame::OnDeviceReselected(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    if (device == nullptr) {
        return;
    }
    wxtyEditorBase* editor = findEditorForDevice(device, 0);
    // Only the port table is read again: identifying the hub anew would
    // also read all of its scene names, and empty the scene list when one of
    // them failed. The table is read on a worker, the cards show it after.
    if (TY164_USB* hub = asHub(device); hub != nullptr && hub->m_hasSubDevices) {
        // No list tick may take the hub away meanwhile.
        wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
        orvel::runBusy([hub](orvel::FlowProgress& /*reporter*/) { hub->updateSubDevices(); }, orvel::FlowKind::Reads);
        m_usbManager->Refresh();
    }
    if (editor != nullptr) {
        m_notebook->SetSelection(static_cast<std::size_t>(m_notebook->GetPageIndex(editor)));
    }
}

void OrvelDesktopFrame::OnHardwareOptions(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    if (device == nullptr || device->m_inBootMode.load()) {
        return;
    }
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(*device);
    if (row == nullptr) {
        return;
    }
    wxDialog* dialog = orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, this, device));
    if (dialog == nullptr) {
        return;
    }
    dialog->SetTitle(orvel::hardwareOptionsTitle(*row, *device));
    // A memory backup of the dialog holds the device list still, as the
    // device backups do.
    if (auto* hooks = dynamic_cast<orvel::HardwareOptionsHooks*>(dialog)) {
        hooks->SetDeviceHold(orvel::deviceWorkHold(*this, device));
    }
    // The dialog hands its factory-presets event to this window's handler
    // (its parent's): listened to for as long as the dialog runs.
    const auto refreshPresets = [this](wxCommandEvent& /*changed*/) { RefreshPresetList(); };
    if (row->raisesFactoryPresetsChanged) {
        Bind(wxEVT_FACTORY_PRESETS_CHANGED, refreshPresets, row->windowId);
    }
    dialog->ShowModal();
    if (row->raisesFactoryPresetsChanged) {
        Unbind(wxEVT_FACTORY_PRESETS_CHANGED, refreshPresets, row->windowId);
    }
    const auto* hooks = dynamic_cast<const orvel::HardwareOptionsHooks*>(dialog);
    const bool backupLoaded = row->loadsBackups && hooks != nullptr && hooks->WasBackupLoaded();
    dialog->Destroy();
    if (backupLoaded) {
        ReloadFootControllerEditor();
    }
}

void OrvelDesktopFrame::OnSubDeviceOpenEditor(wxCommandEvent& event) {
    TY164_USB* hub = asHub(listedDevice(m_usbManager->GetSelectedIndex()));
    if (hub == nullptr || hub->m_model.load() != kHubModel) {
        return;
    }
    const std::optional<PedalSnapshot> pedal = pedalOnPort(*hub, event.GetInt());
    if (!pedal) {
        return;
    }
    wxtyEditorBase* editor = findEditorForDevice(hub, 0);
    if (editor != nullptr) {
        m_notebook->SetSelection(static_cast<std::size_t>(m_notebook->GetPageIndex(editor)));
    } else {
        editor = OpenDeviceEditor(this, hub, pedal->productId, pedal->portIndex);
        if (editor == nullptr) {
            return;
        }
    }
    int slot = editor->m_hubSceneSlot;
    if (const HUB_SCENE_DATA* scene = m_hubSceneDocument->scene()) {
        if (const int found = firstSlotWithProduct(*scene, pedal->productId); found >= 0) {
            slot = found;
        }
    }
    editor->m_device = hub;
    editor->LinkHubPedal(m_hubSceneDocument.get(), pedal->portIndex, slot);
    m_presetViewer->setEditorOpen(true);
    m_notebook->Refresh();
}

void OrvelDesktopFrame::OnSubDeviceOptions(wxCommandEvent& event) {
    TY164_USB* hub = asHub(listedDevice(m_usbManager->GetSelectedIndex()));
    if (hub == nullptr) {
        return;
    }
    const std::optional<PedalSnapshot> pedal = pedalOnPort(*hub, event.GetInt());
    if (!pedal || !wxtySubDevice::offersHardwareOptions(pedal->productId)) {
        return;
    }
    auto* dialog = new TY22X_Hardware_Editor(this, hub, pedal->productId, pedal->portIndex, pedal->midiChannel,
                                             pedal->firmwareByte, 10000, _("TY22X_Hardware_Editor"), wxDefaultPosition,
                                             wxSize(400, 300), orvel::kHardwareOptionsStyle);
    dialog->SetTitle(pedal->name + " Hardware Options");
    dialog->ShowModal();
    dialog->Destroy();
}

void OrvelDesktopFrame::OnSubDeviceSelected(wxCommandEvent& event) {
    TY164_USB* hub = asHub(listedDevice(m_usbManager->GetSelectedIndex()));
    if (hub == nullptr) {
        return;
    }
    const std::optional<PedalSnapshot> pedal = pedalOnPort(*hub, event.GetInt());
    if (!pedal) {
        return;
    }
    const wxString text = scenePrerequisiteText(pedal->productId, pedal->firmwareByte, hub->m_firmwareVersion.load());
    if (!text.empty()) {
        orvel::prompter().message(text, kUpdateRequiredCaption, wxOK | wxCENTRE);
    }
}

void OrvelDesktopFrame::OnSubDeviceChannel(wxCommandEvent& event) {
    wxMenu menu;
    for (int i = 0; i < kChannels; ++i) {
        menu.AppendRadioItem(kPortChannelMenuId + i, wxString::Format("Channel %02d", i + 1));
    }
    const int channel = event.GetInt();
    if (channel >= 0 && channel < kChannels) {
        menu.Check(kPortChannelMenuId + channel, true);
    }
    menu.Bind(wxEVT_MENU, &OrvelDesktopFrame::OnHubPortChannelMenu, this);
    if (m_showPopupMenu) {
        m_showPopupMenu(menu);
    } else {
        PopupMenu(&menu);
    }
}
