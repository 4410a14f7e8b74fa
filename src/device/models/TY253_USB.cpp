#include "device/models/TY253_USB.h"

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

std::vector<std::uint8_t> TY253_USB::queryDeviceInfo() { return {}; }

void TY253_USB::buildTables() {}
