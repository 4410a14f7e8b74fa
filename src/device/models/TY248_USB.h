#pragma once
// The Lorivan Filter (model 248, product id 769): a 24X-family pedal with 128 preset memories.

#include "device/models/TY24X_USB.h"

class TY248_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY248_USB();
    TY248_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;

private:
    // The 128 preset locations (with the labels of locations 0-5) and the
    // parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY248_USB);
};
