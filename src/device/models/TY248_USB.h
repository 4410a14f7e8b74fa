#pragma once
// The Lorivan Filter (model 248): a 24X-family pedal with 128 preset memories.

#include "device/models/PresetMemory24xDevice.h"

class TY248_USB : public PresetMemory24xDevice {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY248_USB();
    TY248_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

private:
    wxDECLARE_DYNAMIC_CLASS(TY248_USB);
};
