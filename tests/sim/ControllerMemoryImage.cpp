/*
 * Builds the image in a zeroed local buffer and hands it to the emulator in one load at address 0.
 * A table of four regions drives the loop that numbers and names the slots. Helpers then overlay
 * settings on slot 0 of each region, and the erased panel is stamped last, so the order of these
 * steps matters. The backup text routine is independent of the image and formats whatever bytes it
 * is given.
 */
#include "sim/ControllerMemoryImage.h"

#include <cstdio>

#include "sim/TY165Emulator.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace orvel::sim::controller_image {

namespace {

using Bytes = std::vector<std::uint8_t>;

// One table of equal-sized records. nameOffset counts from the start of a slot, and name yields
// the text before padding or cutting.
struct Region {
    std::size_t base;
    std::size_t slotSize;
    int count;
    std::size_t nameOffset;
    std::size_t nameWidth;
    std::string (*name)(int);

    std::size_t slot(int n) const { return base + slotSize * static_cast<std::size_t>(n); }
};

// Every slot holds its own number at byte 2, as the controller writes it.
constexpr std::size_t kNumberOffset = 2;
// The regions abut without gaps: 128 scenes of 64 bytes end at 0x2000, where the set lists begin.
constexpr Region kScenes{0x0000, 64, 128, 3, 32, sceneName};
constexpr Region kSetLists{0x2000, 128, 64, 93, 32, setListName};
constexpr Region kPanels{0x4000, 128, 64, 3, 32, panelName};
// With 127 slots the macros end at 0x6000 + 127 * 64 = 0x7FC0; a 128th would run past the buffer.
constexpr Region kMacros{0x6000, 64, 127, 3, 10, macroName};
// Where the macros end and the global settings begin.
constexpr std::size_t kImageEnd = 0x7FC0;

// The width counts bytes, not characters. Longer names are cut, shorter ones keep the blanks
// filled in first, and no terminator is stored.
void putName(Bytes& memory, std::size_t at, std::size_t width, const std::string& name) {
    std::fill_n(memory.begin() + static_cast<std::ptrdiff_t>(at), width, std::uint8_t{0x20});
    std::copy_n(name.begin(), std::min(name.size(), width), memory.begin() + static_cast<std::ptrdiff_t>(at));
}

// Stores the float's bit pattern low byte first, whatever the host's byte order: 132.0f is
// 0x43040000 and becomes 00 00 04 43.
void putTempo(Bytes& memory, std::size_t at, float tempo) {
    const auto bits = std::bit_cast<std::uint32_t>(tempo);
    for (std::size_t i = 0; i < 4; ++i) {
        memory[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

void putScene0(Bytes& memory) {
    const std::size_t at = kScenes.slot(0);
    memory[at + 35] = static_cast<std::uint8_t>(kScene0.expressionCc);
    memory[at + 36] = kScene0.expressionMin;
    memory[at + 37] = kScene0.expressionMax;
    memory[at + 38] = kScene0.messageType;
    memory[at + 39] = kScene0.macroId;
    memory[at + 40] = kScene0.clockEnable;
    memory[at + 41] = static_cast<std::uint8_t>(kScene0.midiChannel);
    putTempo(memory, at + 44, kScene0.tempo);
}

void putSetList0(Bytes& memory) {
    const std::size_t at = kSetLists.slot(0);
    std::copy(kSetList0Entries.begin(), kSetList0Entries.end(), memory.begin() + static_cast<std::ptrdiff_t>(at + 3));
    // The entry count sits right behind the name, which fills bytes 93 to 124.
    memory[at + 125] = static_cast<std::uint8_t>(kSetList0Entries.size());
}

void putMacro0(Bytes& memory) {
    const std::size_t at = kMacros.slot(0);
    std::copy(kMacro0Messages.begin(), kMacro0Messages.end(), memory.begin() + static_cast<std::ptrdiff_t>(at + 13));
    // Length in bytes, not messages: the three messages here give 8.
    memory[at + 63] = static_cast<std::uint8_t>(kMacro0Messages.size());
}

void putPanel0(Bytes& memory) {
    const std::size_t at = kPanels.slot(0);
    memory[at + 35] = kPanel0.setupMacroEnable;
    memory[at + 36] = kPanel0.setupMacroId;
    memory[at + 37] = kPanel0.expressionCc;
    memory[at + 38] = kPanel0.expressionMin;
    memory[at + 39] = kPanel0.expressionMax;
    memory[at + 40] = kPanel0.tapTempoEnable;
    memory[at + 41] = kPanel0.clockEnable;
    putTempo(memory, at + 44, kPanel0.tempo);
    memory[at + 48] = static_cast<std::uint8_t>(kPanel0.midiChannel);
    // The blocks are 14 bytes apart, but name and fields fill only 3 + 10 = 13, so the last byte
    // of each stays zero.
    constexpr std::array<std::size_t, 4> kFootswitchOffsets{50, 64, 78, 92};
    for (std::size_t k = 0; k < kFootswitchOffsets.size(); ++k) {
        const FootswitchSettings& fs = kPanel0.footswitches[k];
        const std::size_t f = at + kFootswitchOffsets[k];
        std::copy(fs.name.begin(), fs.name.end(), memory.begin() + static_cast<std::ptrdiff_t>(f));
        const std::array<std::uint8_t, 10> fields{fs.messageType, fs.midiChannel, fs.onData0, fs.onData1,
                                                  fs.offData0,    fs.offData1,    fs.action,  fs.defaultState,
                                                  fs.macroOn,     fs.macroOff};
        std::copy(fields.begin(), fields.end(), memory.begin() + static_cast<std::ptrdiff_t>(f + 3));
    }
}

}  // namespace

std::string sceneName(int n) { return n == kAccentedScene ? kAccentedSceneName : "Verse " + std::to_string(n); }
std::string setListName(int n) { return "Setlist " + std::to_string(n); }
std::string macroName(int n) { return "Macro " + std::to_string(n); }
std::string panelName(int n) { return n == kErasedPanel ? "" : "Panel " + std::to_string(n); }

// The span must hold at least lines * 32 bytes, since the index is not checked; the default 2048
// lines need all 65536.
std::string backupFileText(std::span<const std::uint8_t> memory, const std::string& lineEnd, std::size_t lines) {
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) {
        for (std::size_t i = 0; i < 32; ++i) {
            // Two hex digits and the terminator that snprintf adds.
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", memory[line * 32 + i]);
            text += pair;
        }
        text += lineEnd;
    }
    return text;
}

void fill(TY165Emulator& emulator) {
    Bytes memory(kImageEnd, 0);
    for (const Region& region : {kScenes, kSetLists, kPanels, kMacros}) {
        for (int n = 0; n < region.count; ++n) {
            memory[region.slot(n) + kNumberOffset] = static_cast<std::uint8_t>(n);
            putName(memory, region.slot(n) + region.nameOffset, region.nameWidth, region.name(n));
        }
    }
    putScene0(memory);
    putSetList0(memory);
    putMacro0(memory);
    putPanel0(memory);
    // Has to follow the loop, which gave this slot a number and a blank name; 0xFF must replace
    // both, over 0x4280 to 0x42FF.
    std::fill_n(memory.begin() + static_cast<std::ptrdiff_t>(kPanels.slot(kErasedPanel)), kPanels.slotSize,
                std::uint8_t{0xFF});
    emulator.loadMemory(0, memory);
}

}  // namespace orvel::sim::controller_image
