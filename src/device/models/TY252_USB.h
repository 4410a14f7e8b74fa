#pragma once
// The Brovel Compressor (model 252): a 24X-family pedal with 128 preset memories.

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
