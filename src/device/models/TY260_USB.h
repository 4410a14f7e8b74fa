#pragma once
// The model-260 delay pedal, "Velmora Delay", and its variant "Velmora Delay
// ADT" (a product id of its own) with other engines on its selector.
// User presets are locations 128-255, the selector positions 0-11.

#include "device/models/Family26xDevice.h"

#include <cstdint>
#include <span>
#include <vector>

class TY260_USB : public orvel::Family26xDevice {
public:
    // The variant's product id: it picks the variant's selector names.
    static constexpr int kProductIdAdt = 0x0203;
    static constexpr int kEditBufferSize = 55;
    // The delay engines, in engine-number order: the read-only factory
    // locations of both variants, and the names presets show.
    static std::span<const char* const> engineNames();

    TY260_USB() = default;
    TY260_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    std::vector<std::uint8_t> queryDeviceInfo() override;
    // Command 0x74: byte 2 the id, bytes 3-6 the value least significant
    // byte first. No reply; the write's result.
    int setParam(int paramId, std::int32_t value);
    // The whole 55-byte sound in two reports (32 + 23 bytes): 39 or 0.
    int writeEditBuffer(std::span<const std::uint8_t> buffer);
    // The 55-byte sound (32 + 23 bytes). 38 when both parts arrived; then
    // the destination, m_presetEdited and m_currentPreset are replaced.
    // Otherwise nothing changes and the result is -1.
    int readEditBuffer(std::span<std::uint8_t> destination);
    // Command 0x6F: the setting id and its value as one byte. No reply.
    int setGlobal(int settingId, int value);
    // Command 0x7A (a, b). No reply.
    int sendCommand7A(std::uint8_t a, std::uint8_t b);
    // 32 bytes of DSP memory; this model sends no bank byte.
    std::vector<std::uint8_t> readDspMemory(std::int16_t address, std::uint8_t bank) override;
    // The word at a 24-bit DSP address as a real number (word · 2^-23) or as
    // the word itself; 0 when the exchange fails.
    double readDspValue(int address);
    std::uint32_t readDspWord(int address);
    int readCurrentPreset() override;

private:
    wxDECLARE_DYNAMIC_CLASS(TY260_USB);
};
