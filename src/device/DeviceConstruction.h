#pragma once
// Everything a device class is constructed from, as the device list passes it.

#include "device/CardGeometry.h"

#include <wx/string.h>

namespace orvel {

struct DeviceConstruction {
    int productId = 0;
    wxString path;
    wxString productString;
    int enumerationIndex = 0;  // becomes the device's first m_instance
    int cardWidth = card::kWidth;
    double cardScale = card::kScale;
    int cardHeight = card::kHeight;
    int cardX = card::kX;
    int cardY = card::kTop;
};

}  // namespace orvel
