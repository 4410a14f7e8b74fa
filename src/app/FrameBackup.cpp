// The main window's device backup commands.

#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/DeviceBackupCommands.h"

#include <memory>
#include <optional>

namespace {

// What keeps others off a device while a backup command's worker talks to
// it: a device list tick would exchange its own reports with the device, and
// the device's editors poll it from their own threads. Taken and given back
// on the GUI thread, around the worker.
struct DeviceWorkGuard {
    std::optional<wxtyUsbManager::EnumerationPause> enumeration;
    std::optional<orvel::DevicePollingPause> polling;  // released first
};

}  // namespace

orvel::DeviceHold orvel::deviceWorkHold(OrvelDesktopFrame& frame, wxtyUsbDevice* device) {
    return [&frame, device]() -> std::shared_ptr<void> {
        auto guard = std::make_shared<DeviceWorkGuard>();
        guard->enumeration.emplace(*frame.GetUsbManager());
        guard->polling.emplace(frame, device);
        return guard;
    };
}

void OrvelDesktopFrame::bindDeviceBackup() {
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnCreateDeviceBackup, this, kCreateBackupId);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnLoadDeviceBackup, this, kLoadBackupId);
}

void OrvelDesktopFrame::OnCreateDeviceBackup(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    orvel::createDeviceBackup(device, orvel::deviceWorkHold(*this, device));
}

void OrvelDesktopFrame::OnLoadDeviceBackup(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    // The Presets pane shows what the device holds now once the load wrote to it.
    orvel::loadDeviceBackup(device, orvel::deviceWorkHold(*this, device), [this] { RefreshPresetList(); });
}
