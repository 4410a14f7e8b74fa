#include "documents/HubPedalFirmware.h"

#include "base/Clock.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "documents/ProgrammingDownload.h"
#include "formats/Checksums.h"
#include "formats/FirmwareFile.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <vector>

namespace orvel {

namespace {

using namespace std::chrono_literals;

// The pauses the pedal's boot loader needs through the hub.
constexpr std::chrono::milliseconds kAfterStart = 1000ms;
constexpr std::chrono::milliseconds kAfterBootEntry = 100ms;
constexpr std::chrono::milliseconds kAfterErase = 1000ms;
constexpr std::chrono::milliseconds kAfterBlock = 30ms;
constexpr std::chrono::milliseconds kBeforeFinish = 500ms;
constexpr std::chrono::milliseconds kAfterFinish = 2000ms;

constexpr int kPedalBlockSize = 32;

void pause(std::chrono::milliseconds length) { deviceClock().sleepFor(length); }

}  // namespace

bool writeHubPedalFirmware(TY164_USB& hub, const HubPedalUpdate& update, const CheckedFirmwareSection& section) {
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

std::optional<HubPedalUpdate> runningPedalUpdate(TY164_USB& hub, int port) {
    // The device list's worker may be rewriting the port records.
    std::lock_guard lock(hub.m_cardMutex);
    if (port < 0 || static_cast<std::size_t>(port) >= hub.m_subDevices.size()) {
        return std::nullopt;
    }
    const wxtySubDevice* pedal = hub.m_subDevices[static_cast<std::size_t>(port)];
    if (pedal == nullptr || !pedal->m_present || !wxtySubDevice::isOlderLine(pedal->m_productId) ||
        pedal->m_midiChannel < 0) {
        return std::nullopt;
    }
    HubPedalUpdate update;
    update.port = port;
    update.productId = pedal->m_productId;
    update.channel = static_cast<std::uint8_t>(pedal->m_midiChannel);
    update.programSize = pedal->m_programSize;
    update.programStart = pedal->m_programStart;
    update.name = pedal->m_name;
    return update;
}

HubPedalUpdate recoveryPedalUpdate(int productId) {
    HubPedalUpdate update;
    update.productId = productId;
    update.programSize = wxtySubDevice::kOlderLineProgramSize;
    update.programStart = wxtySubDevice::kOlderLineProgramStart;
    update.running = false;
    return update;
}

bool writeHubPedalFirmware(TY164_USB& hub, const HubPedalUpdate& update, const wxString& path) {
    // Read with every record checked: a damaged file is never written and
    // then "verified" against its own sum.
    return writeHubPedalFirmware(hub, update, readFirmwareSectionChecked(programmingFileText(path)));
}

}  // namespace orvel
