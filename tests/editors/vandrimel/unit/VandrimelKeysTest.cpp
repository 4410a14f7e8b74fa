// The Vandrimel-line key tables and block rules, written by hand from the
// pedals' file format.

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"
#include "editors/vandrimel/VandrimelDescriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::vandrimel {
namespace {

TEST(VandrimelKeys, TablesHoldTheFileOrder) {
    const std::vector<std::string> tail = {
        "option",       "ext_control_mode", "source",      "assign_min",  "assign_max",  "tm_axis",       "tm_gain",
        "tm_smoothing", "tm_x_cal_lo",      "tm_x_cal_hi", "tm_y_cal_lo", "tm_y_cal_hi", "current_preset"};
    struct Case {
        const PresetKeyTable* table;
        const char* second;
    };
    for (const Case& c : {Case{&kVandrimel227PresetKeys, "voice"}, Case{&kVandrimel228PresetKeys, "mix"}}) {
        SCOPED_TRACE(c.second);
        std::vector<std::string> expected = {"effect", "drive", c.second, "output",
                                             "treble", "mid",   "bass",   "gate_level"};
        expected.insert(expected.end(), tail.begin(), tail.end());
        const std::vector<int> offsets = {6, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        ASSERT_EQ(c.table->keys.size(), expected.size());
        EXPECT_EQ(c.table->blockSize, 21u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(c.table->keys[i].name, expected[i]);
            EXPECT_EQ(c.table->keys[i].offset, offsets[i]) << expected[i];
            EXPECT_EQ(c.table->keys[i].encoding, FieldEncoding::byte);
        }
    }
}

}  // namespace
}  // namespace orvel::vandrimel
