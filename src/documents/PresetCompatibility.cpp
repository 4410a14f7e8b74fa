#include "documents/PresetCompatibility.h"

namespace orvel {
namespace {

// A preset of a product id in [firstPreset, lastPreset] fits the models
// [firstModel, lastModel].
struct CompatibleRange {
    int firstPreset;
    int lastPreset;
    int firstModel;
    int lastModel;
};

constexpr CompatibleRange kRanges[] = {
    {240, 242, 240, 242},  // modulation
    {243, 243, 243, 243},  // tremolo
    {244, 246, 244, 246},  // distortion
    {247, 247, 247, 247},  // spring reverb
    {248, 248, 248, 249},  // the synth holds the filter's block and more
    {249, 249, 249, 249}, {250, 251, 250, 251}, {252, 252, 252, 252}, {260, 260, 260, 260},
    {262, 262, 262, 262}, {263, 263, 263, 263}, {270, 270, 270, 270},
};

const CompatibleRange* rangeOf(int presetProductId) {
    for (const CompatibleRange& range : kRanges) {
        if (presetProductId >= range.firstPreset && presetProductId <= range.lastPreset) {
            return &range;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<int> compatibleModels(int presetProductId) {
    std::vector<int> models;
    if (const CompatibleRange* range = rangeOf(presetProductId)) {
        for (int model = range->firstModel; model <= range->lastModel; ++model) {
            models.push_back(model);
        }
    }
    return models;
}

bool presetFitsModel(int presetProductId, int deviceModel) {
    const CompatibleRange* range = rangeOf(presetProductId);
    return range != nullptr && deviceModel >= range->firstModel && deviceModel <= range->lastModel;
}

}  // namespace orvel
