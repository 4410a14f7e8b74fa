#pragma once
// Which controls of a footswitch block the editor enables, from what the
// block's "Message Type" and "Switch Action" choices select and, for
// footswitch 4, whether it serves as the panel's tap-tempo switch.

#include <optional>

namespace orvel::midi {

// One entry per control of the block; nothing for a control whose state the
// rules leave as it is.
struct FootswitchEnables {
    std::optional<bool> name;
    std::optional<bool> action;
    std::optional<bool> state;
    std::optional<bool> message;
    std::optional<bool> channel;
    std::optional<bool> onData0;
    std::optional<bool> onData1;
    std::optional<bool> offData0;
    std::optional<bool> offData1;
    std::optional<bool> macroOn;
    std::optional<bool> macroOff;

    bool operator==(const FootswitchEnables&) const = default;
};

// The "One Shot" item of the switch action.
inline constexpr int kOneShotAction = 2;

// `messageType` and `action` are the selected items, -1 when nothing is
// selected (memory that holds no valid value): a missing message type
// changes none of the controls it governs, and a missing action counts as
// not "One Shot". `footswitch` is 1..4; `tapTempo` matters for 4 only, where
// it disables the whole block.
FootswitchEnables footswitchEnables(int messageType, int action, bool tapTempo, int footswitch);

}  // namespace orvel::midi
