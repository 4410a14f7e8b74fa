#pragma once
// The Zorb (model 270, product id 1024): a 24X-family pedal with 128 preset memories,
// its MIDI map and global settings in flash and no EEPROM.

#include "device/models/TY24X_USB.h"

#include <array>
#include <atomic>

class TY270_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY270_USB();
    TY270_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;

    // The global settings as last read (byte 3: the control input option).
    // Zeros until the first read.
    std::array<std::atomic<std::uint8_t>, 32> m_globalsCopy{};

private:
    // The 128 preset locations and the parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY270_USB);
};
