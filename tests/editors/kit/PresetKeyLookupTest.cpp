// A binding names its field by the preset key: a numbered key by its pattern
// and index, and a key that the table holds as one row per index (the filter
// pedal fixes some voices' fields and carries others) by its spelled name.

#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"

#include <gtest/gtest.h>

namespace {

TEST(PresetKeyLookup, SpelledNamesFindTheRowOfTheirIndexOnly) {
    struct Case {
        const orvel::PresetKeyTable* table;
        const char* name;
        int offset;  // -1: not found
    };
    const Case cases[] = {
        {&orvel::kLorivanPresetKeys, "voice2_level", 17},
        {&orvel::kLorivanPresetKeys, "voice4_source", 36},
        {&orvel::kLorivanPresetKeys, "voice%d_level", 10},  // the pattern: the first row
        {&orvel::kLorivanPresetKeys, "voice5_level", -1},
        {&orvel::kLorivanPresetKeys, "voice2_leve", -1},
        {&orvel::kLorivanPresetKeys, "voice22_level", -1},
        {&orvel::kLorivanPresetKeys, "bass", 4},
        // A key of four indexes in one row is named by pattern and index: a
        // spelled name would lose its index.
        {&orvel::kQY9PresetKeys, "voice2_level", -1},
        {&orvel::kQY9PresetKeys, "voice%d_level", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const orvel::PresetKey* key = orvel::findPresetKey(*c.table, c.name);
        if (c.offset < 0) {
            EXPECT_EQ(key, nullptr);
        } else {
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->offset, c.offset);
        }
    }
}

}  // namespace
