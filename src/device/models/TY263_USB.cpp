#include "device/models/TY263_USB.h"

#include "device/models/ModelCatalog.h"

#include <array>

// Registered with the device base as its base, like every model: a kind test
// against TY262_USB does not match a model 263.
wxIMPLEMENT_DYNAMIC_CLASS(TY263_USB, wxtyUsbDevice);

namespace {

using ParamRow = orvel::Family26xDevice::ParamRow;

constexpr std::uint8_t kCmdSwitch = 0x80;

// Engine A's (delay) rows, engine B's (reverb) rows in the same order, then
// the pedal's own.
constexpr std::array<ParamRow, 36> kParams263 = {{
    {1, "Delay (A) Engine", 1},
    {2, "Delay (A) Time", 2},
    {3, "Delay (A) Mix", 3},
    {4, "Delay (A) Feedback", 4},
    {5, "Delay (A) Tone", 5},
    {6, "Delay (A) Control 1", 6},
    {7, "Delay (A) Control 2", 7},
    {8, "Delay (A) Output", 8},
    {9, "Delay (A) Tap Tempo Division", 9},
    {10, "Delay (A) Stereo Division", 10},
    {15, "Reverb (B) Engine", 15},
    {16, "Reverb (B) Time", 16},
    {17, "Reverb (B) Mix", 17},
    {18, "Reverb (B) Feedback", 18},
    {19, "Reverb (B) Tone", 19},
    {20, "Reverb (B) Control 1", 20},
    {21, "Reverb (B) Control 2", 21},
    {22, "Reverb (B) Output", 22},
    {23, "Reverb (B) Tap Tempo Division", 23},
    {24, "Reverb (B) Stereo Division", 24},
    {80, "Preset Decrement", 80},
    {82, "Preset Increment", 82},
    {93, "Remote Tap Function", 93},
    {97, "Remote Hold Function", 97},
    {100, "Remote Expression", 100},
    {101, "Delay Bypass/Engage", 101},
    {102, "Toggle Delay Bypass/Engage", 102},
    {103, "Reverb Bypass/Engage", 103},
    {104, "Toggle Reverb Bypass/Engage", 104},
    {105, "Recall Preset Both Bypassed", 105},
    {106, "Recall Preset Delay Engaged", 106},
    {107, "Recall Preset Reverb Engaged", 107},
    {108, "Recall Preset Both Engaged", 108},
    {109, "MIDI Clock Enable/Disable", 109},
    {110, "Both Bypass/Engage", 110},
    {111, "Alternate Bypass/Engage", -1},
}};

}  // namespace

TY263_USB::TY263_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY262_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY263_USB), productId);
    m_model = row.model;
    m_name = row.cardName;
    // The model 262's flash layout and update settings, but only the user
    // presets: no selector positions, no factory engines.
    static const MemoryMap kMemoryMap = [] {
        MemoryMap map = model262MemoryMap();
        map.selectorNames = {};
        map.factoryNames = {};
        return map;
    }();
    applyMemoryMap(kMemoryMap);
    m_firmwareImageSize = row.firmwareImageSize;
    setParamTable(kParams263);
}

std::vector<std::uint8_t> TY263_USB::queryDeviceInfo() {
    // The boot loader changes only the boot flag and the text: name and
    // model stay as constructed, and no checksum is recorded.
    return identify({});
}

int TY263_USB::writeEditBuffer(std::span<const std::uint8_t> buffer) {
    return writeEditBufferParts(buffer, kEditBufferSize);
}

int TY263_USB::readEditBuffer(std::span<std::uint8_t> destination) {
    return readEditBufferParts(destination, kEditBufferSize);
}

void TY263_USB::setSwitch(int engine, int state) {
    Request request = makeRequest(kCmdSwitch);
    request[2] = static_cast<std::uint8_t>(state);
    request[3] = static_cast<std::uint8_t>(engine);
    sendRequest(request);
}
