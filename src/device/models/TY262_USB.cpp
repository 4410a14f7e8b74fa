#include "device/models/TY262_USB.h"

#include "base/ByteFields.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ModelProtocolCodes.h"

#include <array>

wxIMPLEMENT_DYNAMIC_CLASS(TY262_USB, wxtyUsbDevice);

namespace {

using ParamRow = orvel::Family26xDevice::ParamRow;

using orvel::model_protocol::kCmdGlobal;
using orvel::model_protocol::kCmdParam;

constexpr std::uint8_t kParamAcknowledged = 't';

// The twelve reverb engines of the selector, in position order.
constexpr std::array<const char*, 12> kSelectorNames262 = {
    "Room",    "Hall L",  "E-Dome",   "Yelvin", "Plate",     "Lo-Fi",
    "Modverb", "Shimmer", "Echoverb", "Swell",  "Offspring", "Reverse",
};

// User presets are locations 0-127 from 0x100000, the selector positions
// 128-139 from 0x180000; there are no factory engines.
constexpr orvel::Family26xDevice::MemoryMap kMemoryMap262 = {
    .hasVersionInfo = true,
    .checkBootDuringUpdate = false,
    .programAddress = 0x0A000,
    .dspParamAddress = 0x28000,
    .configAddress = 0x80000,
    .presetAddress = 0x100000,
    .tableAddress = 0x50000,
    .defaultMidiMapAddress = 0x05000,
    .midiMapAddress = 0x06000,
    .globalsAddress = 0x08000,
    .userPresetCount = 128,
    .userPresetAddress = 0x100000,
    .selectorAddress = 0x180000,
    .firstUserLocation = 0,
    .firstSelectorLocation = 128,
    .selectorNames = kSelectorNames262,
};

// Engine A's rows, then engine B's in the same order, then the pedal's own.
// Engine A's "Pre-Delay Mod Depth" has no letter.
constexpr std::array<ParamRow, 59> kParams262 = {{
    {1, "Reverb Engine A", 1},
    {2, "Time A", 2},
    {3, "Mix A", 3},
    {4, "Pre-Delay A", 4},
    {5, "Treble A", 5},
    {6, "Output A", 6},
    {7, "Bass A", 7},
    {8, "Diffusion A", 8},
    {9, "Modulation Depth A", 9},
    {10, "Modulation Rate A", 10},
    {11, "Pre-Delay Feedback A", 11},
    {12, "Pre-Delay Mod Depth", 12},
    {13, "Size A", 13},
    {14, "Input Low Cut A", 14},
    {15, "Engine Param 1 A", 15},
    {16, "Engine Param 2 A", 16},
    {17, "Engine Param 3 A", 17},
    {18, "Engine Param 4 A", 18},
    {19, "Engine Param 5 A", 19},
    {20, "Engine Special Control A", 20},
    {25, "Reverb Engine B", 25},
    {26, "Time B", 26},
    {27, "Mix B", 27},
    {28, "Pre-Delay B", 28},
    {29, "Treble B", 29},
    {30, "Output B", 30},
    {31, "Bass B", 31},
    {32, "Diffusion B", 32},
    {33, "Modulation Depth B", 33},
    {34, "Modulation Rate B", 34},
    {35, "Pre-Delay Feedback B", 35},
    {36, "Pre-Delay Mod Depth B", 36},
    {37, "Size B", 37},
    {38, "Input Low Cut B", 38},
    {39, "Engine Param 1 B", 39},
    {40, "Engine Param 2 B", 40},
    {41, "Engine Param 3 B", 41},
    {42, "Engine Param 4 B", 42},
    {43, "Engine Param 5 B", 43},
    {44, "Engine Special Control B", 44},
    {50, "Dual/Single Mode", 50},
    {53, "I/O Routing Option", 53},
    {54, "Reverb Send", 54},
    {55, "A/B Crossfade (A+B Parallel Mode)", 55},
    {49, "Dual Mode - Analog Dry Level", -1},
    {57, "Dual Mode - Control 1", -1},
    {58, "Dual Mode - Control 2", -1},
    {66, "Both A & B Mix", -1},
    {67, "Both A & B Output", -1},
    {80, "Preset Decrement", 80},
    {82, "Preset Increment", 82},
    {93, "Remote Tap Function", 93},
    {100, "Remote Expression", 100},
    {101, "Bypass/Engage", 101},
    {102, "Toggle Bypass/Engage", 102},
    {103, "Recall Preset - Bypass", 103},
    {104, "Recall Preset - Engaged", 104},
    {97, "Remote Hold Function", 97},
    {109, "MIDI Clock Enable/Disable", 109},
}};

}  // namespace

const orvel::Family26xDevice::MemoryMap& TY262_USB::model262MemoryMap() { return kMemoryMap262; }

TY262_USB::TY262_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : Family26xDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY262_USB), productId);
    m_model = row.model;
    m_name = row.cardName;
    applyMemoryMap(kMemoryMap262);
    m_firmwareImageSize = row.firmwareImageSize;
    setParamTable(kParams262);
}

std::vector<std::uint8_t> TY262_USB::queryDeviceInfo() {
    return identify({.bootLoaderName = "Oskaran Reverb", .bootLoaderModel = 262, .recordsPresetChecksum = true});
}

int TY262_USB::setParam(int paramId, std::int32_t value, bool acknowledge) {
    Request request = makeRequest(kCmdParam);
    request[2] = static_cast<std::uint8_t>(paramId);
    orvel::putLe32(request, 3, static_cast<std::uint32_t>(value));
    request[7] = acknowledge ? 1 : 0;
    if (!acknowledge) {
        return sendRequest(request);
    }
    ReplyBuffer reply;
    return exchange(request, reply, {.code = kParamAcknowledged}) == kReadSucceeded ? kReadSucceeded : 0;
}

int TY262_USB::writeEditBuffer(std::span<const std::uint8_t> buffer) {
    return writeEditBufferParts(buffer, kEditBufferSize);
}

int TY262_USB::readEditBuffer(std::span<std::uint8_t> destination) {
    return readEditBufferParts(destination, kEditBufferSize);
}

int TY262_USB::setGlobal(int settingId, int value) {
    Request request = makeRequest(kCmdGlobal);
    request[2] = static_cast<std::uint8_t>(settingId);
    orvel::putBe16(request, 3, static_cast<std::uint16_t>(value));
    return sendRequest(request);
}

std::vector<std::uint8_t> TY262_USB::readDspMemory(std::int16_t address, std::uint8_t bank) {
    return readDspBlock(address, bank);
}

// Also the model 263's: it asks for the 61 bytes of this model and uses only
// the edited flag and the location of the replies.
int TY262_USB::readCurrentPreset() { return readCurrentPresetWith(kEditBufferSize); }
