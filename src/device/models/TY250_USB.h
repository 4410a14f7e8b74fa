#pragma once
// The Skarvo (model 250) and the Skarvo Bass (model 251, a product id of its
// own): a 24X-family pedal with 128 preset memories.

#include "device/models/TY24X_USB.h"

#include <array>
#include <atomic>

class TY250_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY250_USB();
    TY250_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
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
    // 0x70 with the element index after the value (0 for a parameter of one
    // element); the form without an index stays.
    using TY24X_USB::setParam;
    int setParam(int paramId, int elementIndex, int value);
    // 0x78: 1 engaged, 0 bypassed.
    using TY24X_USB::setEngaged;

    // Signal levels in decibels of the two channels that identification
    // reports. 0 until the first report.
    std::array<std::atomic<double>, 2> m_levels{};

protected:
    // Two 32-bit DSP words, big-endian, at bytes 8 and 12.
    void takeLevelReadings(std::span<const std::uint8_t> reply) override;

private:
    // The 128 preset locations (with the labels of locations 0-5) and the
    // parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY250_USB);
};
