#include "sim/EmulatorCatalog.h"

#include "sim/FlashDeviceEmulator.h"
#include "sim/ScriptedDevice.h"
#include "sim/TY163Emulator.h"
#include "sim/TY165Emulator.h"
#include "sim/TY230Emulator.h"

namespace orvel::sim {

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
        {"163", "the expression controller pedal, model 163 (product 0x0110)",
         [] { return std::make_shared<TY163Emulator>(); }},
        {"230", "the controller pedal, model 230 (product 0x0111)", [] { return std::make_shared<TY230Emulator>(); }},
        {"230b", "the controller pedal, model 230, as product 0xF011",
         [] { return std::make_shared<TY230Emulator>(TY230Emulator::kVariantProductId); }},
        {"165", "the MIDI foot controller, model 165 (product 0x0120), with 64-byte reports",
         [] { return std::make_shared<TY165Emulator>(); }},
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
