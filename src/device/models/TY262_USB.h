#pragma once
// The model-262 dual-engine reverb pedal, "Oskaran Reverb".
// User presets are locations 0-127, the selector positions 128-139.

#include "device/models/Family26xDevice.h"

#include <cstdint>
#include <span>
#include <vector>

class TY262_USB : public orvel::Family26xDevice {
public:
    static constexpr int kEditBufferSize = 61;

    TY262_USB() = default;
    TY262_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    std::vector<std::uint8_t> queryDeviceInfo() override;
    // Command 0x74: byte 2 the id, bytes 3-6 the value least significant
    // byte first, byte 7 1 when an acknowledgement is asked. Without one the
    // write's result; with one 38 when the pedal answered 't' within
    // 1000 ms, else 0.
    int setParam(int paramId, std::int32_t value, bool acknowledge);
    // The whole 61-byte sound in two reports (32 + 29 bytes): 39 or 0.
    int writeEditBuffer(std::span<const std::uint8_t> buffer);
    // The 61-byte sound (32 + 29 bytes). 38 when both parts arrived; then
    // the destination, m_presetEdited and m_currentPreset are replaced.
    // Otherwise nothing changes and the result is -1.
    int readEditBuffer(std::span<std::uint8_t> destination);
    // Command 0x6F: the setting id and its 16-bit value big-endian. No reply.
    int setGlobal(int settingId, int value);
    // 32 bytes of DSP memory from the given bank.
    std::vector<std::uint8_t> readDspMemory(std::int16_t address, std::uint8_t bank) override;
    int readCurrentPreset() override;

protected:
    // The model's flash layout and update settings, which the model 263
    // shares.
    static const MemoryMap& model262MemoryMap();

private:
    wxDECLARE_DYNAMIC_CLASS(TY262_USB);
};
