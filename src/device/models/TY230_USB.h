#pragma once
// The controller pedal, model 230: an edit buffer read in 32-byte chunks,
// parameters set by ID, and an identification reply that also carries the
// edit buffer's checksum, the edited flag, the current preset and seven
// configuration bytes; its editor polls that reply.

#include "device/wxtyUsbDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class TY230_USB : public wxtyUsbDevice {
public:
    static constexpr std::size_t kConfigByteCount = 7;
    using ConfigBytes = std::array<std::uint8_t, kConfigByteCount>;
    // The longest edit buffer whose chunk offsets fit the request's offset byte.
    static constexpr int kMaxEditBufferLength = 256;

    TY230_USB();
    TY230_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification (0x45) and status: firmware version, edit-buffer
    // checksum, edited flag, current preset and configuration bytes. Empty,
    // with nothing changed, when the exchange or the reply fails.
    std::vector<std::uint8_t> queryDeviceInfo() override;

    // Reads `length` bytes of the edit buffer in 32-byte chunks (the last one
    // shorter), holding the I/O mutex across all of them. Only when every
    // chunk arrived are the bytes copied to `destination` and the edited flag
    // and current preset of the last reply kept; then it returns 38.
    // Otherwise nothing changes and it returns -1; 0 for a length of 0 or
    // less. A length beyond kMaxEditBufferLength or the destination is refused
    // (-1, nothing sent).
    int readEditBuffer(std::span<std::uint8_t> destination, int length);
    // 0x70: the parameter's 16-bit value. Returns the write result (39, or -1).
    int setParam(int paramId, int value);
    // 0x74: the parameter's 32-bit value. Returns the write result (39, or -1).
    int setParam32(int paramId, std::uint32_t value);

    // The configuration bytes of the last identification (zero before one).
    ConfigBytes configBytes() const;

private:
    // Requests the device answers distinctly, sent to resynchronise after a
    // missed reply (ResyncProbes.cpp).
    std::vector<ResyncProbe> resyncProbes() const override;
    mutable std::mutex m_configMutex;
    ConfigBytes m_configBytes{};

    wxDECLARE_DYNAMIC_CLASS(TY230_USB);
};
