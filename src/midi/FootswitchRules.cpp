#include "midi/FootswitchRules.h"

#include <array>

namespace orvel::midi {

namespace {

// What each message type needs: its channel, data and macro controls.
struct MessageRow {
    bool channel, onData0, onData1, offData0, offData1, macros;
};
constexpr std::array<MessageRow, 9> kMessageRows{{
    {true, true, true, true, true, false},       // CC
    {true, true, false, true, false, false},     // PC
    {true, true, true, true, true, false},       // Note On
    {false, false, false, false, false, true},   // Macro
    {false, false, false, false, false, false},  // Start
    {false, false, false, false, false, false},  // Stop
    {false, false, false, false, false, false},  // Continue
    {false, true, true, false, false, false},    // Song Position
    {false, true, false, false, false, false},   // Song Select
}};

void setAll(FootswitchEnables& e, bool on) {
    for (std::optional<bool>* control : {&e.name, &e.action, &e.state, &e.message, &e.channel, &e.onData0, &e.onData1,
                                         &e.offData0, &e.offData1, &e.macroOn, &e.macroOff}) {
        *control = on;
    }
}

}  // namespace

FootswitchEnables footswitchEnables(int messageType, int action, bool tapTempo, int footswitch) {
    FootswitchEnables e;
    const bool tapSwitch = footswitch == 4 && tapTempo;
    if (footswitch == 4 && !tapTempo) {
        setAll(e, true);
    }
    // These three always stay usable (but on the tap-tempo switch).
    e.name = true;
    e.action = true;
    e.message = true;

    if (messageType >= 0 && static_cast<std::size_t>(messageType) < kMessageRows.size()) {
        const MessageRow& row = kMessageRows[static_cast<std::size_t>(messageType)];
        e.channel = row.channel;
        e.onData0 = row.onData0;
        e.onData1 = row.onData1;
        e.offData0 = row.offData0;
        e.offData1 = row.offData1;
        e.macroOn = row.macros;
        e.macroOff = row.macros;
    }
    if (action == kOneShotAction) {
        // A one-shot switch has no off side and no default state.
        e.state = false;
        e.offData0 = false;
        e.offData1 = false;
        e.macroOff = false;
    } else {
        e.state = true;
    }
    if (tapSwitch) {
        setAll(e, false);
    }
    return e;
}

}  // namespace orvel::midi
