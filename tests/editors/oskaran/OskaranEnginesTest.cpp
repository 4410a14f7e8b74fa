// The engine tables: every engine has a row, and the lists the editor
// builds from them have the lengths the pedal's stored indexes rely on.

#include "editors/oskaran/OskaranEngines.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using orvel::oskaran::EngineRow;
using orvel::oskaran::engineRow;
using orvel::oskaran::engineRows;
using orvel::oskaran::holdItems;
using orvel::oskaran::kEngineCount;
using orvel::oskaran::standardKnobItems;
using orvel::oskaran::tapItems;
using orvel::oskaran::targetIndexOfCode;
using orvel::oskaran::TargetRow;
using orvel::oskaran::targetRows;

TEST(OskaranEngines, TablesHoldEveryEngineAndTheStoredIndexesFitTheirFields) {
    ASSERT_EQ(engineRows().size(), static_cast<std::size_t>(kEngineCount));
    EXPECT_EQ(engineRow(-1), nullptr);
    EXPECT_EQ(engineRow(14), nullptr);
    for (int engine = 0; engine < kEngineCount; ++engine) {
        const EngineRow* row = engineRow(engine);
        ASSERT_NE(row, nullptr);
        // The size index lives in four bits, the assignment indexes too.
        EXPECT_LE(row->sizes.size(), 16u) << row->name;
        EXPECT_LE(standardKnobItems().size() + row->captions.size(), 16u) << row->name;
    }
    EXPECT_EQ(tapItems().size(), 10u);
    EXPECT_EQ(holdItems().size(), 8u);

    // The target codes are unique and fit the six-bit field that holds them.
    std::set<int> codes;
    for (const TargetRow& target : targetRows()) {
        EXPECT_LT(target.code, 64) << target.text;
        EXPECT_TRUE(codes.insert(target.code).second) << target.text;
    }
    EXPECT_EQ(targetRows().size(), 41u);
    EXPECT_EQ(targetIndexOfCode(49), 38);
    EXPECT_EQ(targetIndexOfCode(55), 40);
    for (int missing : {0, 1, 21, 25, 45, 50, 63}) {
        EXPECT_EQ(targetIndexOfCode(missing), -1) << missing;
    }
}

}  // namespace
