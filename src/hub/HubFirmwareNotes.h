#pragma once
// Two pedal models hold scene data that the hub can read only when both the
// pedal and the hub run new enough firmware. Before reading such a pedal's
// settings, the scene operations ask this table whether the user must first
// be told to update (title "Update Required").

#include "base/FirmwareNumbers.h"

#include <wx/string.h>

#include <optional>

namespace orvel {

inline constexpr int kHubSceneReadFirmware = 118;  // hub firmware, hundredths
inline constexpr const char* kUpdateRequiredCaption = "Update Required";

enum class SceneOperation { createScene, addPedal };

// The note to show instead of reading the pedal, or nothing when the read
// may go ahead (every model but 248 and 249 always). `pedalFirmware` is the
// pedal's firmware byte; `hubHundredths` the hub's firmware in hundredths.
std::optional<wxString> hubFirmwareNote(int productId, int pedalFirmware, int hubHundredths, SceneOperation operation);

}  // namespace orvel
