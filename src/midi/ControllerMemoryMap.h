#pragma once
// Where the foot controller keeps what the user programs in its 64 KB memory.
// Every record has a slot at a fixed stride; the editor reads whole slots and
// changes only the leading bytes a record uses (the rest of the record's last
// 32-byte block goes back as it was read). The macro region stops one
// slot short of 0x8000: where a macro 127 would lie, the controller keeps its
// global settings.

#include <cstdint>

namespace orvel::midi {

// One kind of record: its slots, how much of a slot the record fills and
// where its name lies inside the slot.
struct MemoryRegion {
    int base;        // address of slot 0
    int slotSize;    // stride between slots; also what one read of a slot asks for
    int count;       // slots 0 .. count - 1
    int recordSize;  // leading bytes of a slot that a write changes
    int nameOffset;  // name field inside the slot
    int nameWidth;

    constexpr bool holds(int n) const { return n >= 0 && n < count; }
    constexpr int address(int n) const { return base + slotSize * n; }
};

inline constexpr MemoryRegion kSceneRegion{
    .base = 0x0000, .slotSize = 64, .count = 128, .recordSize = 48, .nameOffset = 3, .nameWidth = 32};
inline constexpr MemoryRegion kSetListRegion{
    .base = 0x2000, .slotSize = 128, .count = 64, .recordSize = 126, .nameOffset = 93, .nameWidth = 32};
inline constexpr MemoryRegion kPanelRegion{
    .base = 0x4000, .slotSize = 128, .count = 64, .recordSize = 108, .nameOffset = 3, .nameWidth = 32};
inline constexpr MemoryRegion kMacroRegion{
    .base = 0x6000, .slotSize = 64, .count = 127, .recordSize = 64, .nameOffset = 3, .nameWidth = 10};

inline constexpr int kGlobalSettingsAddress = 0x7FC0;
inline constexpr int kGlobalSettingsSize = 22;
inline constexpr int kControllerMemorySize = 0x10000;

// Each region stays below the next one; macros end where the settings begin.
static_assert(kSceneRegion.address(kSceneRegion.count) <= kSetListRegion.base);
static_assert(kSetListRegion.address(kSetListRegion.count) <= kPanelRegion.base);
static_assert(kPanelRegion.address(kPanelRegion.count) <= kMacroRegion.base);
static_assert(kMacroRegion.address(kMacroRegion.count) == kGlobalSettingsAddress);

}  // namespace orvel::midi
