#include "documents/HubPedalFirmware.h"

#include "base/Clock.h"
#include "device/HidTransport.h"
#include "device/Vendor.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "documents/ProgrammingDownload.h"
#include "formats/Checksums.h"
#include "formats/FirmwareFile.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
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

// Whether the bus still lists the hub: a report it refused may be a passing
// write error or a hub that was unplugged.
bool stillPlugged(const TY164_USB& hub) {
    const std::string path = hub.m_path.ToStdString();
    for (const HidDeviceInfo& info : hidTransport().enumerate(kTessalyVendorId, 0)) {
        if (info.path == path) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool writeHubPedalFirmware(TY164_USB& hub, const HubPedalUpdate& update, const CheckedFirmwareSection& section,
                           const PedalBlockWritten& blockWritten) {
    const std::vector<std::uint8_t>& image = section.bytes;
    const bool whole = section.ok() && image.size() == static_cast<std::size_t>(update.programSize);
    // A command the hub did not take is looked into only when the hub has
    // left: a refused step keeps its own rules, a hub that is gone ends the
    // update at once instead of pausing through the rest of it.
    const auto gone = [&](bool taken) { return !taken && !stillPlugged(hub); };
    if (whole) {
        bool bootLoader = true;
        if (update.running) {
            if (gone(hub.startPedalUpdate(update.port, update.productId, update.channel))) {
                return false;
            }
            pause(kAfterStart);
            bootLoader = hub.enterPedalBootMode(update.port, update.productId);
            if (gone(bootLoader)) {
                return false;
            }
            pause(kAfterBootEntry);
        }
        if (bootLoader) {
            const bool erased = hub.erasePedal(update.port, update.productId, update.running ? 0 : 1);
            if (gone(erased)) {
                return false;
            }
            pause(kAfterErase);
            if (erased) {
                // A lost block is not looked for here: the checksum finds it.
                const int blocks = static_cast<int>(image.size() / kPedalBlockSize);
                int written = 0;
                for (std::size_t offset = 0; offset + kPedalBlockSize <= image.size(); offset += kPedalBlockSize) {
                    const auto first = image.begin() + static_cast<std::ptrdiff_t>(offset);
                    if (gone(hub.writePedalBlock(update.port, update.productId,
                                                 update.programStart + static_cast<int>(offset),
                                                 std::vector<std::uint8_t>(first, first + kPedalBlockSize)))) {
                        return false;
                    }
                    pause(kAfterBlock);
                    if (blockWritten) {
                        blockWritten(++written, blocks);
                    }
                }
            }
        }
    }
    if (whole || !update.running) {
        pause(kBeforeFinish);
        if (gone(hub.finishPedalUpdate(update.port, update.productId))) {
            return false;
        }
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

bool writeHubPedalFirmware(TY164_USB& hub, const HubPedalUpdate& update, const wxString& path,
                           const PedalBlockWritten& blockWritten) {
    // Read with every record checked: a damaged file is never written and
    // then "verified" against its own sum.
    return writeHubPedalFirmware(hub, update, readFirmwareSectionChecked(programmingFileText(path)), blockWritten);
}

}  // namespace orvel
