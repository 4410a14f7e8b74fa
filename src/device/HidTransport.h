#pragma once
// The seam between the device classes and the USB HID library. The program
// installs the hidapi transport at start-up; tests and the emulated launcher
// install an in-process fake whose devices are emulators.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvel {

// One enumerated HID device, as the HID library describes it.
struct HidDeviceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::wstring serialNumber;
    std::uint16_t releaseNumber = 0;
    std::wstring manufacturer;
    std::wstring product;
    int interfaceNumber = -1;
};

// An open device. Owned by whoever opened it until it is given back to close().
class HidHandle {
public:
    virtual ~HidHandle() = default;

protected:
    HidHandle() = default;
};

class HidTransport {
public:
    virtual ~HidTransport() = default;

    // Devices of the vendor; productId 0 lists every product of the vendor.
    virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId = 0) = 0;
    // nullptr when the path cannot be opened.
    virtual HidHandle* open(const std::string& path) = 0;
    // data[0] is the report ID. Returns the bytes written (length) or -1.
    virtual int write(HidHandle* handle, const std::uint8_t* data, std::size_t length) = 0;
    // One input report: its length, 0 on time-out, -1 on error. A negative
    // time-out waits for a report.
    virtual int read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) = 0;
    virtual void close(HidHandle* handle) = 0;
    // Text of the last error on the handle (or of the transport when null).
    virtual std::wstring errorText(HidHandle* handle) = 0;
};

// The process-wide transport. Never null once the program or a test has
// installed one; using it before that is a programming error and aborts.
HidTransport& hidTransport();

// One input report from the installed transport, as its read() gives it.
// On a thread whose work may be stopped (base/WorkerFlow.h) a long wait is
// cut into slices that look at the work's stop: such work gets a time-out
// (0) at most one slice after the stop was asked for.
int readReport(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs);

// Installs a transport and returns the previous one (which may be null).
std::unique_ptr<HidTransport> installHidTransport(std::unique_ptr<HidTransport> transport);

}  // namespace orvel
