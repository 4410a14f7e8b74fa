#pragma once
// Applying a cloud preset to the current hub scene: the lines the user picks
// the pedal from, the record of a pedal added to the scene for it, and what
// the user is told when the preset did not reach the pedal.

#include "device/HubSceneRecords.h"
#include "device/wxtySubDevice.h"

#include <wx/string.h>

#include <vector>

namespace orvel {

inline constexpr const char* kAddAsNewPedal = "Add As New Pedal";
inline constexpr const char* kApplyPresetCaption = "Apply Preset To Scene";
// Told when a preset meant for a pedal of the hub scene reached neither the
// pedal nor its slot: the slot cannot hold that preset, or the hub did not
// take the write (or is closed).
inline constexpr const char* kPresetNotWritten = "Unable to Write Data to Device.";

struct ScenePresetChoice {
    // In the order shown: one line per compatible pedal, then "Add As New
    // Pedal" when the scene has a free slot.
    std::vector<wxString> lines;
    // The scene slot of each pedal line (lines[i] for i < slots.size()).
    std::vector<int> slots;
    bool offersNewPedal = false;
};

// The scene's slots 0-4 whose pedal takes a preset of `presetProductId`,
// each as the product's display name padded with blanks to 60 characters,
// " Scene Data Channel: " and the pedal's MIDI channel + 1.
ScenePresetChoice scenePresetChoice(const HUB_SCENE_DATA& scene, int presetProductId);

// The record of a new scene pedal for a preset of `productId`: that product
// id, MIDI channel 0, firmware bytes 0, engaged, the model's hub parameter
// byte count and parameter bytes 0; a pedal of that product id on one of
// the hub's ports lends its MIDI channel and engaged state. The ports are
// the hub's copies (TY164_USB::ports()).
HUB_PEDAL_DATA newScenePedal(int productId, const std::vector<wxtySubDevice::State>& ports);

}  // namespace orvel
