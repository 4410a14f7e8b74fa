/*
 * Emulates a pedal hub by answering its command reports from state held in memory. A request goes
 * through the common device's report handling, handleModelCommand picks the answer by the first
 * byte, and a test's reply filter may then alter the replies. Scene and pedal writes run as start,
 * data packets and commit: data gathers in a pending buffer, and stored state changes at the
 * commit. Pedals are addressed by port code and MIDI channel, except that the channel change and
 * the firmware commands name a port index. Public set-up and inspection methods take the state
 * mutex, while the command handlers below them work on the same fields without locking it
 * themselves.
 */
#include "sim/TY164Emulator.h"

#include "formats/Checksums.h"
#include "sim/ParamMap.h"

#include <algorithm>

namespace orvel::sim {

namespace {

constexpr std::uint8_t kPacket = 0xAC;
constexpr std::uint8_t kNoScene = 0x11;
constexpr std::uint8_t kSceneName = 0x12;
constexpr std::size_t kPayload = 32;
// 22 packets of 32 bytes are exactly the 704 bytes of a scene image.
constexpr std::size_t kScenePackets = 22;
// Five packets hold 160 bytes, so a 133-byte entry ends five bytes into the last one and the rest
// is zero.
constexpr std::size_t kPedalPackets = 5;
// The name follows the 4 header bytes and five 133-byte entries: 4 + 5 * 133 = 669.
constexpr std::size_t kNameOffset = 669;

// The sum is cut to a byte, so 220 gives 276 - 256 = 20, 248 gives 48 and 270 (low byte 14) gives
// 70. For the models in settingsSize this equals the id minus 200 and is never 0, which leaves 0
// free to mean an empty entry.
std::uint8_t codeOf(int productId) { return static_cast<std::uint8_t>((productId & 0xFF) + 56); }

bool isOlderLine(int productId) { return productId >= 220 && productId <= 228; }

// Gives repeatable settings that differ by model and position. For 220 the bytes start 220, 1, 38,
// so values above 0x7F occur and exercise the high-bit flag of the 7-bit pairs. A model of size 0
// gets an empty record.
std::vector<std::uint8_t> patternSettings(int productId) {
    std::vector<std::uint8_t> settings(static_cast<std::size_t>(TY164Emulator::settingsSize(productId)));
    for (std::size_t i = 0; i < settings.size(); ++i) {
        settings[i] = static_cast<std::uint8_t>(i * 37 + static_cast<std::size_t>(productId));
    }
    return settings;
}

// The settings carried by an entry: raw, or decoded from 7-bit pairs.
std::vector<std::uint8_t> entrySettings(const std::vector<std::uint8_t>& entry, int productId) {
    // Byte 4 comes from the sender. Capping it at 128 keeps the reads inside a 133-byte entry,
    // since 5 + 128 = 133; the entry must have that full size.
    const std::size_t count = std::min<std::size_t>(entry[4], 128);
    std::vector<std::uint8_t> settings;
    if (TY164Emulator::travelsRaw(productId)) {
        settings.assign(entry.begin() + 5, entry.begin() + 5 + static_cast<std::ptrdiff_t>(count));
    } else {
        // Each pair is a high-bit flag followed by the low seven bits: 1, 0x1C becomes 0x9C. With
        // an odd count the last unpaired byte is ignored.
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            settings.push_back(static_cast<std::uint8_t>((entry[5 + i] != 0 ? 0x80 : 0) | entry[6 + i]));
        }
    }
    return settings;
}

}  // namespace

TY164Emulator::TY164Emulator() : FlashDeviceEmulator(0x0100, L"Orvel Hub", kDefaultFlashSize, 0x5C00) {
    // 0 can be a real mode byte, so -1 marks a location that has had no commit.
    m_commitModes.fill(-1);
}

std::vector<Report> TY164Emulator::handleOutputReport(const Report& report) {
    std::vector<Report> replies = FlashDeviceEmulator::handleOutputReport(report);
    ReplyFilter filter;
    {
        std::lock_guard lock(m_stateMutex);
        // The filter is copied under the lock and called after the lock is released, so it can
        // call the public accessors, which lock the same mutex, and another thread can replace the
        // filter meanwhile.
        filter = m_replyFilter;
    }
    if (filter) {
        filter(report, replies);
    }
    return replies;
}

void TY164Emulator::setReplyFilter(ReplyFilter filter) {
    std::lock_guard lock(m_stateMutex);
    m_replyFilter = std::move(filter);
}

// ---- Set-up and inspection ----

void TY164Emulator::setFirmwareVersion(std::uint8_t major, std::uint8_t minor) {
    std::lock_guard lock(m_stateMutex);
    m_firmwareMajor = major;
    m_firmwareMinor = minor;
}

void TY164Emulator::setGlobals(const Globals& globals) {
    std::lock_guard lock(m_stateMutex);
    m_globals = globals;
}

TY164Emulator::Globals TY164Emulator::globals() const {
    std::lock_guard lock(m_stateMutex);
    return m_globals;
}

// These models put their settings bytes in the entry unchanged. A 128-byte record, as for 248,
// fills the space after the five head bytes exactly and would not fit as pairs.
bool TY164Emulator::travelsRaw(int productId) { return (productId >= 248 && productId <= 252) || productId == 270; }

// Sizes count settings bytes, not entry bytes. A model sent as 7-bit pairs takes twice as many:
// the largest of those, 262, needs 122 of the 128 available. An unknown id gives 0.
int TY164Emulator::settingsSize(int productId) {
    switch (productId) {
        case 220:
        case 221:
        case 227:
        case 228:
            return 21;
        case 223:
        case 224:
        case 226:
            return 25;
        case 225:
            return 23;
        case 240:
        case 241:
        case 242:
            return 42;
        case 243:
            return 38;
        case 244:
        case 245:
        case 246:
            return 53;
        case 247:
            return 40;
        case 248:
        case 249:
            return 128;
        case 250:
        case 251:
            return 32;
        case 252:
            return 112;
        case 260:
            return 55;
        case 262:
            return 61;
        case 263:
            return 57;
        case 270:
            return 120;
        default:
            return 0;
    }
}

void TY164Emulator::plugPedal(int port, int productId, std::uint8_t midiChannel, std::uint8_t firmwareMinor,
                              std::uint8_t engaged, std::vector<std::uint8_t> settings) {
    std::lock_guard lock(m_stateMutex);
    Pedal& pedal = m_pedals.at(static_cast<std::size_t>(port));
    // Starting from a fresh Pedal drops the previous one's boot loader state and program memory. A
    // port outside 0 to 4 has already thrown in at(), as in the other methods that take a port.
    pedal = Pedal{};
    pedal.productId = productId;
    pedal.midiChannel = midiChannel;
    pedal.firmwareMinor = firmwareMinor;
    pedal.engaged = engaged;
    pedal.settings = settings.empty() ? patternSettings(productId) : std::move(settings);
    if (isOlderLine(productId)) {
        // Memory outside the program area reads as erased flash (0xFF), and the program area gets
        // a repeating pattern 3, 10, 17 and so on, so its checksum can be compared before and
        // after an update.
        pedal.memory.assign(kPedalMemorySize, 0xFF);
        for (std::size_t i = 0; i < kPedalProgramSize; ++i) {
            pedal.memory[kPedalProgramStart + i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
    }
}

void TY164Emulator::unplugPedal(int port) {
    std::lock_guard lock(m_stateMutex);
    m_pedals.at(static_cast<std::size_t>(port)) = Pedal{};
}

TY164Emulator::Pedal TY164Emulator::pedal(int port) const {
    std::lock_guard lock(m_stateMutex);
    return m_pedals.at(static_cast<std::size_t>(port));
}

void TY164Emulator::setPedalBootLoader(int port, bool boot) {
    std::lock_guard lock(m_stateMutex);
    m_pedals.at(static_cast<std::size_t>(port)).bootLoader = boot;
}

std::uint16_t TY164Emulator::pedalProgramChecksum(int port) const {
    std::lock_guard lock(m_stateMutex);
    const Pedal& pedal = m_pedals.at(static_cast<std::size_t>(port));
    // An empty port or a pedal outside the older line has no program memory, so the sum is 0
    // instead of a read past the end of an empty vector.
    if (pedal.memory.size() < kPedalProgramStart + kPedalProgramSize) {
        return 0;
    }
    return static_cast<std::uint16_t>(
        byteSum16(std::span(pedal.memory).subspan(kPedalProgramStart, kPedalProgramSize)));
}

// Builds the form that entrySettings reads back: code, channel, firmware, engaged, payload length,
// then the settings. An empty port gives 133 zeros, whose code 0 readers take as no pedal.
std::vector<std::uint8_t> TY164Emulator::pedalEntry(const Pedal& pedal) {
    std::vector<std::uint8_t> entry(kEntrySize, 0);
    if (pedal.productId == 0) {
        return entry;
    }
    entry[0] = codeOf(pedal.productId);
    entry[1] = pedal.midiChannel;
    entry[2] = pedal.firmwareMinor;
    entry[3] = pedal.engaged;
    std::size_t at = 5;
    for (std::uint8_t value : pedal.settings) {
        if (travelsRaw(pedal.productId)) {
            if (at < kEntrySize) {
                entry[at++] = value;
            }
        } else if (at + 1 < kEntrySize) {
            entry[at++] = value >= 0x80 ? 1 : 0;
            entry[at++] = value & 0x7F;
        }
    }
    // The length counts payload bytes as sent, not settings: 21 settings sent as pairs give 42
    // here.
    entry[4] = static_cast<std::uint8_t>(at - 5);
    return entry;
}

// Takes no lock itself because storeSceneImage locks; holding the mutex here as well would lock it
// twice on one thread.
void TY164Emulator::storeScene(int location, const std::string& name, const std::vector<Pedal>& pedals) {
    std::vector<std::uint8_t> image(kSceneImageSize, 0);
    std::size_t slot = 0;
    for (const Pedal& pedal : pedals) {
        // Entries are packed without gaps, so a pedal's slot may differ from its port. Pedals
        // after the fifth used slot are left out.
        if (pedal.productId == 0 || slot == 5) {
            continue;
        }
        Pedal stored = pedal;
        stored.firmwareMinor = 0;  // a scene write carries no firmware byte
        const auto entry = pedalEntry(stored);
        std::copy(entry.begin(), entry.end(), image.begin() + 4 + static_cast<std::ptrdiff_t>(kEntrySize * slot));
        ++slot;
    }
    // The name is cut or blank-padded to exactly 32 bytes, filling 669 to 700 of the image.
    std::string padded = name.substr(0, 32);
    padded.resize(32, ' ');
    std::copy(padded.begin(), padded.end(), image.begin() + kNameOffset);
    image[702] = static_cast<std::uint8_t>(location);
    storeSceneImage(location, image);
}

void TY164Emulator::storeSceneImage(int location, const std::vector<std::uint8_t>& image) {
    std::lock_guard lock(m_stateMutex);
    auto& stored = m_scenes.at(static_cast<std::size_t>(location));
    stored = image;
    // Handlers index stored images up to the name without checking their size, so each one is
    // brought to 704 bytes here: short images gain zeros and long ones lose their tail.
    stored->resize(kSceneImageSize, 0);
}

std::optional<std::vector<std::uint8_t>> TY164Emulator::sceneImage(int location) const {
    std::lock_guard lock(m_stateMutex);
    // Gives the image as stored. The four header bytes that readScene fills in are not applied
    // here, so they can differ from what a scene read returns.
    return m_scenes.at(static_cast<std::size_t>(location));
}

int TY164Emulator::lastCommitMode(int location) const {
    std::lock_guard lock(m_stateMutex);
    return m_commitModes.at(static_cast<std::size_t>(location));
}

int TY164Emulator::recalledScene() const {
    std::lock_guard lock(m_stateMutex);
    return m_recalledScene;
}

std::vector<TY164Emulator::PassThrough> TY164Emulator::passThroughs() const {
    std::lock_guard lock(m_stateMutex);
    return m_passThroughs;
}

std::vector<std::uint8_t> TY164Emulator::lastPedalWrite() const {
    std::lock_guard lock(m_stateMutex);
    return m_lastPedalWrite;
}

// ---- The hub's answers ----

std::vector<Report> TY164Emulator::identify(const Report& /*report*/) {
    if (inBootMode()) {
        return {makeReply({'2', 2, 2, 0})};
    }
    const Globals& g = m_globals;
    // Calibration values go high byte first: the default maximum 1023 (0x03FF) is sent as 3, 255.
    return {makeReply({'2', g.midiChannel, m_firmwareMajor, m_firmwareMinor, g.omni, g.midiOutMode, g.motionXController,
                       g.motionYController, g.expressionController, g.autoSceneSave,
                       static_cast<std::uint8_t>(g.calibrationMin >> 8), static_cast<std::uint8_t>(g.calibrationMin),
                       static_cast<std::uint8_t>(g.calibrationMax >> 8), static_cast<std::uint8_t>(g.calibrationMax)})};
}

// Empties the scene locations and nothing else: globals, pedals, commit modes and the recalled
// scene number stay. The erase-scenes command uses it too.
void TY164Emulator::factoryResetMemory() {
    for (auto& scene : m_scenes) {
        scene.reset();
    }
}

// Searches in port order, so of two pedals with the same code and channel the lower port answers.
// The pointer refers into m_pedals, so changes through it alter the plugged pedal.
TY164Emulator::Pedal* TY164Emulator::findPedal(std::uint8_t portCode, std::uint8_t midiChannel) {
    for (Pedal& pedal : m_pedals) {
        if (pedal.productId != 0 && codeOf(pedal.productId) == portCode && pedal.midiChannel == midiChannel) {
            return &pedal;
        }
    }
    return nullptr;
}

// The older-line pedal a firmware command addresses: port index at byte 1,
// its port code at byte 2.
TY164Emulator::Pedal* TY164Emulator::olderLinePedal(const Report& report) {
    // The port index comes from the request, so it is checked before it is used on the array.
    if (report[1] >= kPorts) {
        return nullptr;
    }
    Pedal& pedal = m_pedals[report[1]];
    if (!isOlderLine(pedal.productId) || codeOf(pedal.productId) != report[2]) {
        return nullptr;
    }
    return &pedal;
}

// Each packet repeats the total count and carries its own index, both high byte first, then 32
// bytes. Positions past the end of the data are sent as zeros, so count sets the length of the
// transfer.
std::vector<Report> TY164Emulator::packets(const std::vector<std::uint8_t>& bytes, std::size_t count) const {
    std::vector<Report> replies;
    for (std::size_t j = 0; j < count; ++j) {
        std::vector<std::uint8_t> head{kPacket, static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count),
                                       static_cast<std::uint8_t>(j >> 8), static_cast<std::uint8_t>(j)};
        for (std::size_t i = 0; i < kPayload; ++i) {
            const std::size_t at = j * kPayload + i;
            head.push_back(at < bytes.size() ? bytes[at] : 0);
        }
        replies.push_back(makeReply(head));
    }
    return replies;
}

std::vector<Report> TY164Emulator::readScene(int location) const {
    if (location >= kScenes || !m_scenes[static_cast<std::size_t>(location)]) {
        return {makeReply({kNoScene})};
    }
    // Works on a copy, so the header bytes filled in below reflect the current firmware version
    // and leave the stored image unchanged.
    std::vector<std::uint8_t> image = *m_scenes[static_cast<std::size_t>(location)];
    // The hub fills in its firmware and the number of pedals.
    int pedals = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        // The first byte of an entry is its port code; any value but 0 counts as a pedal. The
        // entries start at 4, 137, 270, 403 and 536.
        pedals += image[4 + kEntrySize * k] != 0 ? 1 : 0;
    }
    image[0] = m_firmwareMajor;
    image[1] = m_firmwareMinor;
    image[2] = 0;
    image[3] = static_cast<std::uint8_t>(pedals);
    return packets(image, kScenePackets);
}

std::vector<Report> TY164Emulator::readPedal(const Report& report) {
    const Pedal* pedal = findPedal(report[1], report[2]);
    // An unknown address still gets the full five packets, carrying an all-zero entry.
    return packets(pedal != nullptr ? pedalEntry(*pedal) : std::vector<std::uint8_t>(kEntrySize, 0), kPedalPackets);
}

void TY164Emulator::commitPedal() {
    // The entry is kept before the checks, so lastPedalWrite shows a committed write even when no
    // pedal accepts it.
    m_lastPedalWrite = m_pendingPedal;
    Pedal* pedal = findPedal(m_pendingPedalCode, m_pendingPedalChannel);
    // The code inside the entry must match the one given at the start of the write. Reading byte 0
    // relies on that start command having sized the buffer to 133 bytes.
    if (pedal == nullptr || m_pendingPedal[0] != m_pendingPedalCode) {
        return;
    }
    // Only the engaged state and the settings are taken over; the channel and firmware bytes in
    // the entry do not change the pedal.
    pedal->engaged = m_pendingPedal[3];
    pedal->settings = entrySettings(m_pendingPedal, pedal->productId);
}

void TY164Emulator::recall(int location) {
    // An empty or out-of-range location leaves the pedals and the last recalled number as they
    // were.
    if (location >= kScenes || !m_scenes[static_cast<std::size_t>(location)]) {
        return;
    }
    m_recalledScene = location;
    const auto& image = *m_scenes[static_cast<std::size_t>(location)];
    for (std::size_t k = 0; k < 5; ++k) {
        const std::vector<std::uint8_t> entry(image.begin() + 4 + static_cast<std::ptrdiff_t>(kEntrySize * k),
                                              image.begin() + 4 + static_cast<std::ptrdiff_t>(kEntrySize * (k + 1)));
        // Entries find their pedal by code and channel, not by slot, so a pedal moved to another
        // port is still updated. Empty entries, and those with no matching pedal, are skipped.
        if (Pedal* pedal = findPedal(entry[0], entry[1])) {
            pedal->engaged = entry[3];
            pedal->settings = entrySettings(entry, pedal->productId);
        }
    }
}

// An empty vector means the command was taken and has no reply; nullopt means it was not handled
// here.
std::optional<std::vector<Report>> TY164Emulator::handleModelCommand(const Report& r) {
    if (inBootMode()) {
        return std::nullopt;  // the boot loader answers only the base commands
    }
    Report report = r;
    // Data packets are read up to byte 6 + 31 = 37. Padding to 38 bytes lets the cases below index
    // short reports, whose absent bytes count as 0.
    report.resize(38, 0);
    switch (report[0]) {
        case 0x46: {
            std::vector<std::uint8_t> reply{' ', 0};
            for (const Pedal& pedal : m_pedals) {
                const bool present = pedal.productId != 0;
                reply.push_back(present ? codeOf(pedal.productId) : 0);
                reply.push_back(present ? pedal.midiChannel : 0);
                reply.push_back(present ? pedal.firmwareMinor : 0);
                reply.push_back(present ? pedal.engaged : 0);
            }
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x44: {
            // Mixing a stored scene with nullopt yields a temporary, so this is a copy kept alive
            // by the reference, not a view of m_scenes.
            const auto& scene = report[1] < kScenes ? m_scenes[report[1]] : std::nullopt;
            if (!scene) {
                return std::vector<Report>{makeReply({kNoScene})};
            }
            std::vector<std::uint8_t> reply{kSceneName, 0, 0, 0, 0, 0};
            // 31 of the 32 stored name bytes are sent, so the last character of a full-length name
            // is not in this reply.
            reply.insert(reply.end(), scene->begin() + kNameOffset, scene->begin() + kNameOffset + 31);
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x43:
            recall(report[1]);
            return std::vector<Report>{};
        case 0x48:
            return readScene(report[1]);
        case 0x4D:
            // Starting again discards packets gathered so far. Zeroing the image means packets
            // that never arrive leave zeros, not parts of an earlier scene.
            m_pendingScene.assign(kSceneImageSize, 0);
            m_sceneWriteOpen = true;
            return std::vector<Report>{};
        case 0x4E: {
            const std::size_t j = static_cast<std::size_t>(report[4] << 8 | report[5]);
            for (std::size_t i = 0; i < kPayload && m_sceneWriteOpen; ++i) {
                // Data begins after the 4 header bytes, which the write does not carry. Packet 21
                // therefore starts at 676, and its last 4 bytes fall past 703 and are dropped.
                // Packets may come in any order, and without an open write they are ignored.
                const std::size_t at = 4 + kPayload * j + i;
                if (at < m_pendingScene.size()) {
                    m_pendingScene[at] = report[6 + i];
                }
            }
            return std::vector<Report>{};
        }
        case 0x4F:
            // Byte 1 is the commit mode and byte 2 the location. A commit without a start, or to a
            // location above 127, stores nothing.
            if (m_sceneWriteOpen && report[2] < kScenes) {
                m_scenes[report[2]] = m_pendingScene;
                m_commitModes[report[2]] = report[1];
            }
            // Closed even when the location was refused, so a further commit needs a new start.
            m_sceneWriteOpen = false;
            return std::vector<Report>{};
        case 0x4C:
            factoryResetMemory();
            return std::vector<Report>{makeReply({'L'})};
        case 0x4A:
            m_globals.midiChannel = report[1];
            m_globals.omni = report[2];
            m_globals.midiOutMode = report[3];
            m_globals.motionXController = report[4];
            m_globals.motionYController = report[5];
            m_globals.expressionController = report[6];
            m_globals.autoSceneSave = report[7];
            m_globals.calibrationMin = static_cast<std::uint16_t>(report[8] << 8 | report[9]);
            // High byte first: 3, 0xFF gives 1023.
            m_globals.calibrationMax = static_cast<std::uint16_t>(report[10] << 8 | report[11]);
            return std::vector<Report>{};
        case 0x6C:
            return readPedal(report);
        case 0x6D:
            m_pendingPedal.assign(kEntrySize, 0);
            // The address is kept from the start command because commitPedal looks the pedal up by
            // it; the data packets are not checked against it.
            m_pendingPedalCode = report[1];
            m_pendingPedalChannel = report[2];
            m_pedalWriteOpen = true;
            return std::vector<Report>{};
        case 0x6E: {
            const std::size_t i = static_cast<std::size_t>(report[4] << 8 | report[5]);
            for (std::size_t b = 0; b < kPayload && m_pedalWriteOpen; ++b) {
                // Unlike a scene write there is no offset: packet 0 begins with the entry's port
                // code. Of packet 4 only the first 5 bytes land in the 133-byte buffer.
                const std::size_t at = kPayload * i + b;
                if (at < m_pendingPedal.size()) {
                    m_pendingPedal[at] = report[6 + b];
                }
            }
            return std::vector<Report>{};
        }
        case 0x6F:
            if (m_pedalWriteOpen) {
                commitPedal();
            }
            m_pedalWriteOpen = false;
            return std::vector<Report>{};
        case 0x70:
        case 0x71: {
            const bool wide = report[0] == 0x71;
            // The 32-bit value is low byte first, unlike the packet indexes and calibration: 0x2C,
            // 1, 0, 0 is 300. Each byte is widened to unsigned before shifting so that the top one
            // cannot overflow a signed int.
            const std::int32_t value = wide ? static_cast<std::int32_t>(static_cast<std::uint32_t>(report[4]) |
                                                                        static_cast<std::uint32_t>(report[5]) << 8 |
                                                                        static_cast<std::uint32_t>(report[6]) << 16 |
                                                                        static_cast<std::uint32_t>(report[7]) << 24)
                                            : report[4];
            // Recorded before the pedal lookup, so passThroughs also lists messages that reached
            // no pedal.
            m_passThroughs.push_back({report[0], report[1], report[2], report[3], value});
            // The addressed pedal keeps the value where its model keeps that
            // parameter in its record; an id it does not know changes nothing.
            if (Pedal* pedal = findPedal(report[1], report[2])) {
                applyHubParam(pedal->productId, report[3], value, pedal->settings);
            }
            return std::vector<Report>{};
        }
        case 0x58:
            if (report[1] < kPorts) {
                Pedal& pedal = m_pedals[report[1]];
                if (pedal.productId != 0 && codeOf(pedal.productId) == report[2]) {
                    // The port and the pedal's code must agree before the channel changes. From
                    // then on findPedal matches this pedal on its new channel only.
                    pedal.midiChannel = report[3];
                }
            }
            return std::vector<Report>{};
        case 0x50:
            if (Pedal* pedal = olderLinePedal(report)) {
                // Sets a flag that pedal() exposes; the boot command below does not require it.
                pedal->updateStarted = true;
            }
            return std::vector<Report>{};
        case 0x53: {
            Pedal* pedal = olderLinePedal(report);
            if (pedal == nullptr) {
                return std::vector<Report>{};
            }
            pedal->bootLoader = true;
            return std::vector<Report>{makeReply({' ', 0, ','})};
        }
        case 0x54: {
            Pedal* pedal = olderLinePedal(report);
            // Erasing and writing need the pedal in its boot loader; otherwise the erase command
            // stays unanswered and memory is untouched.
            if (pedal == nullptr || !pedal->bootLoader) {
                return std::vector<Report>{};
            }
            std::fill(pedal->memory.begin(), pedal->memory.end(), std::uint8_t{0xFF});
            return std::vector<Report>{makeReply({' ', 0, 0x1E})};
        }
        case 0x55: {
            Pedal* pedal = olderLinePedal(report);
            const std::size_t address = static_cast<std::size_t>(report[3] << 8 | report[4]);
            // A block must fit whole, so with 0x8000 bytes the last accepted address is 0x7FE0.
            if (pedal != nullptr && pedal->bootLoader && address + kPayload <= pedal->memory.size()) {
                for (std::size_t i = 0; i < kPayload; ++i) {
                    // Data lands intact only on erased bytes: 0xFF & 0x5A is 0x5A, but writing
                    // 0x0F over 0xF0 leaves 0. Skipping the erase therefore shows in the checksum.
                    pedal->memory[address + i] &= report[5 + i];  // flash: a write only clears bits
                }
            }
            return std::vector<Report>{};
        }
        case 0x57:
            if (Pedal* pedal = olderLinePedal(report)) {
                pedal->bootLoader = false;
                pedal->updateStarted = false;
            }
            return std::vector<Report>{};
        case 0x51: {
            Pedal* pedal = olderLinePedal(report);
            // The sum is answered only by the running application, so after an update the 0x57
            // command has to come first.
            if (pedal == nullptr || pedal->bootLoader) {
                return std::vector<Report>{};
            }
            const auto sum = static_cast<std::uint16_t>(
                byteSum16(std::span(pedal->memory).subspan(kPedalProgramStart, kPedalProgramSize)));
            // Each half of the sum travels as a high-bit flag and seven bits: 0x9C85 is sent as 1,
            // 0x1C, 1, 0x05.
            const auto high = static_cast<std::uint8_t>(sum >> 8);
            const auto low = static_cast<std::uint8_t>(sum);
            return std::vector<Report>{
                makeReply({' ', static_cast<std::uint8_t>(high >= 0x80 ? 1 : 0), static_cast<std::uint8_t>(high & 0x7F),
                           static_cast<std::uint8_t>(low >= 0x80 ? 1 : 0), static_cast<std::uint8_t>(low & 0x7F)})};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace orvel::sim
