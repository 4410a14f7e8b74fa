#pragma once
// The Brovel Compressor (model 252): a 24X-family pedal with 128 preset memories.

#include "device/models/PresetMemory24xDevice.h"

#include <array>
#include <atomic>

class TY252_USB : public PresetMemory24xDevice {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY252_USB();
    TY252_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // 0x70 with the element index after the value (0 for a parameter of one
    // element); the form without an index stays.
    using TY24X_USB::setParam;
    int setParam(int paramId, int elementIndex, int value);
    // 0x78: 1 engaged, 0 bypassed.
    using TY24X_USB::setEngaged;

    // Signal levels in decibels that identification reports: the compressors'
    // operating points and the output meters. 0 until the first report.
    std::array<std::atomic<double>, 10> m_levels{};

protected:
    // Ten three-byte groups from byte 9, each the top of a DSP word.
    void takeLevelReadings(std::span<const std::uint8_t> reply) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TY252_USB);
};
