#include "device/models/TY249_USB.h"

#include "device/models/FamilyTables.h"
#include "device/models/ModelCatalog.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY249_USB, wxtyUsbDevice);

TY249_USB::TY249_USB() = default;

TY249_USB::TY249_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(wxCLASSINFO(TY249_USB), productId);
    use128PresetMemoryMap(0x3C000, row.firmwareImageSize, kInfoReplyGlobalsAt6);
    m_name = row.cardName;
    m_model = row.model;
    buildTables();
}

namespace {

// Byte 3 model, 4 hardware, 5 current preset; from firmware 1.19 bytes
// 32-33 the preset change counter and byte 34 the edited flag.
constexpr TY24X_USB::InfoReplyLayout kInfoReply = {"QY9 Synth", 3, true, 4, 5, 0xFF, 32, 34, 0xFF, 119};

}  // namespace

std::vector<std::uint8_t> TY249_USB::queryDeviceInfo() { return identifyPresetMemoryModel(kInfoReply); }

void TY249_USB::buildTables() { orvel::family24x::buildPresetMemoryTables(*this, orvel::family24x::kSynthTables); }

void TY249_USB::readAllPresets() { readAllPresetsWithFactoryCopies(); }

int TY249_USB::readCurrentPreset() { return m_currentPreset; }
