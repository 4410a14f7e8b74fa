#pragma once
// The Quintar Lo-Fi (model 253, product id 774): a 24X-family pedal with 128 preset memories.

#include "device/models/TY24X_USB.h"

class TY253_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY253_USB();
    TY253_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;

private:
    // The 128 preset locations; the model has no parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY253_USB);
};
