/*
 * Plays a pedal of the 24X family; the model number given at construction chooses the product id,
 * sound length, preset area and the branches taken later. handleOutputReport wraps the base class
 * and afterwards updates preset index, edited flag and change counter. handleModelCommand deals
 * with the family's own commands: parameter writes go through storeParam into the current sound,
 * settings into the globals, and DSP words into a map. runningIdentification packs the resulting
 * state into the model's layout. The setters and getters at the end let a test prepare and inspect
 * that state.
 */
#include "sim/TY24XEmulator.h"

#include "formats/Checksums.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace orvel::sim {

namespace {

struct FamilyMember {
    int model;
    std::uint16_t productId;
    const wchar_t* productString;
    int editBufferLength;
};

// Models 240-247 share one product id; the model byte of identification
// tells them apart.
constexpr FamilyMember kMembers[] = {
    {240, 0x0300, L"Kalo Series", 42},
    {241, 0x0300, L"Kalo Series", 42},
    {242, 0x0300, L"Kalo Series", 42},
    {243, 0x0300, L"Kalo Series", 38},
    {244, 0x0300, L"Kalo Series", 53},
    {245, 0x0300, L"Kalo Series", 53},
    {246, 0x0300, L"Kalo Series", 53},
    {247, 0x0300, L"Kalo Series", 40},
    {248, 0x0301, L"Lorivan Filter", 128},
    {249, 0x0302, L"QY9 Synth", 128},
    {250, 0x0303, L"Skarvo", 236},
    {251, 0x0304, L"Skarvo Bass", 236},
    {252, 0x0305, L"Brovel Compressor", 112},
    {253, 0x0306, L"Quintar Lo-Fi", 152},
    {270, 0x0400, L"Zorb", 120},
};

// Throws for an unknown model, which makes the constructor fail before its base class is built.
// The reference points into the static table and stays valid.
const FamilyMember& member(int model) {
    for (const FamilyMember& m : kMembers) {
        if (m.model == model) {
            return m;
        }
    }
    throw std::invalid_argument("not a 24X-family model: " + std::to_string(model));
}

// Decides more than the product id: these models get six preset locations, ignore 32-bit parameter
// writes and take one-byte global values.
bool isOneKnobModel(int model) { return model >= 240 && model <= 247; }

// For these models 0x70 carries an element number, 0x78 records the engaged state and 0x75 with
// selector 1 reads the globals.
bool isSelectorGlobalsModel(int model) { return model >= 250 && model <= 253; }

// Where a 128-preset model's global-settings record keeps a setting, when not
// in the one byte at the setting's id: the 16-bit calibration values
// (little-endian) and the settings of model 270 that share a byte or sit apart.
struct GlobalSlot {
    int id;
    std::size_t offset;
    std::size_t width = 1;
    // Applies to one-byte slots only, as storeGlobal writes a two-byte slot whole. It must have at
    // least one bit set.
    std::uint8_t mask = 0xFF;
};
// Settings 8 to 11 take two bytes each, which pushes setting 12 from byte 12 to byte 16.
constexpr GlobalSlot kSlots248And249[] = {{8, 8, 2}, {9, 10, 2}, {10, 12, 2}, {11, 14, 2}, {12, 16}};
// In this table and the next the ids already step by two, so offset equals id and the entries
// matter only for the width.
constexpr GlobalSlot kSlots250And251[] = {{8, 8, 2}, {10, 10, 2}, {12, 12, 2}, {14, 14, 2}};
constexpr GlobalSlot kSlots252[] = {{9, 9, 2}, {11, 11, 2}, {13, 13, 2}, {15, 15, 2}};
// Settings 14, 15 and 16 share byte 24: bit 0, bit 1 and bits 2-3.
constexpr GlobalSlot kSlots270[] = {{7, 7, 2}, {8, 9, 2}, {9, 11, 2},        {10, 13, 2},       {11, 21},
                                    {12, 22},  {13, 23},  {14, 24, 1, 0x01}, {15, 24, 1, 0x02}, {16, 24, 1, 0x0C}};

std::span<const GlobalSlot> globalSlotsOf(int model) {
    switch (model) {
        case 248:
        case 249:
            return kSlots248And249;
        case 250:
        case 251:
            return kSlots250And251;
        case 252:
            return kSlots252;
        case 270:
            return kSlots270;
        default:
            // Without entries, a setting lives in the one byte at its id.
            return {};
    }
}

// The caller must make sure that four bytes exist from at onwards.
std::uint32_t bigEndianWord(const Report& r, std::size_t at) {
    return static_cast<std::uint32_t>(r[at]) << 24 | static_cast<std::uint32_t>(r[at + 1]) << 16 |
           static_cast<std::uint32_t>(r[at + 2]) << 8 | r[at + 3];
}

// 128 sectors of 4096 bytes take 0x80000 bytes, so the locations run from 0x80000 to 0xFFFFF.
constexpr int kUserPresetBase = 0x80000;
constexpr int kToggleAndUserBase = 0x3C000;  // 240-247: locations 0-2 toggle, 3-5 user

}  // namespace

bool TY24XEmulator::isFamilyModel(int model) {
    return std::any_of(std::begin(kMembers), std::end(kMembers), [model](const auto& m) { return m.model == model; });
}

std::uint16_t TY24XEmulator::productIdOf(int model) { return member(model).productId; }

int TY24XEmulator::editBufferLengthOf(int model) { return member(model).editBufferLength; }

// Model 270 does not fit the model byte and becomes 14, but the running identification leaves that
// byte out for the 270.
TY24XEmulator::TY24XEmulator(int model)
    : FlashDeviceEmulator(member(model).productId, member(model).productString),
      m_model(model),
      m_modelByte(static_cast<std::uint8_t>(model)) {
    if (isOneKnobModel(model)) {
        setPresetArea(kToggleAndUserBase, 6);  // location n at 0x3C000 + n·4096
    } else {
        setPresetArea(kUserPresetBase, 128);
    }
    std::vector<std::uint8_t> sound(static_cast<std::size_t>(member(model).editBufferLength), 0);
    if (model == 252) {
        // The compressor's sound says which version of the block it is: a
        // pedal of today's firmware holds 5 (older versions lose their
        // compressor types when read from a file).
        sound[111] = 5;
    }
    setCurrentSound(std::move(sound));
}

std::vector<Report> TY24XEmulator::handleOutputReport(const Report& report) {
    // Held across the base call so that the request and the index, flag and counter derived from
    // it change as one step.
    std::lock_guard lock(m_stateMutex);
    // Settled before the base class acts on the request. An empty location does not count, so
    // recalling one leaves index, flag and counter alone.
    const bool recallOfStoredPreset = report.size() > 1 && report[0] == 0x77 && holdsPreset(report[1]);
    std::vector<Report> replies = FlashDeviceEmulator::handleOutputReport(report);
    // A save counts only if the base class answered it.
    const bool saved = !report.empty() && report[0] == 0x6E && !replies.empty();
    if (saved || recallOfStoredPreset) {
        // The saved or recalled location is now the one playing, unedited.
        m_presetIndex = locationToIndex(report[1]);
        m_edited = false;
        // Wraps from 0xFFFF to 0, as identification has two bytes for it.
        m_changeCounter = (m_changeCounter + 1) & 0xFFFF;
    }
    return replies;
}

bool TY24XEmulator::holdsPreset(int location) const {
    const bool oneKnob = isOneKnobModel(m_model);
    // The limit comes first, so the flash is read only inside the preset area.
    if (location >= (oneKnob ? 6 : 128)) {
        return false;
    }
    const auto address = static_cast<std::size_t>(oneKnob ? kToggleAndUserBase : kUserPresetBase) +
                         static_cast<std::size_t>(location) * FlashMemory::kSectorSize;
    // Only the first two bytes decide whether a location counts as filled. Location 2 of a
    // one-knob model is looked up at 0x3C000 + 2 · 4096 = 0x3E000.
    const auto header = flash().read(address, 2);
    return header[0] == 0xEE && header[1] == 0x37;
}

// One-knob models count the user presets first: locations 3, 4, 5 become indexes 0, 1, 2, and the
// toggle locations 0, 1, 2 become 3, 4, 5.
int TY24XEmulator::locationToIndex(int location) const {
    if (!isOneKnobModel(m_model)) {
        return location;
    }
    return location >= 3 ? location - 3 : location + 3;
}

bool TY24XEmulator::storeParam(ParamCommand command, int id, int element, std::int64_t value) {
    // Works on a copy, so a parameter that applyParam rejects leaves the sound as it was. The
    // false result lets the 0x70 handler try the plain form.
    std::vector<std::uint8_t> sound = currentSound();
    if (!applyParam(m_model, command, id, element, value, sound)) {
        return false;
    }
    // The 250 and 251 with their channels linked (byte 234, bit 6) take a
    // channel-1 parameter for both channels: a channel parameter (0-60) also
    // under its channel-2 number 61 higher, a band switch (132) and the clean
    // option (148) also under channel 2's, the next number.
    constexpr std::size_t kLinkByte = 234;
    constexpr int kLastChannel1Id = 60;
    constexpr int kChannel2Step = 61;
    constexpr int kBandSwitch = 132;
    constexpr int kCleanOption = 148;
    // The link bit is read after the write above, so a write that sets it takes effect at once.
    // With linked channels, parameter 5 is also written as 66 and 132 also as 133.
    if ((m_model == 250 || m_model == 251) && sound.size() > kLinkByte && (sound[kLinkByte] & 0x40) != 0 &&
        (command == ParamCommand::param16 || command == ParamCommand::element16)) {
        if (id <= kLastChannel1Id) {
            applyParam(m_model, command, id + kChannel2Step, element, value, sound);
        } else if (id == kBandSwitch || id == kCleanOption) {
            applyParam(m_model, command, id + 1, element, value, sound);
        }
    }
    setCurrentSound(std::move(sound));
    return true;
}

std::optional<std::vector<Report>> TY24XEmulator::handleModelCommand(const Report& r) {
    Report report = r;
    // Bytes not sent read as zero. The furthest access below is byte 35, the last of a 32-byte
    // chunk that starts at byte 4.
    report.resize(std::max<std::size_t>(report.size(), 38), 0);
    switch (report[0]) {
        case 0x70: {
            const int value = report[2] << 8 | report[3];
            // Recorded before the sound is tried, so paramValue() reports even an id that has no
            // place in the sound.
            m_params[report[1]] = value;
            // The element form's rows first (250-253), then the plain one's.
            if (isSelectorGlobalsModel(m_model)) {
                m_elements[{report[1], report[4]}] = value;
                if (!storeParam(ParamCommand::element16, report[1], report[4], value)) {
                    storeParam(ParamCommand::param16, report[1], 0, value);
                }
            } else {
                storeParam(ParamCommand::param16, report[1], 0, value);
            }
            m_edited = true;
            return std::vector<Report>{};
        }
        case 0x74: {
            // Accepted but ignored: no value is recorded and the edited flag stays as it is.
            if (isOneKnobModel(m_model)) {
                return std::vector<Report>{};
            }
            // Low byte first, unlike 0x70 and 0x71: E8 03 00 00 is 1000.
            const std::uint32_t value = static_cast<std::uint32_t>(report[5]) << 24 |
                                        static_cast<std::uint32_t>(report[4]) << 16 |
                                        static_cast<std::uint32_t>(report[3]) << 8 | report[2];
            // The map holds int, so values from 0x80000000 up read back negative, while storeParam
            // receives the unsigned value.
            m_params[report[1]] = static_cast<int>(value);
            storeParam(ParamCommand::param32, report[1], 0, value);
            m_edited = true;
            return std::vector<Report>{};
        }
        case 0x78:
            if (isSelectorGlobalsModel(m_model)) {
                m_engaged = report[1];
                // The 250 and 251 keep the engaged state in their sound, byte
                // 234 bit 3.
                constexpr std::size_t kEngagedByte = 234;
                std::vector<std::uint8_t> sound = currentSound();
                if ((m_model == 250 || m_model == 251) && sound.size() > kEngagedByte) {
                    // Any nonzero state sets the bit; zero clears it and keeps the other seven.
                    // The edited flag is not touched by this command.
                    sound[kEngagedByte] = static_cast<std::uint8_t>(report[1] != 0 ? sound[kEngagedByte] | 0x08
                                                                                   : sound[kEngagedByte] & ~0x08);
                    setCurrentSound(std::move(sound));
                }
            }
            return std::vector<Report>{};
        case 0x72:
        case 0x73: {
            if (m_model != 253) {
                return std::vector<Report>{};
            }
            // DSP addresses are signed 16-bit keys: FF FE is -2. Casting again at each step keeps
            // the following words in that range.
            const auto address = static_cast<std::int16_t>(report[1] << 8 | report[2]);
            // 0x72 brings five words and 0x73 four; the fifth starts at byte 3 + 4 · 4 = 19.
            const int words = report[0] == 0x72 ? 5 : 4;
            for (int i = 0; i < words; ++i) {
                m_dsp[static_cast<std::int16_t>(address + i)] =
                    bigEndianWord(report, 3 + 4 * static_cast<std::size_t>(i));
            }
            return std::vector<Report>{};
        }
        case 0x60:
            if (m_model == 253) {
                ++m_command60;
            }
            return std::vector<Report>{};
        case 0x79:
            if (m_model == 270) {
                ++m_midiMapNotifications;
            }
            return std::vector<Report>{};
        case 0xD0:
        case 0xD1:
        case 0xD2:
        case 0xD3:
        case 0xD4:
            return handleDisplayCommand(report);
        case 0x71: {
            // The id doubles as the DSP address, so the value is kept as a parameter, as a DSP
            // word and, if applyParam accepts it, in the sound.
            const int id = report[1] << 8 | report[2];
            const std::uint32_t value = static_cast<std::uint32_t>(report[3]) << 24 |
                                        static_cast<std::uint32_t>(report[4]) << 16 |
                                        static_cast<std::uint32_t>(report[5]) << 8 | report[6];
            m_params[id] = static_cast<int>(value);
            m_dsp[static_cast<std::int16_t>(id)] = value;
            storeParam(ParamCommand::dspWord, id, 0, value);
            m_edited = true;
            return std::vector<Report>{};
        }
        case 0x3B: {
            // Only the low 16 bits of the 24-bit address name a word.
            const auto first = static_cast<std::int16_t>(report[2] << 8 | report[3]);
            std::vector<std::uint8_t> reply{0x3B};
            // Eight words of four bytes follow the code, high byte first; a word never set reads
            // as zero. dspWord locks m_stateMutex itself, so a caller already holding it depends
            // on a mutex that one thread can lock repeatedly.
            for (int i = 0; i < 8; ++i) {
                const std::uint32_t word = dspWord(static_cast<std::int16_t>(first + i));
                for (int shift = 24; shift >= 0; shift -= 8) {
                    reply.push_back(static_cast<std::uint8_t>(word >> shift));
                }
            }
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x76: {
            const int mode = report[1];
            const std::size_t offset = report[2];
            const std::size_t length = std::min<std::size_t>(report[3], 32);
            std::vector<std::uint8_t> sound = currentSound();
            // A chunk running past the end of the sound is cut off, not refused.
            for (std::size_t i = 0; i < length && offset + i < sound.size(); ++i) {
                sound[offset + i] = report[4 + i];
            }
            setCurrentSound(std::move(sound));
            m_lastChunkMode = mode;
            // Only mode 1 counts as a completed write, yet chunks in other modes change the sound
            // at once all the same.
            if (mode == 1) {
                ++m_completedWrites;
            }
            m_edited = true;
            return std::vector<Report>{};
        }
        case 0x75: {
            // In this form the globals start at byte 6, and neither edited flag nor preset is
            // sent. The array must hold at least 32 globals.
            if (report[1] == 1 && isSelectorGlobalsModel(m_model)) {
                std::vector<std::uint8_t> reply(6, 0);
                reply[0] = 0x75;
                reply.insert(reply.end(), m_globals.begin(), m_globals.begin() + 32);
                return std::vector<Report>{makeReply(reply)};
            }
            const std::size_t offset = report[2];
            const std::size_t length = std::min<std::size_t>(report[3], 32);
            const std::vector<std::uint8_t> sound = currentSound();
            std::vector<std::uint8_t> reply(35, 0);
            reply[0] = 0x75;
            // Past the end of the sound the reply stays zero: from a 42-byte sound, offset 32 with
            // length 32 gives 10 bytes of data and 22 zeros.
            for (std::size_t i = 0; i < length && offset + i < sound.size(); ++i) {
                reply[1 + i] = sound[offset + i];
            }
            reply[33] = m_edited ? 1 : 0;
            reply[34] = static_cast<std::uint8_t>(m_presetIndex);
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x80: {
            if (!hasEeprom()) {
                return std::vector<Report>{};
            }
            const std::size_t address = report[1];
            const std::size_t length = std::min<std::size_t>(report[2], 32);
            std::vector<std::uint8_t> reply{0x80};
            for (std::size_t i = 0; i < length && address + i < m_eeprom.size(); ++i) {
                reply.push_back(m_eeprom[address + i]);
            }
            return std::vector<Report>{makeReply(reply)};
        }
        case 0x81: {
            if (hasEeprom()) {
                const std::size_t address = report[1];
                const std::size_t length = std::min<std::size_t>(report[2], 32);
                // A write past the end is cut short without notice, since this command has no
                // reply on any model.
                for (std::size_t i = 0; i < length && address + i < m_eeprom.size(); ++i) {
                    m_eeprom[address + i] = report[3 + i];
                }
            }
            return std::vector<Report>{};
        }
        case 0x6F:
            // One-knob models take a one-byte value from byte 2; the others take 16 bits from
            // bytes 2 and 3, high byte first.
            if (isOneKnobModel(m_model)) {
                if (report[1] < m_globals.size()) {
                    m_globals[report[1]] = report[2];
                }
            } else {
                storeGlobal(report[1], report[2] << 8 | report[3]);
            }
            return std::vector<Report>{};
        default:
            return std::nullopt;
    }
}

void TY24XEmulator::storeGlobal(int id, int value) {
    // Unless the model's table names another slot, a setting is one whole byte at its own id.
    GlobalSlot slot{id, static_cast<std::size_t>(id)};
    for (const GlobalSlot& known : globalSlotsOf(m_model)) {
        if (known.id == id) {
            slot = known;
        }
    }
    // Checked after the lookup, because the slot's offset and width, not the id, decide which
    // bytes are written.
    if (slot.offset + slot.width > m_globals.size()) {
        return;
    }
    // Low byte first, so 1000 is stored as E8 03.
    if (slot.width == 2) {
        m_globals[slot.offset] = static_cast<std::uint8_t>(value);
        m_globals[slot.offset + 1] = static_cast<std::uint8_t>(value >> 8);
        return;
    }
    int shift = 0;
    // Finds the lowest bit of the mask. For setting 16 of model 270 the mask 0x0C gives a shift of
    // 2, so value 2 becomes 0x08 and a byte holding 0x03 becomes 0x0B.
    while (((slot.mask >> shift) & 1) == 0) {
        ++shift;
    }
    const auto bits = static_cast<std::uint8_t>((value << shift) & slot.mask);
    m_globals[slot.offset] = static_cast<std::uint8_t>((m_globals[slot.offset] & ~slot.mask) | bits);
}

std::optional<std::vector<Report>> TY24XEmulator::handleDisplayCommand(const Report& report) {
    // On other models the display commands count as handled and get no reply.
    if (m_model != 270) {
        return std::vector<Report>{};
    }
    switch (report[0]) {
        case 0xD0:
            return std::vector<Report>{makeReply({m_displayReadyReply})};
        case 0xD1:
            std::fill(m_displayImage.begin(), m_displayImage.end(), 0);
            return std::vector<Report>{};
        case 0xD2: {
            // A row of 64 bytes comes in two halves: row 3 starts at 224 when byte 1 is 0x20, and
            // at 192 for any other value.
            const std::size_t at = static_cast<std::size_t>(report[2]) * 64 + (report[1] == 0x20 ? 32 : 0);
            for (std::size_t i = 0; i < 32 && at + i < m_displayImage.size(); ++i) {
                m_displayImage[at + i] = report[3 + i];
            }
            return std::vector<Report>{};
        }
        case 0xD3: {
            // A checksum set through setReportedDisplayChecksum replaces the computed one until it
            // is reset to nullopt.
            const auto sum = m_reportedDisplayChecksum.value_or(static_cast<std::uint16_t>(byteSum16(m_displayImage)));
            return std::vector<Report>{
                makeReply({0xD3, static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum)})};
        }
        // Only 0xD4 gets here, as handleModelCommand passes on just 0xD0 to 0xD4.
        default:
            ++m_displayFinishes;
            return std::vector<Report>{};
    }
}

std::vector<Report> TY24XEmulator::identify(const Report& /*report*/) {
    if (inBootMode()) {
        // The one-knob pedals' boot loader answers with the running code's
        // reply code; byte 1 (3 or more) is what tells the two apart.
        return {makeReply({isOneKnobModel(m_model) ? std::uint8_t{'2'} : std::uint8_t{'B'}, m_bootLoaderVersion})};
    }
    return {makeReply(runningIdentification())};
}

std::vector<std::uint8_t> TY24XEmulator::runningIdentification() const {
    std::vector<std::uint8_t> reply(38, 0);
    reply[0] = '2';
    reply[1] = m_major;
    reply[2] = m_minor;
    // Version 1.16 becomes 116; the comparisons below hold as long as the minor number stays under
    // 100.
    const int firmware = m_major * 100 + m_minor;
    const auto preset = static_cast<std::uint8_t>(m_presetIndex);
    const auto putCounter = [&](std::size_t at) {
        reply[at] = static_cast<std::uint8_t>(m_changeCounter >> 8);
        reply[at + 1] = static_cast<std::uint8_t>(m_changeCounter);
    };
    // Fills the reply up to but not including byte to, or less when there are fewer globals than
    // that.
    const auto putGlobals = [&](std::size_t from, std::size_t to) {
        std::copy_n(m_globals.begin(), std::min(to - from, m_globals.size()), reply.begin() + from);
    };
    // Sends the high bytes first. With three bytes the lowest is left out, so 0x12345678 goes out
    // as 12 34 56.
    const auto putWord = [&](std::size_t at, std::uint32_t word, std::size_t bytes) {
        for (std::size_t i = 0; i < bytes && at + i < reply.size(); ++i) {
            reply[at + i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
        }
    };
    // These two models send no model byte; the hardware byte takes its place.
    if (m_model == 253 || m_model == 270) {
        reply[3] = m_hardware;
        if (m_model == 270) {
            // From 1.16 bytes 35-37 carry the counter and the preset.
            putGlobals(7, firmware >= 116 ? 35 : 37);
        }
        // Preset and edited flag share byte 37 in this layout: preset 5, edited, is 0x85.
        if (m_model == 253 || firmware >= 116) {
            putCounter(35);
            reply[37] = static_cast<std::uint8_t>((preset & 0x7F) | (m_edited ? 0x80 : 0));
        } else {
            reply[37] = preset;
        }
        return reply;
    }
    reply[3] = m_modelByte;
    reply[4] = m_hardware;
    // One-knob models report no preset, edited flag or counter here; the globals take the rest of
    // the reply.
    if (isOneKnobModel(m_model)) {
        putGlobals(5, 38);
        return reply;
    }
    reply[5] = preset;
    switch (m_model) {
        case 248:
        case 249:
            putGlobals(6, 32);
            // Of these two only the 249, from 1.19 on, reports counter and edited flag; otherwise
            // bytes 32 to 34 stay zero.
            if (m_model == 249 && firmware >= 119) {
                putCounter(32);
                reply[34] = m_edited ? 1 : 0;
            }
            break;
        case 250:
        case 251:
            putCounter(6);
            putWord(8, m_levels[0], 4);
            putWord(12, m_levels[1], 4);
            reply[16] = m_edited ? 1 : 0;
            break;
        case 252:
            putCounter(6);
            reply[8] = m_edited ? 1 : 0;
            // Ten words in three-byte steps, the first at byte 9. The tenth starts at 36, where
            // the bound in putWord lets only its top two bytes through.
            for (std::size_t k = 0; k < 10; ++k) {
                putWord(9 + 3 * k, m_levels[k], 3);
            }
            break;
        default:
            break;
    }
    return reply;
}

// ---- Configuration and inspection ----

void TY24XEmulator::setFirmware(int major, int minor) {
    std::lock_guard lock(m_stateMutex);
    m_major = static_cast<std::uint8_t>(major);
    m_minor = static_cast<std::uint8_t>(minor);
}

void TY24XEmulator::setHardwareByte(std::uint8_t value) {
    std::lock_guard lock(m_stateMutex);
    m_hardware = value;
}

void TY24XEmulator::setModelByte(std::uint8_t value) {
    std::lock_guard lock(m_stateMutex);
    m_modelByte = value;
}

void TY24XEmulator::setBootLoaderVersion(std::uint8_t version) {
    std::lock_guard lock(m_stateMutex);
    m_bootLoaderVersion = version;
}

int TY24XEmulator::presetChangeCounter() const {
    std::lock_guard lock(m_stateMutex);
    return m_changeCounter;
}

void TY24XEmulator::setPresetChangeCounter(int counter) {
    std::lock_guard lock(m_stateMutex);
    // Masked like the increment in handleOutputReport, so the value always fits the two bytes
    // sent.
    m_changeCounter = counter & 0xFFFF;
}

void TY24XEmulator::setLevelWord(int k, std::uint32_t word) {
    std::lock_guard lock(m_stateMutex);
    // A k out of range is ignored. Models 250 and 251 report the first two words, the 252 the
    // first ten.
    if (k >= 0 && static_cast<std::size_t>(k) < m_levels.size()) {
        m_levels[static_cast<std::size_t>(k)] = word;
    }
}

std::vector<std::uint8_t> TY24XEmulator::editBuffer() const { return currentSound(); }

// Replaces the sound alone; the edited flag and the counters are not set here.
void TY24XEmulator::setEditBuffer(std::vector<std::uint8_t> bytes) { setCurrentSound(std::move(bytes)); }

bool TY24XEmulator::edited() const {
    std::lock_guard lock(m_stateMutex);
    return m_edited;
}

void TY24XEmulator::setEdited(bool edited) {
    std::lock_guard lock(m_stateMutex);
    m_edited = edited;
}

int TY24XEmulator::presetIndex() const {
    std::lock_guard lock(m_stateMutex);
    return m_presetIndex;
}

// Takes an index, not a location: on a one-knob model index 0 is location 3.
void TY24XEmulator::setPresetIndex(int index) {
    std::lock_guard lock(m_stateMutex);
    m_presetIndex = index;
}

std::optional<int> TY24XEmulator::lastChunkMode() const {
    std::lock_guard lock(m_stateMutex);
    return m_lastChunkMode;
}

int TY24XEmulator::completedEditBufferWrites() const {
    std::lock_guard lock(m_stateMutex);
    return m_completedWrites;
}

std::array<std::uint8_t, TY24XEmulator::kEepromSize> TY24XEmulator::eeprom() const {
    std::lock_guard lock(m_stateMutex);
    return m_eeprom;
}

void TY24XEmulator::loadEeprom(int address, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(m_stateMutex);
    // The sign test comes first, so a negative address writes nothing instead of turning into a
    // huge offset.
    for (std::size_t i = 0; address >= 0 && i < bytes.size() && address + i < m_eeprom.size(); ++i) {
        m_eeprom[address + i] = bytes[i];
    }
}

std::array<std::uint8_t, TY24XEmulator::kGlobalsCount> TY24XEmulator::globals() const {
    std::lock_guard lock(m_stateMutex);
    return m_globals;
}

// Writes the raw byte and skips the slot table: on model 270, id 8 here is byte 8, whereas
// storeGlobal puts setting 8 in bytes 9 and 10.
void TY24XEmulator::setGlobalValue(int id, std::uint8_t value) {
    std::lock_guard lock(m_stateMutex);
    if (id >= 0 && static_cast<std::size_t>(id) < m_globals.size()) {
        m_globals[static_cast<std::size_t>(id)] = value;
    }
}

// 0x70, 0x71 and 0x74 share one map, so the last write to an id wins; nullopt means that none was
// recorded.
std::optional<int> TY24XEmulator::paramValue(int id) const {
    std::lock_guard lock(m_stateMutex);
    const auto it = m_params.find(id);
    return it == m_params.end() ? std::nullopt : std::optional<int>(it->second);
}

std::uint32_t TY24XEmulator::dspWord(std::int16_t address) const {
    std::lock_guard lock(m_stateMutex);
    const auto it = m_dsp.find(address);
    return it == m_dsp.end() ? 0 : it->second;
}

void TY24XEmulator::setDspWord(std::int16_t address, std::uint32_t word) {
    std::lock_guard lock(m_stateMutex);
    m_dsp[address] = word;
}

}  // namespace orvel::sim

namespace orvel::sim {

// Filled by 0x70 on models 250 to 253, where each element keeps its own value; paramValue() shows
// just the latest write to the id.
std::optional<int> TY24XEmulator::elementValue(int id, int element) const {
    std::lock_guard lock(m_stateMutex);
    const auto it = m_elements.find({id, element});
    return it == m_elements.end() ? std::nullopt : std::optional<int>(it->second);
}

// Holds the raw state byte of the last 0x78, which only models 250 to 253 record.
std::optional<int> TY24XEmulator::engaged() const {
    std::lock_guard lock(m_stateMutex);
    return m_engaged;
}

int TY24XEmulator::command60Count() const {
    std::lock_guard lock(m_stateMutex);
    return m_command60;
}

int TY24XEmulator::midiMapNotifications() const {
    std::lock_guard lock(m_stateMutex);
    return m_midiMapNotifications;
}

// Sets the single byte with which model 270 answers 0xD0.
void TY24XEmulator::setDisplayReadyReply(std::uint8_t code) {
    std::lock_guard lock(m_stateMutex);
    m_displayReadyReply = code;
}

std::vector<std::uint8_t> TY24XEmulator::displayImage() const {
    std::lock_guard lock(m_stateMutex);
    return m_displayImage;
}

// nullopt brings back the sum computed from the display image.
void TY24XEmulator::setReportedDisplayChecksum(std::optional<std::uint16_t> checksum) {
    std::lock_guard lock(m_stateMutex);
    m_reportedDisplayChecksum = checksum;
}

int TY24XEmulator::displayFinishes() const {
    std::lock_guard lock(m_stateMutex);
    return m_displayFinishes;
}

}  // namespace orvel::sim
