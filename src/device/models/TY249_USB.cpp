#include "device/models/TY249_USB.h"

#include "device/models/FamilyTables.h"

// Registered under wxtyUsbDevice, not TY24X_USB: a kind test against
// TY24X_USB stays false for this model.
wxIMPLEMENT_DYNAMIC_CLASS(TY249_USB, wxtyUsbDevice);

namespace {

// Identification: byte 3 model, 4 hardware, 5 current preset; from firmware
// 1.19 bytes 32-33 the preset change counter and byte 34 the edited flag.
constexpr PresetMemory24xDevice::Descriptor kSynth = {
    {"QY9 Synth", 3, true, 4, 5, 0xFF, 32, 34, 0xFF, 119},
    0x3C000,
    TY24X_USB::kInfoReplyGlobalsAt6,
    &orvel::family24x::kSynthTables,
    wxCLASSINFO(TY249_USB),
};

}  // namespace

TY249_USB::TY249_USB() : PresetMemory24xDevice(kSynth) {}

TY249_USB::TY249_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                     double cardScale, int cardHeight, int cardX, int cardY)
    : PresetMemory24xDevice(kSynth, productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX,
                            cardY) {}
