#pragma once
// The test bed of emulated devices. EmulatedBus is the fake clock and a fake
// HID transport, installed for the object's life (the previous ones are put
// back). EmulatedDevice adds an emulator plugged into that transport and a
// device object opened on it, built as the device list builds its own:
// through the product table, from the emulator's product id and path, with the
// card every device gets. Nothing here waits in real time.

#include "device/DeviceConstruction.h"
#include "device/models/ProductTable.h"
#include "device/wxtyUsbDevice.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvel::sim {

class EmulatedBus {
public:
    EmulatedBus() = default;
    EmulatedBus(const EmulatedBus&) = delete;
    EmulatedBus& operator=(const EmulatedBus&) = delete;

    FakeClock& clock() { return m_clock; }
    FakeHidTransport& transport() const { return *m_transport; }

private:
    FakeClock m_clock;
    ScopedDeviceClock m_useClock{m_clock};
    ScopedFakeTransport m_transport;
};

// What the device list constructs a device object from when it finds the
// emulator at `path`.
inline DeviceConstruction constructionFor(const DeviceEmulator& emulator, const std::string& path) {
    DeviceConstruction construction;
    construction.productId = emulator.productId();
    construction.path = wxString::FromUTF8(path);
    construction.productString = wxString(emulator.productString());
    return construction;
}

// A device object of one class built from a construction, unopened: for
// tests of what a class is before any exchange, and for the places that need
// an object on the stack.
template <class Device>
Device constructed(const DeviceConstruction& c) {
    return Device(c.productId, c.path, c.productString, c.enumerationIndex, c.cardWidth, c.cardScale, c.cardHeight,
                  c.cardX, c.cardY);
}

// The object as its own class; null (and deleted) when it is of another.
template <class Device>
std::unique_ptr<Device> asClass(std::unique_ptr<wxtyUsbDevice> object) {
    if (dynamic_cast<Device*>(object.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Device>(static_cast<Device*>(object.release()));
}

template <class Device, class Emulator>
class EmulatedDevice {
public:
    // Makes the device object for a construction; null when it knows no class for it.
    using Factory = std::function<std::unique_ptr<wxtyUsbDevice>(const DeviceConstruction&)>;

    // The bus alone: plug() adds the device. `create` stands in for the
    // product table where a test's class has no row there.
    explicit EmulatedDevice(Factory create = &createDeviceForProduct) : m_create(std::move(create)) {}
    // Plugs the emulator and opens the device object made for it.
    explicit EmulatedDevice(std::shared_ptr<Emulator> emulator, Factory create = &createDeviceForProduct)
        : m_create(std::move(create)) {
        plug(std::move(emulator));
    }
    EmulatedDevice(const EmulatedDevice&) = delete;
    EmulatedDevice& operator=(const EmulatedDevice&) = delete;

    // Plugs an emulator (on `path` when given, replacing what was plugged
    // there) and makes the object opened on it this bed's device. The object
    // before it is closed and deleted; its emulator stays plugged, as a
    // second device on the bus would. Throws when no object of `Device` is
    // made or it does not open: the test then fails where it stands.
    Device& plug(std::shared_ptr<Emulator> emulator, const std::string& path = {}) {
        m_device.reset();
        m_emulator = std::move(emulator);
        m_path = transport().plug(m_emulator, path);
        m_device = asClass<Device>(m_create(constructionFor(*m_emulator, m_path)));
        if (!m_device) {
            throw std::logic_error("no device object of the expected class for product " +
                                   std::to_string(m_emulator->productId()));
        }
        if (!m_device->open()) {
            throw std::runtime_error("the device object did not open " + m_path);
        }
        return *m_device;
    }

    bool plugged() const { return m_device != nullptr; }
    Device& device() const { return *m_device; }
    Emulator& emulator() const { return *m_emulator; }
    const std::shared_ptr<Emulator>& sharedEmulator() const { return m_emulator; }
    const std::string& path() const { return m_path; }
    FakeHidTransport& transport() const { return m_bus.transport(); }
    FakeClock& clock() { return m_bus.clock(); }

    // The reports the device wrote, as the emulator received them.
    std::vector<Report> sent() const { return transport().outputReports(m_path); }
    // The time-outs of the device's reads that waited for a reply; the drain
    // of stale input before each request reads with time-out 0 and is left out.
    std::vector<int> replyTimeouts() const {
        std::vector<int> timeouts;
        for (const ReadCall& call : transport().readCalls()) {
            if (call.path == m_path && call.timeoutMs != 0) {
                timeouts.push_back(call.timeoutMs);
            }
        }
        return timeouts;
    }

    // The device leaves: its writes and reads fail from now on.
    void unplug() { transport().unplug(m_path); }
    // The next `count` replies get the fault (after the faults queued before it).
    void injectFault(Fault fault, int count = 1) { transport().injectFault(m_path, fault, count); }
    // The reply `replies` replies from now (0: the next one) gets the fault.
    void injectFaultAfter(int replies, Fault fault) {
        injectFault(Fault::passReply(), replies);
        injectFault(fault);
    }

private:
    EmulatedBus m_bus;
    Factory m_create;
    std::shared_ptr<Emulator> m_emulator;
    std::string m_path;
    std::unique_ptr<Device> m_device;  // declared last: closes its handle before the transport goes
};

}  // namespace orvel::sim
