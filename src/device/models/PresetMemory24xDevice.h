#pragma once
// What the 24X-family pedals with 128 preset memories and factory copies of
// their first six locations (models 248 to 253) share: the memory map, name,
// model number and tables set from the model's descriptor, identification by
// the descriptor's reply layout, the preset scan with its factory fallback,
// and the current preset as the device object last heard it.
//
// The model classes keep their own class names and run-time class records
// (each registered under wxtyUsbDevice, so a kind test against TY24X_USB stays
// false for them) and only the commands and readings in which they differ.

#include "device/models/TY24X_USB.h"

#include <cstdint>
#include <vector>

namespace orvel::family24x {
struct PresetMemoryTables;
}

class PresetMemory24xDevice : public TY24X_USB {
public:
    // One model's facts; each model keeps its own as a constexpr in its file.
    struct Descriptor {
        InfoReplyLayout infoReply;
        int fallbackPresetBase;  // where the factory copies of locations 0-5 lie
        GlobalsForm globals;
        const orvel::family24x::PresetMemoryTables* tables;
        // The model class, whose catalogue rows give the name, model number
        // and firmware image size.
        const wxClassInfo* deviceClass;
    };

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;
    // The preset scan: every user location from its own block; locations 0-5
    // whose own block holds no preset from their factory copy at the fallback
    // preset base, keeping their own address so a save still goes to the
    // user's block. A location whose block could not be read stays not valid
    // and is not filled from the copy. Each header is read once: the user's
    // record goes on from the header that decided for it.
    void readAllPresets() override;
    // The preset the pedal plays as identification or the last edit-buffer
    // read reported it; -1 before either. Sends nothing.
    int readCurrentPreset() override;
    // 0x74: a parameter with a 32-bit value (the tap-tempo rate).
    using TY24X_USB::setParamLong;

protected:
    // For the toolkit's creation function only: no memory map, no model.
    explicit PresetMemory24xDevice(const Descriptor& descriptor);
    // The model's memory map over the family's, its name and model number
    // from the catalogue row of the product id (none for a product id of no
    // row of the class), its 128 preset locations (with the labels of locations 0-5) and its
    // parameter table.
    PresetMemory24xDevice(const Descriptor& descriptor, int productId, const wxString& path,
                          const wxString& productString, int instance, int cardWidth, double cardScale, int cardHeight,
                          int cardX, int cardY);

private:
    const Descriptor* m_descriptor;  // static storage: the model's constexpr
};
