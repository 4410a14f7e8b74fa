#include "device/models/TY250_USB.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY250_USB, wxtyUsbDevice);

TY250_USB::TY250_USB() = default;

TY250_USB::TY250_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    use128PresetMemoryMap(0x3C000, 0x6000);
    // One class serves both pedals; a product id of neither keeps no name and
    // no model number.
    if (productId == kProductId251) {
        m_name = "Skarvo Bass";
        m_model = 251;
    } else if (productId == kProductId250) {
        m_name = "Skarvo";
        m_model = 250;
    }
    buildTables();
}

std::vector<std::uint8_t> TY250_USB::queryDeviceInfo() { return {}; }

void TY250_USB::buildTables() {}
