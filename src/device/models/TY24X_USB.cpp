#include "device/models/TY24X_USB.h"

#include "base/ByteFields.h"
#include "device/models/FamilyTables.h"
#include "device/models/ModelProtocolCodes.h"

#include <algorithm>
#include <cmath>

// Every model class names wxtyUsbDevice as its base class information, also
// the six that derive from this class: a kind test against TY24X_USB matches
// models 240 to 247 only, which is how callers tell the one-knob pedals from
// the 128-preset models.
wxIMPLEMENT_DYNAMIC_CLASS(TY24X_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kCmdReadEditBuffer;
using orvel::model_protocol::kCmdSetParam;

constexpr std::uint8_t kCmdSetParamWide = 0x71;
constexpr std::uint8_t kCmdReadDspMemory = 0x3B;
constexpr std::uint8_t kCmdWriteEditBuffer = 0x76;
constexpr std::uint8_t kCmdReadEeprom = 0x80;
constexpr std::uint8_t kCmdWriteEeprom = 0x81;
constexpr std::uint8_t kCmdDeviceInfo = 0x45;  // its reply carries the global settings
constexpr std::uint8_t kCmdSetGlobal = 0x6F;
constexpr std::uint8_t kCmdSetParamLong = 0x74;
constexpr std::uint8_t kCmdSetEngaged = 0x78;

// Byte 2 of 0x75: 0 reads the edit buffer, 1 the global settings.
constexpr std::uint8_t kSelectEditBuffer = 0;
constexpr std::uint8_t kSelectGlobals = 1;

constexpr std::uint8_t kInfoReplyCode = '2';
constexpr std::uint8_t kBootLoaderReplyCode = 'B';
// Byte 1 of a one-knob pedal's '2' reply: the firmware's major version up to
// 2, the boot loader's version from 3.
constexpr std::uint8_t kFirstBootLoaderVersion = 3;
// A boot-loader answer is read up to its version byte, a one-knob pedal's
// running answer up to its hardware byte: the bytes each uses.
constexpr std::size_t kBootAnswerLength = 2;
constexpr std::size_t kOneKnobRunningAnswerLength = 5;

// Where the one-knob pedals keep their three user presets, their toggle
// positions and their factory engines (location n at base + n·4096).
constexpr int kOneKnobUserBase = 0x3F000;
constexpr int kOneKnobToggleBase = 0x3C000;
constexpr int kOneKnobEngineBase = 0x20000;
constexpr int kFirstUserLocation = 3;

constexpr std::size_t kDspReadLength = 32;
constexpr std::size_t kEditedFlagByte = 33;
constexpr std::size_t kPresetIndexByte = 34;

std::uint8_t low8(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

bool reportsOwnPresetNumber(int model) { return (model >= 248 && model <= 253) || model == 270; }

// The edit-buffer length readCurrentPreset reads, and the first firmware (in
// hundredths) whose edit-buffer reply reports the preset; 0 when the model
// never reports it this way.
struct CurrentPresetRead {
    int length = 0;
    long minFirmware = 0;
};

CurrentPresetRead currentPresetRead(int model) {
    switch (model) {
        case 240:
        case 241:
        case 242:
            return {42, 110};
        case 243:
            return {38, 111};
        case 244:
        case 245:
        case 246:
            return {53, 105};
        default:
            return {};
    }
}

}  // namespace

TY24X_USB::TY24X_USB() = default;

TY24X_USB::TY24X_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    // The memory map of models 240 to 247. Name, model number and tables
    // come with the first identification, since all eight share one product id.
    m_globalsSize = 6;
    m_hasVersionInfo = true;
    m_versionInfoAddress = 0x4000;
    m_programAddress = 0xA000;
    m_dspParamAddress = 0x14000;
    m_configAddress = 0x24000;
    m_configSize = 0x300;
    m_presetAddress = 0x20000;  // the factory engines
    m_tableAddress = 0;
    m_defaultMidiMapAddress = 0;
    m_postUpdateDelay = 2000;
    m_blockDelay = 10;
    m_checkBootDuringUpdate = false;
    m_userPresetCount = 3;
    m_userPresetAddress = 0x3F000;
    m_midiMapAddress = 0;  // the MIDI map lives in EEPROM
    m_globalsAddress = 0;
    m_hasEeprom = true;
    m_eepromSize = 256;
    m_selectorAddress = 0x3C000;
    m_factoryPresetAddress = 0;  // no factory copies of user locations
    m_firmwareImageSize = 0x6400;
    // Pedal index 0-2 are the user presets (locations 3-5), 3-5 the toggle
    // positions (locations 0-2).
    m_presetNumberMap = {3, 4, 5, 0, 1, 2};
    m_presetChecksum = 0;
}

void TY24X_USB::use128PresetMemoryMap(int fallbackPresetBase, int firmwareImageSize, const GlobalsForm& globals) {
    m_globalsForm = globals;
    m_globalsSize = 10;
    m_userPresetCount = 128;
    m_userPresetAddress = 0x80000;
    m_presetAddress = 0x80000;  // programming files write user presets here
    m_firmwareImageSize = firmwareImageSize;
    m_factoryPresetAddress = fallbackPresetBase;
    m_presetNumberMap = {0, 1, 2, 3, 4, 5};  // these pedals report their own preset number
    m_presetChecksum = 0;
}

// ---- Identification ----

wxString TY24X_USB::firmwareVersionText(int major, int minor) {
    return wxString::Format(minor > 9 ? "%d.%d" : "%d.0%d", major, minor);
}

double TY24X_USB::firmwareNumber(const wxString& versionText) {
    double value = 0.0;
    if (!versionText.ToCDouble(&value)) {
        return 0.0;
    }
    return std::round(value * 100.0) / 100.0;  // std::round takes halves away from zero
}

std::vector<std::uint8_t> TY24X_USB::queryDeviceInfo() {
    std::vector<std::uint8_t> result;
    // Held from the request until the tables are rebuilt, so no other
    // exchange sees a device between its reply and its tables.
    std::lock_guard lock(m_ioMutex);
    const Request request = makeRequest(kCmdDeviceInfo);
    ReplyBuffer reply{};
    const int length = exchange(request, reply, {.code = kInfoReplyCode, .minLength = kBootAnswerLength});
    if (length <= 0) {
        return result;
    }
    if (reply[1] >= kFirstBootLoaderVersion) {
        // Whatever model answers next from its firmware gets its tables anew.
        m_tablesPending = true;
        m_inBootMode = true;
        m_model = 0;
        m_name = "Kalo Series";
        m_firmwareText = wxString::Format("bootloader v%d", reply[1]);
        return result;
    }
    if (static_cast<std::size_t>(length) < kOneKnobRunningAnswerLength) {
        // The zeros a short report leaves would read as model 0 and firmware
        // 0.00, and the tables would be built for that and never again.
        return result;
    }
    m_inBootMode = false;
    // Only the bytes that arrived: the zeros after them are not the globals.
    result.assign(reply.begin(), reply.begin() + length);
    const wxString version = firmwareVersionText(reply[1], reply[2]);
    m_firmwareVersion = firmwareNumber(version);
    m_firmwareText = "fw " + version;
    m_hardwareVersion = reply[4];
    if (m_tablesPending) {
        m_selectorNames.Clear();
        m_factoryNames.Clear();
        m_model = reply[3];
        if (const orvel::family24x::OneKnobModel* entry = orvel::family24x::findOneKnobModel(reply[3])) {
            m_name = entry->name;
            for (const char* text : entry->positionNames) {
                m_selectorNames.Add(text);
            }
            for (const char* text : entry->positionNames) {
                m_factoryNames.Add(text);
            }
            if (entry->firmwareImageSize != 0) {
                m_firmwareImageSize = entry->firmwareImageSize;
            }
            if (entry->configAddress != 0) {
                m_configAddress = entry->configAddress;
            }
        }
        buildModelTables();
        m_tablesPending = false;  // also for a model outside the catalogue: no retry
    }
    return result;
}

void TY24X_USB::buildModelTables() {
    m_presetLocations.clear();
    m_factoryLocations.clear();
    for (TYParamInfo* row : m_paramInfos) {
        delete row;
    }
    m_paramInfos.clear();

    // List order is the preset-index table's: user presets, then the toggle.
    for (int i = 0; i < m_userPresetCount; ++i) {
        TYPresetLocation location;
        location.number = i + kFirstUserLocation;
        location.address = kOneKnobUserBase + i * orvel::kFlashSectorSize;
        m_presetLocations.push_back(location);
    }
    for (std::size_t j = 0; j < m_selectorNames.GetCount(); ++j) {
        TYPresetLocation location;
        location.number = static_cast<int>(j);
        location.kind = 1;
        location.name = m_selectorNames[j];
        location.label = m_selectorNames[j];
        location.address = kOneKnobToggleBase + static_cast<int>(j) * orvel::kFlashSectorSize;
        m_presetLocations.push_back(location);
    }
    for (std::size_t j = 0; j < m_factoryNames.GetCount(); ++j) {
        TYPresetLocation location;
        location.number = static_cast<int>(j);
        location.kind = 2;
        location.name = m_factoryNames[j];
        location.address = kOneKnobEngineBase + static_cast<int>(j) * orvel::kFlashSectorSize;
        location.readOnly = 1;
        m_factoryLocations.push_back(location);
    }

    const orvel::family24x::OneKnobModel* entry = orvel::family24x::findOneKnobModel(m_model);
    if (entry == nullptr) {
        return;
    }
    for (const orvel::family24x::ParamBlock block : entry->rows) {
        orvel::family24x::appendParamRows(m_paramInfos, block);
    }
    // Decided at the rebuild only: a later firmware update seen without one
    // does not change the list.
    if (std::lround(m_firmwareVersion.load() * 100.0) >= 106) {
        orvel::family24x::appendParamRows(m_paramInfos, entry->rowsFrom106);
    }
}

std::vector<std::uint8_t> TY24X_USB::identifyPresetMemoryModel(const InfoReplyLayout& layout) {
    std::vector<std::uint8_t> result;
    std::lock_guard lock(m_ioMutex);  // a poll never sees half of one reply's fields
    const Request request = makeRequest(kCmdDeviceInfo);
    ReplyBuffer reply{};
    const int length = exchange(request, reply, {.minLength = kBootAnswerLength});
    if (length <= 0) {
        return result;
    }
    if (reply[0] == kBootLoaderReplyCode) {
        if (reply[1] >= layout.minBootLoaderVersion) {
            m_inBootMode = true;
            m_name = layout.bootName;
            m_firmwareText = wxString::Format("bootloader v%d", reply[1]);
        }
        return result;
    }
    // Every field of a running answer lies within its 38 bytes; a shorter
    // report would leave zeros that read as preset 0, counter 0 and levels.
    if (reply[0] != kInfoReplyCode || static_cast<std::size_t>(length) < kReplyLength) {
        return result;
    }
    m_inBootMode = false;
    result.assign(reply.begin(), reply.begin() + kReplyLength);
    if (layout.modelFromReply) {
        m_model = reply[3];
    }
    const wxString version = firmwareVersionText(reply[1], reply[2]);
    const double firmware = firmwareNumber(version);
    m_firmwareVersion = firmware;
    m_firmwareText = "fw " + version;
    m_hardwareVersion = reply[layout.hardwareByte];

    const bool reportsState = std::lround(firmware * 100.0) >= layout.reportsStateFrom;
    const std::uint8_t presetByte = reply[layout.presetByte];
    m_currentPreset = reportsState ? (presetByte & layout.presetMask) : presetByte;
    if (reportsState) {
        if (layout.counterByte >= 0) {
            const auto at = static_cast<std::size_t>(layout.counterByte);
            m_presetChecksum = orvel::getBe16(reply, at);
        }
        if (layout.editedByte >= 0) {
            m_presetEdited = (reply[static_cast<std::size_t>(layout.editedByte)] & layout.editedMask) != 0;
        }
    }
    takeLevelReadings(std::span<const std::uint8_t>(reply.data(), kReplyLength));
    return result;
}

void TY24X_USB::takeLevelReadings(std::span<const std::uint8_t> /*reply*/) {}

int TY24X_USB::presetNumberFromIndex(int index) const {
    if (reportsOwnPresetNumber(m_model)) {
        return index;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_presetNumberMap.size()) {
        return -1;  // the pedal named a preset the table does not know
    }
    return m_presetNumberMap[static_cast<std::size_t>(index)];
}

// ---- Parameters ----

int TY24X_USB::setParam(int paramId, int value) {
    Request request = makeRequest(kCmdSetParam);
    request[2] = low8(paramId);
    orvel::putBe16(request, 3, static_cast<std::uint16_t>(value));
    return sendRequest(request);
}

int TY24X_USB::setParamWide(int paramId, std::uint32_t value) {
    Request request = makeRequest(kCmdSetParamWide);
    orvel::putBe16(request, 2, static_cast<std::uint16_t>(paramId));
    orvel::putBe32(request, 4, value);
    return sendRequest(request);
}

std::vector<std::uint8_t> TY24X_USB::readDspMemory(std::int16_t address, std::uint8_t bank) {
    Request request = makeRequest(kCmdReadDspMemory);
    put24(request, 2, address);  // sign-extended: -1 goes as FF FF FF
    request[5] = bank;
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kCmdReadDspMemory}) <= 0) {
        return {};
    }
    return {reply.begin() + 1, reply.begin() + 1 + kDspReadLength};
}

// ---- Edit buffer ----

int TY24X_USB::sendPresetChunk(std::span<const std::uint8_t> data, int offset, int length, int mode, bool apply) {
    if (length < 1 || length > kMaxPartLength || static_cast<std::size_t>(length) > data.size()) {
        return -1;
    }
    Request request = makeRequest(kCmdWriteEditBuffer);
    request[2] = apply ? kChunkOnItsOwn : low8(mode);
    request[3] = low8(offset);
    request[4] = static_cast<std::uint8_t>(length);
    std::copy_n(data.begin(), length, request.begin() + 5);
    return sendRequest(request);
}

int TY24X_USB::writeEditBuffer(std::span<const std::uint8_t> data, int length) {
    if (length <= 0 || length > kMaxEditBufferLength || static_cast<std::size_t>(length) > data.size()) {
        return 0;
    }
    std::lock_guard lock(m_ioMutex);  // no other exchange between two parts
    for (int offset = 0; offset < length; offset += kMaxPartLength) {
        const int size = std::min(kMaxPartLength, length - offset);
        const bool last = offset + size == length;
        Request request = makeRequest(kCmdWriteEditBuffer);
        request[2] = last ? kChunkLast : kChunkMoreFollows;
        request[3] = low8(offset);
        request[4] = static_cast<std::uint8_t>(size);
        std::copy_n(data.begin() + offset, size, request.begin() + 5);
        if (sendRequest(request) != static_cast<int>(kRequestLength)) {
            return 0;
        }
    }
    return static_cast<int>(kRequestLength);
}

int TY24X_USB::readEditBuffer(std::span<std::uint8_t> destination, int length) {
    if (length <= 0) {
        return 0;
    }
    if (length > kMaxEditBufferLength || static_cast<std::size_t>(length) > destination.size()) {
        return -1;
    }
    std::lock_guard lock(m_ioMutex);  // no poll or other command between two parts
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length), 0);
    bool edited = false;
    int presetIndex = 0;
    for (int offset = 0; offset < length; offset += kMaxPartLength) {
        const int size = std::min(kMaxPartLength, length - offset);
        Request request = makeRequest(kCmdReadEditBuffer);
        request[2] = kSelectEditBuffer;
        request[3] = low8(offset);
        request[4] = static_cast<std::uint8_t>(size);
        ReplyBuffer reply{};
        const int result = exchange(request, reply, {});
        if (result <= 0) {
            // A buffer with a hole would be shown and sent back as if it were
            // the pedal's sound: the whole read fails and nothing changes.
            return result;
        }
        std::copy_n(reply.begin() + 1, size, work.begin() + offset);
        // Every reply carries both fields; the last one decides.
        edited = reply[kEditedFlagByte] == 1;
        presetIndex = reply[kPresetIndexByte];
    }
    std::copy(work.begin(), work.end(), destination.begin());
    m_presetEdited = edited;
    m_currentPreset = presetNumberFromIndex(presetIndex);
    return static_cast<int>(kReplyLength);
}

int TY24X_USB::readCurrentPreset() {
    const CurrentPresetRead read = currentPresetRead(m_model);
    if (read.length == 0 || std::lround(m_firmwareVersion.load() * 100.0) < read.minFirmware) {
        return -1;
    }
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(read.length));
    readEditBuffer(scratch, read.length);  // only the fields it updates matter here
    return m_currentPreset;
}

// ---- EEPROM and the MIDI CC map ----

std::vector<std::uint8_t> TY24X_USB::readEeprom(int address, int length) {
    if (length < 1 || length > kMaxPartLength) {
        return {};
    }
    Request request = makeRequest(kCmdReadEeprom);
    request[2] = low8(address);
    request[3] = static_cast<std::uint8_t>(length);
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kCmdReadEeprom}) <= 0) {
        return {};
    }
    return {reply.begin() + 1, reply.begin() + 1 + length};
}

void TY24X_USB::writeEeprom(int address, int length, std::vector<std::uint8_t> data) {
    if (length < 1 || length > kMaxPartLength || static_cast<std::size_t>(length) > data.size()) {
        return;
    }
    Request request = makeRequest(kCmdWriteEeprom);
    request[2] = low8(address);
    request[3] = static_cast<std::uint8_t>(length);
    std::copy_n(data.begin(), length, request.begin() + 4);
    sendRequest(request);
}

std::vector<std::uint8_t> TY24X_USB::readMidiMap() {
    std::vector<std::uint8_t> map;
    map.reserve(orvel::kMidiMapSize);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const std::vector<std::uint8_t> bytes = readEeprom(kMidiMapEepromAddress + quarter * 32, 32);
        if (bytes.size() != 32) {
            // A quarter of zeros would read as "controller drives parameter 0"
            // and be written back that way by the next edit.
            return {};
        }
        map.insert(map.end(), bytes.begin(), bytes.end());
    }
    return map;
}

orvel::MidiMapRead TY24X_USB::readMidiMapChecked() {
    std::vector<std::uint8_t> map = readMidiMap();
    const auto state = map.empty() ? orvel::MidiMapRead::State::Failed : orvel::MidiMapRead::State::User;
    return {state, std::move(map)};
}

void TY24X_USB::writeMidiMap(std::vector<std::uint8_t> map) {
    if (map.size() != static_cast<std::size_t>(orvel::kMidiMapSize)) {
        return;
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto first = map.begin() + quarter * 32;
        writeEeprom(kMidiMapEepromAddress + quarter * 32, 32, std::vector<std::uint8_t>(first, first + 32));
    }
}

// ---- Global settings ----

unsigned TY24X_USB::maxGlobalsLength() const {
    return static_cast<unsigned>(kReplyLength - std::min(m_globalsForm.replyOffset, kReplyLength));
}

std::vector<std::uint8_t> TY24X_USB::readGlobals(unsigned length) {
    if (length == 0 || length > maxGlobalsLength()) {
        return {};
    }
    Request request = makeRequest(m_globalsForm.selectorRead ? kCmdReadEditBuffer : kCmdDeviceInfo);
    if (m_globalsForm.selectorRead) {
        request[2] = kSelectGlobals;
    }
    std::lock_guard lock(m_ioMutex);  // the copy is taken from the reply it belongs to
    ReplyBuffer reply{};
    if (exchange(request, reply, {}) <= 0) {
        return {};
    }
    const auto first = reply.begin() + static_cast<std::ptrdiff_t>(m_globalsForm.replyOffset);
    std::vector<std::uint8_t> record(first, first + length);
    keepGlobals(record);
    return record;
}

void TY24X_USB::keepGlobals(std::span<const std::uint8_t> /*record*/) {}

int TY24X_USB::setGlobal(int globalId, int value) {
    Request request = makeRequest(kCmdSetGlobal);
    request[2] = low8(globalId);
    if (m_globalsForm.sixteenBitValue) {
        orvel::putBe16(request, 3, static_cast<std::uint16_t>(value));  // a negative value goes as its two's complement
    } else {
        request[3] = low8(value);
    }
    return sendRequest(request);
}

// ---- Commands of the 128-preset models ----

int TY24X_USB::setParamLong(int paramId, std::uint32_t value) {
    Request request = makeRequest(kCmdSetParamLong);
    request[2] = low8(paramId);
    // The one little-endian number among the family's requests.
    orvel::putLe32(request, 3, value);
    return sendRequest(request);
}

int TY24X_USB::setParamElement(int paramId, int elementIndex, int value) {
    Request request = makeRequest(kCmdSetParam);
    request[2] = low8(paramId);
    orvel::putBe16(request, 3, static_cast<std::uint16_t>(value));
    request[5] = low8(elementIndex);
    return sendRequest(request);
}

int TY24X_USB::setEngaged(int state) {
    Request request = makeRequest(kCmdSetEngaged);
    request[2] = low8(state);
    return sendRequest(request);
}
