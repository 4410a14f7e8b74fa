#include "device/models/TY249_USB.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY249_USB, wxtyUsbDevice);

TY249_USB::TY249_USB() = default;

TY249_USB::TY249_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    use128PresetMemoryMap(0x3C000, 0x6000);
    m_name = "QY9 Synth";
    m_model = 249;
    buildTables();
}

std::vector<std::uint8_t> TY249_USB::queryDeviceInfo() { return {}; }

void TY249_USB::buildTables() {}
