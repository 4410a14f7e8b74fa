/*
 * Adapts the HidTransport interface to hidapi and ties the library's lifetime to the object:
 * handles come from open, serve write and read, and go back through close before the object is
 * destroyed.
 */
#pragma once
#include "device/HidTransport.h"

namespace orvel {

// The production transport over hidapi (hidraw backend on Linux).
class HidApiTransport final : public HidTransport {
public:
    HidApiTransport();
    ~HidApiTransport() override;

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    HidHandle* open(const std::string& path) override;
    int write(HidHandle* handle, const std::uint8_t* data, std::size_t length) override;
    int read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) override;
    void close(HidHandle* handle) override;
    std::wstring errorText(HidHandle* handle) override;
};

}  // namespace orvel
