#include "device/models/TY252_USB.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY252_USB, wxtyUsbDevice);

TY252_USB::TY252_USB() = default;

TY252_USB::TY252_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    use128PresetMemoryMap(0x36000, 0x6000);
    m_name = "Brovel Compressor";
    m_model = 252;
    buildTables();
}

std::vector<std::uint8_t> TY252_USB::queryDeviceInfo() { return {}; }

void TY252_USB::buildTables() {}
