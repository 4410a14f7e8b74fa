#include "device/models/TY270_USB.h"

#include "base/ByteFields.h"

#include "base/Clock.h"
#include "device/models/FamilyTables.h"
#include "device/models/FlashMidiMap.h"
#include "device/models/ModelCatalog.h"
#include "formats/Checksums.h"

#include <algorithm>
#include <mutex>

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY270_USB, wxtyUsbDevice);

TY270_USB::TY270_USB() = default;

TY270_USB::TY270_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY270_USB), productId);
    use128PresetMemoryMap(0, row.firmwareImageSize, kInfoReplyGlobalsAt7);
    m_midiMapAddress = 0x6000;
    m_defaultMidiMapAddress = 0x5000;
    m_globalsAddress = 0x8000;
    m_hasEeprom = false;  // the size stays 256, but there is nothing to read
    m_name = row.cardName;
    m_model = row.model;
    buildTables();
}

namespace {

// The model number stays the constructor's. Byte 3 hardware; from
// firmware 1.16 bytes 35-36 the preset change counter and byte 37 the current
// preset (bits 0-6) with the edited flag (bit 7); below 1.16 byte 37 is all
// preset. Its boot loader answers from version 2.
constexpr TY24X_USB::InfoReplyLayout kInfoReply = {"Zorb", 2, false, 3, 37, 0x7F, 35, 37, 0x80, 116};

}  // namespace

std::vector<std::uint8_t> TY270_USB::queryDeviceInfo() { return identifyPresetMemoryModel(kInfoReply); }

void TY270_USB::buildTables() { orvel::family24x::buildPresetMemoryTables(*this, orvel::family24x::kZorbTables); }

int TY270_USB::readCurrentPreset() { return m_currentPreset; }

namespace {

constexpr std::uint8_t kCmdMidiMapStored = 0x79;
constexpr std::uint8_t kCmdDisplayReady = 0xD0;
constexpr std::uint8_t kCmdDisplayStart = 0xD1;
constexpr std::uint8_t kCmdDisplayBlock = 0xD2;
constexpr std::uint8_t kCmdDisplayChecksum = 0xD3;
constexpr std::uint8_t kCmdDisplayFinish = 0xD4;
constexpr std::uint8_t kDisplayReadyReply = 0xD8;
constexpr int kDisplayChecksumTimeoutMs = 2000;
constexpr std::size_t kDisplayHalf = 32;

}  // namespace

// ---- Global settings ----

void TY270_USB::keepGlobals(std::span<const std::uint8_t> record) {
    const std::size_t count = std::min(record.size(), m_globalsCopy.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_globalsCopy[i] = record[i];
    }
}

// ---- Edit buffer ----

int TY270_USB::readEditBuffer(std::span<std::uint8_t> destination, int length) {
    if (length <= 0) {
        return 0;
    }
    if (length > kMaxEditBufferLength) {
        return -1;
    }
    // The length may come from the pedal (its hardware byte on older
    // firmware), so it never decides how much of the caller's buffer is written.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length));
    const int result = TY24X_USB::readEditBuffer(work, length);
    if (result == static_cast<int>(kReplyLength)) {
        std::copy_n(work.begin(), std::min(work.size(), destination.size()), destination.begin());
    }
    return result;
}

// ---- MIDI CC map ----

std::vector<std::uint8_t> TY270_USB::readMidiMap() { return readMidiMapChecked().map; }

orvel::MidiMapRead TY270_USB::readMidiMapChecked() {
    return orvel::readFlashMidiMap(*this, m_midiMapAddress, m_defaultMidiMapAddress);
}

bool TY270_USB::writeMidiMapChecked(const std::vector<std::uint8_t>& map) {
    if (!orvel::storeFlashMidiMap(*this, map, m_midiMapAddress)) {
        return false;
    }
    return sendRequest(makeRequest(kCmdMidiMapStored)) == static_cast<int>(kRequestLength);
}

void TY270_USB::writeMidiMap(std::vector<std::uint8_t> map) { writeMidiMapChecked(map); }

// ---- Display firmware ----

bool TY270_USB::queryDisplayUpdateReady() {
    ReplyBuffer reply{};
    return exchange(makeRequest(kCmdDisplayReady), reply, {.code = kDisplayReadyReply}) > 0;
}

bool TY270_USB::startDisplayUpdate() {
    return sendRequest(makeRequest(kCmdDisplayStart)) == static_cast<int>(kRequestLength);
}

bool TY270_USB::writeDisplayBlock(const std::vector<std::uint8_t>& block, int blockNumber) {
    if (block.size() != kDisplayBlockSize) {
        return false;
    }
    return writeDisplayBlock(std::span<const std::uint8_t, kDisplayBlockSize>(block.data(), kDisplayBlockSize),
                             blockNumber);
}

bool TY270_USB::writeDisplayBlock(std::span<const std::uint8_t, kDisplayBlockSize> block, int blockNumber) {
    std::lock_guard lock(m_ioMutex);  // both halves of a block without another report between them
    bool written = true;
    for (std::size_t half = 0; half < kDisplayBlockSize; half += kDisplayHalf) {
        Request request = makeRequest(kCmdDisplayBlock);
        request[2] = static_cast<std::uint8_t>(half);
        request[3] = static_cast<std::uint8_t>(blockNumber);
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(half), kDisplayHalf, request.begin() + 4);
        // A lost half shows in the checksum; the other half is still sent.
        written = sendRequest(request) == static_cast<int>(kRequestLength) && written;
    }
    return written;
}

std::optional<std::uint16_t> TY270_USB::readDisplayChecksumChecked() {
    ReplyBuffer reply{};
    if (exchange(makeRequest(kCmdDisplayChecksum), reply,
                 {.code = kCmdDisplayChecksum, .timeoutMs = kDisplayChecksumTimeoutMs}) <= 0) {
        return std::nullopt;
    }
    return orvel::getBe16(reply, 1);
}

std::uint16_t TY270_USB::readDisplayChecksum() { return readDisplayChecksumChecked().value_or(0); }

bool TY270_USB::finishDisplayUpdate() {
    return sendRequest(makeRequest(kCmdDisplayFinish)) == static_cast<int>(kRequestLength);
}

bool TY270_USB::updateDisplayFirmware(std::span<const std::uint8_t> image, const Sleeper& sleep) {
    if (image.size() != kDisplayImageSize) {
        return false;
    }
    const auto pause = [&sleep](std::chrono::milliseconds length) {
        if (sleep) {
            sleep(length);
        } else {
            orvel::deviceClock().sleepFor(length);
        }
    };
    const auto expected = static_cast<std::uint16_t>(byteSum16(image));
    // After a lost start the display is not taking an image: nothing more
    // goes out.
    if (!queryDisplayUpdateReady() || !startDisplayUpdate()) {
        return false;
    }
    pause(kDisplayStartPause);
    // Every block goes out whatever happened to the one before: only the
    // checksum at the end tells whether the display holds the image.
    for (int b = 0; b < kDisplayBlockCount; ++b) {
        const auto first = static_cast<std::size_t>(b) * kDisplayBlockSize;
        writeDisplayBlock(image.subspan(first).first<kDisplayBlockSize>(), b);
        pause(kDisplayBlockPause);
    }
    pause(kDisplayChecksumPause);
    const std::optional<std::uint16_t> received = readDisplayChecksumChecked();
    // Without the finish the display is left in its update, however right
    // the sum.
    const bool finished = finishDisplayUpdate();
    // A failed read is a failed update, also for an image whose sum is 0.
    return finished && received.has_value() && *received == expected;
}
