// The engineering panel's configuration text, composed from plain inputs:
// whole texts written out line by line for Orsolo, Lo-Fi, Outboard Spring,
// Hall L and Comb; the engine lines of the other algorithms; the controls
// each algorithm reads; the numbers that wrap, truncate or count down from
// 254; the buffer dump's edge words.

#include "engineering/ConfigurationComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvel::engineering {
namespace {

using Controls = std::map<std::string, double, std::less<>>;

// Converts the composed text to a UTF-8 std::string, so the expected texts can be plain literals
// and the helpers below can split it with std::string searches. Every text checked in these tests
// goes through here.
std::string compose(const ConfigurationInputs& in) { return composeConfigurationText(in).utf8_string(); }

// Collects the control names the composer lists for an algorithm into a sorted set, so the order
// in which it lists them does not matter to the comparison with keysOf.
std::set<std::string> namesRead(int program) {
    std::set<std::string> names;
    for (std::string_view n : configurationControlNames(program)) {
        // A set drops a repeated name silently, so the insertion result is checked: second is
        // false when the name was already there. EXPECT rather than ASSERT, because a fatal
        // assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(names.emplace(n).second) << "named twice: " << n;
    }
    return names;
}

// The names a test supplies, without their values. Comparing this with namesRead works in both
// directions: a control the composer lists but the test leaves out fails, and so does one the test
// supplies but the composer does not list.
std::set<std::string> keysOf(const Controls& controls) {
    std::set<std::string> keys;
    for (const auto& [name, value] : controls) {
        keys.insert(name);
    }
    return keys;
}

// The lines of a text, each without its "\r\n"; a line ending otherwise
// fails the test.
std::vector<std::string> linesOf(const std::string& text) {
    // Walks the text with `from` at the start of the current line. For "A\r\nB\r\n" the first
    // break is found at 1, "A" is stored and `from` becomes 3; after "B" it reaches 6, the size,
    // and the loop ends. An empty text gives no lines and no failure.
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) {
            // The unfinished remainder is reported but not returned as a line.
            ADD_FAILURE() << "text does not end in CR LF: " << text.substr(from);
            // The loop must stop here: npos + 2 wraps round to 1, so going on would start again
            // near the beginning of the text and never finish.
            break;
        }
        lines.push_back(text.substr(from, end - from));
        // Skips both characters of the line ending, so the next line does not begin with a stray
        // "\n".
        from = end + 2;
    }
    return lines;
}

// The engine A lines between "Engine_A" and "SoftControl_A", both left out.
std::vector<std::string> groupLinesA(const std::string& text) {
    // Kept in a local because both iterators below must point into the same vector; splitting the
    // text separately for each search would give iterators that cannot be compared or used as one
    // range.
    const std::vector<std::string> lines = linesOf(text);
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Engine_A="); });
    const auto last =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("SoftControl_A="); });
    // Either marker missing, or the two in the wrong order, would make the range below invalid.
    // The empty result then also fails the caller's comparison, in addition to the failure
    // recorded here.
    if (first == lines.end() || last == lines.end() || last < first) {
        ADD_FAILURE() << "no engine A block";
        return {};
    }
    // first + 1 steps over the Engine_A line, and `last` is exclusive, so SoftControl_A stays out
    // too. The braces select the vector's iterator-range constructor, since a string cannot be
    // made from a vector iterator.
    return {first + 1, last};
}

// Returns the first matching line whole, with its closing comma or semicolon, so the separator is
// compared along with the number. Callers pass the key up to and including "=", which keeps a
// longer key with the same beginning from matching.
std::string lineStartingWith(const std::string& text, const std::string& start) {
    for (const std::string& l : linesOf(text)) {
        if (l.starts_with(start)) {
            return l;
        }
    }
    // No expected line reads like this, so a missing line shows up as a plain mismatch at the
    // caller instead of needing a check of its own.
    return "(none)";
}

// Program 0 in full. It fixes the order of the lines, the tabs in the START_DATA headers and the
// closing punctuation: semicolons in the header lines, commas in the engine lines, none after
// END_DATA.
TEST(ConfigurationComposerTest, OrsoloTextWholeWithTheBufferDumpedWordByWord) {
    // Words are big-endian and count in steps of 2^-23. The second is minus one step, about
    // -0.00000012, which six decimals print as -0.000000. The third is 0x0F800000 - 2^28 = -2^23,
    // hence -1.0.
    const std::vector<std::uint8_t> buffer = {0x00, 0x80, 0x00, 0x00,   // 2^23: 1.0
                                              0xFF, 0xFF, 0xFF, 0xFF,   // never sent
                                              0x0F, 0x80, 0x00, 0x00};  // -1.0 in 28 bits
    // The mix of 20.7 is the one fraction here and must come out as 20, not 21. The two damping
    // knobs are counted down from 254, while the other knobs pass through as they stand.
    const Controls controls = {
        {"m_kill_dry", 1},   {"m_dlpt_time_warp", 2}, {"m_time", 10},         {"m_mix", 20.7},
        {"m_pre_delay", 30}, {"m_hf_damping", 40},    {"m_output", 50},       {"m_lf_damping", 60},
        {"m_diffusion", 70}, {"m_reverb_mod", 80},    {"m_mod_rate", 90},     {"m_pd_feedback", 100},
        {"m_pd_mod", 110},   {"m_sub_type", 3},       {"m_early_level", 120}, {"m_reverb_level", 130}};
    // Checked before the text, so that a failure tells whether the composer's list of controls
    // changed or the way it writes them.
    EXPECT_EQ(namesRead(0), keysOf(controls));

    // The four assignments differ from one another, so exchanging any two of them changes both the
    // header lines and the packed bytes at the end of each engine.
    const ConfigurationInputs in{.program = 0,
                                 .effectNumber = 0,
                                 .buffer = buffer,
                                 .control1Assign = 3,
                                 .control2Assign = 1,
                                 .footswitchAssign = 2,
                                 .holdAssign = 5,
                                 .controls = controls};
    // Treble is 254 - 40 = 214 and bass 254 - 60 = 194. ControlAssign is 3 * 16 + 1 = 49;
    // SwitchAssign puts the hold choice in the high half, 5 * 16 + 2 = 82. Kill dry at 1 gives
    // DRY_PATH=0, the opposite sense. SIZE=12 is the buffer in bytes, while 42 matches the 21
    // lines of engine A plus the 21 of engine B. Parameters this algorithm has no control for read
    // 255, and engine B repeats engine A's numbers.
    EXPECT_EQ(compose(in),
              "START_DATA\t\t//Configuration 0//\r\n"
              "CONFIG;\r\n"
              "LOCATION=0;\r\n"
              "SIZE=12;\r\n"
              "DSP_ADDRESS=0;\r\n"
              "NAME=NONAME;\r\n"
              "DSP_PROGRAM=0;\r\n"
              "CONTROL1_ASSIGN=3;\r\n"
              "CONTROL2_ASSIGN=1;\r\n"
              "DRY_PATH=0;\r\n"
              "FOOTSWITCH_TAP_ASSIGN=2;\r\n"
              "FOOTSWITCH_HOLD_ASSIGN=5;\r\n"
              "TIME_KNOB_SHAPE=2;\r\n"
              "0x00, 0x80, 0x00, 0x00, (1.000000)\r\n"
              "0xFF, 0xFF, 0xFF, 0xFF, (-0.000000)\r\n"
              "0x0F, 0x80, 0x00, 0x00, (-1.000000)\r\n"
              "END_DATA\r\n"
              "START_DATA\t\t//Configuration 0 Orvel Params//\r\n"
              "CONFIG_ORVEL;\r\n"
              "LOCATION=0;\r\n"
              "SIZE=42;\r\n"
              "NAME=noname;\r\n"
              "Engine_A=0,\r\n"
              "Time_A=10,\r\n"
              "Mix_A=20,\r\n"
              "PreDelay_A=30,\r\n"
              "Treble_A=214,\r\n"
              "Output_A=50,\r\n"
              "Bass_A=194,\r\n"
              "Diffusion_A=70,\r\n"
              "ModDepth_A=80,\r\n"
              "ModRate_A=90,\r\n"
              "PreDelayFeedback_A=100,\r\n"
              "PreDelayModDepth_A=110,\r\n"
              "Options_A=3,\r\n"
              "CustomParam1_A=255,\r\n"
              "CustomParam2_A=255,\r\n"
              "CustomParam3_A=120,\r\n"
              "CustomParam4_A=130,\r\n"
              "CustomParam5_A=255,\r\n"
              "SoftControl_A=255,\r\n"
              "ControlAssign_A=49,\r\n"
              "SwitchAssign_A=82,\r\n"
              "Engine_B=0,\r\n"
              "Time_B=10,\r\n"
              "Mix_B=20,\r\n"
              "PreDelay_B=30,\r\n"
              "Treble_B=214,\r\n"
              "Output_B=50,\r\n"
              "Bass_B=194,\r\n"
              "Diffusion_B=70,\r\n"
              "ModDepth_B=80,\r\n"
              "ModRate_B=90,\r\n"
              "PreDelayFeedback_B=100,\r\n"
              "PreDelayModDepth_B=110,\r\n"
              "Options_B=3,\r\n"
              "CustomParam1_B=255,\r\n"
              "CustomParam2_B=255,\r\n"
              "CustomParam3_B=120,\r\n"
              "CustomParam4_B=130,\r\n"
              "CustomParam5_B=255,\r\n"
              "SoftControl_B=255,\r\n"
              "ControlAssign_B=49,\r\n"
              "SwitchAssign_B=82,\r\n"
              "END_DATA\r\n");
}

// Effect number 7 in every header and Engine line; Diffusion (2) and Mod
// Rate (4) as the two control assignments make 36; Lo-Fi's bass is the bass
// shelf level, not the damping.
TEST(ConfigurationComposerTest, LofiTextWholeWithEffectSevenAndAssignmentsDiffusionAndModRate) {
    // 0x00400000 is 2^22, half of the 2^23 that stands for 1.0, so the dump shows 0.500000.
    const std::vector<std::uint8_t> buffer = {0x00, 0x40, 0x00, 0x00};
    // Not const, unlike the map in the Orsolo test, because a decoy control is added after the
    // names have been compared.
    Controls controls = {{"m_kill_dry", 0},   {"m_dlpt_time_warp", 4}, {"m_time", 1},     {"m_mix", 2},
                         {"m_pre_delay", 3},  {"m_hf_damping", 254},   {"m_output", 5},   {"m_bass_shelf_level", 6},
                         {"m_diffusion", 7},  {"m_reverb_mod", 8},     {"m_mod_rate", 9}, {"m_pd_feedback", 11},
                         {"m_pd_mod", 12},    {"m_sub_type", 1},       {"m_drive", 13},   {"m_srr", 14},
                         {"m_clean_mix", 15}, {"m_lofi_high_cut", 16}};
    // Has to run before the next line: once the damping is in the map, the test's keys would no
    // longer match the names Lo-Fi reads.
    EXPECT_EQ(namesRead(1), keysOf(controls));
    // If the composer took the damping by mistake, the bass line would read 254 - 100 = 154
    // instead of 6.
    controls.emplace("m_lf_damping", 100);  // not Lo-Fi's bass

    const ConfigurationInputs in{.program = 1,
                                 .effectNumber = 7,
                                 .buffer = buffer,
                                 .control1Assign = 2,
                                 .control2Assign = 4,
                                 .footswitchAssign = 0,
                                 .holdAssign = 0,
                                 .controls = controls};
    // Location and Engine come from the effect number, 7, while DSP_PROGRAM comes from the
    // algorithm, 1. The high damping at its full 254 counts down to a treble of 0, but the bass
    // shelf level is written unchanged. Kill dry at 0 gives DRY_PATH=1. CustomParam2 has no
    // control in Lo-Fi and stays at 255, between drive in the first and sample controls from the
    // third on.
    EXPECT_EQ(compose(in),
              "START_DATA\t\t//Configuration 7//\r\n"
              "CONFIG;\r\n"
              "LOCATION=7;\r\n"
              "SIZE=4;\r\n"
              "DSP_ADDRESS=0;\r\n"
              "NAME=NONAME;\r\n"
              "DSP_PROGRAM=1;\r\n"
              "CONTROL1_ASSIGN=2;\r\n"
              "CONTROL2_ASSIGN=4;\r\n"
              "DRY_PATH=1;\r\n"
              "FOOTSWITCH_TAP_ASSIGN=0;\r\n"
              "FOOTSWITCH_HOLD_ASSIGN=0;\r\n"
              "TIME_KNOB_SHAPE=4;\r\n"
              "0x00, 0x40, 0x00, 0x00, (0.500000)\r\n"
              "END_DATA\r\n"
              "START_DATA\t\t//Configuration 7 Orvel Params//\r\n"
              "CONFIG_ORVEL;\r\n"
              "LOCATION=7;\r\n"
              "SIZE=42;\r\n"
              "NAME=noname;\r\n"
              "Engine_A=7,\r\n"
              "Time_A=1,\r\n"
              "Mix_A=2,\r\n"
              "PreDelay_A=3,\r\n"
              "Treble_A=0,\r\n"
              "Output_A=5,\r\n"
              "Bass_A=6,\r\n"
              "Diffusion_A=7,\r\n"
              "ModDepth_A=8,\r\n"
              "ModRate_A=9,\r\n"
              "PreDelayFeedback_A=11,\r\n"
              "PreDelayModDepth_A=12,\r\n"
              "Options_A=1,\r\n"
              "CustomParam1_A=13,\r\n"
              "CustomParam2_A=255,\r\n"
              "CustomParam3_A=14,\r\n"
              "CustomParam4_A=15,\r\n"
              "CustomParam5_A=16,\r\n"
              "SoftControl_A=255,\r\n"
              "ControlAssign_A=36,\r\n"
              "SwitchAssign_A=0,\r\n"
              "Engine_B=7,\r\n"
              "Time_B=1,\r\n"
              "Mix_B=2,\r\n"
              "PreDelay_B=3,\r\n"
              "Treble_B=0,\r\n"
              "Output_B=5,\r\n"
              "Bass_B=6,\r\n"
              "Diffusion_B=7,\r\n"
              "ModDepth_B=8,\r\n"
              "ModRate_B=9,\r\n"
              "PreDelayFeedback_B=11,\r\n"
              "PreDelayModDepth_B=12,\r\n"
              "Options_B=1,\r\n"
              "CustomParam1_B=13,\r\n"
              "CustomParam2_B=255,\r\n"
              "CustomParam3_B=14,\r\n"
              "CustomParam4_B=15,\r\n"
              "CustomParam5_B=16,\r\n"
              "SoftControl_B=255,\r\n"
              "ControlAssign_B=36,\r\n"
              "SwitchAssign_B=0,\r\n"
              "END_DATA\r\n");
}

// The outboard spring reads the spring group but has no loop treble or bass
// of its own: 19 lines per engine, and the engine block still says 42.
TEST(ConfigurationComposerTest, OutboardSpringTextWholeWithoutTrebleAndBassLines) {
    // A single word with all bits set, so the block size is 4 and the dump has one line.
    const std::vector<std::uint8_t> buffer = {0xFF, 0xFF, 0xFF, 0xFF};
    // No treble or bass control is supplied, in step with the two lines that are absent from the
    // text.
    const Controls controls = {
        {"m_spring_kill_dry", 1},       {"m_spring_time_warp", 0},      {"m_spring_time", 21},
        {"m_spring_mix", 22},           {"m_spring_master_pd", 23},     {"m_spring_output", 24},
        {"m_spring_diffusion", 25},     {"m_spring_ap_master_mod", 26}, {"m_spring_pd_feedback", 27},
        {"m_spring_pd_mod_master", 28}, {"m_spring_trem_depth", 29},    {"m_spring_trem_rate", 31},
        {"m_spring_trem_lr_offset", 32}};
    // Program 11 has to name none of the common group's controls; a single one in its list would
    // make the sets differ.
    EXPECT_EQ(namesRead(11), keysOf(controls));

    const ConfigurationInputs in{.program = 11,
                                 .effectNumber = 3,
                                 .buffer = buffer,
                                 .control1Assign = 0,
                                 .control2Assign = 0,
                                 .footswitchAssign = 1,
                                 .holdAssign = 0,
                                 .controls = controls};
    // Treble and Bass are left out altogether, not written as 255, so Output follows PreDelay
    // directly and Diffusion follows Output. ModRate is unused and reads 255, yet CustomParam3 and
    // CustomParam4 are 0: an unused slot is not 255 in every algorithm. Options is 0 although no
    // control supplies it. With no hold choice, SwitchAssign is 0 * 16 + 1 = 1.
    EXPECT_EQ(compose(in),
              "START_DATA\t\t//Configuration 3//\r\n"
              "CONFIG;\r\n"
              "LOCATION=3;\r\n"
              "SIZE=4;\r\n"
              "DSP_ADDRESS=0;\r\n"
              "NAME=NONAME;\r\n"
              "DSP_PROGRAM=11;\r\n"
              "CONTROL1_ASSIGN=0;\r\n"
              "CONTROL2_ASSIGN=0;\r\n"
              "DRY_PATH=0;\r\n"
              "FOOTSWITCH_TAP_ASSIGN=1;\r\n"
              "FOOTSWITCH_HOLD_ASSIGN=0;\r\n"
              "TIME_KNOB_SHAPE=0;\r\n"
              "0xFF, 0xFF, 0xFF, 0xFF, (-0.000000)\r\n"
              "END_DATA\r\n"
              "START_DATA\t\t//Configuration 3 Orvel Params//\r\n"
              "CONFIG_ORVEL;\r\n"
              "LOCATION=3;\r\n"
              "SIZE=42;\r\n"
              "NAME=noname;\r\n"
              "Engine_A=3,\r\n"
              "Time_A=21,\r\n"
              "Mix_A=22,\r\n"
              "PreDelay_A=23,\r\n"
              "Output_A=24,\r\n"
              "Diffusion_A=25,\r\n"
              "ModDepth_A=26,\r\n"
              "ModRate_A=255,\r\n"
              "PreDelayFeedback_A=27,\r\n"
              "PreDelayModDepth_A=28,\r\n"
              "Options_A=0,\r\n"
              "CustomParam1_A=29,\r\n"
              "CustomParam2_A=31,\r\n"
              "CustomParam3_A=0,\r\n"
              "CustomParam4_A=0,\r\n"
              "CustomParam5_A=32,\r\n"
              "SoftControl_A=255,\r\n"
              "ControlAssign_A=0,\r\n"
              "SwitchAssign_A=1,\r\n"
              "Engine_B=3,\r\n"
              "Time_B=21,\r\n"
              "Mix_B=22,\r\n"
              "PreDelay_B=23,\r\n"
              "Output_B=24,\r\n"
              "Diffusion_B=25,\r\n"
              "ModDepth_B=26,\r\n"
              "ModRate_B=255,\r\n"
              "PreDelayFeedback_B=27,\r\n"
              "PreDelayModDepth_B=28,\r\n"
              "Options_B=0,\r\n"
              "CustomParam1_B=29,\r\n"
              "CustomParam2_B=31,\r\n"
              "CustomParam3_B=0,\r\n"
              "CustomParam4_B=0,\r\n"
              "CustomParam5_B=32,\r\n"
              "SoftControl_B=255,\r\n"
              "ControlAssign_B=0,\r\n"
              "SwitchAssign_B=1,\r\n"
              "END_DATA\r\n");
}

// The dump around the 28-bit sign: the smallest step, the largest positive
// word, and the first word read as negative.
TEST(ConfigurationComposerTest, HallLTextWholeWithTheDumpAroundThe28BitSign) {
    // The word 0x07FFFFFF is (2^27 - 1) / 2^23, about 15.9999999, which rounds to 16.000000 in six
    // decimals. One step further, 0x08000000 has the top bit of the 28 set and reads as 2^27 -
    // 2^28 = -2^27, that is -16.
    const std::vector<std::uint8_t> buffer = {0x00, 0x00, 0x00, 0x01,   // 2^-23
                                              0x07, 0xFF, 0xFF, 0xFF,   // just below 16
                                              0x08, 0x00, 0x00, 0x00};  // -16
    // The values from time to the depth scales run from 41 to 52 without a repeat, so two knobs
    // exchanged in the composer would show in the text.
    const Controls controls = {{"m_hall_kill_dry", 0},       {"m_hall_time_warp", 3},
                               {"m_hall_time", 41},          {"m_hall_mix", 42},
                               {"m_hall_pd_master", 43},     {"m_hall_loop_lp", 44},
                               {"m_hall_output", 45},        {"m_hall_loop_bass_level", 46},
                               {"m_hall_diffusion", 47},     {"m_hall_delay_depth_scale", 48},
                               {"m_hall_lfo_rate_left", 49}, {"m_hall_pd_feedback", 50},
                               {"m_hall_pd_mod_depth", 51},  {"m_hall_ap_depth_scale", 52}};
    // Hall L names no sub type control, so the Options line in the text below cannot come from a
    // knob.
    EXPECT_EQ(namesRead(8), keysOf(controls));

    const ConfigurationInputs in{.program = 8,
                                 .effectNumber = 0,
                                 .buffer = buffer,
                                 .control1Assign = 12,
                                 .control2Assign = 13,
                                 .footswitchAssign = 5,
                                 .holdAssign = 6,
                                 .controls = controls};
    // Treble 44 and bass 46 are written as they stand; the count down from 254 belongs to the
    // damping knobs of the common group, not to this one. ControlAssign is 12 * 16 + 13 = 205 and
    // SwitchAssign 6 * 16 + 5 = 101. The smallest step, about 0.00000012, prints as 0.000000
    // without a sign.
    EXPECT_EQ(compose(in),
              "START_DATA\t\t//Configuration 0//\r\n"
              "CONFIG;\r\n"
              "LOCATION=0;\r\n"
              "SIZE=12;\r\n"
              "DSP_ADDRESS=0;\r\n"
              "NAME=NONAME;\r\n"
              "DSP_PROGRAM=8;\r\n"
              "CONTROL1_ASSIGN=12;\r\n"
              "CONTROL2_ASSIGN=13;\r\n"
              "DRY_PATH=1;\r\n"
              "FOOTSWITCH_TAP_ASSIGN=5;\r\n"
              "FOOTSWITCH_HOLD_ASSIGN=6;\r\n"
              "TIME_KNOB_SHAPE=3;\r\n"
              "0x00, 0x00, 0x00, 0x01, (0.000000)\r\n"
              "0x07, 0xFF, 0xFF, 0xFF, (16.000000)\r\n"
              "0x08, 0x00, 0x00, 0x00, (-16.000000)\r\n"
              "END_DATA\r\n"
              "START_DATA\t\t//Configuration 0 Orvel Params//\r\n"
              "CONFIG_ORVEL;\r\n"
              "LOCATION=0;\r\n"
              "SIZE=42;\r\n"
              "NAME=noname;\r\n"
              "Engine_A=0,\r\n"
              "Time_A=41,\r\n"
              "Mix_A=42,\r\n"
              "PreDelay_A=43,\r\n"
              "Treble_A=44,\r\n"
              "Output_A=45,\r\n"
              "Bass_A=46,\r\n"
              "Diffusion_A=47,\r\n"
              "ModDepth_A=48,\r\n"
              "ModRate_A=49,\r\n"
              "PreDelayFeedback_A=50,\r\n"
              "PreDelayModDepth_A=51,\r\n"
              "Options_A=0,\r\n"
              "CustomParam1_A=52,\r\n"
              "CustomParam2_A=255,\r\n"
              "CustomParam3_A=255,\r\n"
              "CustomParam4_A=255,\r\n"
              "CustomParam5_A=255,\r\n"
              "SoftControl_A=255,\r\n"
              "ControlAssign_A=205,\r\n"
              "SwitchAssign_A=101,\r\n"
              "Engine_B=0,\r\n"
              "Time_B=41,\r\n"
              "Mix_B=42,\r\n"
              "PreDelay_B=43,\r\n"
              "Treble_B=44,\r\n"
              "Output_B=45,\r\n"
              "Bass_B=46,\r\n"
              "Diffusion_B=47,\r\n"
              "ModDepth_B=48,\r\n"
              "ModRate_B=49,\r\n"
              "PreDelayFeedback_B=50,\r\n"
              "PreDelayModDepth_B=51,\r\n"
              "Options_B=0,\r\n"
              "CustomParam1_B=52,\r\n"
              "CustomParam2_B=255,\r\n"
              "CustomParam3_B=255,\r\n"
              "CustomParam4_B=255,\r\n"
              "CustomParam5_B=255,\r\n"
              "SoftControl_B=255,\r\n"
              "ControlAssign_B=205,\r\n"
              "SwitchAssign_B=101,\r\n"
              "END_DATA\r\n");
}

// Comb takes its dry path and time shape from its own group: the common
// group's kill dry and time curve, set the other way, change nothing.
TEST(ConfigurationComposerTest, CombTextWholeWithDryPathAndTimeShapeFromTheCombGroup) {
    // A zero word prints as 0.000000 without a minus sign, unlike the all-ones word in the other
    // tests.
    const std::vector<std::uint8_t> buffer = {0x00, 0x00, 0x00, 0x00};
    // Left non-const so that the common group's two controls can be added further down.
    Controls controls = {{"m_comb_kill_dry", 1},     {"m_comb_time_warp", 1},        {"m_comb_time", 61},
                         {"m_comb_mix", 62},         {"m_comb_pd_master", 63},       {"m_comb_comb_low_pass", 64},
                         {"m_comb_output", 65},      {"m_comb_comb_bass_level", 66}, {"m_comb_diffusion", 67},
                         {"m_comb_pd_mod_rate", 68}, {"m_comb_pd_fb", 69},           {"m_comb_pd_mod_depth", 70}};
    // Compared while the map holds the comb controls alone. Moving this below the two additions
    // would make it fail, as program 12 does not name them.
    EXPECT_EQ(namesRead(12), keysOf(controls));
    // Read by mistake, this would turn the dry path line into DRY_PATH=1; the comb group's own
    // kill dry of 1 gives 0.
    controls.emplace("m_kill_dry", 0);
    // Read by mistake, this would give TIME_KNOB_SHAPE=4 in place of the comb group's 1.
    controls.emplace("m_dlpt_time_warp", 4);

    const ConfigurationInputs in{.program = 12,
                                 .effectNumber = 100,
                                 .buffer = buffer,
                                 .control1Assign = 7,
                                 .control2Assign = 0,
                                 .footswitchAssign = 3,
                                 .holdAssign = 0,
                                 .controls = controls};
    // Comb has a modulation rate but no depth, so ModDepth is 255 while ModRate carries 68.
    // Options is 1 although no control supplies it, where Hall L has 0. ControlAssign is 7 * 16 +
    // 0 = 112, and SwitchAssign 0 * 16 + 3 = 3. Effect number 100 shows that location and Engine
    // take a number of three digits, written without padding.
    EXPECT_EQ(compose(in),
              "START_DATA\t\t//Configuration 100//\r\n"
              "CONFIG;\r\n"
              "LOCATION=100;\r\n"
              "SIZE=4;\r\n"
              "DSP_ADDRESS=0;\r\n"
              "NAME=NONAME;\r\n"
              "DSP_PROGRAM=12;\r\n"
              "CONTROL1_ASSIGN=7;\r\n"
              "CONTROL2_ASSIGN=0;\r\n"
              "DRY_PATH=0;\r\n"
              "FOOTSWITCH_TAP_ASSIGN=3;\r\n"
              "FOOTSWITCH_HOLD_ASSIGN=0;\r\n"
              "TIME_KNOB_SHAPE=1;\r\n"
              "0x00, 0x00, 0x00, 0x00, (0.000000)\r\n"
              "END_DATA\r\n"
              "START_DATA\t\t//Configuration 100 Orvel Params//\r\n"
              "CONFIG_ORVEL;\r\n"
              "LOCATION=100;\r\n"
              "SIZE=42;\r\n"
              "NAME=noname;\r\n"
              "Engine_A=100,\r\n"
              "Time_A=61,\r\n"
              "Mix_A=62,\r\n"
              "PreDelay_A=63,\r\n"
              "Treble_A=64,\r\n"
              "Output_A=65,\r\n"
              "Bass_A=66,\r\n"
              "Diffusion_A=67,\r\n"
              "ModDepth_A=255,\r\n"
              "ModRate_A=68,\r\n"
              "PreDelayFeedback_A=69,\r\n"
              "PreDelayModDepth_A=70,\r\n"
              "Options_A=1,\r\n"
              "CustomParam1_A=255,\r\n"
              "CustomParam2_A=255,\r\n"
              "CustomParam3_A=255,\r\n"
              "CustomParam4_A=255,\r\n"
              "CustomParam5_A=255,\r\n"
              "SoftControl_A=255,\r\n"
              "ControlAssign_A=112,\r\n"
              "SwitchAssign_A=3,\r\n"
              "Engine_B=100,\r\n"
              "Time_B=61,\r\n"
              "Mix_B=62,\r\n"
              "PreDelay_B=63,\r\n"
              "Treble_B=64,\r\n"
              "Output_B=65,\r\n"
              "Bass_B=66,\r\n"
              "Diffusion_B=67,\r\n"
              "ModDepth_B=255,\r\n"
              "ModRate_B=68,\r\n"
              "PreDelayFeedback_B=69,\r\n"
              "PreDelayModDepth_B=70,\r\n"
              "Options_B=1,\r\n"
              "CustomParam1_B=255,\r\n"
              "CustomParam2_B=255,\r\n"
              "CustomParam3_B=255,\r\n"
              "CustomParam4_B=255,\r\n"
              "CustomParam5_B=255,\r\n"
              "SoftControl_B=255,\r\n"
              "ControlAssign_B=112,\r\n"
              "SwitchAssign_B=3,\r\n"
              "END_DATA\r\n");
}

// The algorithms without a whole text above: which controls each reads,
// its dry path and time shape lines, and its engine A lines between Engine
// and SoftControl. Every control carries a value of its own, so a line read
// from the wrong control shows.
struct EngineCase {
    // Names the case in a failure message; it plays no part in the composed text.
    const char* what;
    // The DSP program number, which selects the control group and is also expected back in the
    // DSP_PROGRAM line.
    int program;
    // Exactly the controls the algorithm reads: the keys are compared with the composer's own
    // list, so an extra entry here fails the case just as a missing one does.
    Controls controls;
    // The whole line with its semicolon. It is the inverse of the group's kill dry control: 1
    // there gives DRY_PATH=0.
    const char* dryPath;
    // The whole line as well, carrying the selection index of the group's own time curve.
    const char* timeShape;
    // From Time_A to CustomParam5_A in the order written, commas included. The whole vector is
    // compared, so a line added, dropped or moved fails too.
    std::vector<std::string> lines;
};

// Adds an algorithm's own controls to the thirteen that the common group's algorithms share. The
// bass control is left to the caller, because Tremolo takes the shelf level where the two pitch
// algorithms and Echo take the damping.
Controls commonGroup(Controls extra) {
    // 15 is left free for the low damping that three of the callers add. The high damping of 13
    // becomes a treble of 254 - 13 = 241 in each of their expected lines, and the low damping of
    // 15 a bass of 239.
    Controls c = {{"m_kill_dry", 1},    {"m_dlpt_time_warp", 0}, {"m_time", 10},        {"m_mix", 11},
                  {"m_pre_delay", 12},  {"m_hf_damping", 13},    {"m_output", 14},      {"m_diffusion", 16},
                  {"m_reverb_mod", 17}, {"m_mod_rate", 18},      {"m_pd_feedback", 19}, {"m_pd_mod", 20},
                  {"m_sub_type", 2}};
    // merge moves over the entries whose key is not yet present; a key already in the common group
    // keeps the value above and the caller's is ignored. So `extra` cannot be used to override a
    // shared control. It is taken by value because merge empties entries out of it.
    c.merge(extra);
    return c;
}

// The same thirteen controls as in the outboard spring text, but with kill dry off and the last
// time curve of that test's neighbours, so DRY_PATH=1 is also seen for a spring algorithm.
Controls springGroup(Controls extra) {
    Controls c = {{"m_spring_kill_dry", 0},       {"m_spring_time_warp", 4},      {"m_spring_time", 21},
                  {"m_spring_mix", 22},           {"m_spring_master_pd", 23},     {"m_spring_output", 24},
                  {"m_spring_diffusion", 25},     {"m_spring_ap_master_mod", 26}, {"m_spring_pd_feedback", 27},
                  {"m_spring_pd_mod_master", 28}, {"m_spring_trem_depth", 29},    {"m_spring_trem_rate", 31},
                  {"m_spring_trem_lr_offset", 32}};
    // As in commonGroup, a name already listed above would win over the one passed in.
    c.merge(extra);
    return c;
}

// Runs the remaining algorithms through one table. The checks in the loop are EXPECTs, so a wrong
// algorithm does not keep the later ones from being tested.
TEST(ConfigurationComposerTest, EachAlgorithmReadsItsOwnGroupsControls) {
    // Slots without a control are 255 or a fixed number depending on the algorithm: Reverse has 0
    // in CustomParam1 and CustomParam2 but 255 in the other three, and Plate's Options is 1 where
    // Laser's is 0. A new row needs these taken from its algorithm, not copied from a neighbour.
    const std::vector<EngineCase> cases = {
        {"Pitch Single",
         2,
         commonGroup({{"m_lf_damping", 15}, {"m_ps_pd_cf", 30}, {"m_ps_mod", 31}}),
         "DRY_PATH=0;",
         "TIME_KNOB_SHAPE=0;",
         {"Time_A=10,", "Mix_A=11,", "PreDelay_A=12,", "Treble_A=241,", "Output_A=14,", "Bass_A=239,",
          "Diffusion_A=16,", "ModDepth_A=17,", "ModRate_A=18,", "PreDelayFeedback_A=19,", "PreDelayModDepth_A=20,",
          "Options_A=2,", "CustomParam1_A=30,", "CustomParam2_A=31,", "CustomParam3_A=255,", "CustomParam4_A=255,",
          "CustomParam5_A=255,"}},
        {"Pitch Double",
         3,
         commonGroup({{"m_lf_damping", 15}, {"m_pitch_double_ps_crossfade", 32}, {"m_pitch_double_ps_mod", 33}}),
         "DRY_PATH=0;",
         "TIME_KNOB_SHAPE=0;",
         {"Time_A=10,", "Mix_A=11,", "PreDelay_A=12,", "Treble_A=241,", "Output_A=14,", "Bass_A=239,",
          "Diffusion_A=16,", "ModDepth_A=17,", "ModRate_A=18,", "PreDelayFeedback_A=19,", "PreDelayModDepth_A=20,",
          "Options_A=2,", "CustomParam1_A=32,", "CustomParam2_A=33,", "CustomParam3_A=255,", "CustomParam4_A=255,",
          "CustomParam5_A=255,"}},
        // Tremolo's bass is the bass shelf level, like Lo-Fi's.
        {"Tremolo",
         4,
         commonGroup({{"m_bass_shelf_level", 34}, {"m_trem_depth", 35}, {"m_trem_rate", 36}, {"m_trem_lr_offset", 37}}),
         "DRY_PATH=0;",
         "TIME_KNOB_SHAPE=0;",
         {"Time_A=10,", "Mix_A=11,", "PreDelay_A=12,", "Treble_A=241,", "Output_A=14,", "Bass_A=34,", "Diffusion_A=16,",
          "ModDepth_A=17,", "ModRate_A=18,", "PreDelayFeedback_A=19,", "PreDelayModDepth_A=20,", "Options_A=2,",
          "CustomParam1_A=35,", "CustomParam2_A=36,", "CustomParam3_A=255,", "CustomParam4_A=255,",
          "CustomParam5_A=37,"}},
        {"Echo",
         5,
         commonGroup({{"m_lf_damping", 15}, {"m_early_level", 38}, {"m_reverb_level", 39}}),
         "DRY_PATH=0;",
         "TIME_KNOB_SHAPE=0;",
         {"Time_A=10,", "Mix_A=11,", "PreDelay_A=12,", "Treble_A=241,", "Output_A=14,", "Bass_A=239,",
          "Diffusion_A=16,", "ModDepth_A=17,", "ModRate_A=18,", "PreDelayFeedback_A=19,", "PreDelayModDepth_A=20,",
          "Options_A=2,", "CustomParam1_A=255,", "CustomParam2_A=255,", "CustomParam3_A=38,", "CustomParam4_A=39,",
          "CustomParam5_A=255,"}},
        // Yelvin: the outboard spring's lines plus the loop treble (as it
        // stands) and bass (from 254).
        {"Yelvin",
         6,
         springGroup({{"m_spring_loop_treble_freq", 33}, {"m_spring_loop_bass_freq", 34}}),
         "DRY_PATH=1;",
         "TIME_KNOB_SHAPE=4;",
         {"Time_A=21,", "Mix_A=22,", "PreDelay_A=23,", "Treble_A=33,", "Output_A=24,", "Bass_A=220,", "Diffusion_A=25,",
          "ModDepth_A=26,", "ModRate_A=255,", "PreDelayFeedback_A=27,", "PreDelayModDepth_A=28,", "Options_A=0,",
          "CustomParam1_A=29,", "CustomParam2_A=31,", "CustomParam3_A=0,", "CustomParam4_A=0,", "CustomParam5_A=32,"}},
        {"Reverse",
         7,
         {{"m_reverse_kill_dry", 1},
          {"m_reverse_time_warp", 3},
          {"m_reverse_time", 81},
          {"m_reverse_mix", 82},
          {"m_reverse_output", 83},
          {"m_reverse_diffusion", 84},
          {"m_reverse_ap_mod_depth", 85},
          {"m_reverse_pd_feedback", 86},
          {"m_reverse_pd_mod_depth", 87}},
         "DRY_PATH=0;",
         "TIME_KNOB_SHAPE=3;",
         {"Time_A=81,", "Mix_A=82,", "PreDelay_A=255,", "Treble_A=255,", "Output_A=83,", "Bass_A=255,",
          "Diffusion_A=84,", "ModDepth_A=85,", "ModRate_A=255,", "PreDelayFeedback_A=86,", "PreDelayModDepth_A=87,",
          "Options_A=0,", "CustomParam1_A=0,", "CustomParam2_A=0,", "CustomParam3_A=255,", "CustomParam4_A=255,",
          "CustomParam5_A=255,"}},
        {"Laser",
         9,
         {{"m_laser_kill_dry", 0},
          {"m_laser_time_warp", 2},
          {"m_laser_time", 91},
          {"m_laser_mix", 92},
          {"m_laser_base_master", 93},
          {"m_laser_wet_treble_level", 94},
          {"m_laser_output", 95},
          {"m_laser_wet_bass_level", 96},
          {"m_laser_delay_depth", 97},
          {"m_laser_pd_feedback", 98},
          {"m_laser_pd_depth", 99},
          {"m_laser_offset_master", 100},
          {"m_laser_pd_master", 101}},
         "DRY_PATH=1;",
         "TIME_KNOB_SHAPE=2;",
         {"Time_A=91,", "Mix_A=92,", "PreDelay_A=93,", "Treble_A=94,", "Output_A=95,", "Bass_A=96,", "Diffusion_A=255,",
          "ModDepth_A=97,", "ModRate_A=255,", "PreDelayFeedback_A=98,", "PreDelayModDepth_A=99,", "Options_A=0,",
          "CustomParam1_A=100,", "CustomParam2_A=101,", "CustomParam3_A=255,", "CustomParam4_A=255,",
          "CustomParam5_A=255,"}},
        // Plate's curve choice has a sixth item, "Plate Quad".
        {"Plate",
         10,
         {{"m_plate_kill_dry", 1},
          {"m_plate_time_warp", 5},
          {"m_plate_time", 111},
          {"m_plate_mix", 112},
          {"m_plate_pd_master", 113},
          {"m_plate_loop_lp", 114},
          {"m_plate_output", 115},
          {"m_plate_loop_bass_level", 116},
          {"m_plate_diffusion", 117},
          {"m_plate_ap_mod_depth", 118},
          {"m_plate_ap_mod_rate", 119},
          {"m_plate_pd_fb", 120},
          {"m_plate_pd_mod_depth", 121},
          {"m_plate_metal_mix", 122},
          {"m_plate_reverb_level", 123},
          {"m_plate_early_level", 124}},
         "DRY_PATH=0;",
         "TIME_KNOB_SHAPE=5;",
         {"Time_A=111,", "Mix_A=112,", "PreDelay_A=113,", "Treble_A=114,", "Output_A=115,", "Bass_A=116,",
          "Diffusion_A=117,", "ModDepth_A=118,", "ModRate_A=119,", "PreDelayFeedback_A=120,", "PreDelayModDepth_A=121,",
          "Options_A=1,", "CustomParam1_A=122,", "CustomParam2_A=123,", "CustomParam3_A=124,", "CustomParam4_A=255,",
          "CustomParam5_A=255,"}},
    };
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the table honest about what is read: the composed lines alone would not reveal a
        // listed control whose value goes nowhere.
        EXPECT_EQ(namesRead(c.program), keysOf(c.controls));
        // Two zero words; their dump is not checked here. The parentheses matter: braces would
        // make a buffer of the two bytes 8 and 0. It is declared before the inputs and therefore
        // destroyed after them.
        const std::vector<std::uint8_t> buffer(8, 0);
        // Effect number and assignments keep their defaults, as the lines that show them lie
        // outside what this loop compares.
        ConfigurationInputs in;
        in.program = c.program;
        in.buffer = buffer;
        in.controls = c.controls;
        const std::string text = compose(in);
        EXPECT_EQ(lineStartingWith(text, "DSP_PROGRAM="), "DSP_PROGRAM=" + std::to_string(c.program) + ";");
        EXPECT_EQ(lineStartingWith(text, "DRY_PATH="), c.dryPath);
        EXPECT_EQ(lineStartingWith(text, "TIME_KNOB_SHAPE="), c.timeShape);
        // Engine A alone is compared here; the whole-text tests cover engine B's lines.
        EXPECT_EQ(groupLinesA(text), c.lines);
    }
}

// The numbers the engine lines derive: truncation toward zero, 254 minus a
// knob (also a knob in its off state, 255), and the two assignment bytes
// kept to their low 8 bits, choices without a selection (-1) included.
TEST(ConfigurationComposerTest, DerivedNumbersTruncateCountDownAndWrap) {
    // Doubles throughout, as the control map holds doubles; this includes the sub type, whose -1
    // stands for no selection. The rows below fill the fields by position.
    struct Knobs {
        double time, hfDamping, lfDamping, subType;
    };
    // Ordered as the numbers are packed, high half first: control 1 over control 2, then hold over
    // footswitch. The rows are filled by position, so reordering the fields would silently
    // exchange the two switch choices.
    struct Assigns {
        int control1, control2, hold, footswitch;
    };
    // One set of inputs with the six lines it must produce.
    struct Case {
        const char* what;
        Knobs knobs;
        Assigns assigns;
        // In the order in which the loop gathers the lines: time, treble, bass, options, control
        // byte, switch byte.
        std::vector<std::string> expected;
    };
    // The count down comes before the truncation: 254 - 0.4 = 253.6 gives 253, where truncating
    // the knob first would give 254. Treble keeps its -1, while an Options of -1 is cut to 255.
    // The halves are added, not merged bit by bit: -1 * 16 + -1 = -17, whose low 8 bits are 239; a
    // bitwise or would give 255. In the last row 16 * 16 + 3 = 259 leaves 3, and 17 * 16 + 2 = 274
    // leaves 18.
    const std::vector<Case> cases = {
        {"fractions truncated: 127.9 and 254 - 100.5 = 153.5",
         {127.9, 100.5, 0.4, 0},
         {0, 0, 0, 0},
         {"Time_A=127,", "Treble_A=153,", "Bass_A=253,", "Options_A=0,", "ControlAssign_A=0,", "SwitchAssign_A=0,"}},
        {"knobs in their off state: 255 as it is, 254 - 255 = -1",
         {255, 255, 254, 1},
         {0, 0, 0, 0},
         {"Time_A=255,", "Treble_A=-1,", "Bass_A=0,", "Options_A=1,", "ControlAssign_A=0,", "SwitchAssign_A=0,"}},
        {"last items: Engine Default Control twice, Add over Latching Pre-Delay Hold",
         {0, 0, 0, 0},
         {13, 13, 6, 5},
         {"Time_A=0,", "Treble_A=254,", "Bass_A=254,", "Options_A=0,", "ControlAssign_A=221,", "SwitchAssign_A=101,"}},
        {"nothing selected: -1 everywhere wraps to 239 and 255",
         {0, 0, 0, -1},
         {-1, -1, -1, -1},
         {"Time_A=0,", "Treble_A=254,", "Bass_A=254,", "Options_A=255,", "ControlAssign_A=239,",
          "SwitchAssign_A=239,"}},
        {"a first assignment of 16 or more leaves only the second in the byte",
         {0, 0, 0, 0},
         {16, 3, 17, 2},
         {"Time_A=0,", "Treble_A=254,", "Bass_A=254,", "Options_A=0,", "ControlAssign_A=3,", "SwitchAssign_A=18,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh inputs for each row, so nothing carries over from the one before. The program is
        // left at its default, whose treble and bass come from the damping knobs set below.
        ConfigurationInputs in;
        in.control1Assign = c.assigns.control1;
        in.control2Assign = c.assigns.control2;
        in.holdAssign = c.assigns.hold;
        in.footswitchAssign = c.assigns.footswitch;
        // Just the four controls behind the checked lines. The composer has to cope with the rest
        // of the group being absent, and the lines those would fill are not looked at.
        in.controls = {{"m_time", c.knobs.time},
                       {"m_hf_damping", c.knobs.hfDamping},
                       {"m_lf_damping", c.knobs.lfDamping},
                       {"m_sub_type", c.knobs.subType}};
        const std::string text = compose(in);
        // Gathered into one vector so that a mismatch prints all six lines side by side; the order
        // has to match the expected lists above.
        const std::vector<std::string> got = {
            lineStartingWith(text, "Time_A="),          lineStartingWith(text, "Treble_A="),
            lineStartingWith(text, "Bass_A="),          lineStartingWith(text, "Options_A="),
            lineStartingWith(text, "ControlAssign_A="), lineStartingWith(text, "SwitchAssign_A=")};
        EXPECT_EQ(got, c.expected);
        // The header lines carry the selections as they are.
        EXPECT_EQ(lineStartingWith(text, "CONTROL1_ASSIGN="),
                  "CONTROL1_ASSIGN=" + std::to_string(c.assigns.control1) + ";");
        // The hold choice of 17 likewise appears in full here, while the packed byte keeps just 1
        // of it in its high half.
        EXPECT_EQ(lineStartingWith(text, "FOOTSWITCH_HOLD_ASSIGN="),
                  "FOOTSWITCH_HOLD_ASSIGN=" + std::to_string(c.assigns.hold) + ";");
    }
}

// The first block's size and dump follow the buffer: none for an empty one,
// one line per whole word of the algorithm-sized ones.
TEST(ConfigurationComposerTest, SizeLineAndDumpFollowTheBuffer) {
    // 0, 74 and 172 words of four bytes. The empty buffer is the edge case where END_DATA comes
    // straight after the header lines.
    for (const std::size_t size : {std::size_t{0}, std::size_t{296}, std::size_t{688}}) {
        SCOPED_TRACE(size);
        // All bits set, so each dump line has the same known text and the expected dump can be
        // built by repetition.
        const std::vector<std::uint8_t> buffer(size, 0xFF);
        ConfigurationInputs in;
        in.program = 8;
        in.buffer = buffer;
        const std::vector<std::string> lines = linesOf(compose(in));
        // Thirteen header lines and END_DATA are the least the first block can have. Stopping here
        // keeps the index and the iterator offset below within the vector when the text is too
        // short.
        ASSERT_GE(lines.size(), 14u);
        EXPECT_EQ(lines[3], "SIZE=" + std::to_string(size) + ";");
        // Both blocks close with END_DATA; find returns the first, which ends the dump.
        const auto end = std::find(lines.begin(), lines.end(), "END_DATA");
        ASSERT_NE(end, lines.end());
        // Index 13 is the line after TIME_KNOB_SHAPE, the last of the header. With an empty buffer
        // END_DATA itself stands there, so the range is empty. A header line added to the format
        // would need this offset and the minimum above changed.
        const std::vector<std::string> dump(lines.begin() + 13, end);
        // size / 4 copies of the line: none for 0 bytes, 74 for 296 and 172 for 688.
        EXPECT_EQ(dump, std::vector<std::string>(size / 4, "0xFF, 0xFF, 0xFF, 0xFF, (-0.000000)"));
        // The second block's size stays 42 whatever the buffer holds. None of the three buffer
        // sizes is 42, so the first block's line cannot be the one counted.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "SIZE=42;"), 1);
    }
}

// Without a selected algorithm no group is read: the dry path counts as on,
// the time shape as unselected, every group value as unused.
TEST(ConfigurationComposerTest, NoAlgorithmReadsNoGroup) {
    // -1 and 13 lie just outside the algorithms' range of 0 to 12, one on either side.
    EXPECT_TRUE(configurationControlNames(-1).empty());
    EXPECT_TRUE(configurationControlNames(13).empty());
    ConfigurationInputs in;
    in.program = -1;
    in.effectNumber = 2;
    // Both controls are supplied to be ignored: if they were read, Time_A would be 9 and the dry
    // path line would read DRY_PATH=0.
    in.controls = {{"m_time", 9}, {"m_kill_dry", 1}};
    const std::string text = compose(in);
    // The missing selection is written out as -1, not replaced by a valid program number.
    EXPECT_EQ(lineStartingWith(text, "DSP_PROGRAM="), "DSP_PROGRAM=-1;");
    EXPECT_EQ(lineStartingWith(text, "DRY_PATH="), "DRY_PATH=1;");
    EXPECT_EQ(lineStartingWith(text, "TIME_KNOB_SHAPE="), "TIME_KNOB_SHAPE=-1;");
    // Treble and Bass are 255 as well, not 254 - 255 = -1, so an unused value is not counted down.
    // Both lines are present, unlike in the outboard spring's text. The parentheses round the
    // vector are needed because the macro would otherwise split its arguments at the commas inside
    // the braces.
    EXPECT_EQ(groupLinesA(text),
              (std::vector<std::string>{"Time_A=255,", "Mix_A=255,", "PreDelay_A=255,", "Treble_A=255,",
                                        "Output_A=255,", "Bass_A=255,", "Diffusion_A=255,", "ModDepth_A=255,",
                                        "ModRate_A=255,", "PreDelayFeedback_A=255,", "PreDelayModDepth_A=255,",
                                        "Options_A=255,", "CustomParam1_A=255,", "CustomParam2_A=255,",
                                        "CustomParam3_A=255,", "CustomParam4_A=255,", "CustomParam5_A=255,"}));
    // The effect number does not depend on the algorithm, so it still reaches the engine lines,
    // here checked on engine B.
    EXPECT_EQ(lineStartingWith(text, "Engine_B="), "Engine_B=2,");
}

}  // namespace
}  // namespace orvel::engineering
