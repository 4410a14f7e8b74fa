// Flash access, flash blocks, the boot-loader commands and factory reset.

#include "base/ByteFields.h"
#include "device/wxtyUsbDevice.h"
#include "formats/Checksums.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kCmdWriteFlash = 0x35;
constexpr std::uint8_t kCmdReadFlash = 0x36;
constexpr std::uint8_t kCmdEraseSector = 0x38;
constexpr std::uint8_t kCmdFlashChecksum = 0x39;
constexpr std::uint8_t kCmd3A = 0x3A;
constexpr std::uint8_t kCmdFactoryReset = 0x6B;
constexpr std::uint8_t kCmdEnterBoot = 0xA0;
constexpr std::uint8_t kEnterBootArgument = 0xA6;
constexpr std::uint8_t kCmdEraseFirmware = 0xA1;
constexpr std::uint8_t kCmdExitBoot = 0xA4;
constexpr std::uint8_t kCmdReset = 0xA5;
constexpr std::uint8_t kCmdFirmwareChecksum = 0xA7;
constexpr std::uint8_t kCmdBeginFirmware = 0xAA;
constexpr std::uint8_t kCmdFirmwareBlock = 0xAC;

constexpr int kFactoryResetTimeoutMs = 10000;

}  // namespace

// ---- Boot loader ----

wxtyUsbDevice::BootReport wxtyUsbDevice::bootRequest(std::uint8_t command) const {
    BootReport request;
    request.length = std::min(m_bootLoaderForm.requestLength, kLongestRequest);
    request.bytes[1] = command;
    return request;
}

std::optional<wxtyUsbDevice::BootReport> wxtyUsbDevice::bootExchange(const BootReport& request, std::uint8_t code,
                                                                     int timeoutMs, std::size_t needed) {
    BootReport reply;
    reply.length = request.length;
    const ReplyRule rule = {.code = code,
                            .timeoutMs = timeoutMs,
                            .minLength = std::max(m_bootLoaderForm.minReplyLength, needed),
                            .maxLength = m_bootLoaderForm.maxReplyLength};
    if (exchange(request.span(), reply.span(), rule) <= 0) {
        return std::nullopt;
    }
    return reply;
}

bool wxtyUsbDevice::enterBootMode() {
    BootReport request = bootRequest(kCmdEnterBoot);
    request.bytes[2] = kEnterBootArgument;
    return bootExchange(request, '3', kDefaultTimeoutMs).has_value();
}

bool wxtyUsbDevice::eraseFirmware() {
    return bootExchange(bootRequest(kCmdEraseFirmware), '7', m_bootLoaderForm.eraseTimeoutMs).has_value();
}

int wxtyUsbDevice::beginFirmwareWrite() { return sendRequest(bootRequest(kCmdBeginFirmware).span()); }

bool wxtyUsbDevice::writeFirmwareBlock(std::vector<std::uint8_t> block) {
    BootReport request = bootRequest(kCmdFirmwareBlock);
    std::copy_n(block.begin(), std::min<std::size_t>(block.size(), 32), request.bytes.begin() + 7);
    return sendRequest(request.span()) == static_cast<int>(request.length);
}

std::optional<std::uint16_t> wxtyUsbDevice::readFirmwareChecksumChecked() {
    // The sum is in reply bytes 1-2.
    const auto reply = bootExchange(bootRequest(kCmdFirmwareChecksum), '5', kDefaultTimeoutMs, 3);
    if (!reply) {
        return std::nullopt;
    }
    return orvel::getBe16(reply->bytes, 1);
}

std::uint16_t wxtyUsbDevice::readFirmwareChecksum() { return readFirmwareChecksumChecked().value_or(0); }

int wxtyUsbDevice::exitBootMode() { return sendRequest(bootRequest(kCmdExitBoot).span()); }

int wxtyUsbDevice::resetDevice() { return sendRequest(bootRequest(kCmdReset).span()); }

bool wxtyUsbDevice::factoryReset() {
    const Request request = makeRequest(kCmdFactoryReset);
    ReplyBuffer reply;
    return exchange(request, reply, {.code = 'k', .timeoutMs = kFactoryResetTimeoutMs}) > 0;
}

// ---- Flash ----

std::optional<std::uint16_t> wxtyUsbDevice::readFlashChecksumChecked(int address, int length) {
    Request request = makeRequest(kCmdFlashChecksum);
    put24(request, 2, address);
    put24(request, 5, length);
    ReplyBuffer reply;
    if (exchange(request, reply, {.code = '9'}) <= 0) {
        return std::nullopt;
    }
    return orvel::getBe16(reply, 1);
}

std::uint16_t wxtyUsbDevice::readFlashChecksum(int address, int length) {
    return readFlashChecksumChecked(address, length).value_or(0);
}

int wxtyUsbDevice::sendCommand3A() { return sendRequest(makeRequest(kCmd3A)); }

bool wxtyUsbDevice::eraseFlashSector(int sector) {
    // The sector number goes low byte first, unlike the 24-bit addresses.
    Request request = makeRequest(kCmdEraseSector);
    orvel::putLe16(request, 2, static_cast<std::uint16_t>(sector));
    ReplyBuffer reply;
    return exchange(request, reply, {.code = '7'}) > 0;
}

int wxtyUsbDevice::writeFlash(const std::vector<std::uint8_t>& data, int address, int count, int offset) {
    if (count < 1 || count > orvel::kFlashChunkSize || offset < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > data.size()) {
        return -1;
    }
    Request request = makeRequest(kCmdWriteFlash);
    put24(request, 2, address);
    request[5] = static_cast<std::uint8_t>(count);
    std::copy_n(data.begin() + offset, count, request.begin() + 6);
    return sendRequest(request);
}

std::optional<std::array<std::uint8_t, 32>> wxtyUsbDevice::readFlashChecked(int address) {
    // Any whole report counts: the reply code is not looked at.
    Request request = makeRequest(kCmdReadFlash);
    put24(request, 2, address);
    ReplyBuffer reply;
    if (exchange(request, reply, {}) <= 0) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 32> bytes;
    std::copy_n(reply.begin() + 1, bytes.size(), bytes.begin());
    return bytes;
}

std::vector<std::uint8_t> wxtyUsbDevice::readFlash(int address) {
    std::vector<std::uint8_t> bytes(32, 0);
    if (auto read = readFlashChecked(address)) {
        std::copy(read->begin(), read->end(), bytes.begin());
    }
    return bytes;
}

bool wxtyUsbDevice::writeFlashBlock(std::vector<std::uint8_t> data, int address, int length, std::uint16_t id,
                                    bool erase, std::vector<wxtyParamBase*> parameters, bool named) {
    using namespace orvel;
    // A named block's data ends with its 32 name bytes; the header counts and
    // sums only what comes before them.
    if (length < 0 || static_cast<std::size_t>(length) > data.size() ||
        (named && data.size() < static_cast<std::size_t>(kStoredNameSize))) {
        return false;
    }
    const std::size_t countedSize = named ? data.size() - kStoredNameSize : data.size();
    const int checksum = byteSum16(data, static_cast<int>(countedSize));

    std::vector<std::uint8_t> header(kBlockHeaderSize, 0);
    putBe16(header, 0, id);
    const std::size_t headerLength = named ? countedSize : static_cast<std::size_t>(length);
    putLe16(header, 2, static_cast<std::uint16_t>(headerLength));
    putLe16(header, 4, static_cast<std::uint16_t>(checksum));
    // The named flag sits at byte 6 for named blocks and on model 270; other
    // models put their first parameter byte there.
    std::size_t at = 6;
    if (named || m_model == 270) {
        header[6] = named ? 1 : 0;
        at = 7;
    }
    for (const wxtyParamBase* param : parameters) {
        if (param == nullptr) {
            return false;
        }
        std::array<std::uint8_t, 4> bytes{};
        const std::size_t width = encodeParamBytes(*param, bytes);
        if (at + width > header.size()) {
            return false;  // would spill into the data
        }
        std::copy_n(bytes.begin(), width, header.begin() + static_cast<std::ptrdiff_t>(at));
        at += width;
    }

    if (erase) {
        // Each erase locks for itself; another thread may come in between.
        const int firstSector = address / kFlashSectorSize;
        const int sectors = (length + kBlockHeaderSize + kFlashSectorSize - 1) / kFlashSectorSize;
        for (int i = 0; i < sectors; ++i) {
            if (!eraseFlashSector(firstSector + i)) {
                return false;  // writing over unerased flash would only corrupt it
            }
        }
    }

    // Header and data reach the device without another request in between.
    std::lock_guard lock(m_ioMutex);
    if (id != kRawBlockId) {
        if (writeFlash(header, address, kBlockHeaderSize, 0) != static_cast<int>(kRequestLength)) {
            return false;
        }
        address += kBlockHeaderSize;
    }
    for (int offset = 0; offset < length; offset += kFlashChunkSize) {
        const int count = std::min(kFlashChunkSize, length - offset);
        if (writeFlash(data, address + offset, count, offset) != static_cast<int>(kRequestLength)) {
            return false;
        }
    }
    return true;
}
