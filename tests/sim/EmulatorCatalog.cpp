#include "sim/EmulatorCatalog.h"

#include "sim/ScriptedDevice.h"

namespace orvel::sim {

const std::vector<EmulatorEntry>& emulatorCatalog() {
    static const std::vector<EmulatorEntry> catalog = {
        {"scripted", "a device of product 0x0100 with no rules: it takes every request and answers none",
         [] { return std::make_shared<ScriptedDevice>(); }},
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
