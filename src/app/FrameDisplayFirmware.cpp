// The model-270 display's firmware, written from a programming file.

#include "app/OrvelDesktopFrame.h"
#include "base/Clock.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY270_USB.h"
#include "documents/ProgrammingDownload.h"
#include "formats/FirmwareFile.h"

#include <chrono>

namespace {

constexpr const char* kDisplaySection = "DISPLAY_FW";
constexpr const char* kUpdatingDisplayText = "Updating Display Firmware...";

constexpr std::uint8_t kDisplayFailed = 0;
constexpr std::uint8_t kDisplayWritten = 1;
constexpr std::uint8_t kNoDisplaySection = 255;

}  // namespace

std::uint8_t OrvelDesktopFrame::UpdateDisplayFirmware(const wxString& path, wxtyUsbDevice* device,
                                                      orvel::Progress& progress) {
    // Plain or scrambled; a file that cannot be read is an empty text.
    const wxString text = orvel::programmingFileText(path);
    if (!text.Contains(kDisplaySection)) {
        return kNoDisplaySection;
    }
    // Every record is checked before anything is sent: a damaged or short
    // section would otherwise be written (or read past its end) and then
    // "verified" against its own sum.
    const CheckedFirmwareSection section = readFirmwareSectionChecked(text, kDisplaySection);
    if (!section.ok() || section.size != static_cast<int>(TY270_USB::kDisplayImageSize) ||
        section.bytes.size() != TY270_USB::kDisplayImageSize) {
        orvel::prompter().message(orvel::kFirmwareSizeMismatchText, orvel::kDataMismatchCaption, wxOK | wxCENTRE);
        return kDisplayFailed;
    }
    auto* display = dynamic_cast<TY270_USB*>(device);
    if (display == nullptr) {
        return kDisplayFailed;
    }

    progress.update(0, kUpdatingDisplayText);
    progress.pulse();
    // The display is written on a worker while the window keeps painting; a
    // close waits for it.
    const bool written = orvel::runFlow(progress, [display, &section](orvel::FlowProgress&) {
        const TY270_USB::Sleeper sleep = [](std::chrono::milliseconds length) {
            orvel::deviceClock().sleepFor(length);
        };
        return display->updateDisplayFirmware(section.bytes, sleep);
    });
    return written ? kDisplayWritten : kDisplayFailed;
}
