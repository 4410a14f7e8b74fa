#pragma once
// The expression controller pedal, model 163: seven outputs with an 18-byte
// settings record each, a few global options, 128 preset locations in flash
// with a preset record of its own (magic BB 76) and its own flash layout.

#include "device/wxtyUsbDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TY163_USB : public wxtyUsbDevice {
public:
    static constexpr int kOutputCount = 7;
    static constexpr std::size_t kOutputSettingsSize = 18;
    using OutputSettings = std::array<std::uint8_t, kOutputSettingsSize>;

    TY163_USB();
    TY163_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification (0x45). In application mode it also rebuilds the 128
    // preset locations; from the boot loader it sets boot mode and its text.
    // Empty, with nothing changed, when the exchange or the reply fails.
    std::vector<std::uint8_t> queryDeviceInfo() override;
    // Erases the preset sectors 0-127, the globals sector 158 and sector 160,
    // holding the I/O mutex throughout. Every erase is tried; true only when
    // all 130 succeeded.
    bool factoryReset() override;
    // The boot loader answers the firmware checksum with ';', not '5'.
    std::uint16_t readFirmwareChecksum() override;
    std::optional<std::uint16_t> readFirmwareChecksumChecked() override;
    // Reads the model's preset record (magic BB 76) at `address`. False when
    // there is none (or its length leaves the sector); false with the location
    // marked not valid when a part of it cannot be read. The location's data
    // is replaced by the record's.
    bool readPresetAt(int address, TYPresetLocation& location) override;
    // The model's preset records carry block id BB 76.
    std::uint16_t presetBlockId() const override;
    // The model does not report a current preset.
    int readCurrentPreset() override;

    // The settings record of one output (0-6). False, with the destination
    // unchanged, when the exchange fails.
    bool readOutputSettings(int output, OutputSettings& destination);
    // True when the request was written; the device does not answer.
    bool writeOutputSettings(int output, const OutputSettings& record);
    // The m_globalsSize global bytes; empty when the exchange fails.
    std::vector<std::uint8_t> readGlobals();
    // Calibration range, MIDI input channel (1-16; values outside are taken
    // as the nearest channel), mute-restart mode and MIDI merge. Returns the
    // write result (39, or -1).
    int sendHardwareOptions(int calibrationMinimum, int calibrationMaximum, int midiChannel, int muteRestartMode,
                            int midiMerge);

private:
    // Requests the device answers distinctly, sent to resynchronise after a
    // missed reply (ResyncProbes.cpp).
    std::vector<ResyncProbe> resyncProbes() const override;
    void buildPresetLocations();

    wxDECLARE_DYNAMIC_CLASS(TY163_USB);
};
