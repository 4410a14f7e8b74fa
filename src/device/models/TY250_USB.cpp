#include "device/models/TY250_USB.h"

#include "base/ByteFields.h"
#include "device/models/FamilyTables.h"
#include "device/models/ModelCatalog.h"
#include "formats/FixedPoint.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY250_USB, wxtyUsbDevice);

TY250_USB::TY250_USB() = default;

TY250_USB::TY250_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY250_USB), productId);
    use128PresetMemoryMap(0x3C000, row.firmwareImageSize, kSelectorGlobals);
    // One class serves both pedals; a product id of neither keeps no name and
    // no model number.
    if (row.productId == productId) {
        m_name = row.cardName;
        m_model = row.model;
    }
    buildTables();
}

namespace {

// A level word of 1.0 stands for +192 dB.
constexpr double kLevelScale = 192.0;

// Byte 3 model, 4 hardware, 5 current preset, 6-7 preset change counter,
// 8-15 the two channels' levels, 16 the edited flag.
constexpr TY24X_USB::InfoReplyLayout kInfoReply = {"Skarvo", 3, true, 4, 5, 0xFF, 6, 16, 0xFF, 0};

}  // namespace

std::vector<std::uint8_t> TY250_USB::queryDeviceInfo() { return identifyPresetMemoryModel(kInfoReply); }

void TY250_USB::buildTables() { orvel::family24x::buildPresetMemoryTables(*this, orvel::family24x::kSkarvoTables); }

void TY250_USB::takeLevelReadings(std::span<const std::uint8_t> reply) {
    for (std::size_t k = 0; k < m_levels.size(); ++k) {
        m_levels[k] = decodeFixed28(orvel::getBe32(reply, 8 + 4 * k)) * kLevelScale;
    }
}

void TY250_USB::readAllPresets() { readAllPresetsWithFactoryCopies(); }

int TY250_USB::readCurrentPreset() { return m_currentPreset; }

int TY250_USB::setParam(int paramId, int elementIndex, int value) {
    return setParamElement(paramId, elementIndex, value);
}
