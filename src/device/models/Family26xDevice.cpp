/*
 * Speaks the request and reply protocol of a pedal family: each method fills a fixed-size request,
 * sends it through the base class and unpacks the reply from byte 1 on. Identification sets the
 * firmware version that later decides whether the current location can be asked for. The edit
 * buffer travels in parts, with the I/O mutex held across a whole transfer. applyMemoryMap
 * supplies the flash addresses that the MIDI map methods use, so it has to run before them.
 */
#include "device/models/Family26xDevice.h"

#include "base/ByteFields.h"
#include "device/models/FlashMidiMap.h"
#include "formats/FixedPoint.h"

#include <algorithm>
#include <cmath>

namespace orvel {

namespace {

constexpr std::uint8_t kCmdIdentify = 0x45;
constexpr std::uint8_t kCmdDspRead = 0x3B;
constexpr std::uint8_t kCmdParamWide = 0x71;
constexpr std::uint8_t kCmdBiquad = 0x73;
constexpr std::uint8_t kCmdReadBlock = 0x75;
constexpr std::uint8_t kCmdEditBufferPart = 0x76;
constexpr std::uint8_t kCmdMidiMapStored = 0x78;
constexpr std::uint8_t kCmdTestLevels = 0x79;
constexpr std::uint8_t kCmdTestMode = 0x7B;

constexpr std::uint8_t kSelectEditBuffer = 0;
constexpr std::uint8_t kSelectGlobals = 1;

constexpr std::uint8_t kIdentifyReply = '2';
// The character ';' is 0x3B, so a DSP reply carries the code of its own command, while the
// identify reply '2' (0x32) differs from its command 0x45.
constexpr std::uint8_t kDspReply = ';';
constexpr std::uint8_t kLastModeByte = 3;  // 0-3: the application answers
constexpr std::uint8_t kBootLoaderModeByte = 4;

constexpr std::size_t kGlobalsPerReply = 37;
// This and the next index lie in the reply to an edit buffer read, whose data starts at byte 1.
constexpr std::size_t kEditedFlagByte = 33;
constexpr std::size_t kCurrentPresetByte = 34;

// The mode goes in byte 2 of an edit buffer write. writeEditBufferParts uses the first two to mark
// whether more parts follow; sendPresetChunk puts the third in place of the caller's mode when
// asked to apply.
constexpr std::uint8_t kModeMoreParts = 0;
constexpr std::uint8_t kModeLastPart = 1;
constexpr std::uint8_t kModeApply = 2;

}  // namespace

Family26xDevice::Family26xDevice(int productId, const wxString& path, const wxString& productString, int instance,
                                 int cardWidth, double cardScale, int cardHeight, int cardX, int cardY)
    : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {}

// ---- Identification ----

std::vector<std::uint8_t> Family26xDevice::identify(const IdentificationForm& form) {
    // The result is empty for a failed exchange, for a pedal in its boot loader and for an unknown
    // mode; of these only the boot loader case sets m_inBootMode.
    ReplyBuffer reply;
    if (exchange(makeRequest(kCmdIdentify), reply, {.code = kIdentifyReply}) <= 0) {
        return {};
    }
    const std::uint8_t mode = reply[1];
    // The form's name and model replace the present ones only when they are set, so an empty name
    // or a model of 0 keeps what the object had. The numeric version, hardware version and globals
    // size are not touched here.
    if (mode == kBootLoaderModeByte) {
        if (!form.bootLoaderName.empty()) {
            m_name = form.bootLoaderName;
        }
        if (form.bootLoaderModel != 0) {
            m_model = form.bootLoaderModel;
        }
        m_firmwareText = wxString("bootloader v4");
        m_inBootMode = true;
        return {};
    }
    // An unknown mode returns before any field is written, so earlier identification data stays.
    if (mode > kLastModeByte) {
        return {};
    }

    const int major = reply[3];
    const int minor = reply[4];
    // Minor 5 reads 1.05 and minor 12 reads 1.12; a minor of 100 reads 1.100,
    // which as a number is 1.1.
    const wxString text =
        minor > 9 ? wxString::Format("%d.%.2d", major, minor) : wxString::Format("%d.0%.1d", major, minor);
    double version = 0.0;
    if (!text.ToCDouble(&version)) {
        version = 0.0;
    }
    m_inBootMode = false;
    // Rounding to hundredths gives the same double as a literal such as 1.18, which
    // readCurrentPresetWith compares with. The number can be coarser than the text: 1.123 becomes
    // 1.12, while m_firmwareText keeps all the digits.
    m_firmwareVersion = std::round(version * 100.0) / 100.0;
    m_firmwareText = "fw " + text;
    m_hardwareVersion = reply[5];
    m_globalsSize = reply[6];
    if (form.recordsPresetChecksum) {
        m_presetChecksum = getBe16(reply, 10);
    }
    return {reply.begin(), reply.begin() + kReplyLength};
}

// ---- Edit buffer ----

int Family26xDevice::readEditBufferParts(std::span<std::uint8_t> destination, int size) {
    // The upper limit protects the fixed work array below, and the destination must hold the whole
    // size since it is filled in one copy at the end.
    if (size <= 0 || size > kMaxEditBufferSize || destination.size() < static_cast<std::size_t>(size)) {
        return -1;
    }
    // Both parts under one hold of the mutex, so no other request comes
    // between them; nothing reaches the caller or the device's fields until
    // every part is in.
    std::lock_guard lock(m_ioMutex);
    std::array<std::uint8_t, kMaxEditBufferSize> work{};
    bool edited = false;
    int current = 0;
    for (int offset = 0; offset < size; offset += kEditBufferPartSize) {
        // The last part may be shorter than the others, so exactly size bytes are asked for in
        // total.
        const int length = std::min(kEditBufferPartSize, size - offset);
        Request request = makeRequest(kCmdReadBlock);
        request[2] = kSelectEditBuffer;
        request[3] = static_cast<std::uint8_t>(offset);
        request[4] = static_cast<std::uint8_t>(length);
        ReplyBuffer reply;
        // The pedal's reply code is not defined for this read: any whole
        // report counts.
        if (exchange(request, reply, {.timeoutMs = kEditBufferTimeoutMs}) != kReadSucceeded) {
            return -1;
        }
        std::copy_n(reply.begin() + 1, length, work.begin() + offset);
        // Every reply brings the edited flag and the current location along with its data; the
        // values of the last part are the ones kept.
        edited = reply[kEditedFlagByte] == 1;
        current = reply[kCurrentPresetByte];
    }
    std::copy_n(work.begin(), size, destination.begin());
    m_presetEdited = edited;
    m_currentPreset = current;
    return kReadSucceeded;
}

// Returns 0 for a refused size or a failed send. Parts sent before a failure are not taken back,
// so the pedal may then hold the start of the new buffer; only a complete run includes the part
// marked as last.
int Family26xDevice::writeEditBufferParts(std::span<const std::uint8_t> buffer, int size) {
    if (size <= 0 || buffer.size() < static_cast<std::size_t>(size)) {
        return 0;
    }
    // Holding the mutex over the loop keeps the parts of one buffer together, without another
    // thread's request between them.
    std::lock_guard lock(m_ioMutex);
    for (int offset = 0; offset < size; offset += kEditBufferPartSize) {
        const int length = std::min(kEditBufferPartSize, size - offset);
        Request request = makeRequest(kCmdEditBufferPart);
        request[2] = offset + length == size ? kModeLastPart : kModeMoreParts;
        request[3] = static_cast<std::uint8_t>(offset);
        request[4] = static_cast<std::uint8_t>(length);
        std::copy_n(buffer.begin() + offset, length, request.begin() + 5);
        if (sendRequest(request) != kWriteSucceeded) {
            return 0;
        }
    }
    return kWriteSucceeded;
}

// The data holds just this chunk and is read from its start; the offset is only the position told
// to the pedal. Input that does not fit the request gives -1 without sending anything, otherwise
// the result is that of sendRequest.
int Family26xDevice::sendPresetChunk(std::span<const std::uint8_t> data, int offset, int length, int mode, bool apply) {
    if (length < 1 || length > kEditBufferPartSize || static_cast<std::size_t>(length) > data.size() || offset < 0 ||
        offset > 0xFF) {
        return -1;
    }
    Request request = makeRequest(kCmdEditBufferPart);
    request[2] = apply ? kModeApply : static_cast<std::uint8_t>(mode);
    request[3] = static_cast<std::uint8_t>(offset);
    request[4] = static_cast<std::uint8_t>(length);
    std::copy_n(data.begin(), length, request.begin() + 5);
    return sendRequest(request);
}

// Gets the location by reading the whole edit buffer into a scratch array, because the location
// arrives with that reply. The read also refreshes m_presetEdited. The firmware version must be
// known first; 1.18 itself is new enough.
int Family26xDevice::readCurrentPresetWith(int editBufferSize) {
    // Older firmware does not report the current location.
    if (m_firmwareVersion < 1.18) {
        return -1;
    }
    std::array<std::uint8_t, kMaxEditBufferSize> scratch{};
    if (readEditBufferParts(scratch, editBufferSize) != kReadSucceeded) {
        return -1;
    }
    return m_currentPreset;
}

// ---- Globals, parameters, engineering commands ----

std::vector<std::uint8_t> Family26xDevice::readGlobals(int count) {
    if (count < 1 || count > 0xFF) {
        return {};
    }
    Request request = makeRequest(kCmdReadBlock);
    request[2] = kSelectGlobals;
    request[3] = 0;
    request[4] = static_cast<std::uint8_t>(count);
    ReplyBuffer reply;
    if (exchange(request, reply, {}) != kReadSucceeded) {
        return {};
    }
    // The result always has the requested length, but one reply supplies at most 37 bytes: a count
    // of 50 gives 37 bytes from the pedal and 13 zeros.
    std::vector<std::uint8_t> globals(static_cast<std::size_t>(count), 0);
    std::copy_n(reply.begin() + 1, std::min(globals.size(), kGlobalsPerReply), globals.begin());
    return globals;
}

// Byte 2 holds the extra value, bytes 3 and 4 the parameter id and bytes 5 to 8 the value, both
// big-endian.
int Family26xDevice::setParamWide(std::uint16_t paramId, std::uint32_t value, std::uint8_t extra) {
    Request request = makeRequest(kCmdParamWide);
    request[2] = extra;
    putBe16(request, 3, paramId);
    putBe32(request, 5, value);
    return sendRequest(request);
}

int Family26xDevice::writeBiquad(std::uint16_t dspAddress, std::uint8_t channel,
                                 const BiquadCoefficients& coefficients) {
    // The order matters: the word at index i goes to dspAddress + i, so the five coefficients land
    // in consecutive DSP locations as b0, b1, b2, a1, a2. They are encoded as given, without a
    // change of sign.
    const std::array<std::int32_t, 5> words = {encodeFixed28(coefficients.b0), encodeFixed28(coefficients.b1),
                                               encodeFixed28(coefficients.b2), encodeFixed28(coefficients.a1),
                                               encodeFixed28(coefficients.a2)};
    Request request = makeRequest(kCmdBiquad);
    request[2] = channel;
    for (std::size_t i = 0; i < words.size(); ++i) {
        putBe16(request, 3 + 2 * i, static_cast<std::uint16_t>(dspAddress + i));
        // Each word travels in five bytes: a zero byte, then the word big-endian.
        const std::size_t at = 13 + 5 * i;
        request[at] = 0;
        putBe32(request, at + 1, static_cast<std::uint32_t>(words[i]));
    }
    return sendRequest(request);
}

int Family26xDevice::setTestLevels(std::uint8_t a, std::uint8_t b) {
    Request request = makeRequest(kCmdTestLevels);
    request[2] = a;
    request[3] = b;
    return sendRequest(request);
}

int Family26xDevice::setTestMode(std::uint8_t a) {
    Request request = makeRequest(kCmdTestMode);
    request[2] = a;
    return sendRequest(request);
}

// ---- DSP memory ----

std::vector<std::uint8_t> Family26xDevice::readDspBlock(std::int16_t address, std::optional<std::uint8_t> bank) {
    // The block starts as zeros and stays so when the exchange fails, so the caller gets
    // kDspBlockSize bytes in either case. readDspWordChecked is the read that tells a failure from
    // a zero.
    std::vector<std::uint8_t> bytes(kDspBlockSize, 0);
    Request request = makeRequest(kCmdDspRead);
    put24(request, 2, address);  // sign-extended: 0x8000 goes as FF 80 00
    // Without a bank, byte 5 stays as makeRequest left it.
    if (bank) {
        request[5] = *bank;
    }
    ReplyBuffer reply;
    if (exchange(request, reply, {.code = kDspReply}) == kReadSucceeded) {
        std::copy_n(reply.begin() + 1, kDspBlockSize, bytes.begin());
    }
    return bytes;
}

std::optional<std::uint32_t> Family26xDevice::readDspWordChecked(int address) {
    Request request = makeRequest(kCmdDspRead);
    put24(request, 2, address);
    ReplyBuffer reply;
    if (exchange(request, reply, {.code = kDspReply}) != kReadSucceeded) {
        return std::nullopt;
    }
    return getBe32(reply, 1);
}

// ---- Flash records ----

double Family26xDevice::readFirmwareVersion() {
    // The record is the base's: a read without the record's id gives 0, a
    // failed read leaves the known version as it was.
    return wxtyUsbDevice::readFirmwareVersion();
}

// Passes on only the map; a caller that must tell a damaged map from a failed read needs the state
// from readMidiMapChecked.
std::vector<std::uint8_t> Family26xDevice::readMidiMap() { return readMidiMapChecked().map; }

orvel::MidiMapRead Family26xDevice::readMidiMapChecked() {
    return readFlashMidiMap(*this, m_midiMapAddress, m_defaultMidiMapAddress);
}

// Drops the result, so a caller that has to know whether the map was stored uses
// writeMidiMapChecked.
void Family26xDevice::writeMidiMap(std::vector<std::uint8_t> map) { writeMidiMapChecked(map); }

bool Family26xDevice::writeMidiMapChecked(const std::vector<std::uint8_t>& map) {
    // The pedal takes the stored map only once the flash is known to hold it.
    if (!storeFlashMidiMap(*this, map, m_midiMapAddress)) {
        return false;
    }
    // False here means that the flash already holds the new map but the notice to the pedal did
    // not go out.
    return sendRequest(makeRequest(kCmdMidiMapStored)) == kWriteSucceeded;
}

// ---- Memory map and tables ----

void Family26xDevice::setParamTable(std::span<const ParamRow> rows) {
    // The object owns these entries through plain pointers, so they are deleted before the list is
    // cleared. Pointers taken from the old table are invalid afterwards.
    for (TYParamInfo* info : m_paramInfos) {
        delete info;
    }
    m_paramInfos.clear();
    m_paramInfos.reserve(rows.size());
    for (const ParamRow& row : rows) {
        m_paramInfos.push_back(new TYParamInfo(wxString::FromUTF8(row.name), row.paramId, row.defaultCC));
    }
}

// Takes over the addresses and rebuilds the location lists from them. User locations come first in
// m_presetLocations and selector positions after them, while factory entries go into a list of
// their own. Pointers and references to earlier locations do not survive the call.
void Family26xDevice::applyMemoryMap(const MemoryMap& map) {
    m_hasVersionInfo = map.hasVersionInfo;
    m_checkBootDuringUpdate = map.checkBootDuringUpdate;
    m_programAddress = map.programAddress;
    m_dspParamAddress = map.dspParamAddress;
    m_configAddress = map.configAddress;
    m_configSize = map.configSize;
    m_presetAddress = map.presetAddress;
    m_tableAddress = map.tableAddress;
    m_defaultMidiMapAddress = map.defaultMidiMapAddress;
    m_midiMapAddress = map.midiMapAddress;
    m_globalsAddress = map.globalsAddress;
    m_userPresetCount = map.userPresetCount;
    m_userPresetAddress = map.userPresetAddress;
    m_selectorAddress = map.selectorAddress;

    // Emptying the four lists first lets the map be applied again without doubling the entries.
    m_presetLocations.clear();
    m_factoryLocations.clear();
    m_selectorNames.Clear();
    m_factoryNames.Clear();
    for (int i = 0; i < map.userPresetCount; ++i) {
        TYPresetLocation location;
        location.number = map.firstUserLocation + i;
        location.kind = 0;
        // Each location has a flash sector to itself: with a base of 0x10000, the fourth location
        // (i = 3) is at 0x13000.
        location.address = map.userPresetAddress + kFlashSectorSize * i;
        m_presetLocations.push_back(std::move(location));
    }
    for (std::size_t j = 0; j < map.selectorNames.size(); ++j) {
        const wxString name(map.selectorNames[j]);
        m_selectorNames.Add(name);
        TYPresetLocation location;
        location.number = map.firstSelectorLocation + static_cast<int>(j);
        location.name = name;
        // The label repeats the name so that the selector position can still be told once the name
        // is replaced by that of a stored preset.
        location.label = name;
        location.kind = 1;
        location.address = map.selectorAddress + kFlashSectorSize * static_cast<int>(j);
        m_presetLocations.push_back(std::move(location));
    }
    for (std::size_t j = 0; j < map.factoryNames.size(); ++j) {
        const wxString name(map.factoryNames[j]);
        m_factoryNames.Add(name);
        TYPresetLocation location;
        // Factory entries are numbered from 0 in their own list, unlike user and selector
        // locations, which start at a number given by the map.
        location.number = static_cast<int>(j);
        location.name = name;
        location.kind = 2;
        location.readOnly = true;
        location.address = map.presetAddress + kFlashSectorSize * static_cast<int>(j);
        m_factoryLocations.push_back(std::move(location));
    }
}

}  // namespace orvel
