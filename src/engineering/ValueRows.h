#pragma once
// Controls whose words follow from their value alone: one row per control,
// naming the control, the parameter index its word goes to, the conversion
// from the control's value to the word, and what the value text shows
// afterwards (nothing when `shown` is null). The panel binds every row to
// its control's change event and runs a row by reading the control's value
// at that moment, so send all can run the same rows without an event.

#include "engineering/TestEditorLayout.h"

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

}  // namespace orvel::engineering
