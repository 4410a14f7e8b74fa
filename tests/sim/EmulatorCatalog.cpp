#include "sim/EmulatorCatalog.h"

#include "sim/FlashDeviceEmulator.h"
#include "sim/ScriptedDevice.h"
#include "sim/TY164Emulator.h"

namespace orvel::sim {

namespace {

std::shared_ptr<DeviceEmulator> makeHub() {
    auto hub = std::make_shared<TY164Emulator>();
    hub->plugPedal(0, 250, 0);
    hub->plugPedal(1, 243, 1);
    hub->plugPedal(3, 225, 2, 7);
    const std::vector<TY164Emulator::Pedal> pedals{hub->pedal(0), hub->pedal(1), hub->pedal(3)};
    hub->storeScene(0, "Clean", {pedals[0]});
    hub->storeScene(1, "Lead", pedals);
    hub->storeScene(5, "Ambient", {pedals[1], pedals[2]});
    return hub;
}

}  // namespace

const std::vector<EmulatorEntry>& emulatorCatalog() {
    static const std::vector<EmulatorEntry> catalog = {
        {"scripted", "a device of product 0x0100 with no rules: it takes every request and answers none",
         [] { return std::make_shared<ScriptedDevice>(); }},
        {"flash",
         "a device of product 0x0101 with 1 MiB of flash, a boot loader and 16 preset locations at 0x20000; "
         "it answers no identification",
         [] {
             auto device = std::make_shared<FlashDeviceEmulator>(0x0101, L"Flash device");
             device->setPresetArea(0x20000, 16);
             return device;
         }},
        {"164",
         "the Orvel Hub with a Skarvo (250) on port 1, a Druvel (243) on port 2, an Orsolo (225) on port 4 "
         "and three stored scenes",
         makeHub},
        {"hub", "the same as 164", makeHub},
    };
    return catalog;
}

std::shared_ptr<DeviceEmulator> createEmulator(const std::string& name) {
    for (const EmulatorEntry& entry : emulatorCatalog()) {
        if (entry.name == name) {
            return entry.create();
        }
    }
    return nullptr;
}

}  // namespace orvel::sim
