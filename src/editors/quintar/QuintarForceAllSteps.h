#pragma once
// The fixed order in which the lo-fi pedal's editor re-sends all of its
// controls ("Force All", and the end of a configuration import), as data.

#include "editors/quintar/QuintarControlRows.h"

#include <cstdint>
#include <span>

namespace orvel::quintar {

struct ForceAllStep {
    enum class Action : std::uint8_t {
        switchOffAndSend,  // the toggle `id` set off without an event, then word 0 to `target`
        sendUser,          // user-control parameter `target` from the control `id`
        sendDsp,           // signal-processor word `target` from the control `id`
        runHandler,        // the handler the control `id` runs when it changes (`kind`: which one)
    };
    // How a direct send reads its control.
    enum class Reading : std::uint8_t {
        truncated,    // a knob's or spin's value toward zero, minus `offset`
        selection,    // a choice's selected index as it is
        times1024,    // a knob's value toward zero, times 1024
        routingFlag,  // on (0x800000) when the choice is not on its first item
    };

    Action action = Action::runHandler;
    int id = 0;
    ControlKind kind = ControlKind::other;
    int target = -1;
    Reading reading = Reading::truncated;
    int offset = 0;
    // Left out when the step just before already wrote `target` in this run.
    bool keepsHandlerWord = false;
};

// Every step, in the order sent.
std::span<const ForceAllStep> forceAllSteps();

}  // namespace orvel::quintar
