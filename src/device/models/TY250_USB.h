#pragma once
// The Skarvo (model 250) and the Skarvo Bass (model 251, a product id of its
// own): a 24X-family pedal with 128 preset memories.

#include "device/models/PresetMemory24xDevice.h"

#include <array>
#include <atomic>

class TY250_USB : public PresetMemory24xDevice {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY250_USB();
    TY250_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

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
    wxDECLARE_DYNAMIC_CLASS(TY250_USB);
};
