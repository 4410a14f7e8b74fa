// The send paths of the lo-fi pedal's editor and its generic handler.

#include "device/models/TY253_USB.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/checkbox.h>

#include <cmath>

using orvel::quintar::ControlKind;
using orvel::quintar::ControlRow;
using orvel::quintar::SendPath;
using orvel::quintar::Sequence;

namespace {

// The part of a control's key: a range knob's three handlers queue apart.
int partOf(ControlKind kind) {
    // A range knob's value shares part 0 with single-part controls; the control id in the key
    // keeps those apart. Only its two range ends need parts of their own, because all three kinds
    // arrive under one id.
    switch (kind) {
        case ControlKind::rangeStart:
            return 1;
        case ControlKind::rangeEnd:
            return 2;
        default:
            return 0;
    }
}

// BindControls and OnControlEvent both use this mapping, so a row is recognised by the same event
// type it was bound with. A new kind must be added here as well as in StateOf, or its row has only
// wxEVT_NULL to go by.
wxEventType eventTypeOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::knob:
            return wxEVT_COLOR_KNOB_CHANGED;
        case ControlKind::rangeValue:
            return wxEVT_RANGE_KNOB_VALUE;
        case ControlKind::rangeStart:
            return wxEVT_RANGE_KNOB_RANGE_START;
        case ControlKind::rangeEnd:
            return wxEVT_RANGE_KNOB_RANGE_END;
        case ControlKind::choice:
            return wxEVT_CUSTOM_CHOICE_CHANGED;
        case ControlKind::toggle:
            return wxEVT_CUSTOM_TOGGLE_CHANGED;
        case ControlKind::panel:
            return wxEVT_CUSTOM_PANEL_SWITCH;
        case ControlKind::spin:
            return wxEVT_CUSTOM_SPIN_CHANGED;
        case ControlKind::slider:
            return wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED;
        case ControlKind::button:
        case ControlKind::other:
            break;
    }
    return wxEVT_NULL;
}

}  // namespace

// Gives null both when there is no device and when the device is of another class, so callers test
// the result before they look at m_isOpen.
TY253_USB* TY253_Quintar_Editor::QuintarDevice() const { return wxDynamicCast(m_device, TY253_USB); }

void TY253_Quintar_Editor::SetPauseFunction(orvel::quintar::PauseFunction pause) { m_pause = std::move(pause); }

// A missing check box counts as unticked, which sends twoPaths rows down the processor-word
// branch.
bool TY253_Quintar_Editor::UsesUserControls() const {
    const auto* box = ControlAs<wxCheckBox>(kCheckBoxId);
    return box != nullptr && box->GetValue();
}

// While a batch is open the parameter is only collected: the device is not looked at until
// EndBatch. Otherwise it is queued under its own parameter number, and dropped if no pedal is
// open.
void TY253_Quintar_Editor::SendUserParam(int parameter, int value, int extra, bool longForm) {
    Sequence sequence;
    sequence.user(parameter, value, extra, longForm);
    if (m_batch) {
        m_batch->append(sequence);
        return;
    }
    TY253_USB* device = QuintarDevice();
    if (device == nullptr || !device->m_isOpen.load()) {
        return;
    }
    // The two flags keep the number spaces apart: parameter 110, processor index 110 and a control
    // with id 110 make three different keys, so none of them can replace another in the queue.
    const orvel::SendKey key{parameter, 0, false, false};
    // The job takes copies of the sequence and the pause function, so later changes to the
    // editor's members do not alter what was queued. The preset is marked as edited only if the
    // queue accepted the job.
    if (QueueEditSequence(key, [device, sequence, pause = m_pause] { runSequence(device, sequence, pause); })) {
        SetPresetEdited(true);
    }
}

// Takes the same route as SendUserParam, but the queue's answer is ignored: a bare processor word
// does not mark the preset as edited.
void TY253_Quintar_Editor::SendDspParam(int index, std::uint32_t word) {
    Sequence sequence;
    sequence.dsp(index, word);
    if (m_batch) {
        m_batch->append(sequence);
        return;
    }
    TY253_USB* device = QuintarDevice();
    if (device == nullptr || !device->m_isOpen.load()) {
        return;
    }
    const orvel::SendKey key{index, 0, true, false};
    QueueEditSequence(key, [device, sequence, pause = m_pause] { runSequence(device, sequence, pause); });
}

void TY253_Quintar_Editor::Submit(int controlId, int part, const Sequence& sequence) {
    // Leaving here, before the signature is stored, means that a change with nothing to send does
    // not affect how the next real one is keyed.
    if (sequence.empty()) {
        return;
    }
    if (m_batch) {
        m_batch->append(sequence);
        return;
    }
    TY253_USB* device = QuintarDevice();
    if (device == nullptr || !device->m_isOpen.load()) {
        return;
    }
    // A newer sequence of the same shape replaces a queued one (a knob drag
    // sends its last value); one of another shape queues behind it, and a
    // keyless send keeps anything later from jumping over it.
    const std::size_t signature = sequence.targetSignature();
    // try_emplace stores the signature only if this control part has none yet, and `first` tells
    // whether it did. With shapes A, A, B, B in a row, the sends are keyed, keyed, keyless, keyed:
    // only the change from A to B goes without a key.
    const auto [last, first] = m_lastSignature.try_emplace({controlId, part}, signature);
    const bool sameShape = first || last->second == signature;
    last->second = signature;
    std::optional<orvel::SendKey> key;
    if (sameShape) {
        key = orvel::SendKey{controlId, part, false, true};
    }
    // The order of the two conditions matters: the sequence is queued in any case, and only then
    // is it asked whether it holds a user parameter, which is what marks the preset as edited.
    if (QueueEditSequence(key, [device, sequence, pause = m_pause] { runSequence(device, sequence, pause); }) &&
        sequence.sendsUserParam()) {
        SetPresetEdited(true);
    }
}

void TY253_Quintar_Editor::BeginBatch() {
    // Batches do not nest. A second call keeps what is already collected, and the first EndBatch
    // closes the batch for everyone.
    if (!m_batch) {
        m_batch.emplace();
    }
}

void TY253_Quintar_Editor::EndBatch() {
    if (!m_batch) {
        return;
    }
    // The batch is emptied and closed before the device is checked, so sends work singly again
    // even when there is no open pedal; what was collected is then dropped.
    const Sequence sequence = std::move(*m_batch);
    m_batch.reset();
    TY253_USB* device = QuintarDevice();
    if (sequence.empty() || device == nullptr || !device->m_isOpen.load()) {
        return;
    }
    // A batch can mix several controls, so it has no key of its own and no single control's later
    // send can replace it.
    if (QueueEditSequence(std::nullopt,
                          [device, sequence, pause = m_pause] { runSequence(device, sequence, pause); }) &&
        sequence.sendsUserParam()) {
        SetPresetEdited(true);
    }
}

// ---- The generic handler ----

TY253_Quintar_Editor::ControlState TY253_Quintar_Editor::StateOf(const ControlRow& row) const {
    // If the control is missing or of another class, the state keeps its default value and the
    // ratio is worked out from that.
    ControlState state;
    wxWindow* window = Control(row.id);
    switch (row.kind) {
        case ControlKind::knob:
            if (auto* knob = dynamic_cast<wxtyColorKnob*>(window)) {
                // The two knob kinds return early because they supply their own ratio; falling
                // through would overwrite it with the one worked out below.
                return {knob->GetValue(), knob->GetValueRatio()};
            }
            break;
        case ControlKind::rangeValue:
            if (auto* knob = dynamic_cast<wxtyRangeKnob*>(window)) {
                return {knob->GetValue(), knob->GetValueRatio()};
            }
            break;
        case ControlKind::rangeStart:
            if (auto* knob = dynamic_cast<wxtyRangeKnob*>(window)) {
                state.value = knob->GetRangeStart();
            }
            break;
        case ControlKind::rangeEnd:
            if (auto* knob = dynamic_cast<wxtyRangeKnob*>(window)) {
                state.value = knob->GetRangeEnd();
            }
            break;
        case ControlKind::choice:
            if (auto* choice = dynamic_cast<wxtyCustomChoice*>(window)) {
                state.value = choice->GetSelection();
            }
            break;
        case ControlKind::toggle:
            if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(window)) {
                state.value = toggle->GetValue() ? 1 : 0;
            }
            break;
        case ControlKind::panel:
            if (auto* panel = dynamic_cast<wxtyCustomPanel*>(window)) {
                state.value = panel->IsOn() ? 1 : 0;
            }
            break;
        case ControlKind::spin:
            if (auto* spin = dynamic_cast<wxtyCustomSpin*>(window)) {
                state.value = spin->GetValue();
            }
            break;
        case ControlKind::slider:
            if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(window)) {
                state.value = slider->GetValue();
            }
            break;
        case ControlKind::button:
        case ControlKind::other:
            break;
    }
    // Reached by the kinds that have only a value, such as choices, switches, sliders and the ends
    // of a range.
    state.ratio = orvel::quintar::ratioOf(state.value);
    return state;
}

void TY253_Quintar_Editor::RunGenericHandler(const ControlRow& row) {
    const ControlState state = StateOf(row);
    // A row without a parameter number can never take the user path. With one, alwaysUser ignores
    // the check box, while twoPaths needs it ticked.
    const bool user = row.userParam >= 0 &&
                      (row.path == SendPath::alwaysUser || (row.path == SendPath::twoPaths && UsesUserControls()));
    Sequence sequence;
    if (user) {
        // Truncation comes first, then the offset: a value of 2.9 with an offset of 1 is sent as
        // 1.
        const int value = static_cast<int>(std::trunc(state.value)) - row.userOffset;
        sequence.user(row.userParam, value);
    } else if (row.path == SendPath::twoPaths || row.path == SendPath::alwaysDsp) {
        // One control may feed several processor words; a negative index marks an unused slot. All
        // the words travel in one sequence, so they are queued and replaced together.
        for (const orvel::quintar::DspWrite& write : row.writes) {
            if (write.index >= 0) {
                sequence.dsp(write.index, orvel::quintar::wordOf(write, state.value, state.ratio));
            }
        }
    }
    Submit(row.id, partOf(row.kind), sequence);
    // The follow-up runs after the row's own words were submitted, so whatever it submits comes
    // later. It also runs when the sequence was empty, but not on the user path.
    if (!user && row.afterDsp != nullptr && row.path != SendPath::none) {
        row.afterDsp(*this);
    }
}

void TY253_Quintar_Editor::RunControlHandler(int id, ControlKind kind) {
    const ControlRow* row = orvel::quintar::findControlRow(id, kind);
    if (row == nullptr) {
        return;
    }
    // A special function takes over the whole change, including the sending, and is tried before
    // the path. A row with a special therefore needs no path, as the envelope panel's row shows.
    if (row->special != nullptr) {
        row->special(*this);
    } else if (row->path != SendPath::none) {
        RunGenericHandler(*row);
    }
}

void TY253_Quintar_Editor::BindControls() {
    // A range knob is bound once for each of its rows, with the same id but different event types.
    for (const ControlRow& row : orvel::quintar::quintarControlRows()) {
        if (orvel::quintar::rowIsBound(row)) {
            Bind(wxEventTypeTag<wxEvent>(eventTypeOf(row.kind)), &TY253_Quintar_Editor::OnControlEvent, this, row.id);
        }
    }
}

void TY253_Quintar_Editor::OnControlEvent(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    // The id alone is not enough to find the row, since a range knob has three; the event type
    // settles it. The loop stops at the first match, so one event runs one handler.
    for (const ControlRow& row : orvel::quintar::quintarControlRows()) {
        if (row.id == event.GetId() && orvel::quintar::rowIsBound(row) && eventTypeOf(row.kind) == type) {
            RunControlHandler(row.id, row.kind);
            break;
        }
    }
    // Skipped whether or not a row matched, so other handlers of the same event still get it.
    event.Skip();
}
