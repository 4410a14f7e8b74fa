#pragma once
// The emulators the emulated launcher can plug, by name.

#include "sim/DeviceEmulator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvel::sim {

struct EmulatorEntry {
    std::string name;         // what the launcher's command line says, e.g. "scripted"
    std::string description;  // one line for --list
    std::function<std::shared_ptr<DeviceEmulator>()> create;
};

const std::vector<EmulatorEntry>& emulatorCatalog();
// Null when no emulator has that name.
std::shared_ptr<DeviceEmulator> createEmulator(const std::string& name);

}  // namespace orvel::sim
