#include "device/models/TY248_USB.h"

#include "device/models/FamilyTables.h"
#include "device/models/ModelCatalog.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY248_USB, wxtyUsbDevice);

TY248_USB::TY248_USB() = default;

TY248_USB::TY248_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY248_USB), productId);
    use128PresetMemoryMap(0x3C000, row.firmwareImageSize, kInfoReplyGlobalsAt6);
    m_name = row.cardName;
    m_model = row.model;
    buildTables();
}

namespace {

// Byte 3 model, 4 hardware, 5 current preset; no counter or edited flag
// (the edit-buffer read is their only source).
constexpr TY24X_USB::InfoReplyLayout kInfoReply = {"Lorivan Filter", 3, true, 4, 5, 0xFF, -1, -1, 0, 0};

}  // namespace

std::vector<std::uint8_t> TY248_USB::queryDeviceInfo() { return identifyPresetMemoryModel(kInfoReply); }

void TY248_USB::buildTables() { orvel::family24x::buildPresetMemoryTables(*this, orvel::family24x::kLorivanTables); }

void TY248_USB::readAllPresets() { readAllPresetsWithFactoryCopies(); }

int TY248_USB::readCurrentPreset() { return m_currentPreset; }
