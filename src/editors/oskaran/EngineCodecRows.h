#pragma once
// The codec row of a plain knob, as the engine panels with knobs of their own
// list it: the knob's value, cut to a whole number, is its engine value's byte.

#include "editors/oskaran/EnginePanelCodec.h"

namespace orvel::oskaran {

constexpr PanelCodecRow knobRow(int controlId, int engineValue) {
    return {.controlId = controlId,
            .kind = CodecControl::knob,
            .engineValue = engineValue,
            .conversion = CodecConversion::knobValue};
}

}  // namespace orvel::oskaran
