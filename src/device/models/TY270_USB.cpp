#include "device/models/TY270_USB.h"

#include "device/models/FamilyTables.h"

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

namespace {

// The model number stays the constructor's. Byte 3 hardware; from
// firmware 1.16 bytes 35-36 the preset change counter and byte 37 the current
// preset (bits 0-6) with the edited flag (bit 7); below 1.16 byte 37 is all
// preset. Its boot loader answers from version 2.
constexpr TY24X_USB::InfoReplyLayout kInfoReply = {"Zorb", 2, false, 3, 37, 0x7F, 35, 37, 0x80, 116};

}  // namespace

std::vector<std::uint8_t> TY270_USB::queryDeviceInfo() { return identifyPresetMemoryModel(kInfoReply); }

void TY270_USB::buildTables() { orvel::family24x::buildPresetMemoryTables(*this, orvel::family24x::kZorbTables); }
