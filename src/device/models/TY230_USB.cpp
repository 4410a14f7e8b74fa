#include "device/models/TY230_USB.h"

#include "base/ByteFields.h"
#include "device/models/ControllerIdentity.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ModelProtocolCodes.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TY230_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kCmdIdentify;
using orvel::model_protocol::kCmdReadEditBuffer;
using orvel::model_protocol::kCmdSetParam;
using orvel::model_protocol::kReplyIdentify;

constexpr std::uint8_t kCmdSetParam32 = 0x74;

constexpr std::uint8_t kReplyBootLoader230 = ':';

constexpr int kChunkSize = 32;
constexpr int kPresetCount230 = 128;

}  // namespace

TY230_USB::TY230_USB() = default;

TY230_USB::TY230_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY230_USB), productId);
    m_model = row.model;
    m_name = row.cardName;
    m_globalsSize = 10;
    m_firmwareImageSize = row.firmwareImageSize;
    m_presetAddress = 0;
    m_userPresetCount = kPresetCount230;
    m_userPresetAddress = 0;
    m_presetLocations.assign(kPresetCount230, TYPresetLocation{});
    for (int n = 0; n < kPresetCount230; ++n) {
        m_presetLocations[static_cast<std::size_t>(n)].number = n;
        m_presetLocations[static_cast<std::size_t>(n)].address = n * orvel::kFlashSectorSize;
    }
}

std::vector<std::uint8_t> TY230_USB::queryDeviceInfo() {
    std::lock_guard lock(m_ioMutex);
    ReplyBuffer reply{};
    const int length = exchange(makeRequest(kCmdIdentify), reply, {});
    if (length <= 0) {
        return {};
    }
    if (reply[0] == kReplyIdentify) {
        const wxString version = orvel::controllerVersionText(reply[1], reply[2]);
        m_inBootMode = false;
        m_firmwareVersion = orvel::controllerVersionNumber(version);
        m_firmwareText = "fw " + version;
        m_presetChecksum = orvel::getBe16(reply, 32);
        m_presetEdited = reply[34] != 0;
        m_currentPreset = reply[35];
        {
            std::lock_guard config(m_configMutex);
            std::copy_n(reply.begin() + 3, kConfigByteCount, m_configBytes.begin());
        }
        return {reply.begin(), reply.begin() + length};
    }
    if (reply[0] == kReplyBootLoader230) {
        m_inBootMode = true;
        m_firmwareVersion = 0.0;
        m_firmwareText = wxString::Format("boodloader v%d", static_cast<int>(reply[1]));
    }
    return {};
}

int TY230_USB::readEditBuffer(std::span<std::uint8_t> destination, int length) {
    if (length <= 0) {
        return 0;
    }
    if (length > kMaxEditBufferLength || static_cast<std::size_t>(length) > destination.size()) {
        return -1;
    }
    // No other request may fall between the chunks of one edit buffer.
    std::lock_guard lock(m_ioMutex);
    std::array<std::uint8_t, kMaxEditBufferLength> buffer{};
    bool edited = false;
    int current = -1;
    int result = -1;
    for (int offset = 0; offset < length; offset += kChunkSize) {
        const int count = std::min(kChunkSize, length - offset);
        Request request = makeRequest(kCmdReadEditBuffer);
        request[2] = 0;
        request[3] = static_cast<std::uint8_t>(offset);
        request[4] = static_cast<std::uint8_t>(count);
        ReplyBuffer reply{};
        result = exchange(request, reply, {});  // the device's reply code varies
        if (result <= 0) {
            return -1;
        }
        std::copy_n(reply.begin() + 1, count, buffer.begin() + offset);
        edited = reply[33] == 1;
        current = reply[34];
    }
    std::copy_n(buffer.begin(), length, destination.begin());
    m_presetEdited = edited;
    m_currentPreset = current;
    return result;
}

int TY230_USB::setParam(int paramId, int value) {
    Request request = makeRequest(kCmdSetParam);
    request[2] = static_cast<std::uint8_t>(paramId);
    orvel::putBe16(request, 3, static_cast<std::uint16_t>(value));
    return sendRequest(request);
}

int TY230_USB::setParam32(int paramId, std::uint32_t value) {
    Request request = makeRequest(kCmdSetParam32);
    request[2] = static_cast<std::uint8_t>(paramId);
    orvel::putLe32(request, 3, value);
    return sendRequest(request);
}

TY230_USB::ConfigBytes TY230_USB::configBytes() const {
    std::lock_guard lock(m_configMutex);
    return m_configBytes;
}
