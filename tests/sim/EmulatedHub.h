#pragma once
// The hub on the test bed: the hub emulator with pedals on its ports and the
// hub's device object opened on it. A test of something that reaches a pedal
// through the hub reads what arrived from the emulator: the pass-through
// writes and the bytes each scene slot holds.

#include "device/models/TY164_USB.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY164Emulator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvel::sim {

// A pedal on one of the hub's ports.
struct HubPedal {
    int port = 0;
    int productId = 0;
    std::uint8_t midiChannel = 0;
    std::uint8_t firmwareMinor = 18;
    std::uint8_t engaged = 1;
    std::vector<std::uint8_t> settings{};  // empty: a pattern of the model's size
};

class EmulatedHub : public EmulatedDevice<TY164_USB, TY164Emulator> {
public:
    explicit EmulatedHub(const std::vector<HubPedal>& pedals = {}) : EmulatedDevice(std::make_shared<TY164Emulator>()) {
        for (const HubPedal& pedal : pedals) {
            plugPedal(pedal);
        }
    }

    TY164_USB& hub() const { return device(); }

    void plugPedal(const HubPedal& pedal) {
        emulator().plugPedal(pedal.port, pedal.productId, pedal.midiChannel, pedal.firmwareMinor, pedal.engaged,
                             pedal.settings);
    }
    void unplugPedal(int port) { emulator().unplugPedal(port); }
    // The pedal on the port as the hub holds it now: its settings included.
    TY164Emulator::Pedal pedal(int port) const { return emulator().pedal(port); }

    // The pedal parameter writes the hub passed through, in order.
    std::vector<TY164Emulator::PassThrough> passThroughs() const { return emulator().passThroughs(); }
    // The 704 bytes scene slot `location` holds; nothing when it is empty.
    std::optional<std::vector<std::uint8_t>> sceneSlot(int location) const { return emulator().sceneImage(location); }
};

}  // namespace orvel::sim
