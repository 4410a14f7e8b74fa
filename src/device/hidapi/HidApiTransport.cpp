/*
 * Carries the HidTransport calls over to hidapi. Opening wraps the library's device in a handle
 * object that the caller holds until it passes it to close; write, read and errorText unwrap it
 * again through deviceOf. Enumeration copies what hidapi lists into the program's own records, so
 * nothing returned points into library memory.
 */
#include "device/hidapi/HidApiTransport.h"

#include <hidapi/hidapi.h>

namespace orvel {
namespace {

class HidApiHandle final : public HidHandle {
public:
    explicit HidApiHandle(hid_device* opened) : device(opened) {}
    hid_device* device;
};

// Gives null for a null handle and for a handle of another transport's type, which write and read
// then answer with -1.
hid_device* deviceOf(HidHandle* handle) {
    auto* own = dynamic_cast<HidApiHandle*>(handle);
    return own != nullptr ? own->device : nullptr;
}

// hidapi leaves a string null when the device has none or it could not be read, and building a
// std::wstring from null is undefined.
std::wstring text(const wchar_t* s) { return s != nullptr ? std::wstring(s) : std::wstring(); }

}  // namespace

HidApiTransport::HidApiTransport() { hid_init(); }

// hid_exit releases state that hidapi keeps for the whole process, so handles have to be closed
// before the transport goes.
HidApiTransport::~HidApiTransport() { hid_exit(); }

std::vector<HidDeviceInfo> HidApiTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<HidDeviceInfo> result;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* d = list; d != nullptr; d = d->next) {
        HidDeviceInfo info;
        info.path = d->path != nullptr ? d->path : "";
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.serialNumber = text(d->serial_number);
        info.releaseNumber = d->release_number;
        info.manufacturer = text(d->manufacturer_string);
        info.product = text(d->product_string);
        info.interfaceNumber = d->interface_number;
        result.push_back(std::move(info));
    }
    // This frees the strings of the list as well, so it has to come after the copying loop. An
    // empty result is a null list, which is accepted here.
    hid_free_enumeration(list);
    return result;
}

HidHandle* HidApiTransport::open(const std::string& path) {
    hid_device* device = hid_open_path(path.c_str());
    return device != nullptr ? new HidApiHandle(device) : nullptr;
}

int HidApiTransport::write(HidHandle* handle, const std::uint8_t* data, std::size_t length) {
    hid_device* device = deviceOf(handle);
    return device != nullptr ? hid_write(device, data, length) : -1;
}

int HidApiTransport::read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) {
    hid_device* device = deviceOf(handle);
    return device != nullptr ? hid_read_timeout(device, data, length, timeoutMs) : -1;
}

void HidApiTransport::close(HidHandle* handle) {
    if (hid_device* device = deviceOf(handle)) {
        hid_close(device);
    }
    delete handle;
}

// After a failed open there is no handle; hid_error then gets null and reports the library's last
// error that belongs to no device.
std::wstring HidApiTransport::errorText(HidHandle* handle) { return text(hid_error(deviceOf(handle))); }

}  // namespace orvel
