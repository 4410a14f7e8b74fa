#pragma once
// A programmed model-165 foot controller for its emulator: every scene, set
// list, macro and panel named ("Verse 7", "Setlist 12", "Macro 3",
// "Panel 40"), one scene name beyond ASCII, the first record of each kind set
// away from what an empty memory holds, and one panel erased (every byte
// 0xFF), as a controller that never stored it has it.
//
// The bytes are put at their offsets here, not by the program's record
// encoders, so an editor opened on the image checks the program's decoding
// against a picture of the memory of its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace orvel::sim {

class TY165Emulator;

namespace controller_image {

// A memory backup file of `memory` (64 KB) as the program writes one: its
// first `lines` lines of 32 bytes in upper-case hex pairs, each followed by
// `lineEnd`. Written here with printf's own "%02X", not by the program.
std::string backupFileText(std::span<const std::uint8_t> memory, const std::string& lineEnd = "\r\n",
                           std::size_t lines = 2048);

// Fills the emulator's memory with the image; bytes outside the records'
// slots (the global settings and after) are left as they were.
void fill(TY165Emulator& emulator);

// The names as stored, without their blank padding.
std::string sceneName(int n);
std::string setListName(int n);
std::string macroName(int n);
// Empty for the erased panel.
std::string panelName(int n);

// The scene whose name is not ASCII.
inline constexpr int kAccentedScene = 1;
inline constexpr const char* kAccentedSceneName = "Café Ümlaut";
// The panel whose slot is erased.
inline constexpr int kErasedPanel = 5;

struct SceneSettings {
    std::int8_t expressionCc;
    std::uint8_t expressionMin;
    std::uint8_t expressionMax;
    std::uint8_t messageType;  // 2: Macro
    std::uint8_t macroId;
    std::uint8_t clockEnable;
    std::int8_t midiChannel;  // stored 0..15
    float tempo;
};
inline constexpr SceneSettings kScene0{.expressionCc = 11,
                                       .expressionMin = 5,
                                       .expressionMax = 120,
                                       .messageType = 2,
                                       .macroId = 3,
                                       .clockEnable = 1,
                                       .midiChannel = 9,
                                       .tempo = 132.0f};

inline constexpr std::array<std::uint8_t, 3> kSetList0Entries{5, 7, 12};

// Macro 0's message area: Program Change 5 on channel 1, Control Change 7 to
// 100 on channel 2, Note On 36 at 127 on channel 10.
inline constexpr std::array<std::uint8_t, 8> kMacro0Messages{0xC0, 0x05, 0xB1, 0x07, 0x64, 0x99, 0x24, 0x7F};

struct FootswitchSettings {
    std::array<char, 3> name;
    std::uint8_t messageType;  // 0 CC, 1 PC, 2 Note On, 3 Macro, ...
    std::uint8_t midiChannel;  // stored 0..15
    std::uint8_t onData0;
    std::uint8_t onData1;
    std::uint8_t offData0;
    std::uint8_t offData1;
    std::uint8_t action;  // 0 Latching, 1 Momentary, 2 One Shot, 3 Radio
    std::uint8_t defaultState;
    std::uint8_t macroOn;
    std::uint8_t macroOff;
};

struct PanelSettings {
    std::uint8_t setupMacroEnable;
    std::uint8_t setupMacroId;
    std::uint8_t expressionCc;
    std::uint8_t expressionMin;
    std::uint8_t expressionMax;
    std::uint8_t tapTempoEnable;
    std::uint8_t clockEnable;
    float tempo;
    std::int8_t midiChannel;  // stored 0..15
    std::array<FootswitchSettings, 4> footswitches;
};
inline constexpr PanelSettings kPanel0{
    .setupMacroEnable = 1,
    .setupMacroId = 2,
    .expressionCc = 4,
    .expressionMin = 10,
    .expressionMax = 100,
    .tapTempoEnable = 1,
    .clockEnable = 1,
    .tempo = 96.5f,
    .midiChannel = 3,
    .footswitches = {{
        {{'A', '1', ' '}, 0, 0, 20, 127, 20, 0, 0, 1, 0, 0},
        {{'B', '2', ' '}, 1, 4, 12, 0, 13, 0, 1, 0, 0, 0},
        {{'C', '3', ' '}, 3, 9, 0, 0, 0, 0, 2, 0, 1, 2},
        {{'D', '4', ' '}, 2, 15, 60, 100, 60, 0, 3, 1, 0, 0},
    }},
};

}  // namespace controller_image
}  // namespace orvel::sim
