#pragma once
// The binding row the distortion and spring editors give a knob: its value
// goes to its own parameter, and a follow-up code other than 0 comes back to
// the editor's OnBindingApplied.

#include "editors/kit/ControlBinding.h"

#include <string_view>

namespace orvel::distortion_spring {

constexpr ControlBinding knob(wxWindowID id, std::string_view key, int paramId, int followUp = 0) {
    return {.controlId = id, .control = BoundControl::knob, .key = key, .paramId = paramId, .followUp = followUp};
}

}  // namespace orvel::distortion_spring
