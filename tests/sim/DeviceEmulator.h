#pragma once
// Base of the in-process device emulators: one object answers the output
// reports of one emulated USB HID device as the real device would.

#include "device/Vendor.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace orvel::sim {

using Report = std::vector<std::uint8_t>;

class DeviceEmulator {
public:
    DeviceEmulator(std::uint16_t productId, std::wstring productString, std::size_t inputReportLength = 38);
    virtual ~DeviceEmulator() = default;
    DeviceEmulator(const DeviceEmulator&) = delete;
    DeviceEmulator& operator=(const DeviceEmulator&) = delete;

    // One output report as the device receives it (the report ID 0 that the
    // host writes first is not part of it). Returns the input reports the
    // device sends in answer, in order; none for a command without reply.
    // The transport calls this for one device from one thread at a time.
    virtual std::vector<Report> handleOutputReport(const Report& report) = 0;

    std::uint16_t vendorId() const { return m_vendorId; }
    std::uint16_t productId() const { return m_productId; }
    const std::wstring& productString() const { return m_productString; }
    const std::wstring& manufacturer() const { return m_manufacturer; }
    const std::wstring& serialNumber() const { return m_serialNumber; }
    std::size_t inputReportLength() const { return m_inputReportLength; }

    void setVendorId(std::uint16_t id) { m_vendorId = id; }
    void setSerialNumber(std::wstring serial) { m_serialNumber = std::move(serial); }

protected:
    // An input report of the device's length that starts with the given bytes,
    // the rest zero.
    Report makeReply(std::initializer_list<std::uint8_t> head) const;
    Report makeReply(const std::vector<std::uint8_t>& head) const;

private:
    std::uint16_t m_vendorId = kTessalyVendorId;
    std::uint16_t m_productId;
    std::wstring m_productString;
    std::wstring m_manufacturer = L"Tessaly";
    std::wstring m_serialNumber;
    std::size_t m_inputReportLength;
};

}  // namespace orvel::sim
