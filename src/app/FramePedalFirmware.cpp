// Firmware of the older-line pedals, written through the hub: the update
// button of a pedal's card and the recovery command for a pedal that waits in
// its boot loader.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubPedalFirmware.h"
#include "editors/kit/wxtyEditorBase.h"

#include <memory>
#include <optional>
#include <vector>

using orvel::asHub;

namespace {

constexpr const char* kRecoveryWarning =
    "Running Manual Firwmare Update!\nBefore starting the update, please be sure to:\n1. Connect pedal to be updated "
    "to Multi-Function Output 1 and disconnect all other pedals.\n2. Put pedal into BOOT MODE by pressing and holding "
    "both small black pushbuttons while connecting the power. Continue holding the buttons until:\n3. Three LEDs on "
    "the left are lit RED and LEDs on the right are lit GREEN.";
constexpr const char* kModelQuestion = "Please select the model of the pedal to recover:";
constexpr const char* kModelCaption = "Pedal Selection";
// List index i is product 220 + i.
constexpr const char* kRecoveryModels[] = {
    "TY220 - Vandrimel 2 Pirrow Distortion",
    "TY221 - Vandrimel 2 Pirrow Bass Distortion",
    "TY222 - Undefined",
    "TY223 - Vandrimel 2 Cavell Bass Filter",
    "TY224 - Vandrimel 2 Wendric Multi Filter",
    "TY225 - Vandrimel 2 Orsolo Reverb",
    "TY226 - Vandrimel 2 Tembra Modulator",
    "TY227 - Vandrimel 2 JVT Guitar",
    "TY228 - Vandrimel 2 JVT Bass",
};
constexpr int kFirstRecoveryProduct = 220;

constexpr const char* kSelectFileText = "Select a .tyxf file";
constexpr const char* kInitializingText = "Initializing...";
constexpr const char* kStatusCaption = "Update Status";
constexpr const char* kSuccessText = "Device update successful!";
constexpr const char* kPedalUpdateErrorText = "Device update error.  Please try the update again.";
constexpr int kProgressMaximum = 100;

// Every editor in the window tree under `window` that talks to `device`,
// the pedal editors a hub editor holds included.
void collectEditors(wxWindow* window, const wxtyUsbDevice* device, std::vector<wxtyEditorBase*>& editors) {
    if (auto* editor = dynamic_cast<wxtyEditorBase*>(window); editor != nullptr && editor->m_device == device) {
        editors.push_back(editor);
    }
    for (wxWindow* child : window->GetChildren()) {
        collectEditors(child, device, editors);
    }
}

// From the file dialog to the result message.
void runPedalUpdate(OrvelDesktopFrame& frame, TY164_USB& hub, const orvel::HubPedalUpdate& update,
                    const wxString& progressTitle) {
    const wxString path =
        orvel::prompter().openFile(kSelectFileText, wxEmptyString, wxEmptyString, kFileWildcard, orvel::kFileMustExist);
    if (path.empty() || !frame.checkProgrammingFileHeader(path, update.productId)) {
        return;
    }

    bool updated = false;
    {
        // No list tick may re-identify the hub, and no editor may poll it,
        // between the boot loader's commands.
        wxtyUsbManager::EnumerationPause enumeration(*frame.GetUsbManager());
        std::vector<wxtyEditorBase*> editors;
        collectEditors(&frame, &hub, editors);
        std::vector<std::unique_ptr<PollingPause>> polling;
        for (wxtyEditorBase* editor : editors) {
            polling.push_back(std::make_unique<PollingPause>(*editor));
        }
        const auto progress =
            orvel::prompter().progress(progressTitle, kInitializingText, kProgressMaximum, orvel::kProgressAppModal);
        // The window keeps painting while the hub is written; the bar
        // follows the blocks, its message stays.
        updated = orvel::runFlow(*progress, [&](orvel::FlowProgress& reporter) {
            const bool written = orvel::writeHubPedalFirmware(
                hub, update, path, [&](int done, int blocks) { reporter.report(done * kProgressMaximum / blocks); });
            if (written) {
                // The pedal's card shows its new firmware.
                hub.updateSubDevices();
            }
            return written;
        });
    }

    if (!updated) {
        orvel::prompter().message(kPedalUpdateErrorText, kStatusCaption, wxOK);
        return;
    }
    orvel::prompter().message(kSuccessText, kStatusCaption, wxOK);
    frame.GetUsbManager()->Refresh();
}

// The selected device when it is the hub; null otherwise.
TY164_USB* selectedHub(wxtyUsbManager& manager) {
    TY164_USB* hub = asHub(manager.GetSelectedDevice());
    return hub != nullptr && hub->m_model.load() == kHubModel ? hub : nullptr;
}

}  // namespace

void OrvelDesktopFrame::bindPedalFirmware() {
    Bind(wxEVT_USB_SUBDEVICE_UPDATE, &OrvelDesktopFrame::OnSubDeviceUpdate, this, kUsbManagerId);
    Bind(wxEVT_MENU, &OrvelDesktopFrame::OnFirmwareRecovery, this, kFirmwareRecoveryId);
}

void OrvelDesktopFrame::OnSubDeviceUpdate(wxCommandEvent& event) {
    TY164_USB* hub = selectedHub(*m_usbManager);
    if (hub == nullptr) {
        return;
    }
    const std::optional<orvel::HubPedalUpdate> update = orvel::runningPedalUpdate(*hub, event.GetInt());
    if (!update) {
        return;
    }
    runPedalUpdate(*this, *hub, *update, "Device Updating - " + update->name);
}

void OrvelDesktopFrame::OnFirmwareRecovery(wxCommandEvent& /*event*/) {
    if (orvel::prompter().message(kRecoveryWarning, kFirmwareRecoveryText, wxOK | wxCANCEL | wxICON_WARNING) != wxOK) {
        return;
    }
    wxArrayString models;
    for (const char* model : kRecoveryModels) {
        models.Add(model);
    }
    const int choice = orvel::prompter().singleChoice(kModelQuestion, kModelCaption, models, 0);
    if (choice < 0 || static_cast<std::size_t>(choice) >= models.size()) {
        return;
    }
    TY164_USB* hub = selectedHub(*m_usbManager);
    if (hub == nullptr) {
        return;
    }
    runPedalUpdate(*this, *hub, orvel::recoveryPedalUpdate(kFirstRecoveryProduct + choice),
                   "Device Updating: " + models[static_cast<std::size_t>(choice)]);
}
