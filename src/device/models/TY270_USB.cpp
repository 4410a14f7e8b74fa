#include "device/models/TY270_USB.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY270_USB, wxtyUsbDevice);

TY270_USB::TY270_USB() = default;

TY270_USB::TY270_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY) {
    use128PresetMemoryMap(0, 0xE000);
    m_midiMapAddress = 0x6000;
    m_defaultMidiMapAddress = 0x5000;
    m_globalsAddress = 0x8000;
    m_hasEeprom = false;  // the size stays 256, but there is nothing to read
    m_name = "Zorb";
    m_model = 270;
    buildTables();
}

std::vector<std::uint8_t> TY270_USB::queryDeviceInfo() { return {}; }

void TY270_USB::buildTables() {}
