#include "documents/ScenePresetChoice.h"

#include "device/models/ModelCatalog.h"
#include "device/wxtySubDevice.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetCompatibility.h"

#include <algorithm>
#include <cstddef>

namespace orvel {
namespace {

// The display names are padded to this many characters, so the channels line up.
constexpr std::size_t kPaddedNameLength = 60;

wxString pedalLine(const HUB_PEDAL_DATA& pedal) {
    const wxString name = productDisplayName(pedal.productId);
    const std::size_t blanks = name.length() < kPaddedNameLength ? kPaddedNameLength - name.length() : 0;
    return wxString::Format("%s%s Scene Data Channel: %d", name, wxString(' ', blanks), pedal.midiChannel + 1);
}

}  // namespace

ScenePresetChoice scenePresetChoice(const HUB_SCENE_DATA& scene, int presetProductId) {
    ScenePresetChoice choice;
    std::size_t occupied = 0;
    for (std::size_t slot = 0; slot < scene.pedals.size(); ++slot) {
        const HUB_PEDAL_DATA& pedal = scene.pedals[slot];
        if (pedal.isEmpty()) continue;
        ++occupied;
        if (presetFitsModel(presetProductId, pedal.productId)) {
            choice.lines.push_back(pedalLine(pedal));
            choice.slots.push_back(static_cast<int>(slot));
        }
    }
    if (occupied < HUB_SCENE_DATA::kPedalSlots) {
        choice.lines.emplace_back(kAddAsNewPedal);
        choice.offersNewPedal = true;
    }
    return choice;
}

HUB_PEDAL_DATA newScenePedal(int productId, const std::vector<wxtySubDevice::State>& ports) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.engaged = 1;
    const int paramSize = hubScenePedalParamSize(productId);
    pedal.paramCount = static_cast<std::uint8_t>(std::clamp(paramSize, 0, int{HUB_PEDAL_DATA::kParamCapacity}));
    const auto port = std::find_if(ports.begin(), ports.end(),
                                   [&](const wxtySubDevice::State& p) { return p.productId == productId; });
    if (port != ports.end()) {
        pedal.midiChannel = static_cast<std::uint8_t>(port->midiChannel);
        pedal.engaged = port->engaged ? 1 : 0;
    }
    return pedal;
}

}  // namespace orvel
