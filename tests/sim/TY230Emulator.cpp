/*
 * Supplies what this pedal adds to the common flash device: identification, edit-buffer reads and
 * parameter writes. handleModelCommand records a parameter write in a map by id and passes it to
 * storeParameter, which uses the output tables to find its bytes in the current sound held by the
 * base class. Identification and edit-buffer reads draw on that same sound, so they reflect
 * earlier parameter writes. Commands not handled here go back to the base class as nullopt.
 */
#include "sim/TY230Emulator.h"

#include "formats/Checksums.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orvel::sim {

namespace {

// Where a parameter lands in the controller's sound. Seven output records of
// 18 bytes; an output's parameters are numbered from its base, in an order
// of their own for each kind of output (index: the id's offset from the
// base; value: the byte in the record). The tap-tempo period, parameter
// 100, fills bytes 126-129, low byte first.
constexpr std::array<int, 9> kExpressionBytes{0, 1, 2, 3, 8, 5, 4, 9, 10};
constexpr std::array<int, 11> kMidiBytes{0, 1, 2, 3, 7, 6, 8, 5, 4, 9, 10};

struct ControllerOutput {
    int base;
    bool midi;
};
// The id ranges follow on without gaps, 9 ids for an expression output and 11 for a MIDI one,
// ending at 68. The position in this list is the record number.
constexpr std::array<ControllerOutput, 7> kOutputs{
    {{0, false}, {9, false}, {18, false}, {27, true}, {38, true}, {49, true}, {60, false}}};
constexpr std::size_t kOutputRecord = 18;
constexpr int kTapParameter = 100;
// Seven records of 18 bytes end at 126, where the period begins.
constexpr std::size_t kTapByte = 126;

// The byte of the sound a one-byte parameter goes to; none for an id no
// output has.
std::optional<std::size_t> controllerByteOf(int id) {
    for (std::size_t output = 0; output < kOutputs.size(); ++output) {
        const int offset = id - kOutputs[output].base;
        // Id 31 is offset 4 of output 3, whose base is 27; kMidiBytes[4] is 7, giving byte 3 · 18
        // + 7 = 61.
        const std::size_t count = kOutputs[output].midi ? kMidiBytes.size() : kExpressionBytes.size();
        if (offset >= 0 && static_cast<std::size_t>(offset) < count) {
            const int byte = kOutputs[output].midi ? kMidiBytes[static_cast<std::size_t>(offset)]
                                                   : kExpressionBytes[static_cast<std::size_t>(offset)];
            return output * kOutputRecord + static_cast<std::size_t>(byte);
        }
    }
    return std::nullopt;
}

}  // namespace

void TY230Emulator::storeParameter(int id, std::uint32_t value) {
    std::vector<std::uint8_t> sound = currentSound();
    if (id == kTapParameter) {
        // A period of 500 (0x1F4) is stored as F4 01 00 00. The 16-bit command also lands here and
        // clears the upper two bytes.
        for (std::size_t i = 0; i < 4 && kTapByte + i < sound.size(); ++i) {
            sound[kTapByte + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    } else if (const std::optional<std::size_t> at = controllerByteOf(id); at && *at < sound.size()) {
        sound[*at] = static_cast<std::uint8_t>(value);
    } else {
        // An id without a place leaves the sound untouched, though the caller has already recorded
        // it in m_parameters.
        return;
    }
    setCurrentSound(std::move(sound));
}

TY230Emulator::TY230Emulator(std::uint16_t productId)
    : FlashDeviceEmulator(productId, L"Hollet II Core", 1024 * 1024, 0x6000) {
    setPresetArea(0, kPresetCount);
    std::vector<std::uint8_t> sound(kEditBufferSize);
    // As 7 is odd, no two of the 131 bytes are equal, so a read from a wrong offset shows up as
    // different data. Byte 37 would be 262 and wraps to 6.
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    setCurrentSound(std::move(sound));
    m_config = {1, 2, 3, 4, 5, 6, 7};
}

void TY230Emulator::setFirmwareVersion(std::uint8_t major, std::uint8_t minor) {
    std::lock_guard lock(m_stateMutex);
    m_major = major;
    m_minor = minor;
}

void TY230Emulator::setBootLoaderVersion(std::uint8_t version) {
    std::lock_guard lock(m_stateMutex);
    m_bootLoaderVersion = version;
}

void TY230Emulator::setConfigBytes(const ConfigBytes& bytes) {
    std::lock_guard lock(m_stateMutex);
    m_config = bytes;
}

void TY230Emulator::setEdited(bool edited) {
    std::lock_guard lock(m_stateMutex);
    m_edited = edited;
}

void TY230Emulator::setCurrentPresetNumber(int number) {
    std::lock_guard lock(m_stateMutex);
    m_currentPresetNumber = number;
}

// Summed afresh from the current sound on each call, so there is no stored value to keep in step.
std::uint16_t TY230Emulator::editBufferChecksum() const {
    return static_cast<std::uint16_t>(byteSum16(currentSound()));
}

std::map<int, std::uint32_t> TY230Emulator::parameters() const {
    std::lock_guard lock(m_stateMutex);
    return m_parameters;
}

std::vector<Report> TY230Emulator::identify(const Report& /*report*/) {
    if (inBootMode()) {
        return {makeReply({':', m_bootLoaderVersion})};
    }
    std::vector<std::uint8_t> reply(36, 0);
    reply[0] = '2';
    reply[1] = m_major;
    reply[2] = m_minor;
    std::copy(m_config.begin(), m_config.end(), reply.begin() + 3);
    const std::uint16_t sum = editBufferChecksum();
    reply[32] = static_cast<std::uint8_t>(sum >> 8);
    reply[33] = static_cast<std::uint8_t>(sum);
    reply[34] = m_edited ? 1 : 0;
    reply[35] = static_cast<std::uint8_t>(m_currentPresetNumber);
    return {makeReply(reply)};
}

std::optional<std::vector<Report>> TY230Emulator::handleModelCommand(const Report& r) {
    // nullopt leaves the command to the base class, while an empty vector means it was handled and
    // has no reply.
    if (inBootMode()) {
        return std::nullopt;
    }
    Report report = r;
    report.resize(std::max<std::size_t>(report.size(), 38), 0);
    switch (report[0]) {
        case 0x75: {
            const std::vector<std::uint8_t> sound = currentSound();
            const std::size_t offset = report[2];
            // The cap of 32 keeps sound data clear of the flag at byte 33. Bytes past the end of
            // the sound stay zero: offset 120 with length 32 gives 11 bytes of data and 21 zeros.
            const std::size_t length = std::min<std::size_t>(report[3], 32);
            std::vector<std::uint8_t> reply(35, 0);
            reply[0] = 0x75;
            for (std::size_t i = 0; i < length && offset + i < sound.size(); ++i) {
                reply[1 + i] = sound[offset + i];
            }
            reply[33] = m_edited ? 1 : 0;
            reply[34] = static_cast<std::uint8_t>(m_currentPresetNumber);
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x70:
            m_parameters[report[1]] = static_cast<std::uint32_t>(report[2] << 8 | report[3]);
            storeParameter(report[1], m_parameters[report[1]]);
            m_edited = true;
            return std::vector<Report>{};
        case 0x74:
            // Both parameter commands share m_parameters, so the last write wins whichever form it
            // used. Casting before the shift keeps the top byte out of a signed int.
            m_parameters[report[1]] =
                static_cast<std::uint32_t>(report[2]) | static_cast<std::uint32_t>(report[3]) << 8 |
                static_cast<std::uint32_t>(report[4]) << 16 | static_cast<std::uint32_t>(report[5]) << 24;
            storeParameter(report[1], m_parameters[report[1]]);
            m_edited = true;
            return std::vector<Report>{};
        case 0x6E:
        case 0x77:
            // Saving or recalling leaves the sound unedited; the common device does the rest.
            m_edited = false;
            // A location of 128 or more leaves the current number as it was.
            if (report[1] < kPresetCount) {
                m_currentPresetNumber = report[1];
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace orvel::sim
