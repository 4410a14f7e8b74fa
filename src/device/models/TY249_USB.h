#pragma once
// The QY9 Synth (model 249): a 24X-family pedal with 128 preset memories.

#include "device/models/TY24X_USB.h"

class TY249_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY249_USB();
    TY249_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;
    // The preset scan: locations 0-5 whose own block holds no preset are
    // read from their factory copies (the location keeps its own address).
    void readAllPresets() override;
    // The preset the pedal plays as identification or the last edit-buffer
    // read reported it; -1 before either. Sends nothing.
    int readCurrentPreset() override;
    // 0x74: a parameter with a 32-bit value (the tap-tempo rate).
    using TY24X_USB::setParamLong;

private:
    // The 128 preset locations (with the labels of locations 0-5) and the
    // parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY249_USB);
};
