// Which controls of a footswitch block are enabled, over every message type,
// every action and the tap-tempo switch, against the rules written out here:
// first what the message type needs, then "One Shot", then footswitch 4 as
// the tap-tempo switch.

#include "midi/FootswitchRules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace orvel::midi {
namespace {

// What each message type enables: channel, On Data 0, On Data 1, Off Data 0,
// Off Data 1, the two macro choices.
struct Needs {
    const char* type;
    bool channel, on0, on1, off0, off1, macros;
};
constexpr std::array<Needs, 9> kNeeds{{
    {"CC", true, true, true, true, true, false},
    {"PC", true, true, false, true, false, false},
    {"Note On", true, true, true, true, true, false},
    {"Macro", false, false, false, false, false, true},
    {"Start", false, false, false, false, false, false},
    {"Stop", false, false, false, false, false, false},
    {"Continue", false, false, false, false, false, false},
    {"Song Position", false, true, true, false, false, false},
    {"Song Select", false, true, false, false, false, false},
}};
constexpr std::array<const char*, 4> kActions{"Latching", "Momentary", "One Shot", "Radio "};

FootswitchEnables expectedFor(const Needs& needs, bool oneShot) {
    FootswitchEnables e;
    e.name = e.action = e.message = true;
    e.state = !oneShot;
    e.channel = needs.channel;
    e.onData0 = needs.on0;
    e.onData1 = needs.on1;
    e.offData0 = needs.off0 && !oneShot;
    e.offData1 = needs.off1 && !oneShot;
    e.macroOn = needs.macros;
    e.macroOff = needs.macros && !oneShot;
    return e;
}

FootswitchEnables all(bool on) {
    FootswitchEnables e;
    e.name = e.action = e.state = e.message = e.channel = e.onData0 = e.onData1 = e.offData0 = e.offData1 = e.macroOn =
        e.macroOff = on;
    return e;
}

TEST(FootswitchRules, EveryMessageTypeActionAndTapSetting) {
    for (int type = 0; type < 9; ++type) {
        for (int action = 0; action < 4; ++action) {
            for (const bool tap : {false, true}) {
                for (int footswitch = 1; footswitch <= 4; ++footswitch) {
                    SCOPED_TRACE(std::string(kNeeds[type].type) + ", " + kActions[action] +
                                 (tap ? ", tap tempo on" : ", tap tempo off") + ", footswitch " +
                                 std::to_string(footswitch));
                    const FootswitchEnables expected =
                        footswitch == 4 && tap ? all(false) : expectedFor(kNeeds[type], action == kOneShotAction);
                    EXPECT_EQ(footswitchEnables(type, action, tap, footswitch), expected);
                }
            }
        }
    }
}

// Erased memory selects nothing: a missing message type leaves the controls
// it governs as they are (footswitch 4 off tap tempo starts from all
// enabled), and a missing action counts as not "One Shot".
TEST(FootswitchRules, ChoicesWithoutASelection) {
    FootswitchEnables keep;
    keep.name = keep.action = keep.message = keep.state = true;
    EXPECT_EQ(footswitchEnables(-1, -1, false, 1), keep);
    EXPECT_EQ(footswitchEnables(9, 0, false, 2), keep) << "an item the choice does not have";
    EXPECT_EQ(footswitchEnables(-1, -1, false, 4), all(true));
    EXPECT_EQ(footswitchEnables(-1, -1, true, 4), all(false));

    FootswitchEnables oneShot = keep;
    oneShot.state = oneShot.offData0 = oneShot.offData1 = oneShot.macroOff = false;
    EXPECT_EQ(footswitchEnables(-1, kOneShotAction, false, 3), oneShot);
    EXPECT_EQ(footswitchEnables(1, -1, false, 3), expectedFor(kNeeds[1], false));
}

}  // namespace
}  // namespace orvel::midi
