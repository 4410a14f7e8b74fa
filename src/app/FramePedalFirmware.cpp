// Firmware of the older-line pedals, written through the hub: the update
// button of a pedal's card and the recovery command for a pedal that waits in
// its boot loader.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Clock.h"
#include "base/Prompts.h"
#include "device/models/TY164_USB.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtySubDevice.h"
#include "documents/ProgrammingDownload.h"
#include "editors/kit/wxtyEditorBase.h"
#include "formats/Checksums.h"
#include "formats/FirmwareFile.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

using orvel::asHub;
using namespace std::chrono_literals;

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

// The pauses the pedal's boot loader needs through the hub.
constexpr std::chrono::milliseconds kAfterStart = 1000ms;
constexpr std::chrono::milliseconds kAfterBootEntry = 100ms;
constexpr std::chrono::milliseconds kAfterErase = 1000ms;
constexpr std::chrono::milliseconds kAfterBlock = 30ms;
constexpr std::chrono::milliseconds kBeforeFinish = 500ms;
constexpr std::chrono::milliseconds kAfterFinish = 2000ms;

constexpr int kPedalBlockSize = 32;

void pause(std::chrono::milliseconds length) { orvel::deviceClock().sleepFor(length); }

// One update of a pedal behind the hub.
struct PedalUpdate {
    int port = 0;
    int productId = 0;
    // Byte 4 of the start and checksum commands: the pedal's MIDI channel,
    // 0 for a pedal in its boot loader.
    std::uint8_t channel = 0;
    int programSize = wxtySubDevice::kOlderLineProgramSize;
    int programStart = wxtySubDevice::kOlderLineProgramStart;
    // A running pedal is told to start the update and to enter its boot
    // loader; a pedal already in its boot loader is erased with value 1 and
    // gets the finish however the image fared.
    bool running = true;
    wxString progressTitle;
};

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

// The command sequence; true when the pedal's checksum matched the image.
bool writePedalFirmware(TY164_USB& hub, const PedalUpdate& update, const CheckedFirmwareSection& section) {
    const std::vector<std::uint8_t>& image = section.bytes;
    const bool whole = section.ok() && image.size() == static_cast<std::size_t>(update.programSize);
    if (whole) {
        bool bootLoader = true;
        if (update.running) {
            hub.startPedalUpdate(update.port, update.productId, update.channel);
            pause(kAfterStart);
            bootLoader = hub.enterPedalBootMode(update.port, update.productId);
            pause(kAfterBootEntry);
        }
        if (bootLoader) {
            const bool erased = hub.erasePedal(update.port, update.productId, update.running ? 0 : 1);
            pause(kAfterErase);
            if (erased) {
                // A lost block is not looked for here: the checksum finds it.
                for (std::size_t offset = 0; offset + kPedalBlockSize <= image.size(); offset += kPedalBlockSize) {
                    const auto first = image.begin() + static_cast<std::ptrdiff_t>(offset);
                    hub.writePedalBlock(update.port, update.productId, update.programStart + static_cast<int>(offset),
                                        std::vector<std::uint8_t>(first, first + kPedalBlockSize));
                    pause(kAfterBlock);
                }
            }
        }
    }
    if (whole || !update.running) {
        pause(kBeforeFinish);
        hub.finishPedalUpdate(update.port, update.productId);
        pause(kAfterFinish);
    }
    // A failed read never matches, not even an image whose sum is 0; an
    // image the reader refused has no sum to match.
    const std::optional<std::uint16_t> sum =
        hub.readPedalChecksumChecked(update.port, update.productId, update.channel);
    return section.ok() && sum.has_value() && *sum == static_cast<std::uint16_t>(byteSum16(image));
}

// From the file dialog to the result message.
void runPedalUpdate(OrvelDesktopFrame& frame, TY164_USB& hub, const PedalUpdate& update) {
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
            orvel::prompter().progress(update.progressTitle, kInitializingText, 100, orvel::kProgressAppModal);
        // Read with every record checked: a damaged file is never written
        // and then "verified" against its own sum.
        const CheckedFirmwareSection section = readFirmwareSectionChecked(orvel::programmingFileText(path));
        updated = writePedalFirmware(hub, update, section);
    }

    if (!updated) {
        orvel::prompter().message(kPedalUpdateErrorText, kStatusCaption, wxOK);
        return;
    }
    orvel::prompter().message(kSuccessText, kStatusCaption, wxOK);
    // The pedal's card shows its new firmware.
    hub.updateSubDevices();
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
    PedalUpdate update;
    {
        // The device list's worker may be rewriting the port records.
        std::lock_guard lock(hub->m_cardMutex);
        const int port = event.GetInt();
        if (port < 0 || static_cast<std::size_t>(port) >= hub->m_subDevices.size()) {
            return;
        }
        const wxtySubDevice* pedal = hub->m_subDevices[static_cast<std::size_t>(port)];
        if (pedal == nullptr || !pedal->m_present || !wxtySubDevice::isOlderLine(pedal->m_productId) ||
            pedal->m_midiChannel < 0) {
            return;
        }
        update.port = port;
        update.productId = pedal->m_productId;
        update.channel = static_cast<std::uint8_t>(pedal->m_midiChannel);
        update.programSize = pedal->m_programSize;
        update.programStart = pedal->m_programStart;
        update.progressTitle = "Device Updating - " + pedal->m_name;
    }
    runPedalUpdate(*this, *hub, update);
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
    PedalUpdate update;
    update.productId = kFirstRecoveryProduct + choice;
    update.running = false;
    update.progressTitle = "Device Updating: " + models[static_cast<std::size_t>(choice)];
    runPedalUpdate(*this, *hub, update);
}
