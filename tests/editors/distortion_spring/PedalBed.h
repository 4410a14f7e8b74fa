#pragma once
// What the distortion and spring editor tests stand on: each editor's block
// and where its pedal sits behind the hub, a pedal identified as the device
// list leaves it, the user's actions on a bound control as steps a table row
// holds, and the small checks both editors' reads and sends make.

#include "device/models/TY24X_USB.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/KitTestBed.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

inline constexpr std::size_t kDistortionBlockSize = 53;
inline constexpr std::size_t kSpringBlockSize = 40;

// The hub ports the tests plug each pedal into, and the port code a
// pass-through report names it by.
inline constexpr int kDistortionPort = 1;
inline constexpr int kSpringPort = 2;
inline constexpr std::uint8_t kDistortionPortCode = 44;  // model 244 on the hub
inline constexpr std::uint8_t kSpringPortCode = 47;      // model 247 on the hub

// The MIDI channel the hub's distortion pedal is set to.
inline constexpr int kDistortionChannel = 5;

using TY24XBed = sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator>;

// A pedal as the device list leaves it: identified, so it names its model.
class IdentifiedPedal {
public:
    explicit IdentifiedPedal(int model) : bed(std::make_shared<sim::TY24XEmulator>(model)) {
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
    }
    TY24XBed bed;
};

// A block of `size` bytes, zero but for the given ones.
inline std::vector<std::uint8_t> blockWith(std::size_t size,
                                           std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    std::vector<std::uint8_t> block(size, 0);
    for (const auto& [at, value] : bytes) {
        block[static_cast<std::size_t>(at)] = value;
    }
    return block;
}
inline std::vector<std::uint8_t> distortionBlockWith(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    return blockWith(kDistortionBlockSize, bytes);
}
inline std::vector<std::uint8_t> springBlockWith(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    return blockWith(kSpringBlockSize, bytes);
}

// A report as the pedal receives it: the given bytes, zeros after them.
inline std::vector<std::uint8_t> report(std::vector<std::uint8_t> head, std::size_t size) {
    head.resize(size, 0);
    return head;
}

// Handles what the GUI thread has queued until `condition` holds.
inline bool pumpUntil(const std::function<bool()>& condition) {
    return eventually([&] {
        flushToolkitEvents();
        return condition();
    });
}

inline std::vector<std::string> childNames(const rapidxml::xml_node<>* preset) {
    std::vector<std::string> names;
    for (auto* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        names.emplace_back(child->name(), child->name_size());
    }
    return names;
}

// What the user does to the control a member of the editor's controls points
// to, for any editor whose Controls() holds it.
template <class Controls>
auto knobTo(wxtyColorKnob* Controls::*knob, double value) {
    return [=](auto& e) { turn(*(e.Controls().*knob), value); };
}
template <class Controls>
auto choiceTo(wxtyChoice* Controls::*choice, int index) {
    return [=](auto& e) { choose(*(e.Controls().*choice), index); };
}
template <class Controls>
auto toggleTo(wxtyToggleButton* Controls::*toggle, bool on) {
    return [=](auto& e) { press(*(e.Controls().*toggle), on); };
}

}  // namespace orvel::test
