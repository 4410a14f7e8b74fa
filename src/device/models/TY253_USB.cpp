#include "device/models/TY253_USB.h"

#include "base/ByteFields.h"
#include "device/models/FamilyTables.h"
#include "formats/FixedPoint.h"

#include <array>

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY253_USB, wxtyUsbDevice);

namespace {

// Identification: the model number stays the constructor's. Byte 3 hardware,
// 35-36 preset change counter, 37 the current preset (bits 0-6) and edited
// flag (bit 7). The model has no parameter table.
constexpr PresetMemory24xDevice::Descriptor kQuintar = {
    {"Quintar Lo-Fi", 3, false, 3, 37, 0x7F, 35, 37, 0x80, 0},
    0x36000,
    TY24X_USB::kSelectorGlobals,
    &orvel::family24x::kQuintarTables,
    wxCLASSINFO(TY253_USB),
};

}  // namespace

TY253_USB::TY253_USB() : PresetMemory24xDevice(kQuintar) {}

TY253_USB::TY253_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : PresetMemory24xDevice(kQuintar, productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX,
                            cardY) {}

int TY253_USB::setParam(int paramId, int elementIndex, int value) {
    return setParamElement(paramId, elementIndex, value);
}

// ---- DSP memory ----

namespace {

constexpr std::uint8_t kCmdWriteStage5 = 0x72;
constexpr std::uint8_t kCmdWriteStage4 = 0x73;
constexpr std::uint8_t kCmdReadDspWord = 0x3B;
constexpr std::uint8_t kCmd60 = 0x60;
constexpr double kFixedPointUnit = 8388608.0;  // 2^23

}  // namespace

int TY253_USB::writeDspWords(std::uint8_t command, int address, std::span<const double> values) {
    Request request = makeRequest(command);
    orvel::putBe16(request, 2, static_cast<std::uint16_t>(address));
    std::size_t at = 4;
    for (const double value : values) {
        orvel::putBe32(request, at, static_cast<std::uint32_t>(encodeFixed28(value)));
        at += 4;
    }
    return sendRequest(request);
}

int TY253_USB::writeBiquad(int address, BiquadCoefficients c) {
    const std::array<double, 5> words = {c.a1, c.a2, c.b0, c.b1, c.b2};
    return writeDspWords(kCmdWriteStage5, address, words);
}

int TY253_USB::writeDspWords4(int address, BiquadCoefficients c) {
    const std::array<double, 4> words = {c.a1, c.a2, c.b0, c.b2};
    return writeDspWords(kCmdWriteStage4, address, words);
}

int TY253_USB::writeDspWords4Values(int address, double w0, double w1, double w2, double w3) {
    const std::array<double, 4> words = {w0, w1, w2, w3};
    return writeDspWords(kCmdWriteStage4, address, words);
}

double TY253_USB::readDspWord(int address) {
    Request request = makeRequest(kCmdReadDspWord);
    put24(request, 2, address);
    ReplyBuffer reply{};
    if (exchange(request, reply, {.code = kCmdReadDspWord}) <= 0) {
        return 0.0;
    }
    return static_cast<double>(orvel::getBe32(reply, 1)) / kFixedPointUnit;
}

int TY253_USB::sendCommand60() { return sendRequest(makeRequest(kCmd60)); }
