/*
 * Drives the hub by fixed-length reports: a request carries its command in byte 1 and an answer
 * carries its code in byte 0. Commands with an answer go through exchange(), checked one-way
 * commands through sendRequest(), and live parameter changes and scene recall through
 * writeReport(). Identification reads the version, then the port table, then the scene names, and
 * stores the last two in m_subDevices and m_scenes under m_cardMutex. Scenes and pedal presets are
 * cut into 32-byte pieces, and m_ioMutex is held for the whole transfer so that its reports stay
 * together. The pedal firmware methods each perform one step and keep no progress, so the order of
 * steps is up to the caller.
 */
#include "device/models/TY164_USB.h"

#include "base/ByteFields.h"
#include "device/StoredRecords.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ModelProtocolCodes.h"
#include "formats/SevenBitPairs.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(TY164_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kCmdIdentify;
using orvel::model_protocol::kReplyIdentify;

// These codes land in request byte 1. writeScene and writePedalPreset depend on that position when
// they overwrite data[1] to turn the last data report into a commit.
constexpr std::uint8_t kCmdPortTable = 0x46;
constexpr std::uint8_t kCmdSceneName = 0x44;
constexpr std::uint8_t kCmdRecallScene = 0x43;
constexpr std::uint8_t kCmdReadScene = 0x48;
constexpr std::uint8_t kCmdBeginScene = 0x4D;
constexpr std::uint8_t kCmdSceneData = 0x4E;
constexpr std::uint8_t kCmdCommitScene164 = 0x4F;
constexpr std::uint8_t kCmdEraseScenes = 0x4C;
constexpr std::uint8_t kCmdHubGlobals = 0x4A;
constexpr std::uint8_t kCmdReadPedal = 0x6C;
constexpr std::uint8_t kCmdBeginPedal = 0x6D;
constexpr std::uint8_t kCmdPedalData = 0x6E;
constexpr std::uint8_t kCmdCommitPedal = 0x6F;
constexpr std::uint8_t kCmdPedalParamByte = 0x70;
constexpr std::uint8_t kCmdPedalParam = 0x71;
constexpr std::uint8_t kCmdPedalChannel = 0x58;
constexpr std::uint8_t kCmdPedalStartUpdate = 0x50;
constexpr std::uint8_t kCmdPedalChecksum = 0x51;
constexpr std::uint8_t kCmdPedalBoot = 0x53;
constexpr std::uint8_t kCmdPedalErase = 0x54;
constexpr std::uint8_t kCmdPedalBlock = 0x55;
constexpr std::uint8_t kCmdPedalFinish = 0x57;

// The port table and the pedal firmware commands answer with the same code, so the code alone does
// not tell which command was answered. enterPedalBootMode and erasePedal therefore also compare
// reply bytes 1 and 2.
constexpr int kReplyPortTable = ' ';
constexpr int kReplyNoScene = 0x11;
constexpr int kReplySceneName = 0x12;
constexpr int kReplyPacket = 0xAC;
// 'L' is 0x4C, the same value as kCmdEraseScenes.
constexpr int kReplyErased = 'L';
constexpr int kReplyPedal = ' ';

constexpr int kEraseScenesTimeoutMs = 5000;
constexpr int kErasePedalTimeoutMs = 3000;
constexpr std::uint8_t kBootLoaderMarker = 2;
constexpr std::size_t kPacketPayload = 32;
constexpr std::size_t kPacketDataOffset = 5;   // in a reply
// 7 + 32 = 39, so a data request is filled to its last byte. A larger payload or offset would run
// past the request buffer.
constexpr std::size_t kRequestDataOffset = 7;  // in a scene or pedal data request
constexpr std::size_t kPedalBlockSize = 32;

// Keeps the low 8 bits without a range check: 300 becomes 44 and -1 becomes 255. Callers must pass
// values that fit a byte.
constexpr std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

// wxIMPLEMENT_DYNAMIC_CLASS needs a default constructor. This one adds no port records, so code
// that walks m_subDevices has to go by its size and not assume five entries.
TY164_USB::TY164_USB() = default;

TY164_USB::TY164_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : wxtyUsbDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    // The model, card name and firmware size come from the catalog row for this class and product
    // id, so a new product id needs a matching row there.
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY164_USB), productId);
    m_model = row.model;
    m_name = row.cardName;
    m_hasSubDevices = true;
    m_firmwareImageSize = row.firmwareImageSize;
    // writeBackup uses this count as its upper bound for locations, so it has to agree with the
    // number of scenes that loadSceneNames reads.
    m_userPresetCount = orvel::kHubSceneCount;
    m_checkBootDuringUpdate = false;
    m_postUpdateDelay = 3000;
    // A 45-unit header, five rows of 30 units and 2 units of margin.
    m_cardHeight = static_cast<int>(197 * cardScale);
    // One record per port is created here, in port order, and updateSubDevices later refreshes the
    // same objects. The index in m_subDevices is therefore the port number everywhere in this
    // class.
    for (std::size_t port = 0; port < orvel::kHubPortCount; ++port) {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        placePortRecord(port, x, y, width, height);
        // The empty records keep their own scale of 1 until the hub reports a pedal.
        m_subDevices.push_back(new wxtySubDevice(0, static_cast<int>(port), -1, 0, false, 1.0, width, height, x, y));
    }
}

TY164_USB::~TY164_USB() = default;

// Computes a row's rectangle from the card's current position and scale. Rows are 30 units apart
// (26 high, 4 between): at scale 1, port 2 starts 45 + 2 * 30 = 105 units below the card's top.
// The sum is truncated once at the end, so rounding errors do not add up from row to row.
void TY164_USB::placePortRecord(std::size_t port, int& x, int& y, int& width, int& height) const {
    const double s = m_cardScale;
    const double i = static_cast<double>(port);
    x = static_cast<int>(m_cardX + 5.0 * s);
    // The same sum as the base uses when the card moves, so both agree to the pixel.
    y = static_cast<int>(m_cardY + 26.0 * s * i + 45.0 * s + 4.0 * s * i);
    width = static_cast<int>(m_cardWidth - 10.0 * s);
    height = static_cast<int>(26.0 * s);
}

// ---- Identification, ports and scene names ----

std::optional<TY164_USB::ReplyBuffer> TY164_USB::identify() {
    ReplyBuffer reply{};
    // A result of zero or less covers both a failed transfer and a missing answer; callers see
    // just an empty optional.
    if (exchange(makeRequest(kCmdIdentify), reply, {.code = kReplyIdentify}) <= 0) {
        return std::nullopt;
    }
    return reply;
}

std::vector<std::uint8_t> TY164_USB::queryDeviceInfo() {
    const std::optional<ReplyBuffer> identified = identify();
    if (!identified) {
        return {};
    }
    const ReplyBuffer& reply = *identified;
    std::vector<std::uint8_t> result(reply.begin(), reply.begin() + kReplyLength);

    const int major = reply[2];
    // The minor number is padded to two digits, so minor 5 gives "1.05" and minor 12 gives "1.12".
    // Without the padding, 1.5 would compare as newer than 1.12.
    const int minor = reply[3];
    const wxString versionText =
        minor > 9 ? wxString::Format("%d.%d", major, minor) : wxString::Format("%d.0%d", major, minor);
    double parsed = 0.0;
    const double version = versionText.ToCDouble(&parsed) ? std::round(parsed * 100.0) / 100.0 : 0.0;

    // Byte 1 is also where readHubGlobals finds the MIDI channel, so a running hub can report 2
    // there as well. The version outside 1.0 to 1.9 is what separates the boot loader from a hub
    // whose channel byte is 2.
    if ((version < 1.0 || version > 1.9) && reply[1] == kBootLoaderMarker) {
        m_firmwareVersion = version;
        m_firmwareText = wxString("bootloader v2");
        m_name = wxString("Orvel Hub");
        m_inBootMode = true;
        // Returns before the port table and the scene names are requested; the lists keep what
        // they held before.
        return result;
    }

    // The result is not checked: when the port table does not arrive, the records keep their
    // earlier content and identification carries on with the scene names.
    updateSubDevices();
    if (!loadSceneNames()) {
        return {};
    }
    // Set only after the scene names have been read, so a failure above leaves the previous
    // version and boot state in place.
    m_firmwareVersion = version;
    m_firmwareText = "fw " + versionText;
    m_inBootMode = false;
    return result;
}

std::vector<std::uint8_t> TY164_USB::queryHubInfo() { return queryDeviceInfo(); }

bool TY164_USB::updateSubDevices() {
    Request request = makeRequest(kCmdPortTable);
    request[2] = 0;
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kReplyPortTable}) <= 0) {
        return false;
    }
    // The card may be painted or pressed meanwhile on the GUI thread.
    std::lock_guard lock(m_cardMutex);
    // The smaller of the two counts keeps the loop inside the records even when the object was
    // built without any.
    const std::size_t ports = std::min<std::size_t>(m_subDevices.size(), orvel::kHubPortCount);
    for (std::size_t i = 0; i < ports; ++i) {
        // Each port has four bytes, starting at reply byte 2: port 0 uses bytes 2 to 5 and port 4
        // uses bytes 18 to 21. A first byte of 0 means that the port is empty.
        const std::uint8_t* entry = &reply[2 + 4 * i];
        // The record is changed in place and never replaced, so pointers held in m_subDevices stay
        // valid across a refresh.
        wxtySubDevice& record = *m_subDevices[i];
        if (entry[0] == 0) {
            record.m_productId = 0;
            record.m_present = false;
            record.m_name.clear();
            record.m_hasUpdateButton = false;
            record.m_hasOptionsButton = false;
            record.m_midiChannel = -1;
            continue;
        }
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        placePortRecord(i, x, y, width, height);
        // A port code of 20 gives product id 220. Codes above 55 give ids above 255, so an id must
        // not be stored in a single byte.
        const int productId = 200 + entry[0];
        record.reset(productId, static_cast<int>(i), entry[1], entry[2], entry[3] != 0, m_cardScale, width, height, x,
                     y);
        record.m_present = true;
        record.m_name = orvel::hubPortModelName(productId);
        record.m_hasOptionsButton = wxtySubDevice::offersHardwareOptions(productId);
    }
    return true;
}

bool TY164_USB::loadSceneNames() {
    {
        std::lock_guard lock(m_cardMutex);
        // Clearing first is what leaves the list empty when a later read fails. The lock ends with
        // this block because the reads below can take long and must not block the card.
        m_scenes.clear();
    }
    // Names are collected in a local list and moved into m_scenes in one step at the end, so
    // readers see either an empty list or a complete one.
    std::vector<HUB_SCENE_DATA> scenes;
    scenes.reserve(orvel::kHubSceneCount);
    for (int location = 0; location < orvel::kHubSceneCount; ++location) {
        // A hub that stops answering would otherwise cost a full time-out per location.
        const std::optional<SceneNameReply> name = readSceneNameReply(location);
        if (!name) {
            return false;
        }
        // A scene named with blanks only reads as an empty name: only the
        // hub's "no scene" answer makes the location free.
        HUB_SCENE_DATA& entry = scenes.emplace_back();
        entry.name = name->name;
        entry.emptyFlag = name->stored ? 0 : 1;
        entry.secondEmptyFlag = entry.emptyFlag;
        // Entries are appended in location order with no gaps, so the index in the list equals the
        // location. listedScene and setListedScene rely on that.
        entry.location = byteOf(location);
        entry.notes = name->name;
    }
    std::lock_guard lock(m_cardMutex);
    m_scenes = std::move(scenes);
    return true;
}

std::vector<wxtySubDevice::State> TY164_USB::ports() const {
    std::lock_guard lock(m_cardMutex);
    std::vector<wxtySubDevice::State> states;
    states.reserve(m_subDevices.size());
    for (const wxtySubDevice* record : m_subDevices) {
        states.push_back(record->state());
    }
    return states;
}

std::optional<wxtySubDevice::State> TY164_USB::port(int index) const {
    std::lock_guard lock(m_cardMutex);
    if (index < 0 || static_cast<std::size_t>(index) >= m_subDevices.size()) {
        return std::nullopt;
    }
    return m_subDevices[static_cast<std::size_t>(index)]->state();
}

// Changes just the record that the card shows; nothing is sent to the hub. An index outside the
// records is ignored without notice.
void TY164_USB::setPortMidiChannel(int index, int midiChannel) {
    std::lock_guard lock(m_cardMutex);
    if (index >= 0 && static_cast<std::size_t>(index) < m_subDevices.size()) {
        m_subDevices[static_cast<std::size_t>(index)]->m_midiChannel = midiChannel;
    }
}

std::vector<HUB_SCENE_DATA> TY164_USB::scenes() const {
    std::lock_guard lock(m_cardMutex);
    return m_scenes;
}

std::optional<HUB_SCENE_DATA> TY164_USB::listedScene(int location) const {
    std::lock_guard lock(m_cardMutex);
    if (location < 0 || static_cast<std::size_t>(location) >= m_scenes.size()) {
        return std::nullopt;
    }
    return m_scenes[static_cast<std::size_t>(location)];
}

// Updates the list in memory only. writeScene does not touch the list, so a caller that stores a
// scene has to bring the entry up to date here.
bool TY164_USB::setListedScene(int location, const HUB_SCENE_DATA& scene) {
    std::lock_guard lock(m_cardMutex);
    if (location < 0 || static_cast<std::size_t>(location) >= m_scenes.size()) {
        return false;
    }
    m_scenes[static_cast<std::size_t>(location)] = scene;
    return true;
}

std::optional<TY164_USB::SceneNameReply> TY164_USB::readSceneNameReply(int location) {
    Request request = makeRequest(kCmdSceneName);
    request[2] = byteOf(location);
    ReplyBuffer reply{};
    // Two different codes are valid answers here, so the exchange accepts any code and the checks
    // below sort them.
    if (exchange(request, reply, {.code = kAnyReplyCode}) <= 0) {
        return std::nullopt;
    }
    if (reply[0] == kReplyNoScene) {
        // The default value means that the hub answered and the location is free, unlike an empty
        // optional, which means that nothing is known about it.
        return SceneNameReply{};
    }
    if (reply[0] != kReplySceneName) {
        return std::nullopt;
    }
    // The name field is the 31 bytes from reply byte 6 to byte 36. Trailing blanks are removed
    // afterwards, so a name of blanks alone ends up empty while stored stays true.
    SceneNameReply stored{.stored = true, .name = orvel::decodeStoredName(std::span(reply).subspan(6, 31))};
    stored.name.Trim(true);
    return stored;
}

// Drops the stored flag, so a free location and a scene named with blanks both give an empty
// string. Use readSceneNameReply where the two must be told apart.
std::optional<wxString> TY164_USB::readSceneNameChecked(int location) {
    const std::optional<SceneNameReply> reply = readSceneNameReply(location);
    if (!reply) {
        return std::nullopt;
    }
    return reply->name;
}

wxString TY164_USB::readSceneName(int location) { return readSceneNameChecked(location).value_or(wxString()); }

// ---- Scenes ----

bool TY164_USB::recallScene(int location) {
    Request request = makeRequest(kCmdRecallScene);
    request[2] = byteOf(location);
    // True means that the whole report was written, not that the location holds a scene or that
    // the hub switched to it.
    return writeReport(request) == static_cast<int>(kRequestLength);
}

// The first packet comes through exchange() and states in bytes 1 and 2 how many packets the
// answer has; the rest are read straight from the handle. Packets are stored in order of arrival,
// and no sequence number is compared.
std::optional<TY164_USB::Packets> TY164_USB::readPackets(const Request& request, std::size_t maxPackets) {
    // Held until the last packet is read; another locked command in between could take packets
    // that belong to this answer.
    std::lock_guard lock(m_ioMutex);
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kReplyPacket}) <= 0) {
        return std::nullopt;
    }
    const std::size_t count = orvel::getBe16(reply, 1);
    // This bound protects the copies below: the buffer has room for maxPackets pieces, and a
    // larger count would write past its end.
    if (count == 0 || count > maxPackets) {
        return std::nullopt;
    }
    Packets packets;
    packets.bytes.assign(maxPackets * kPacketPayload, 0);
    // The buffer always has the maximum size, so the decoders need this number to tell received
    // data from padding. Three packets give 96 received bytes, even in a 704-byte scene buffer.
    packets.received = count * kPacketPayload;
    std::copy_n(reply.begin() + kPacketDataOffset, kPacketPayload, packets.bytes.begin());
    for (std::size_t j = 1; j < count; ++j) {
        // A lost or refused packet would leave 32 bytes of zeros that look like
        // settings, so the whole read fails instead.
        const int length = orvel::readReport(m_handle, reply.data(), reply.size(), kDefaultTimeoutMs);
        if (length != static_cast<int>(kReplyLength) || reply[0] != kReplyPacket) {
            if (length >= 0) {
                // The packets behind this one are still coming.
                noteRepliesStillDue(static_cast<int>(count - j) - (length == 0 ? 0 : 1));
            }
            return std::nullopt;
        }
        std::copy_n(reply.begin() + kPacketDataOffset, kPacketPayload,
                    packets.bytes.begin() + static_cast<std::ptrdiff_t>(j * kPacketPayload));
    }
    return packets;
}

bool TY164_USB::readScene(int location, HUB_SCENE_DATA& scene) {
    Request request = makeRequest(kCmdReadScene);
    request[2] = byteOf(location);
    const auto packets = readPackets(request, kScenePackets);
    if (!packets) {
        return false;
    }
    auto decoded =
        orvel::decodeSceneImage(packets->bytes, packets->received, byteOf(location), &orvel::hubScenePedalParamSize);
    if (!decoded) {
        return false;
    }
    scene = std::move(*decoded);
    return true;
}

bool TY164_USB::writeScene(int location, HUB_SCENE_DATA& scene, int mode) {
    std::lock_guard lock(m_ioMutex);
    // This changes the caller's record even when encoding or sending fails further down.
    scene.name = orvel::fitSceneName(scene.name);
    const auto image = orvel::encodeSceneImage(scene, byteOf(location));
    if (!image) {
        return false;
    }
    const auto sent = [this](const Request& request) {
        return sendRequest(request) == static_cast<int>(kRequestLength);
    };
    // The lock taken above spans begin, data and commit, so no other command that takes the I/O
    // mutex can slip into the sequence. A failed report ends it at once, without a commit.
    if (!sent(makeRequest(kCmdBeginScene))) {
        return false;
    }
    // The four header bytes of the image are the hub's own and are not sent:
    // the data starts at image byte 4, and the last report runs 4 bytes past
    // the image's end, which go as zeros.
    Request data{};
    for (std::size_t j = 0; j < kScenePackets; ++j) {
        // A fresh request for each piece keeps bytes of the previous one out of the short last
        // report.
        data = makeRequest(kCmdSceneData);
        data[2] = byteOf(location);
        data[3] = 0;
        data[4] = byteOf(kScenePackets);
        orvel::putBe16(data, 5, static_cast<std::uint16_t>(j));
        // Piece 0 starts at image byte 4. Piece 21 starts at 4 + 32 * 21 = 676 and has only 704 -
        // 676 = 28 bytes left, hence the minimum on the next line.
        const std::size_t from = 4 + kPacketPayload * j;
        const std::size_t count = std::min(kPacketPayload, image->size() - from);
        std::copy_n(image->begin() + static_cast<std::ptrdiff_t>(from), count, data.begin() + kRequestDataOffset);
        if (!sent(data)) {
            return false;
        }
    }
    // The commit is the last data report with its first bytes replaced.
    data[1] = kCmdCommitScene164;
    // The location moves from byte 2 to byte 3 here because the mode takes its place. Everything
    // from byte 4 on still holds the last data report, including its packet count and index.
    data[2] = byteOf(mode);
    data[3] = byteOf(location);
    return sent(data);
}

bool TY164_USB::eraseScenes() {
    ReplyBuffer reply{};
    // A longer time-out is passed because the hub answers only once, with the erased code, and
    // that answer decides the result.
    return exchange(makeRequest(kCmdEraseScenes), reply, {.code = kReplyErased, .timeoutMs = kEraseScenesTimeoutMs}) >
           0;
}

bool TY164_USB::factoryReset() { return eraseScenes(); }

std::optional<std::array<int, 9>> TY164_USB::readHubGlobals() {
    // Channel, omni, MIDI out mode, the three controllers and auto save sit
    // at these bytes of the reply; the calibration follows, big-endian.
    constexpr std::array<std::size_t, 7> kSettingBytes{1, 4, 5, 6, 7, 8, 9};
    constexpr std::size_t kCalibrationMinAt = 10;
    const std::optional<ReplyBuffer> reply = identify();
    if (!reply) {
        return std::nullopt;
    }
    std::array<int, 9> values{};
    for (std::size_t i = 0; i < kSettingBytes.size(); ++i) {
        values[i] = (*reply)[kSettingBytes[i]];
    }
    // The calibration minimum is in bytes 10 and 11 and the maximum in bytes 12 and 13: 0x01
    // followed by 0x2C reads as 300.
    values[7] = orvel::getBe16(*reply, kCalibrationMinAt);
    values[8] = orvel::getBe16(*reply, kCalibrationMinAt + 2);
    return values;
}

// The request has no version bytes, so its offsets differ from those readHubGlobals uses: the omni
// setting is byte 4 of the reply but byte 3 here, and the calibration starts at 9 instead of 10.
// The two layouts must not be shared.
bool TY164_USB::writeHubGlobals(int midiChannel, int omni, int midiOutMode, int motionXController,
                                int motionYController, int expressionController, int autoSceneSave, int calibrationMin,
                                int calibrationMax) {
    Request request = makeRequest(kCmdHubGlobals);
    request[2] = byteOf(midiChannel);
    request[3] = byteOf(omni);
    request[4] = byteOf(midiOutMode);
    request[5] = byteOf(motionXController);
    request[6] = byteOf(motionYController);
    request[7] = byteOf(expressionController);
    request[8] = byteOf(autoSceneSave);
    orvel::putBe16(request, 9, static_cast<std::uint16_t>(calibrationMin));
    orvel::putBe16(request, 11, static_cast<std::uint16_t>(calibrationMax));
    return sendRequest(request) == static_cast<int>(kRequestLength);
}

// ---- Pedals behind the hub ----

bool TY164_USB::readPedalPreset(int productId, int midiChannel, HUB_PEDAL_DATA& pedal) {
    Request request = makeRequest(kCmdReadPedal);
    request[2] = orvel::hubPortCode(productId);
    request[3] = byteOf(midiChannel);
    // Five packets are the upper limit, not a required count. decodePedalPresetEntry gets the
    // received length and the model's parameter size and decides whether the entry is usable.
    const auto packets = readPackets(request, kPedalPackets);
    if (!packets) {
        return false;
    }
    const auto decoded = orvel::decodePedalPresetEntry(
        packets->bytes, packets->received, static_cast<std::size_t>(orvel::hubScenePedalParamSize(productId)));
    if (!decoded) {
        return false;
    }
    pedal = *decoded;
    return true;
}

bool TY164_USB::writePedalPreset(const HUB_PEDAL_DATA& pedal) {
    // Encoding comes first, so an entry that cannot be encoded is refused before the hub has been
    // told to expect data.
    const auto entry = orvel::encodePedalEntry(pedal, true);
    if (!entry) {
        return false;
    }
    std::lock_guard lock(m_ioMutex);
    const auto sent = [this](const Request& request) {
        return sendRequest(request) == static_cast<int>(kRequestLength);
    };
    Request begin = makeRequest(kCmdBeginPedal);
    begin[2] = (*entry)[0];
    begin[3] = pedal.midiChannel;
    if (!sent(begin)) {
        return false;
    }
    Request data{};
    for (std::size_t i = 0; i < kPedalPackets; ++i) {
        data = makeRequest(kCmdPedalData);
        data[4] = byteOf(kPedalPackets);
        orvel::putBe16(data, 5, static_cast<std::uint16_t>(i));
        // Unlike a scene, the entry is sent from its first byte. With 133 bytes, the fifth piece
        // starts at 128 and carries 5 bytes; the rest of that report keeps what makeRequest put
        // there.
        const std::size_t from = kPacketPayload * i;
        const std::size_t count = std::min(kPacketPayload, entry->size() - from);
        std::copy_n(entry->begin() + static_cast<std::ptrdiff_t>(from), count, data.begin() + kRequestDataOffset);
        if (!sent(data)) {
            return false;
        }
    }
    // Only the command byte changes, so the commit repeats the index and data of the last piece.
    data[1] = kCmdCommitPedal;
    return sent(data);
}

int TY164_USB::sendPedalParamByte(int portCode, int midiChannel, int paramId, std::uint8_t value) {
    Request request = makeRequest(kCmdPedalParamByte);
    request[2] = byteOf(portCode);
    request[3] = byteOf(midiChannel);
    request[4] = byteOf(paramId);
    request[5] = value;
    // The raw write result is passed on, so callers compare it with the request length and must
    // not treat it as a bool: -1 would count as true.
    return writeReport(request);
}

int TY164_USB::sendPedalParam(int portCode, int midiChannel, int paramId, std::int32_t value) {
    Request request = makeRequest(kCmdPedalParam);
    request[2] = byteOf(portCode);
    request[3] = byteOf(midiChannel);
    request[4] = byteOf(paramId);
    // This value goes low byte first, unlike the 16-bit fields in this class: 300 is sent as 2C 01
    // 00 00. Negative values keep their two's complement bits.
    orvel::putLe32(request, 5, static_cast<std::uint32_t>(value));
    return writeReport(request);
}

// The port's record is not changed here; setPortMidiChannel does that, and true means only that
// the request was sent.
bool TY164_USB::setPedalMidiChannel(int portIndex, int productId, int midiChannel) {
    Request request = makeRequest(kCmdPedalChannel);
    request[2] = byteOf(portIndex);
    request[3] = orvel::hubPortCode(productId);
    request[4] = byteOf(midiChannel);
    return sendRequest(request) == static_cast<int>(kRequestLength);
}

// ---- Older-line pedal firmware ----

namespace {

// Request bytes 2 and 3 of the pedal firmware commands: port index, port code.
void addressPedal(std::span<std::uint8_t> request, int portIndex, int productId) {
    request[2] = byteOf(portIndex);
    request[3] = orvel::hubPortCode(productId);
}

}  // namespace

bool TY164_USB::startPedalUpdate(int portIndex, int productId, std::uint8_t value) {
    Request request = makeRequest(kCmdPedalStartUpdate);
    addressPedal(request, portIndex, productId);
    request[4] = value;
    return sendRequest(request) == static_cast<int>(kRequestLength);
}

bool TY164_USB::enterPedalBootMode(int portIndex, int productId) {
    Request request = makeRequest(kCmdPedalBoot);
    addressPedal(request, portIndex, productId);
    // Ids up to 255 keep their port code, while 256 to 455 have a low byte below 200 and are sent
    // with code 0. For example, 220 stays as addressed, but 256 has low byte 0 and is cleared.
    if ((productId & 0xFF) < 200) {
        request[3] = 0;
    }
    ReplyBuffer reply{};
    // Byte 1 must be 0 and byte 2 must be the comma; any other answer with the shared pedal code
    // counts as a failure.
    return exchange(request, reply, {.code = kReplyPedal}) > 0 && reply[1] == 0 && reply[2] == ',';
}

bool TY164_USB::erasePedal(int portIndex, int productId, std::uint8_t value) {
    Request request = makeRequest(kCmdPedalErase);
    addressPedal(request, portIndex, productId);
    request[4] = value;
    ReplyBuffer reply{};
    return exchange(request, reply, {.code = kReplyPedal, .timeoutMs = kErasePedalTimeoutMs}) > 0 && reply[1] == 0 &&
           reply[2] == 0x1E;
}

bool TY164_USB::writePedalBlock(int portIndex, int productId, int address, const std::vector<std::uint8_t>& block) {
    // Checked first because copy_n below reads 32 bytes whatever the vector's size is.
    if (block.size() < kPedalBlockSize) {
        return false;
    }
    Request request = makeRequest(kCmdPedalBlock);
    addressPedal(request, portIndex, productId);
    // The address has two bytes, high byte first, so only its low 16 bits reach the pedal.
    orvel::putBe16(request, 4, static_cast<std::uint16_t>(address));
    // The data starts at byte 6 here, directly after the address, and not at kRequestDataOffset as
    // in the scene and preset reports.
    std::copy_n(block.begin(), kPedalBlockSize, request.begin() + 6);
    return sendRequest(request) == static_cast<int>(kRequestLength);
}

bool TY164_USB::finishPedalUpdate(int portIndex, int productId) {
    Request request = makeRequest(kCmdPedalFinish);
    addressPedal(request, portIndex, productId);
    // No answer is read, so true means only that the request went out. The checksum read is the
    // separate way to learn what the pedal holds.
    return sendRequest(request) == static_cast<int>(kRequestLength);
}

std::optional<std::uint16_t> TY164_USB::readPedalChecksumChecked(int portIndex, int productId, std::uint8_t value) {
    Request request = makeRequest(kCmdPedalChecksum);
    addressPedal(request, portIndex, productId);
    request[4] = value;
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kReplyPedal}) <= 0) {
        return std::nullopt;
    }
    // Two 7-bit pairs, high byte first.
    std::array<std::uint8_t, 2> sum{};
    // Four reply bytes, 1 to 4, become two: decoded bytes 0x12 and 0x34 give the sum 0x1234.
    decode7bitPairs(std::span(reply).subspan(1, 4), sum, 4);
    return orvel::getBe16(sum, 0);
}

std::uint16_t TY164_USB::readPedalChecksum(int portIndex, int productId, std::uint8_t value) {
    return readPedalChecksumChecked(portIndex, productId, value).value_or(0);
}
