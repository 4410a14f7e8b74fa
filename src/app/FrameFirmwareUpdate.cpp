// The selected device's firmware update: the device answering from its boot
// loader, a newer programming file offered from the programming-file folder,
// or a file the user picks. A chain of modal dialogs on the GUI thread, whose
// device work and pauses run on workers while the windows keep painting; the
// device list does not change under it, except where the flow asks it to
// look for a device that restarted, and the device's editors do not poll it.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Clock.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/DeviceList.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtyUsbDevice.h"
#include "documents/ProgrammingDownload.h"
#include "documents/ProgrammingFileList.h"
#include "formats/FirmwareFile.h"
#include "midi/DevicePort.h"

#include <wx/app.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

constexpr int kDisplayModel = 270;
// Models from here on take no MIDI from the host while they update.
constexpr int kFirstModelWithoutMidiCheck = 250;
// The boot loader of the one-knob 24X pedals does not tell which one it is.
constexpr int kOneKnobBootProduct = 768;
// The model-260 variant with this product id takes the files of product 261.
constexpr int kVariantProduct = 515;
constexpr int kVariantFileProduct = 261;
// The last firmware whose display is checked when an offered file is
// written, and when a chosen one is.
constexpr double kOfferedDisplayFirmware = 1.11;
constexpr double kManualDisplayFirmware = 1.12;
constexpr int kDisplayCheckPauseMs = 2000;

constexpr const char* kMidiCheckCaption = "MIDI Device Check";
constexpr const char* kMidiCheckBefore =
    "Please close any audio applications (example: Logic, GarageBand) that might be trying to access your ";
constexpr const char* kMidiCheckAfter =
    " as a MIDI device before proceeding with the update process. Press OK to continue with the update.";
constexpr const char* kPedalTypeMessage = "Please Select your pedal type:";
constexpr const char* kPedalTypeCaption = "Select Device";
constexpr const char* kFileMessage = "Select a .tyxf file";
constexpr const char* kProgressTitle = "Device Updating - ";
constexpr const char* kProgressStart = "Initializing...";
constexpr const char* kUpdateAvailableCaption = "Update Available";
constexpr const char* kUpdateNotNeededCaption = "Update Not Needed";
constexpr const char* kCheckingDisplay = "Checking Display Firmware";
constexpr const char* kErrorText = "An error occured during the update.  Please try again.";
constexpr const char* kErrorCaptionTail = " Update Error";
constexpr const char* kCompleteCaption = "Update Complete";
constexpr const char* kHubCompleteText =
    "Your Orvel Hub is fully updated! The Hub is now being automatically reset to complete the update.";
constexpr const char* kPowerCycleText =
    "To complete the process, please power down your pedal, wait 10 seconds, then power back on.";

// The pedal types a one-knob boot loader may belong to, in the order offered.
struct PedalType {
    const char* text;
    int model;
    int firmwareSize;  // -1: the device's own image size
};
constexpr std::array<PedalType, 8> kPedalTypes = {{
    {"TY240 Falvin Flanger", 240, -1},
    {"TY241 Nelvo Phaser", 241, -1},
    {"TY242 Casko Chorus", 242, -1},
    {"TY243 Druvel Tremolo", 243, -1},
    {"TY244 Ostrel Overdrive", 244, -1},
    {"TY245 Baltrum Fuzz", 245, -1},
    {"TY246 Glemmer Bass Distortion", 246, -1},
    {"TY247 Yelvin Reverb", 247, 0x6000},
}};

void pauseMs(int ms) { orvel::deviceClock().sleepFor(std::chrono::milliseconds(ms)); }

// The progress window and the last value the bar was moved to, which the
// display step starts from.
class TrackedProgress final : public orvel::Progress {
public:
    explicit TrackedProgress(std::unique_ptr<orvel::Progress> window) : m_window(std::move(window)) {}

    bool update(int value, const wxString& message) override {
        m_value = value;
        return m_window->update(value, message);
    }
    bool pulse(const wxString& message) override { return m_window->pulse(message); }
    void setRange(int maximum) override { m_window->setRange(maximum); }
    bool refresh() override { return m_window->refresh(); }
    int value() const { return m_value; }

private:
    std::unique_ptr<orvel::Progress> m_window;
    int m_value = 0;
};

}  // namespace

class OrvelDesktopFrame::FirmwareUpdate {
public:
    FirmwareUpdate(OrvelDesktopFrame& frame, wxtyUsbDevice& device) : m_frame(frame), m_device(&device) {}

    void run() {
        wxtyUsbManager& manager = *m_frame.m_usbManager;
        wxtyUsbManager::EnumerationPause pause(manager);
        // However the flow ends, the port it opened is closed.
        struct PortCloser {
            OrvelDesktopFrame& frame;
            ~PortCloser() { frame.closeDeviceMidiPort(); }
        } closer{m_frame};
        m_frame.openDeviceMidiPort(m_device->m_productString, m_device->m_instance);

        if (m_device->m_model.load() < kFirstModelWithoutMidiCheck && !midiCheck()) {
            return;
        }
        if (m_device->m_inBootMode.load()) {
            bootModeUpdate();
        } else if (m_device->m_updateAvailable) {
            offeredUpdate();
        } else {
            manualUpdate();
        }
    }

private:
    wxString name() const { return m_device->m_name.load(); }

    int expectedProduct() const {
        return m_device->m_productId == kVariantProduct ? kVariantFileProduct : m_device->m_model.load();
    }

    bool midiCheck() {
        const wxString text = kMidiCheckBefore + name() + kMidiCheckAfter;
        return orvel::prompter().message(text, kMidiCheckCaption, wxOK | wxCANCEL) == wxOK;
    }

    static wxString chooseFile(const wxString& folder) {
        return orvel::prompter().openFile(kFileMessage, folder, wxString(), kFileWildcard, orvel::kFileMustExist);
    }

    std::unique_ptr<TrackedProgress> openProgress() {
        return std::make_unique<TrackedProgress>(
            orvel::prompter().progress(kProgressTitle + name(), kProgressStart, 100, orvel::kProgressAppModal));
    }

    void bootModeUpdate() {
        int expectedSize = -1;
        if (m_device->m_productId == kOneKnobBootProduct) {
            wxArrayString items;
            for (const PedalType& type : kPedalTypes) {
                items.Add(type.text);
            }
            const int chosen = orvel::prompter().singleChoice(kPedalTypeMessage, kPedalTypeCaption, items, 0);
            if (chosen < 0 || static_cast<std::size_t>(chosen) >= kPedalTypes.size()) {
                return;
            }
            const PedalType& type = kPedalTypes[static_cast<std::size_t>(chosen)];
            m_device->m_model = type.model;
            expectedSize = type.firmwareSize;
        }
        const wxString path = chooseFile(wxString());
        if (path.empty() || !m_frame.checkProgrammingFileHeader(path, expectedProduct())) {
            return;
        }
        // The boot loader's answers during the download may clear the model.
        const int model = m_device->m_model.load();
        auto progress = openProgress();
        bool success = false;
        {
            const orvel::DevicePollingPause quiet(m_frame, m_device);
            success = m_frame.downloadFirmware(path, m_device, *progress, false, expectedSize);
            if (success && m_device->m_hasVersionInfo) {
                const int delay = m_device->m_postUpdateDelay;
                orvel::runFlow(*progress, [delay](orvel::FlowProgress&) { pauseMs(delay); });
            }
        }
        if (success && m_device->m_hasVersionInfo) {
            // A device leaving its boot loader may come back as another USB
            // device: the old object would only talk to a closed handle.
            wxtyUsbDevice* restarted = relist(m_device->m_path, model);
            if (restarted == nullptr) {
                success = false;
            } else {
                m_device = restarted;
                refreshDevices(*progress);
                const orvel::DevicePollingPause quiet(m_frame, m_device);
                success = m_frame.downloadProgram(path, m_device, *progress, false);
            }
        }
        progress.reset();
        report(success, "   ");
    }

    void offeredUpdate() {
        const wxString question =
            "An update is available for the " + name() + ".\r\nWould you like to download it now?";
        if (!orvel::prompter().askYesNo(question, kUpdateAvailableCaption)) {
            return;
        }
        const wxString path = m_device->m_updateFileName;
        if (!m_frame.checkProgrammingFileHeader(path, expectedProduct())) {
            return;
        }
        auto progress = openProgress();
        const orvel::DevicePollingPause quiet(m_frame, m_device);
        bool success = !m_device->m_firmwareUpdateAvailable || firmwareImageUsable(path);
        if (success && m_device->m_hasVersionInfo && m_device->m_programUpdateAvailable) {
            success = m_frame.downloadProgram(path, m_device, *progress, false);
        }
        if (success && m_device->m_firmwareUpdateAvailable) {
            success = m_frame.downloadFirmware(path, m_device, *progress, false, -1);
        }
        if (success && displayNeedsCheck(kOfferedDisplayFirmware)) {
            success = displayStep(path, *progress);
        }
        progress.reset();
        report(success, "  ");
    }

    void manualUpdate() {
        const wxString question = "Your " + name() +
                                  " is already updated to the latest program.\r\nWould you like to manually select a "
                                  "file to download?";
        if (!orvel::prompter().askYesNo(question, kUpdateNotNeededCaption)) {
            return;
        }
        const wxString path = chooseFile(orvel::programmingFileFolder());
        if (path.empty() || !m_frame.checkProgrammingFileHeader(path, expectedProduct())) {
            return;
        }
        auto progress = openProgress();
        const orvel::DevicePollingPause quiet(m_frame, m_device);
        bool success = firmwareImageUsable(path);
        if (success && m_device->m_hasVersionInfo) {
            success = m_frame.downloadProgram(path, m_device, *progress, false);
        }
        if (success) {
            success = m_frame.downloadFirmware(path, m_device, *progress, false, -1);
        }
        if (success && displayNeedsCheck(kManualDisplayFirmware)) {
            success = displayStep(path, *progress);
        }
        progress.reset();
        report(success, "   ");
    }

    // Where the program is written before the firmware, the firmware image
    // is read first as the firmware download will read it: a damaged or
    // mismatched image stops the update before anything is written, with
    // the download's own message.
    bool firmwareImageUsable(const wxString& path) const {
        constexpr int kBlockSize = 32;
        const int expected = m_device->m_firmwareImageSize;
        const CheckedFirmwareSection section = readFirmwareSectionChecked(orvel::programmingFileText(path));
        if (section.ok() && section.size == expected && expected % kBlockSize == 0 &&
            section.bytes.size() == static_cast<std::size_t>(expected)) {
            return true;
        }
        orvel::prompter().message(orvel::kFirmwareSizeMismatchText, orvel::kDataMismatchCaption, wxOK | wxCENTRE);
        return false;
    }

    bool displayNeedsCheck(double lastFirmware) const {
        return m_device->m_model.load() == kDisplayModel &&
               m_device->m_firmwareVersion.load() <= lastFirmware + kFirmwareMargin;
    }

    bool displayStep(const wxString& path, TrackedProgress& progress) {
        progress.update(static_cast<int>(progress.value() * 0.9), kCheckingDisplay);
        orvel::runFlow(progress, [](orvel::FlowProgress&) { pauseMs(kDisplayCheckPauseMs); });
        return m_frame.UpdateDisplayFirmware(path, m_device, progress) != 0;
    }

    // Lets the device list take one enumeration and list what it finds, then
    // holds it again. The device is then the listed one at its path, else
    // the only listed one of its model; null when there is neither.
    wxtyUsbDevice* relist(const wxString& path, int model) {
        wxtyUsbManager& manager = *m_frame.m_usbManager;
        manager.ResumeEnumeration();
        manager.GetList().tick();
        settleDeviceList();
        manager.SuspendEnumeration();

        wxtyUsbDevice* onlyOfModel = nullptr;
        int ofModel = 0;
        for (wxtyUsbDevice* listed : manager.GetDeviceList()) {
            if (listed == nullptr || !listed->m_isOpen.load()) {
                continue;
            }
            if (listed->m_path == path) {
                return listed;
            }
            if (listed->m_model.load() == model) {
                onlyOfModel = listed;
                ++ofModel;
            }
        }
        return ofModel == 1 ? onlyOfModel : nullptr;
    }

    // Waits for the identifications the list's worker was given and runs
    // what they posted to this thread, as the event loop would.
    void settleDeviceList() {
        orvel::DeviceList& list = m_frame.m_usbManager->GetList();
        constexpr int kRounds = 20;
        for (int round = 0; round < kRounds; ++round) {
            if (!list.waitUntilIdle(std::chrono::seconds(kDeviceListWaitSeconds)) || !wxTheApp->HasPendingEvents()) {
                return;
            }
            wxTheApp->ProcessPendingEvents();
        }
    }

    // Identifies the devices again and waits until the worker is done with
    // them, so no identification is exchanged in between the flow's own
    // reports. The list takes the results once the flow's pause ends. The
    // window keeps painting through the wait.
    void refreshDevices(orvel::Progress& progress) {
        m_frame.m_usbManager->RefreshDevices();
        orvel::DeviceList& list = m_frame.m_usbManager->GetList();
        orvel::runFlow(progress, [&list](orvel::FlowProgress&) {
            list.waitUntilIdle(std::chrono::seconds(kDeviceListWaitSeconds));
        });
    }

    void report(bool success, const wxString& blanks) {
        orvel::Prompter& prompter = orvel::prompter();
        if (!success) {
            prompter.message(kErrorText, name() + kErrorCaptionTail, wxOK | wxCENTRE);
            return;
        }
        wxtyUsbDevice* device = m_device;
        if (device->m_model.load() == kHubModel) {
            {
                const orvel::DevicePollingPause quiet(m_frame, device);
                orvel::runBusy([device](orvel::FlowProgress&) { device->resetDevice(); });
            }
            prompter.message(kHubCompleteText, kCompleteCaption, wxOK | wxCENTRE);
            return;
        }
        {
            const std::unique_ptr<orvel::Progress> busy = prompter.busy();
            const int delay = device->m_postUpdateDelay;
            orvel::runFlow(*busy, [delay](orvel::FlowProgress&) { pauseMs(delay); });
            refreshDevices(*busy);
        }
        m_frame.refreshDeviceUpdateFlags();
        prompter.message("Your " + name() + " is fully updated!" + blanks + kPowerCycleText, kCompleteCaption,
                         wxOK | wxCENTRE);
    }

    OrvelDesktopFrame& m_frame;
    // The device updated; after a restart the object listed for it.
    wxtyUsbDevice* m_device;
};

void OrvelDesktopFrame::updateDeviceFirmware(wxtyUsbDevice& device) {
    if (m_firmwareUpdateFlow) {
        m_firmwareUpdateFlow(device);
        return;
    }
    if (m_usbManager == nullptr) {
        return;
    }
    FirmwareUpdate(*this, device).run();
}

bool OrvelDesktopFrame::openDeviceMidiPort(const wxString& baseName, int instance) {
    if (m_deviceMidiPorts) {
        return orvel::midi::openDevicePort(m_deviceMidiPorts.get(), baseName.utf8_string(), instance);
    }
    const std::unique_ptr<orvel::midi::OutputPorts> ports = orvel::midi::rtMidiOutputPorts(m_midiOut.get());
    return orvel::midi::openDevicePort(ports.get(), baseName.utf8_string(), instance);
}

void OrvelDesktopFrame::closeDeviceMidiPort() {
    if (m_deviceMidiPorts) {
        orvel::midi::closeDevicePort(m_deviceMidiPorts.get());
        return;
    }
    const std::unique_ptr<orvel::midi::OutputPorts> ports = orvel::midi::rtMidiOutputPorts(m_midiOut.get());
    orvel::midi::closeDevicePort(ports.get());
}
