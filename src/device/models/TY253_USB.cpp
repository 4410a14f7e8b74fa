#include "device/models/TY253_USB.h"

#include "device/models/FamilyTables.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY253_USB, wxtyUsbDevice);

TY253_USB::TY253_USB() = default;

TY253_USB::TY253_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    use128PresetMemoryMap(0x36000, 0x6000);
    m_name = "Quintar Lo-Fi";
    m_model = 253;
    buildTables();
}

namespace {

// The model number stays the constructor's. Byte 3 hardware, 35-36 preset
// change counter, 37 the current preset (bits 0-6) and edited flag (bit 7).
constexpr TY24X_USB::InfoReplyLayout kInfoReply = {"Quintar Lo-Fi", 3, false, 3, 37, 0x7F, 35, 37, 0x80, 0};

}  // namespace

std::vector<std::uint8_t> TY253_USB::queryDeviceInfo() { return identifyPresetMemoryModel(kInfoReply); }

void TY253_USB::buildTables() { orvel::family24x::buildPresetMemoryTables(*this, orvel::family24x::kQuintarTables); }
