/*
 * Plays the device's side of the HID protocol for the 260, 262 and 263 models on top of the
 * emulated flash. A request is picked by its first byte in handleModelCommand(), which works on
 * the edit buffer, the globals and the flash; an empty list means handled without a reply, nullopt
 * that the report is not handled here. Edit buffer, current location and edited flag belong
 * together: block and parameter writes set the flag, a save or a successful recall moves the
 * location and clears it. The functions at the end let a test set up or inspect the same state
 * from outside the protocol.
 */
#include "sim/Family26xEmulator.h"

#include "formats/Checksums.h"
#include "sim/ParamMap.h"

#include <algorithm>

namespace orvel::sim {

namespace {

constexpr std::size_t kReportLength = 38;
constexpr std::size_t kDataPerReply = 37;

std::uint16_t productIdOf(Family26xEmulator::Model model) {
    switch (model) {
        case Family26xEmulator::Model::Velmora:
            return 512;
        case Family26xEmulator::Model::VelmoraAdt:
            return 515;
        case Family26xEmulator::Model::Oskaran:
            return 513;
        case Family26xEmulator::Model::Dravmor:
            return 514;
    }
    return 0;
}

std::wstring productStringOf(Family26xEmulator::Model model) {
    switch (model) {
        case Family26xEmulator::Model::Velmora:
            return L"Velmora Delay";
        case Family26xEmulator::Model::VelmoraAdt:
            return L"Velmora Delay ADT";
        case Family26xEmulator::Model::Oskaran:
            return L"Oskaran Reverb";
        case Family26xEmulator::Model::Dravmor:
            return L"Dravmor Delay+Reverb";
    }
    return {};
}

bool isVelmora(Family26xEmulator::Model model) {
    return model == Family26xEmulator::Model::Velmora || model == Family26xEmulator::Model::VelmoraAdt;
}

// The 262 and 263 keep presets up to 0x18C000: 2 MiB of flash; the 260 fits in 1 MiB.
// Where the 260 keeps a global setting: settings 0-7 at their own byte;
// 8 and 9 share byte 8 (kill dry in bit 0, the mix knob's shape in bits 1-2);
// 10 to 13 one byte lower than their number.
void storeVelmoraGlobal(std::vector<std::uint8_t>& globals, int id, int value) {
    std::size_t at = static_cast<std::size_t>(id);
    std::uint8_t mask = 0xFF;
    std::uint8_t bits = static_cast<std::uint8_t>(value);
    // Settings 8 and 9 share a byte, so the mask keeps the neighbour's bits. With byte 8 at its
    // initial 0x39, setting 9 = 2 gives bits 0x04 and the byte becomes 0x3D; bit 0 stays as it
    // was.
    if (id == 8) {
        mask = 0x01;
        bits = static_cast<std::uint8_t>(value & 1);
    } else if (id == 9) {
        at = 8;
        mask = 0x06;
        bits = static_cast<std::uint8_t>((value << 1) & 0x06);
    } else if (id >= 10) {
        at = static_cast<std::size_t>(id - 1);
    }
    // A negative id has turned into a huge index by now, and ids beyond the table have no byte:
    // with 26 globals, id 26 lands in the last one (25) and id 27 is dropped.
    if (id < 0 || at >= globals.size()) {
        return;
    }
    globals[at] = static_cast<std::uint8_t>((globals[at] & ~mask) | bits);
}

std::size_t flashSizeOf(Family26xEmulator::Model model) { return isVelmora(model) ? 1024 * 1024 : 2 * 1024 * 1024; }

std::size_t globalsSizeOf(Family26xEmulator::Model model) {
    switch (model) {
        case Family26xEmulator::Model::Velmora:
        case Family26xEmulator::Model::VelmoraAdt:
            return 26;
        case Family26xEmulator::Model::Oskaran:
            return 39;
        case Family26xEmulator::Model::Dravmor:
            return 34;
    }
    return 0;
}

// Fills n bytes with seed, seed + 7, seed + 14 and so on, modulo 256. As 7 is odd, no value
// repeats within 256 bytes, so a block read or written at the wrong offset shows up in a
// comparison.
std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + 7 * i);
    }
    return bytes;
}

}  // namespace

// editBufferSize() reads m_model, so m_model has to stay declared ahead of m_editBuffer in the
// class. The 260 starts at location 128, the first of its upper range, the other models at 0.
Family26xEmulator::Family26xEmulator(Model model)
    : FlashDeviceEmulator(productIdOf(model), productStringOf(model), flashSizeOf(model)),
      m_model(model),
      m_editBuffer(pattern(static_cast<std::size_t>(editBufferSize()), 0x10)),
      m_currentLocation(isVelmora(model) ? 128 : 0),
      m_globals(pattern(globalsSizeOf(model), 0x01)) {
    // A version information record (DSP program 1.03) and the default MIDI
    // map the programming file puts there: controller n runs parameter n.
    std::vector<std::uint8_t> version(32, 0xFF);
    const std::vector<std::uint8_t> head = {0xBB, 0x88, 0x00, 0x20, 0x00, 0x01, 0x00, 0x03};
    std::copy(head.begin(), head.end(), version.begin());
    flash().load(kVersionRecordAddress, version);
    // Entries 0 and 112 to 127 keep the value 255; only 1 to 111 map to their own number.
    std::vector<std::uint8_t> map(128, 255);
    for (std::size_t i = 1; i < 112; ++i) {
        map[i] = static_cast<std::uint8_t>(i);
    }
    loadMidiMap(kDefaultMidiMapAddress, map);
}

int Family26xEmulator::modelNumber() const {
    switch (m_model) {
        case Model::Velmora:
        case Model::VelmoraAdt:
            return 260;
        case Model::Oskaran:
            return 262;
        case Model::Dravmor:
            return 263;
    }
    return 0;
}

int Family26xEmulator::editBufferSize() const {
    switch (m_model) {
        case Model::Velmora:
        case Model::VelmoraAdt:
            return 55;
        case Model::Oskaran:
            return 61;
        case Model::Dravmor:
            return 57;
    }
    return 0;
}

// Turns a preset number into the flash address of its sector, one sector per preset. The 260 has
// two separate ranges, 0 to 11 and 128 to 255: number 130 is two sectors past 0x80000, while 12 to
// 127 give nullopt. Callers rely on nullopt to reject a number before they touch the flash.
std::optional<int> Family26xEmulator::locationAddress(int number) const {
    if (isVelmora(m_model)) {
        if (number >= 0 && number < 12) {
            return 0x3F000 + number * static_cast<int>(kSector);
        }
        if (number >= 128 && number < 256) {
            return 0x80000 + (number - 128) * static_cast<int>(kSector);
        }
        return std::nullopt;
    }
    const int count = m_model == Model::Oskaran ? 140 : 128;  // the 262's selector positions follow its presets
    if (number >= 0 && number < count) {
        return 0x100000 + number * static_cast<int>(kSector);
    }
    return std::nullopt;
}

// Works on a copy padded with zeros to the full report length, so that the fixed offsets below, up
// to the preset name's last byte at 34, can be read even from a short report.
std::optional<std::vector<Report>> Family26xEmulator::handleModelCommand(const Report& r) {
    Report report = r;
    if (report.size() < kReportLength) {
        report.resize(kReportLength, 0);
    }
    switch (report[0]) {
        case 0x35:
            // With write protection on, the command is swallowed: no reply and no change.
            // Otherwise nullopt passes it on as not handled here.
            if (m_writeProtected) {
                return std::vector<Report>{};
            }
            return std::nullopt;
        case 0x75:
            return readBlock(report);
        case 0x76: {
            const std::size_t offset = report[2];
            const std::size_t length = std::min<std::size_t>(report[3], 32);
            // At most 32 bytes travel per report, and those past the end of the buffer are
            // dropped: offset 40 and length 32 on the 55-byte buffer of the 260 store 15 bytes.
            for (std::size_t i = 0; i < length && offset + i < m_editBuffer.size(); ++i) {
                m_editBuffer[offset + i] = report[4 + i];
            }
            m_edited = true;
            return std::vector<Report>{};
        }
        case 0x74: {
            // The value is a signed 32-bit number, low byte first: 10 27 00 00 is 10000 and FF FF
            // FF FF is -1.
            const std::int32_t value = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(report[2]) | static_cast<std::uint32_t>(report[3]) << 8 |
                static_cast<std::uint32_t>(report[4]) << 16 | static_cast<std::uint32_t>(report[5]) << 24);
            m_parameters[report[1]] = value;
            applyParam(modelNumber(), ParamCommand::param26x, report[1], 0, static_cast<std::uint32_t>(value),
                       m_editBuffer);
            m_edited = true;
            // The reply needs both a device that supports acknowledgement and a request for it in
            // byte 6. In the other cases the write is still done, but silently.
            if (hasAcknowledgedParams() && report[6] == 1) {
                return std::vector<Report>{makeReply({'t'})};
            }
            return std::vector<Report>{};
        }
        case 0x6F: {
            const int id = report[1];
            // The 260 sends one byte, the others two with the high byte first, unlike the
            // parameter values: 01 2C is 300.
            const int value = isVelmora(m_model) ? report[2] : report[2] << 8 | report[3];
            m_globalWrites.emplace_back(id, value);
            if (isVelmora(m_model)) {
                storeVelmoraGlobal(m_globals, id, value);
            }
            return std::vector<Report>{};
        }
        case 0x3B: {
            const auto address = static_cast<std::uint32_t>(address24(report, 1));
            // The 260 has no bank byte, so its memory is looked up under bank 0 and a test must
            // store it there with setDspMemory().
            const std::uint8_t bank = isVelmora(m_model) ? 0 : report[4];
            std::vector<std::uint8_t> reply{';'};
            // Only the exact start address of a stored 32-byte block matches. For any other
            // address the reply carries the code without data from the map.
            const auto found = m_dsp.find({address, bank});
            if (found != m_dsp.end()) {
                reply.insert(reply.end(), found->second.begin(), found->second.end());
            }
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x6E:
            return savePreset(report);
        case 0x77:
            recallPreset(report[1]);
            return std::vector<Report>{};
        case 0x78:
            ++m_midiMapReloads;
            return std::vector<Report>{};
        case 0x80:
            if (m_model != Model::Dravmor) {
                return std::vector<Report>{};
            }
            // Byte 2 picks the engine and doubles as the index into m_engines, so values from 2 up
            // are ignored.
            if (report[2] < 2) {
                const bool engaged = report[1] == 1;
                m_engines[report[2]] = engaged;
                // The sound keeps the engaged states in byte 45, bits 6 (A)
                // and 7 (B): a read shows the switch as it now stands.
                constexpr std::size_t kEngagedByte = 45;
                if (m_editBuffer.size() > kEngagedByte) {
                    // Engine 1 uses bit 7: with byte 45 at its initial 0x4B, engaging it gives
                    // 0xCB and disengaging gives 0x4B again. The edited flag is left alone.
                    const auto bit = static_cast<std::uint8_t>(1u << (6 + report[2]));
                    m_editBuffer[kEngagedByte] = static_cast<std::uint8_t>(
                        engaged ? (m_editBuffer[kEngagedByte] | bit) : (m_editBuffer[kEngagedByte] & ~bit));
                }
            }
            return std::vector<Report>{};
        // These codes are accepted without effect. Without their cases they would fall to the
        // default and count as not handled.
        case 0x71:
        case 0x73:
        case 0x79:
        case 0x7A:
        case 0x7B:
            return std::vector<Report>{};
        default:
            return std::nullopt;
    }
}

// In boot mode the answer is the short form alone, without versions or checksum. Otherwise byte 6
// carries the current size of the globals, so setGlobals() with another length changes it, and the
// preset checksum goes high byte first in bytes 10 and 11.
std::vector<Report> Family26xEmulator::identify(const Report& /*report*/) {
    if (inBootMode()) {
        return {makeReply({'2', 4})};
    }
    return {
        makeReply({'2', 0, 0, static_cast<std::uint8_t>(m_firmwareMajor), static_cast<std::uint8_t>(m_firmwareMinor),
                   static_cast<std::uint8_t>(m_hardwareVersion), static_cast<std::uint8_t>(m_globals.size()), 0, 0, 0,
                   static_cast<std::uint8_t>(m_presetChecksum >> 8), static_cast<std::uint8_t>(m_presetChecksum)})};
}

// Selector 0 reads the edit buffer: data in bytes 1 to 32, then the edited flag in 33 and the
// location in 34. Selector 1 reads the globals, and any other gets no reply. Bytes beyond the
// buffer stay zero: offset 32 and length 32 on the 61-byte buffer of the 262 give 29 data bytes
// and 3 zeros.
std::vector<Report> Family26xEmulator::readBlock(const Report& report) {
    const std::uint8_t selector = report[1];
    std::vector<std::uint8_t> reply(kReportLength, 0);
    reply[0] = 0x75;
    if (selector == 0) {
        const std::size_t offset = report[2];
        const std::size_t length = std::min<std::size_t>(report[3], 32);
        for (std::size_t i = 0; i < length && offset + i < m_editBuffer.size(); ++i) {
            reply[1 + i] = m_editBuffer[offset + i];
        }
        reply[33] = m_edited ? 1 : 0;
        reply[34] = static_cast<std::uint8_t>(m_currentLocation);
    } else if (selector == 1) {
        std::copy_n(m_globals.begin(), std::min(m_globals.size(), kDataPerReply), reply.begin() + 1);
    } else {
        return {};
    }
    return {makeReply(reply)};
}

// Writes a 32-byte header, the edit buffer and, if byte 2 is 1, a 32-byte name. On the 260 that
// makes 87 bytes, or 119 with a name. A number without an address changes nothing and gets no
// reply.
std::vector<Report> Family26xEmulator::savePreset(const Report& report) {
    const int number = report[1];
    const auto address = locationAddress(number);
    if (!address) {
        return {};
    }
    const bool named = report[2] == 1;
    std::vector<std::uint8_t> record(32, 0);
    const std::size_t length = m_editBuffer.size();
    const auto sum = static_cast<std::uint16_t>(byteSum16(m_editBuffer));
    record[0] = 0xEE;
    record[1] = 0x37;
    // Length and sum are stored low byte first, and recallPreset() reads the length back the same
    // way. Both cover the edit buffer alone, not the header or the name.
    record[2] = static_cast<std::uint8_t>(length);
    record[3] = static_cast<std::uint8_t>(length >> 8);
    record[4] = static_cast<std::uint8_t>(sum);
    record[5] = static_cast<std::uint8_t>(sum >> 8);
    record[6] = named ? 1 : 0;
    record.insert(record.end(), m_editBuffer.begin(), m_editBuffer.end());
    if (named) {
        record.insert(record.end(), report.begin() + 3, report.begin() + 35);
    }
    // Programming flash can only clear bits, so the sector must be erased first; this also removes
    // the name of a longer record stored there before.
    flash().eraseSector(static_cast<std::size_t>(*address) / kSector);
    flash().program(static_cast<std::size_t>(*address), record);
    m_currentLocation = number;
    m_edited = false;
    return {makeReply({'n'})};
}

// Loads a stored preset into the edit buffer. An unknown number or a sector without the two marker
// bytes that savePreset() writes leaves buffer, location and edited flag untouched.
void Family26xEmulator::recallPreset(int number) {
    const auto address = locationAddress(number);
    if (!address) {
        return;
    }
    const auto header = flash().read(static_cast<std::size_t>(*address), 32);
    if (header[0] != 0xEE || header[1] != 0x37) {
        return;
    }
    const std::size_t length = header[2] | header[3] << 8;
    // The cap keeps the read inside the preset's own sector, whatever length the header holds.
    const auto data = flash().read(static_cast<std::size_t>(*address) + 32, std::min(length, kSector - 32));
    // Clearing first means that a record shorter than the buffer leaves zeros behind it instead of
    // remains of the previous sound; a longer one is cut to the buffer's size.
    std::fill(m_editBuffer.begin(), m_editBuffer.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), m_editBuffer.size()), m_editBuffer.begin());
    m_currentLocation = number;
    m_edited = false;
}

// Erases the user presets only: the 260's locations 0 to 11, the edit buffer and the globals stay.
// The address is used unchecked, so userLocationCount() must not reach past the range
// locationAddress() accepts.
void Family26xEmulator::factoryResetMemory() {
    const int first = isVelmora(m_model) ? 128 : 0;
    for (int n = first; n < first + userLocationCount(); ++n) {
        flash().eraseSector(static_cast<std::size_t>(*locationAddress(n)) / kSector);
    }
}

// ---- State for tests and the launcher ----

void Family26xEmulator::setFirmwareVersion(int major, int minor) {
    // The getters and setters from here on hold m_stateMutex for their whole body, and the getters
    // return copies, so a result does not change when the device handles further reports.
    std::lock_guard lock(m_stateMutex);
    m_firmwareMajor = major;
    m_firmwareMinor = minor;
}

void Family26xEmulator::setHardwareVersion(int version) {
    std::lock_guard lock(m_stateMutex);
    m_hardwareVersion = version;
}

void Family26xEmulator::setPresetChecksum(std::uint16_t checksum) {
    std::lock_guard lock(m_stateMutex);
    m_presetChecksum = checksum;
}

std::vector<std::uint8_t> Family26xEmulator::editBuffer() const {
    std::lock_guard lock(m_stateMutex);
    return m_editBuffer;
}

void Family26xEmulator::setEditBuffer(std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(m_stateMutex);
    // Pads with zeros or cuts to the model's size. The edited flag and the location stay as they
    // are; a test that needs them changed sets them separately.
    bytes.resize(static_cast<std::size_t>(editBufferSize()), 0);
    m_editBuffer = std::move(bytes);
}

bool Family26xEmulator::edited() const {
    std::lock_guard lock(m_stateMutex);
    return m_edited;
}

void Family26xEmulator::setEdited(bool edited) {
    std::lock_guard lock(m_stateMutex);
    m_edited = edited;
}

int Family26xEmulator::currentLocation() const {
    std::lock_guard lock(m_stateMutex);
    return m_currentLocation;
}

void Family26xEmulator::setCurrentLocation(int location) {
    std::lock_guard lock(m_stateMutex);
    m_currentLocation = location;
}

std::vector<std::uint8_t> Family26xEmulator::globals() const {
    std::lock_guard lock(m_stateMutex);
    return m_globals;
}

void Family26xEmulator::setGlobals(std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(m_stateMutex);
    m_globals = std::move(bytes);
}

std::vector<std::pair<int, int>> Family26xEmulator::globalWrites() const {
    std::lock_guard lock(m_stateMutex);
    // Lists the writes in order of arrival, repeated ones and those with an id that has no byte in
    // the globals included.
    return m_globalWrites;
}

std::map<int, std::int32_t> Family26xEmulator::parameters() const {
    std::lock_guard lock(m_stateMutex);
    // Holds the last value per parameter number, not a history.
    return m_parameters;
}

std::array<bool, 2> Family26xEmulator::engines() const {
    std::lock_guard lock(m_stateMutex);
    return m_engines;
}

int Family26xEmulator::midiMapReloads() const {
    std::lock_guard lock(m_stateMutex);
    return m_midiMapReloads;
}

void Family26xEmulator::setDspMemory(std::uint32_t address, std::uint8_t bank, std::array<std::uint8_t, 32> bytes) {
    std::lock_guard lock(m_stateMutex);
    m_dsp[{address, bank}] = bytes;
}

void Family26xEmulator::setFlashWriteProtected(bool prot) {
    std::lock_guard lock(m_stateMutex);
    m_writeProtected = prot;
}

}  // namespace orvel::sim
