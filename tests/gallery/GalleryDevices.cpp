// The emulated devices the gallery's pages talk to.

#include "GalleryPages.h"
#include "device/models/ProductTable.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <map>
#include <memory>
#include <string>

namespace orvel::gallery {

namespace {

// Either pointer can be null: both when no emulator was made for the name, the device alone when
// it could not be created or opened.
struct Plugged {
    std::shared_ptr<sim::DeviceEmulator> emulator;
    wxtyUsbDevice* device = nullptr;  // never destroyed while the program runs
};

// The first call installs the transport, later ones return the same. The plain pointer is taken
// before the move, which gives the ownership away.
sim::FakeHidTransport& transport() {
    static sim::FakeHidTransport* installed = [] {
        auto made = std::make_unique<sim::FakeHidTransport>();
        made->setRecordLimit(0);
        sim::FakeHidTransport* kept = made.get();
        installHidTransport(std::move(made));
        return kept;
    }();
    return *installed;
}

// The entry is stored before anything is tried, so a name that failed is not tried again.
// References into a std::map stay valid when others are added.
Plugged& plugged(const char* emulatorName) {
    static std::map<std::string, Plugged> devices;
    auto found = devices.find(emulatorName);
    if (found != devices.end()) {
        return found->second;
    }
    Plugged& entry = devices[emulatorName];
    entry.emulator = sim::createEmulator(emulatorName);
    if (entry.emulator) {
        const std::string path = transport().plug(entry.emulator);
        std::unique_ptr<wxtyUsbDevice> device = createDeviceForProduct(sim::constructionFor(*entry.emulator, path));
        // Only an opened device is released from its owner; otherwise it is destroyed here.
        if (device && device->open()) {
            entry.device = device.release();
        }
    }
    return entry;
}

}  // namespace

wxtyUsbDevice* galleryDevice(const char* emulatorName) { return plugged(emulatorName).device; }

sim::DeviceEmulator* galleryEmulator(const char* emulatorName) { return plugged(emulatorName).emulator.get(); }

}  // namespace orvel::gallery
