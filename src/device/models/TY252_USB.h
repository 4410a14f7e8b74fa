#pragma once
// The Brovel Compressor (model 252, product id 773): a 24X-family pedal with 128 preset memories.

#include "device/models/TY24X_USB.h"

#include <array>
#include <atomic>

class TY252_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY252_USB();
    TY252_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;

    // Signal levels in decibels that identification reports: the compressors'
    // operating points and the output meters. 0 until the first report.
    std::array<std::atomic<double>, 10> m_levels{};

protected:
    // Ten three-byte groups from byte 9, each the top of a DSP word.
    void takeLevelReadings(std::span<const std::uint8_t> reply) override;

private:
    // The 128 preset locations and the parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY252_USB);
};
