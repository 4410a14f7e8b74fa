// Which pedals take a preset: the answer must agree between its two forms,
// never send a preset into a pedal whose parameter block has another size,
// and keep the one-way relations one way.

#include "documents/PresetCompatibility.h"
#include "documents/PresetKeyTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PresetCompatibility, TheListAndTheQuestionAgreeForEveryProductId) {
    for (int preset = -1; preset <= 1000; ++preset) {
        const std::vector<int> models = orvel::compatibleModels(preset);
        EXPECT_TRUE(std::is_sorted(models.begin(), models.end())) << preset;
        for (int model = 0; model <= 400; ++model) {
            const bool listed = std::find(models.begin(), models.end(), model) != models.end();
            ASSERT_EQ(orvel::presetFitsModel(preset, model), listed) << preset << " on " << model;
        }
    }
}

TEST(PresetCompatibility, APresetOnlyFitsPedalsWhoseBlockHoldsAllOfIt) {
    for (int preset = 0; preset <= 1000; ++preset) {
        const std::vector<int> models = orvel::compatibleModels(preset);
        if (models.empty()) {
            continue;
        }
        SCOPED_TRACE(preset);
        const orvel::PresetKeyTable* own = orvel::presetKeyTableForModel(preset);
        ASSERT_NE(own, nullptr) << "a preset that fits a pedal is read with its own model's keys";
        EXPECT_TRUE(orvel::presetFitsModel(preset, preset)) << "a pedal takes its own presets";
        for (const int model : models) {
            const orvel::PresetKeyTable* target = orvel::presetKeyTableForModel(model);
            ASSERT_NE(target, nullptr) << model;
            EXPECT_EQ(target->blockSize, own->blockSize) << model;
        }
    }
}

TEST(PresetCompatibility, RelatedModelsShareTheirPresetsAndTheSynthTakesTheFiltersOneWay) {
    struct Case {
        int preset;
        int model;
        bool fits;
    };
    const Case cases[] = {
        {240, 242, true},  {242, 240, true},  {241, 243, false},  // the modulation trio, not the tremolo
        {244, 246, true},  {246, 247, false},                     // the distortion trio
        {248, 249, true},  {249, 248, false},                     // the synth holds the filter's block
        {250, 251, true},  {251, 250, true},                      // both Skarvo pedals
        {260, 262, false}, {262, 263, false}, {263, 262, false},  // the 26x pedals take only their own
        {253, 253, false}, {164, 164, false}, {0, 0, false},      // no presets of these
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orvel::presetFitsModel(c.preset, c.model), c.fits) << c.preset << " on " << c.model;
    }
}

}  // namespace
