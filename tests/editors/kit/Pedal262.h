#pragma once
// The emulated model-262 pedal that the editor base's and the kit's tests
// talk to, and the parameter writes (`74 id value32`, little-endian) it
// received, in the order it received them.

#include "base/ByteFields.h"
#include "device/models/TY262_USB.h"
#include "sim/DeviceEmulator.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvel::test {

using Pedal262Bed = sim::EmulatedDevice<TY262_USB, sim::Family26xEmulator>;

inline constexpr std::size_t kPedal262BlockSize = 61;
inline constexpr std::uint8_t kPedal262ParamCommand = 0x74;

inline std::shared_ptr<sim::Family26xEmulator> pedal262() {
    return std::dynamic_pointer_cast<sim::Family26xEmulator>(sim::createEmulator("262"));
}

struct Pedal262Param {
    int paramId;
    std::int32_t value;
    bool operator==(const Pedal262Param&) const = default;
};

// The parameter writes among the reports a model-262 pedal received.
inline std::vector<Pedal262Param> pedal262Params(const std::vector<sim::Report>& reports) {
    std::vector<Pedal262Param> params;
    for (const auto& report : reports) {
        if (report.size() >= 7 && report[0] == kPedal262ParamCommand) {
            params.push_back({report[1], static_cast<std::int32_t>(getLe32(report, 2))});
        }
    }
    return params;
}

}  // namespace orvel::test
