#include "device/models/TY165_USB.h"

#include "base/ByteFields.h"
#include "device/models/ControllerIdentity.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ModelProtocolCodes.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(TY165_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kCmdIdentify;
using orvel::model_protocol::kReplyIdentify;

constexpr std::uint8_t kCmdReadMemory = 0xB0;
constexpr std::uint8_t kCmdWriteMemory = 0xB1;
constexpr std::uint8_t kCmdCommitScene165 = 0xB2;
constexpr std::uint8_t kCmdCommitList = 0xB3;
constexpr std::uint8_t kCmdSaveSettings = 0xB4;
constexpr std::uint8_t kCmdCommitPanel = 0xB5;
constexpr std::uint8_t kCmdSetOption = 0xB6;
constexpr std::uint8_t kCmdBeginTransfer = 0xB7;
constexpr std::uint8_t kCmdEndTransfer = 0xB8;
constexpr std::uint8_t kCmdExitBoot = 0xA4;
constexpr std::uint8_t kCmdReset = 0xA5;

constexpr std::uint8_t kReplyBootLoader165 = '"';
constexpr std::uint8_t kReplyCommit = 0xB2;  // all three commits answer with it

constexpr std::size_t kIdentifyReplyLength = 64;
// A whole input report: an acknowledgement cut shorter is no acknowledgement.
constexpr std::size_t kWholeReplyLength = 64;
constexpr std::size_t kIdentifyResultLength = 63;
constexpr int kTimeoutMs = 1000;
constexpr int kEraseFirmwareTimeoutMs = 3000;

}  // namespace

TY165_USB::TY165_USB() = default;

TY165_USB::TY165_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY165_USB), productId);
    m_model = row.model;
    m_name = row.cardName;
    m_firmwareImageSize = row.firmwareImageSize;
    // The boot loader speaks in the device's 64-byte reports, answers with
    // any length up to a whole report, and erases within three seconds.
    m_bootLoaderForm = {.requestLength = kLongRequestLength,
                        .minReplyLength = 1,
                        .maxReplyLength = kLongRequestLength,
                        .eraseTimeoutMs = kEraseFirmwareTimeoutMs};
}

// ---- Reports ----

TY165_USB::LongRequest TY165_USB::makeLongRequest(std::uint8_t command) {
    LongRequest request{};
    request[1] = command;
    return request;
}

bool TY165_USB::fitsMemory(int address, std::size_t blocks) {
    return address >= 0 && blocks <= static_cast<std::size_t>(kMemorySize / kMemoryBlockSize) &&
           static_cast<std::size_t>(address) + blocks * kMemoryBlockSize <= static_cast<std::size_t>(kMemorySize);
}

int TY165_USB::sendUnlocked(std::span<const std::uint8_t> request) {
    std::lock_guard write(m_writeMutex);
    if (m_handle == nullptr) {
        return -1;
    }
    // A reply that came after its request timed out would otherwise answer
    // this one; memory replies do not say which address they carry. A
    // device still out of step is not sent the request.
    if (!drainStaleInput()) {
        return -1;
    }
    const int written = orvel::hidTransport().write(m_handle, request.data(), request.size());
    return written == static_cast<int>(request.size()) ? written : -1;
}

int TY165_USB::readUnlocked(std::span<std::uint8_t> reply, std::size_t minLength, int timeoutMs) {
    if (m_handle == nullptr) {
        return -1;
    }
    const int length = orvel::readReport(m_handle, reply.data(), reply.size(), timeoutMs);
    if (length == 0) {
        noteRepliesStillDue();
    }
    if (length <= 0) {
        return length;
    }
    return static_cast<std::size_t>(length) < minLength ? -1 : length;
}

int TY165_USB::exchangeUnlocked(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, std::uint8_t code,
                                std::size_t minLength) {
    if (sendUnlocked(request) <= 0) {
        return -1;
    }
    const int length = readUnlocked(reply, minLength, kTimeoutMs);
    if (length <= 0 || reply[0] != code) {
        return -1;
    }
    return length;
}

// ---- Identification ----

std::vector<std::uint8_t> TY165_USB::queryDeviceInfo() {
    std::array<std::uint8_t, kIdentifyRequestLength> request{};
    request[1] = kCmdIdentify;
    std::array<std::uint8_t, kIdentifyReplyLength> reply{};
    // One lock across write and read, so another thread's exchange cannot
    // take this reply.
    const int length =
        exchange(request, reply, {.code = kAnyReplyCode, .minLength = 1, .maxLength = kIdentifyReplyLength});
    if (length <= 0) {
        return {};
    }
    if (reply[0] == kReplyIdentify && length >= 4) {
        const wxString version = orvel::controllerVersionText(reply[2], reply[3]);
        m_inBootMode = false;
        m_firmwareVersion = orvel::controllerVersionNumber(version);
        m_firmwareText = "fw " + version;
        return {reply.begin(), reply.begin() + kIdentifyResultLength};
    }
    if (reply[0] == kReplyBootLoader165) {
        m_inBootMode = true;
    }
    return {};
}

// ---- Memory ----

std::vector<std::uint8_t> TY165_USB::readEeprom(int address, int length) {
    if (!m_isOpen || length <= 0) {
        return {};
    }
    const std::size_t blocks = (static_cast<std::size_t>(length) + kMemoryBlockSize - 1) / kMemoryBlockSize;
    if (!fitsMemory(address, blocks)) {
        return {};
    }
    std::vector<std::uint8_t> memory;
    memory.reserve(blocks * kMemoryBlockSize);
    for (std::size_t k = 0; k < blocks; ++k) {
        const int at = address + static_cast<int>(k) * kMemoryBlockSize;
        LongRequest request = makeLongRequest(kCmdReadMemory);
        orvel::putBe16(request, 2, static_cast<std::uint16_t>(at));
        request[4] = kMemoryBlockSize;
        LongReply reply{};
        // A missing block would shift every later byte to the wrong address.
        if (exchangeUnlocked(request, reply, kCmdReadMemory, 1 + kMemoryBlockSize) <= 0) {
            return {};
        }
        memory.insert(memory.end(), reply.begin() + 1, reply.begin() + 1 + kMemoryBlockSize);
    }
    return memory;
}

bool TY165_USB::writeMemory(int address, const std::vector<std::uint8_t>& data) {
    if (!m_isOpen) {
        return false;
    }
    if (data.empty()) {
        return true;
    }
    const std::size_t blocks = (data.size() + kMemoryBlockSize - 1) / kMemoryBlockSize;
    if (!fitsMemory(address, blocks)) {
        return false;
    }
    bool allAcknowledged = true;
    for (std::size_t k = 0; k < blocks; ++k) {
        const int at = address + static_cast<int>(k) * kMemoryBlockSize;
        LongRequest request = makeLongRequest(kCmdWriteMemory);
        orvel::putBe16(request, 2, static_cast<std::uint16_t>(at));
        // Every block announces 32 bytes; the tail of a short last block is zero.
        request[4] = kMemoryBlockSize;
        const std::size_t from = k * kMemoryBlockSize;
        const std::size_t count = std::min<std::size_t>(kMemoryBlockSize, data.size() - from);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(from), count, request.begin() + 5);
        if (sendUnlocked(request) <= 0) {
            return false;
        }
        LongReply reply{};
        if (readUnlocked(reply, kWholeReplyLength, kTimeoutMs) <= 0) {
            return false;
        }
        if (reply[0] != kCmdWriteMemory) {
            allAcknowledged = false;
        }
    }
    return allAcknowledged;
}

// ---- Commits and one-shot commands ----

bool TY165_USB::commitScene(int scene, int flag) {
    if (!m_isOpen) {
        return false;
    }
    LongRequest request = makeLongRequest(kCmdCommitScene165);
    request[2] = static_cast<std::uint8_t>(scene);
    request[3] = static_cast<std::uint8_t>(flag);
    LongReply reply{};
    return exchangeUnlocked(request, reply, kReplyCommit) > 0;
}

bool TY165_USB::commitList(int list, int flag) {
    if (!m_isOpen) {
        return false;
    }
    LongRequest request = makeLongRequest(kCmdCommitList);
    request[2] = static_cast<std::uint8_t>(list);
    request[3] = static_cast<std::uint8_t>(flag);
    LongReply reply{};
    return exchangeUnlocked(request, reply, kReplyCommit) > 0;
}

bool TY165_USB::commitPanel(int panel, int flag, int secondFlag) {
    if (!m_isOpen) {
        return false;
    }
    LongRequest request = makeLongRequest(kCmdCommitPanel);
    request[2] = static_cast<std::uint8_t>(panel);
    request[3] = static_cast<std::uint8_t>(flag);
    request[4] = static_cast<std::uint8_t>(secondFlag);
    LongReply reply{};
    return exchangeUnlocked(request, reply, kReplyCommit) > 0;
}

bool TY165_USB::saveSettings() { return m_isOpen && sendUnlocked(makeLongRequest(kCmdSaveSettings)) > 0; }

bool TY165_USB::setOption(int option) {
    if (!m_isOpen) {
        return false;
    }
    LongRequest request = makeLongRequest(kCmdSetOption);
    request[2] = 0;
    request[3] = static_cast<std::uint8_t>(option);
    return sendUnlocked(request) > 0;
}

bool TY165_USB::beginTransfer() { return m_isOpen && sendUnlocked(makeLongRequest(kCmdBeginTransfer)) > 0; }

bool TY165_USB::endTransfer() { return m_isOpen && sendUnlocked(makeLongRequest(kCmdEndTransfer)) > 0; }

// ---- Boot loader ----

// The base's commands in this device's form, refused while the device is not
// open.
bool TY165_USB::enterBootMode() { return m_isOpen && wxtyUsbDevice::enterBootMode(); }

bool TY165_USB::eraseFirmware() { return m_isOpen && wxtyUsbDevice::eraseFirmware(); }

std::optional<std::uint16_t> TY165_USB::readFirmwareChecksumChecked() {
    if (!m_isOpen) {
        return std::nullopt;
    }
    return wxtyUsbDevice::readFirmwareChecksumChecked();
}

// Leaving the boot loader and resetting go out like the memory commands,
// without waiting for the I/O mutex.
int TY165_USB::exitBootMode() { return sendUnlocked(bootRequest(kCmdExitBoot).span()); }

int TY165_USB::resetDevice() { return sendUnlocked(bootRequest(kCmdReset).span()); }
