#include "device/models/TY260_USB.h"

#include "base/ByteFields.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ModelProtocolCodes.h"

#include <array>

wxIMPLEMENT_DYNAMIC_CLASS(TY260_USB, wxtyUsbDevice);

namespace {

using ParamRow = orvel::Family26xDevice::ParamRow;

using orvel::model_protocol::kCmdGlobal;
using orvel::model_protocol::kCmdParam;

constexpr std::uint8_t kCmd7A = 0x7A;

// The engine selector's twelve positions, in position order.
constexpr std::array<const char*, 12> kSelectorNames260 = {
    "Digital", "Diffuse", "Analog",  "Tape",    "Noise Tape", "Degrade",
    "Shifter", "Helix",   "Reverse", "Sweeper", "Rhythmic",   "Slapback",
};
constexpr std::array<const char*, 12> kSelectorNamesAdt = {
    "Digital", "Diffuse", "Analog",  "Tape",    "Noise Tape", "Resonant",
    "Shifter", "Helix",   "Reverse", "Oil Can", "Drum Echo",  "Slapback",
};

// The factory engines, the same on both products.
constexpr std::array<const char*, 26> kFactoryNames = {
    "Digital",
    "Diffuse",
    "Analog",
    "Tape",
    "Noise Tape",
    "Degrade",
    "Shifter",
    "Helix",
    "Reverse",
    "Sweeper",
    "Rhythmic",
    "Slapback",
    "Resonant Analog",
    "Tremolo",
    "Sequenced Filters",
    "Dub",
    "Chorused Delay",
    "Flanger Delay",
    "Double Helix",
    "Complex Rhythmic",
    "Lo-Fi Retro",
    "Warped Record",
    "Compound Shifter",
    "Oil Can",
    "Binson Drum Echo (Single Head)",
    "Binson Drum Echo (Multi-Head)",
};

// User presets are locations 128-255 from 0x80000, the selector positions
// 0-11 from 0x3F000, the factory engines from 0x4B000. The two products differ
// in the engines on their selector and in their firmware image size, which the
// model catalogue holds.
constexpr orvel::Family26xDevice::MemoryMap kMemoryMap260 = {
    .hasVersionInfo = true,
    .checkBootDuringUpdate = false,
    .programAddress = 0x0A000,
    .dspParamAddress = 0x14000,
    .configAddress = 0x1B000,
    .configSize = 0x300,
    .presetAddress = 0x4B000,
    .tableAddress = 0x68000,
    .defaultMidiMapAddress = 0x05000,
    .midiMapAddress = 0x06000,
    .globalsAddress = 0x08000,
    .userPresetCount = 128,
    .userPresetAddress = 0x80000,
    .selectorAddress = 0x3F000,
    .firstUserLocation = 128,
    .firstSelectorLocation = 0,
    .selectorNames = kSelectorNames260,
    .factoryNames = kFactoryNames,
};

}  // namespace

std::span<const char* const> TY260_USB::engineNames() { return kFactoryNames; }

namespace {

constexpr orvel::Family26xDevice::MemoryMap kMemoryMapAdt = [] {
    orvel::Family26xDevice::MemoryMap map = kMemoryMap260;
    map.selectorNames = kSelectorNamesAdt;
    return map;
}();

// In ascending id order; every default controller number is the id. There is
// no parameter 4 and no 101.
constexpr std::array<ParamRow, 53> kParams260 = {{
    {1, "Factory Delay Engine", 1},
    {2, "Delay Time", 2},
    {3, "Maximum Delay Time", 3},
    {5, "Feedback", 5},
    {6, "Wet/Dry Mix", 6},
    {7, "Modulation Depth", 7},
    {8, "Modulation Rate", 8},
    {9, "Intensity", 9},
    {10, "Output Level", 10},
    {11, "Diffusion", 11},
    {12, "Distortion", 12},
    {13, "High Pass Filter", 13},
    {14, "Low Pass Filter", 14},
    {15, "Sample Rate Reduction", 15},
    {16, "Sweep Filter Frequency", 16},
    {17, "Sweep Filter Q (Resonance)", 17},
    {18, "Sweep Filter Depth", 18},
    {19, "Sweep Filter Mix", 19},
    {20, "Wow and Flutter Depth", 20},
    {21, "Wow and Fultter Rate", 21},
    {22, "Wow Modulation Noise", 22},
    {23, "Tremolo Depth", 23},
    {24, "Pitch Shift Interval", 24},
    {25, "Tap 1 Level", 25},
    {26, "Tap 1 Pan", 26},
    {27, "Tap 2 Level", 27},
    {28, "Tap 2 Pan", 28},
    {29, "Tap 2 Delay Time", 29},
    {30, "Input Low Pass Filter", 30},
    {31, "Feedback Maximum", 31},
    {32, "LFO Lock to Delay Time", 32},
    {33, "Invert Left Wet Phase", 33},
    {34, "Invert Right Wet Phase", 34},
    {35, "I/O Routing Option", 35},
    {36, "Multi-Feedback Mode", 36},
    {37, "Merge Stereo Output", 37},
    {38, "Bypass/Engage", 38},
    {39, "Intensity Knob Remap", 39},
    {40, "Mod Knob Remap", 40},
    {41, "Rate Knob Remap", 41},
    {42, "Tap Tempo Division", 42},
    {50, "Octave Pitch Shift Control", 50},
    {51, "Delay Send Control", 51},
    {52, "Input Volume Control", 52},
    {80, "Preset Decrement", 80},
    {82, "Preset Increment", 82},
    {93, "Remote Tap Tempo", 93},
    {97, "Infinite Hold", 97},
    {100, "Remote Expression", 100},
    {102, "Bypass/Engage Toggle", 102},
    {103, "Recall Preset (Bypassed)", 103},
    {104, "Recall Preset (Engaged)", 104},
    {109, "MIDI Clock Enable/Disable", 109},
}};

}  // namespace

TY260_USB::TY260_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : Family26xDevice(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY260_USB), productId);
    const bool adt = productId == kProductIdAdt;
    m_model = row.model;
    m_name = row.cardName;
    applyMemoryMap(adt ? kMemoryMapAdt : kMemoryMap260);
    m_firmwareImageSize = row.firmwareImageSize;
    setParamTable(kParams260);
}

std::vector<std::uint8_t> TY260_USB::queryDeviceInfo() {
    // The boot loader of both products names itself the plain model.
    return identify({.bootLoaderName = "Velmora Delay", .bootLoaderModel = 260});
}

int TY260_USB::setParam(int paramId, std::int32_t value) {
    Request request = makeRequest(kCmdParam);
    request[2] = static_cast<std::uint8_t>(paramId);
    orvel::putLe32(request, 3, static_cast<std::uint32_t>(value));
    return sendRequest(request);
}

int TY260_USB::writeEditBuffer(std::span<const std::uint8_t> buffer) {
    return writeEditBufferParts(buffer, kEditBufferSize);
}

int TY260_USB::readEditBuffer(std::span<std::uint8_t> destination) {
    return readEditBufferParts(destination, kEditBufferSize);
}

int TY260_USB::setGlobal(int settingId, int value) {
    Request request = makeRequest(kCmdGlobal);
    request[2] = static_cast<std::uint8_t>(settingId);
    request[3] = static_cast<std::uint8_t>(value);
    return sendRequest(request);
}

int TY260_USB::sendCommand7A(std::uint8_t a, std::uint8_t b) {
    Request request = makeRequest(kCmd7A);
    request[2] = a;
    request[3] = b;
    return sendRequest(request);
}

std::vector<std::uint8_t> TY260_USB::readDspMemory(std::int16_t address, std::uint8_t /*bank*/) {
    return readDspBlock(address, std::nullopt);
}

double TY260_USB::readDspValue(int address) {
    constexpr double kFraction = 1.0 / (1 << 23);
    return static_cast<double>(readDspWordChecked(address).value_or(0)) * kFraction;
}

std::uint32_t TY260_USB::readDspWord(int address) { return readDspWordChecked(address).value_or(0); }

int TY260_USB::readCurrentPreset() { return readCurrentPresetWith(kEditBufferSize); }
