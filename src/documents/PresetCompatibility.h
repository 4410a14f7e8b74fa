#pragma once
// Which pedals take a preset file: a preset names the product it was saved
// from, and a pedal of a related model with the same parameter block takes it
// too (the three modulation pedals share theirs, as do the three distortion
// pedals and the two Skarvo pedals; the synth takes the filter's presets).

#include <vector>

namespace orvel {

// The device models that take a preset of this product id, in ascending
// order; empty for a product id no pedal takes.
std::vector<int> compatibleModels(int presetProductId);

// Whether a device of `deviceModel` takes a preset of `presetProductId`.
bool presetFitsModel(int presetProductId, int deviceModel);

}  // namespace orvel
