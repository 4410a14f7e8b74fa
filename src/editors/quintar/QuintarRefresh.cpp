// The controls from the pedal's user-control block.

#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <algorithm>
#include <vector>

using orvel::quintar::ControlKind;
using orvel::quintar::ControlRow;

namespace {

// The rows that show a block byte, in byte order.
const std::vector<const ControlRow*>& refreshRows() {
    // Built on the first call and reused after that. The list holds pointers, not copies, so the
    // rows that quintarControlRows() yields must stay where they are as long as the list is in
    // use.
    static const std::vector<const ControlRow*> rows = [] {
        std::vector<const ControlRow*> shown;
        for (const ControlRow& row : orvel::quintar::quintarControlRows()) {
            // A negative refreshByte marks a row that has no byte in the block, so refreshing
            // leaves its control as it stands.
            if (row.refreshByte >= 0) {
                shown.push_back(&row);
            }
        }
        // Byte order matters for range knobs: the time-based rate has its value, start and end at
        // bytes 80, 81 and 82, and the start case below counts on the end coming after it. The
        // stable sort keeps rows that share a byte in table order.
        std::stable_sort(shown.begin(), shown.end(),
                         [](const ControlRow* a, const ControlRow* b) { return a->refreshByte < b->refreshByte; });
        return shown;
    }();
    return rows;
}

}  // namespace

void TY253_Quintar_Editor::RefreshControls() {
    const std::span<const std::uint8_t> block = GetUserControlBlock();
    for (const ControlRow* row : refreshRows()) {
        // A short block is no error: rows past its end keep what they show. With 80 bytes the last
        // one used is byte 79, and an empty block changes nothing.
        if (static_cast<std::size_t>(row->refreshByte) >= block.size()) {
            continue;
        }
        // The byte is widened to int before the offset is added, so the sum can leave 0..255
        // without wrapping.
        const int value = block[static_cast<std::size_t>(row->refreshByte)] + row->refreshOffset;
        wxWindow* window = Control(row->id);
        switch (row->kind) {
            case ControlKind::knob:
                // dynamic_cast gives null for a missing window as well as for one of another
                // class, so such a row is passed over without a check of its own. The other cases
                // work the same way.
                if (auto* knob = dynamic_cast<wxtyColorKnob*>(window)) {
                    knob->SetValue(value);
                }
                break;
            case ControlKind::rangeValue:
                if (auto* knob = dynamic_cast<wxtyRangeKnob*>(window)) {
                    knob->SetValue(value);
                }
                break;
            case ControlKind::rangeStart:
                if (auto* knob = dynamic_cast<wxtyRangeKnob*>(window)) {
                    // The start may not pass the end: move the end out of
                    // the way first; its own byte comes next.
                    if (value > knob->GetRangeEnd()) {
                        // Going from 10..40 to 60..90, the end first moves to 60, then the start
                        // to 60, and the rangeEnd row then sets the end to 90.
                        knob->SetRangeEnd(value);
                    }
                    knob->SetRangeStart(value);
                }
                break;
            case ControlKind::rangeEnd:
                if (auto* knob = dynamic_cast<wxtyRangeKnob*>(window)) {
                    knob->SetRangeEnd(value);
                }
                break;
            case ControlKind::choice:
                if (auto* choice = dynamic_cast<wxtyCustomChoice*>(window)) {
                    choice->SetSelection(value);
                }
                break;
            case ControlKind::toggle:
                if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(window)) {
                    toggle->SetValue(value != 0);
                }
                break;
            case ControlKind::panel:
                if (auto* panel = dynamic_cast<wxtyCustomPanel*>(window)) {
                    panel->SetOn(value != 0);
                }
                break;
            case ControlKind::spin:
                if (auto* spin = dynamic_cast<wxtyCustomSpin*>(window)) {
                    spin->SetValue(value);
                }
                break;
            case ControlKind::slider:
                if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(window)) {
                    slider->SetValue(value, false);
                }
                break;
            // These kinds show no value, so nothing is set even if a row gives them a byte.
            case ControlKind::button:
            case ControlKind::other:
                break;
        }
    }
}
