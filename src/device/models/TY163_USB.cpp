/*
 * Drives the controller pedal with fixed-length requests whose command comes from makeRequest and
 * whose arguments start at byte 2. Reads go through exchange and name the reply code they expect,
 * while writes only report what sendRequest returned. The constructor sets the flash layout, but
 * the preset locations are built only when identification gets an answer from the application, so
 * queryDeviceInfo must succeed before a preset scan has anything to walk.
 */
#include "device/models/TY163_USB.h"

#include "base/ByteFields.h"
#include "device/models/ControllerIdentity.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ModelProtocolCodes.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TY163_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kCmdIdentify;
using orvel::model_protocol::kReplyIdentify;

constexpr std::uint8_t kCmdFirmwareChecksum = 0xA7;
constexpr std::uint8_t kCmdReadOutput = 0x41;
constexpr std::uint8_t kCmdWriteOutput = 0x40;
constexpr std::uint8_t kCmdReadGlobals = 0x43;
constexpr std::uint8_t kCmdHardwareOptions = 0x42;

constexpr std::uint8_t kReplyBootLoader163 = ':';
constexpr std::uint8_t kReplyChecksum = ';';
// Output and globals replies share this code but not a layout: output data starts at byte 2,
// globals at byte 1.
constexpr std::uint8_t kReplySettings = ' ';

constexpr int kPresetCount163 = 128;
constexpr int kGlobalsSector = 158;
constexpr int kSector160 = 160;

}  // namespace

// wxWidgets' dynamic creation needs a constructor without arguments; the object it makes gets none
// of the layout values set below.
TY163_USB::TY163_USB() = default;

TY163_USB::TY163_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY163_USB), productId);
    m_model = row.model;
    m_name = row.cardName;
    m_firmwareImageSize = row.firmwareImageSize;
    m_hasVersionInfo = true;
    m_versionInfoAddress = 0x89000;
    m_waveformAddress = 0x8A000;
    // With 4096-byte sectors this is sector 158 (158 * 0x1000 = 0x9E000), the one factoryReset
    // erases as kGlobalsSector, so the two must change together.
    m_globalsAddress = 0x9E000;
    m_userPresetCount = kPresetCount163;
    // factoryReset erases sectors 0 to 127 by number and does not add this base, so preset n lies
    // in sector n only while it is 0.
    m_userPresetAddress = 0;
    m_globalsSize = 7;
}

void TY163_USB::buildPresetLocations() {
    std::vector<TYPresetLocation> locations(static_cast<std::size_t>(m_userPresetCount));
    for (int n = 0; n < m_userPresetCount; ++n) {
        locations[static_cast<std::size_t>(n)].number = n;
        locations[static_cast<std::size_t>(n)].address = m_userPresetAddress + n * orvel::kFlashSectorSize;
    }
    // Replaces the whole list, so anything an earlier scan stored in the locations is dropped at
    // each successful identification.
    m_presetLocations = std::move(locations);
}

std::vector<std::uint8_t> TY163_USB::queryDeviceInfo() {
    std::lock_guard lock(m_ioMutex);
    ReplyBuffer reply{};
    // No reply code is demanded here, because the application and the boot loader answer the same
    // request with different first bytes.
    const int length = exchange(makeRequest(kCmdIdentify), reply, {});
    if (length <= 0) {
        return {};
    }
    if (reply[0] == kReplyIdentify) {
        const wxString version = orvel::controllerVersionText(reply[1], reply[2]);
        m_inBootMode = false;
        m_firmwareVersion = orvel::controllerVersionNumber(version);
        m_firmwareText = "fw " + version;
        buildPresetLocations();
        return {reply.begin(), reply.begin() + length};
    }
    if (reply[0] == kReplyBootLoader163) {
        m_inBootMode = true;
        m_firmwareVersion = 0.0;
        m_firmwareText = wxString::Format("boodloader v%d", static_cast<int>(reply[1]));
    }
    // A boot loader's answer also ends here, so an empty result alone does not mean silence;
    // m_inBootMode tells the two apart only if a reply came, as it otherwise keeps its old value.
    return {};
}

bool TY163_USB::factoryReset() {
    // No other request may come between the erases.
    std::lock_guard lock(m_ioMutex);
    bool allErased = true;
    for (int sector = 0; sector < kPresetCount163; ++sector) {
        // The erase stands left of && so that it still runs after an earlier failure; with the
        // operands swapped, the first failure would skip all remaining sectors.
        allErased = eraseFlashSector(sector) && allErased;
    }
    allErased = eraseFlashSector(kGlobalsSector) && allErased;
    allErased = eraseFlashSector(kSector160) && allErased;
    return allErased;
}

std::optional<std::uint16_t> TY163_USB::readFirmwareChecksumChecked() {
    ReplyBuffer reply{};
    if (exchange(makeRequest(kCmdFirmwareChecksum), reply, {.code = kReplyChecksum}) <= 0) {
        return std::nullopt;
    }
    // The checksum follows the code high byte first: 0x12, 0x34 gives 0x1234.
    return orvel::getBe16(reply, 1);
}

// A failed read also gives 0, so callers that must tell it from a real checksum of 0 need the
// checked form.
std::uint16_t TY163_USB::readFirmwareChecksum() { return readFirmwareChecksumChecked().value_or(0); }

std::uint16_t TY163_USB::presetBlockId() const { return 0xBB76; }

bool TY163_USB::readPresetAt(int address, TYPresetLocation& location) {
    return readPresetRecord(address, location, presetBlockId()).has_value();
}

int TY163_USB::readCurrentPreset() { return -1; }

bool TY163_USB::readOutputSettings(int output, OutputSettings& destination) {
    Request request = makeRequest(kCmdReadOutput);
    request[2] = static_cast<std::uint8_t>(output);
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kReplySettings}) <= 0) {
        return false;
    }
    // The 18 settings bytes are reply bytes 2 to 19.
    std::copy_n(reply.begin() + 2, kOutputSettingsSize, destination.begin());
    return true;
}

bool TY163_USB::writeOutputSettings(int output, const OutputSettings& record) {
    Request request = makeRequest(kCmdWriteOutput);
    request[2] = static_cast<std::uint8_t>(output);
    request[3] = static_cast<std::uint8_t>(kOutputSettingsSize);
    // The record fills request bytes 4 to 21, after the output number and the length.
    std::copy(record.begin(), record.end(), request.begin() + 4);
    return sendRequest(request) == static_cast<int>(kRequestLength);
}

// The size is loaded once and clamped before use, so the returned range stays inside the reply
// buffer: 7 stays 7, 50 would become 37.
std::vector<std::uint8_t> TY163_USB::readGlobals() {
    // A reply carries at most 37 bytes after its code.
    const int size = std::clamp(m_globalsSize.load(), 0, static_cast<int>(kReplyLength) - 1);
    ReplyBuffer reply{};
    if (exchange(makeRequest(kCmdReadGlobals), reply, {.code = kReplySettings}) <= 0) {
        return {};
    }
    return {reply.begin() + 1, reply.begin() + 1 + size};
}

int TY163_USB::sendHardwareOptions(int calibrationMinimum, int calibrationMaximum, int midiChannel, int muteRestartMode,
                                   int midiMerge) {
    Request request = makeRequest(kCmdHardwareOptions);
    // Calibration words go low byte first, unlike the checksum reply: 300 (0x012C) is sent as
    // 0x2C, 0x01.
    orvel::putLe16(request, 2, static_cast<std::uint16_t>(calibrationMinimum));
    orvel::putLe16(request, 4, static_cast<std::uint16_t>(calibrationMaximum));
    // The device counts channels from 0.
    request[6] = static_cast<std::uint8_t>(std::clamp(midiChannel, 1, 16) - 1);
    request[7] = static_cast<std::uint8_t>(muteRestartMode);
    request[8] = static_cast<std::uint8_t>(midiMerge);
    return sendRequest(request);
}
