// The MIDI map a reset computes from a parameter list.

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The second constructor argument is the parameter id and the third its default controller; the
// map is indexed by controller and holds ids, so row order matters only where two rows share a
// controller.
TEST(DefaultMidiMapTest, FirstRowClaimingAControllerWinsAndTheRestIsUnassigned) {
    // Rows as a model lists them; the comment says what each one shows.
    std::vector<std::unique_ptr<TYParamInfo>> rows;
    rows.push_back(std::make_unique<TYParamInfo>("no default", 1, -1));
    rows.push_back(std::make_unique<TYParamInfo>("first for 7", 10, 7));
    rows.push_back(std::make_unique<TYParamInfo>("second for 7: loses", 11, 7));
    rows.push_back(std::make_unique<TYParamInfo>("controller 0", 0, 0));
    rows.push_back(std::make_unique<TYParamInfo>("controller 127", 254, 127));
    // The map has 128 entries, so 127 is the last valid index.
    rows.push_back(std::make_unique<TYParamInfo>("controller beyond the map", 5, 128));
    // Cut to a byte, 300 would become 44; the row must be skipped without claiming 9, so that id
    // 12 below still gets it.
    rows.push_back(std::make_unique<TYParamInfo>("id a map byte cannot hold", 300, 9));
    rows.push_back(std::make_unique<TYParamInfo>("id 255 would read as unassigned", 255, 10));
    rows.push_back(std::make_unique<TYParamInfo>("then a real row for 9", 12, 9));
    // These pointers are borrowed: rows keeps ownership and must outlive the call.
    std::vector<TYParamInfo*> list;
    for (const auto& row : rows) {
        list.push_back(row.get());
    }

    std::vector<std::uint8_t> expected(128, 255);
    expected[0] = 0;
    expected[7] = 10;
    expected[9] = 12;
    expected[127] = 254;
    EXPECT_EQ(orvel::defaultMidiMap(list), expected);
    // No rows still give a full-length map.
    EXPECT_EQ(orvel::defaultMidiMap({}), std::vector<std::uint8_t>(128, 255));
}

}  // namespace
