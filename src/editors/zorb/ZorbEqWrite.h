#pragma once
// The equaliser's one rule for a value of the shown channel, shared by its
// handlers and the graph handles.

#include "editors/zorb/ZorbParamBlock.h"

#include <functional>
#include <initializer_list>

class TY270_Zorb_Editor;

namespace orvel::zorb {

// One per-channel value: the parameter ids of channel 1 and 2, the value
// sent, and how it goes into a channel's field(s).
struct ChannelField {
    int idLeft;
    int idRight;
    int value;
    std::function<void(ZorbParamBlock&, int channel)> store;
};

// What of the curve a write recomputes besides the caller's own updates.
enum class CurveRows { none, band, highPass };

// Stores each value into the shown channel's field and, while the channels
// are linked (Split off), the other channel's as well; then sends each with
// the shown channel's id. `band` rows: linked on channel 1, the partner row
// (band + 10) first without repaint, then after the sends the shown
// channel's row with repaint; `highPass`: row 20 or 21 after the sends.
void writePerChannel(TY270_Zorb_Editor& editor, std::initializer_list<ChannelField> fields,
                     CurveRows rows = CurveRows::none, int band = 0);

}  // namespace orvel::zorb
