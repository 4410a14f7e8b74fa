#include "device/models/TY248_USB.h"

#include "device/models/FamilyTables.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY248_USB, wxtyUsbDevice);

namespace {

// Identification: byte 3 model, 4 hardware, 5 current preset; no counter or
// edited flag (the edit-buffer read is their only source).
constexpr PresetMemory24xDevice::Descriptor kLorivan = {
    {"Lorivan Filter", 3, true, 4, 5, 0xFF, -1, -1, 0, 0},
    0x3C000,
    TY24X_USB::kInfoReplyGlobalsAt6,
    &orvel::family24x::kLorivanTables,
    wxCLASSINFO(TY248_USB),
};

}  // namespace

TY248_USB::TY248_USB() : PresetMemory24xDevice(kLorivan) {}

TY248_USB::TY248_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : PresetMemory24xDevice(kLorivan, productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX,
                            cardY) {}
