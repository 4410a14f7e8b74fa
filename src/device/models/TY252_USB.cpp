#include "device/models/TY252_USB.h"

#include "base/ByteFields.h"
#include "device/models/FamilyTables.h"
#include "device/models/ModelProtocolCodes.h"
#include "formats/FixedPoint.h"

#include <array>

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY252_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kLevelScale;

// Identification: byte 3 model, 4 hardware, 5 current preset, 6-7 preset
// change counter, 8 the edited flag, from 9 ten levels of three bytes each.
constexpr PresetMemory24xDevice::Descriptor kBrovel = {
    {"Brovel Compressor", 3, true, 4, 5, 0xFF, 6, 8, 0xFF, 0},
    0x36000,
    TY24X_USB::kSelectorGlobals,
    &orvel::family24x::kBrovelTables,
    wxCLASSINFO(TY252_USB),
};

}  // namespace

TY252_USB::TY252_USB() : PresetMemory24xDevice(kBrovel) {}

TY252_USB::TY252_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : PresetMemory24xDevice(kBrovel, productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX,
                            cardY) {}

void TY252_USB::takeLevelReadings(std::span<const std::uint8_t> reply) {
    for (std::size_t k = 0; k < m_levels.size(); ++k) {
        const std::size_t at = 9 + 3 * k;
        // The last group would need a 39th reply byte; the reply has 38, so
        // that low byte is taken as 0 rather than read past the report.
        const auto byteAt = [&](std::size_t i) -> std::uint8_t { return i < reply.size() ? reply[i] : 0; };
        const std::array<std::uint8_t, 3> group = {byteAt(at), byteAt(at + 1), byteAt(at + 2)};
        m_levels[k] = decodeFixed28(orvel::getBe24(group, 0) << 8) * kLevelScale;
    }
}

int TY252_USB::setParam(int paramId, int elementIndex, int value) {
    return setParamElement(paramId, elementIndex, value);
}
