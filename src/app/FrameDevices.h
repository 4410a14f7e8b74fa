#pragma once
// Small device lookups the main window's files share.

#include "device/models/TY164_USB.h"
#include "documents/DeviceBackupCommands.h"
#include "editors/kit/wxtyEditorBase.h"

#include <wx/window.h>

#include <memory>
#include <vector>

class OrvelDesktopFrame;

namespace orvel {

// The device as the hub; null for any other device and for none.
inline TY164_USB* asHub(wxtyUsbDevice* device) {
    return device != nullptr ? dynamic_cast<TY164_USB*>(device) : nullptr;
}

// Holds still the polling of every editor under `top` (the frame) that talks
// to `device`, the pedal editors a hub editor holds included, for as long as
// it lives: a device flow's worker then has the device to itself. Taken and
// given back on the GUI thread.
class DevicePollingPause {
public:
    DevicePollingPause(wxWindow& top, const wxtyUsbDevice* device) { pause(&top, device); }

private:
    void pause(wxWindow* window, const wxtyUsbDevice* device) {
        if (auto* editor = dynamic_cast<wxtyEditorBase*>(window); editor != nullptr && editor->m_device == device) {
            m_pauses.push_back(std::make_unique<PollingPause>(*editor));
        }
        for (wxWindow* child : window->GetChildren()) {
            pause(child, device);
        }
    }

    std::vector<std::unique_ptr<PollingPause>> m_pauses;
};

// What keeps others off `device` while a command's worker talks to it: the
// frame's device list does not enumerate and the device's editors do not
// poll for as long as the held object lives. Taken on the GUI thread.
DeviceHold deviceWorkHold(OrvelDesktopFrame& frame, wxtyUsbDevice* device);

}  // namespace orvel
