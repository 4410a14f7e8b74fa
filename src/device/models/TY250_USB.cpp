#include "device/models/TY250_USB.h"

#include "base/ByteFields.h"
#include "device/models/FamilyTables.h"
#include "device/models/ModelProtocolCodes.h"
#include "formats/FixedPoint.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY250_USB, wxtyUsbDevice);

namespace {

using orvel::model_protocol::kLevelScale;

// Identification: byte 3 model, 4 hardware, 5 current preset, 6-7 preset
// change counter, 8-15 the two channels' levels, 16 the edited flag. One class
// serves both pedals: the catalogue row of the product id names it.
constexpr PresetMemory24xDevice::Descriptor kSkarvo = {
    {"Skarvo", 3, true, 4, 5, 0xFF, 6, 16, 0xFF, 0},
    0x3C000,
    TY24X_USB::kSelectorGlobals,
    &orvel::family24x::kSkarvoTables,
    wxCLASSINFO(TY250_USB),
};

}  // namespace

TY250_USB::TY250_USB() : PresetMemory24xDevice(kSkarvo) {}

TY250_USB::TY250_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : PresetMemory24xDevice(kSkarvo, productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX,
                            cardY) {}

void TY250_USB::takeLevelReadings(std::span<const std::uint8_t> reply) {
    for (std::size_t k = 0; k < m_levels.size(); ++k) {
        m_levels[k] = decodeFixed28(orvel::getBe32(reply, 8 + 4 * k)) * kLevelScale;
    }
}

int TY250_USB::setParam(int paramId, int elementIndex, int value) {
    return setParamElement(paramId, elementIndex, value);
}
