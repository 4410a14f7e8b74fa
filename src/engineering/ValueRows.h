#pragma once
// Controls whose words follow from their value alone: one row per control,
// naming the control, the parameter index its word goes to, the conversion
// from the control's value to the word, and what the value text shows
// afterwards (nothing when `shown` is null). The panel binds every row to
// its control's change event and runs a row by reading the control's value
// at that moment, so send all can run the same rows without an event.

#include "engineering/EngineMath.h"
#include "engineering/TestEditorLayout.h"

#include <array>
#include <cstdint>
#include <variant>

namespace orvel::engineering {

struct ValueRow {
    std::variant<layout::Member<wxtyColorKnob>, layout::Member<wxtySpinCtrlDouble>> control;
    int index;
    std::uint32_t (*word)(double v);
    double (*shown)(double v) = nullptr;
    // "%5.2f" or "%1.2f".
    const char* format = "%5.2f";
};

// A control whose words come from one of the engine's conversion families
// (EngineMath.h): the indices its words go to, in send order, the one-pole
// range and sample rate where the family has one, and the format of the
// number the value text shows (nothing when null).
struct FamilyRow {
    std::variant<layout::Member<wxtyColorKnob>, layout::Member<wxtySpinCtrlDouble>> control;
    Family family;
    std::array<int, 3> indices{};
    FamilyRange range{};
    const char* format = nullptr;
};

}  // namespace orvel::engineering
