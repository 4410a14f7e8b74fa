#pragma once
// Small device lookups the main window's files share.

#include "device/models/TY164_USB.h"

namespace orvel {

// The device as the hub; null for any other device and for none.
inline TY164_USB* asHub(wxtyUsbDevice* device) {
    return device != nullptr ? dynamic_cast<TY164_USB*>(device) : nullptr;
}

}  // namespace orvel
