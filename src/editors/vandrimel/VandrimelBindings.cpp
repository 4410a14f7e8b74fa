// The binding rows of a Vandrimel-line editor, made from its descriptor: the
// model's own bytes go out as single parameters, the tail's with the whole
// record.

#include "editors/vandrimel/VandrimelEditor.h"

#include "documents/PresetKeyCodec.h"

#include <string_view>

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::vandrimel::Tail;
using orvel::vandrimel::VandrimelDescriptor;

namespace {

// The key of a block byte in the model's table.
std::string_view keyOf(const VandrimelDescriptor& d, int byte) {
    for (const orvel::PresetKey& key : d.keys->keys) {
        if (key.offset == byte) {
            return key.name;
        }
    }
    return {};
}

ControlBinding parameterRow(const VandrimelDescriptor& d, int id, BoundControl control,
                            const orvel::vandrimel::ByteParam& p, bool notifies) {
    ControlBinding row;
    row.controlId = id;
    row.control = control;
    row.key = keyOf(d, p.byte);
    row.paramId = p.paramId;
    row.form = orvel::SendForm::param;
    row.notifiesHubPedal = notifies;
    return row;
}

ControlBinding tailRow(const VandrimelDescriptor& d, int id, BoundControl control, Tail tail, int followUp) {
    ControlBinding row;
    row.controlId = id;
    row.control = control;
    row.key = keyOf(d, orvel::vandrimel::tailByte(d, tail));
    row.followUp = followUp;
    return row;
}

ControlBinding ruleRow(const VandrimelDescriptor& d, int id, BoundControl control, Tail tail, std::uint8_t rule) {
    ControlBinding row = tailRow(d, id, control, tail, 0);
    row.rule = rule;
    return row;
}

}  // namespace

std::vector<ControlBinding> VandrimelEditor::MakeBindings(const VandrimelDescriptor& d) {
    std::vector<ControlBinding> rows;
    // The effect type is what the hub editor's scene cell shows.
    rows.push_back(parameterRow(d, d.effectId(), BoundControl::listChoice, d.effect, true));
    for (std::size_t k = 0; k < d.knobs.size(); ++k) {
        rows.push_back(parameterRow(d, d.knobId(k), BoundControl::knob, d.knobs[k], false));
    }
    if (d.gate) {
        rows.push_back(parameterRow(d, d.gateId(), BoundControl::listChoice, *d.gate, false));
    }
    rows.push_back(ruleRow(d, d.modeId(), BoundControl::listChoice, Tail::mode, kModeRule));
    rows.push_back(tailRow(d, d.targetId(), BoundControl::listChoice, Tail::target, kRepairThenWrite));
    rows.push_back(tailRow(d, d.advancedId(0), BoundControl::listChoice, Tail::option, kWriteRecord));
    rows.push_back(tailRow(d, d.advancedId(1), BoundControl::spin, Tail::assignMin, kWriteRecord));
    rows.push_back(tailRow(d, d.advancedId(2), BoundControl::spin, Tail::assignMax, kWriteRecord));
    rows.push_back(tailRow(d, d.advancedId(3), BoundControl::listChoice, Tail::axis, kWriteRecord));
    rows.push_back(tailRow(d, d.advancedId(4), BoundControl::spin, Tail::depth, kWriteRecord));
    rows.push_back(tailRow(d, d.advancedId(5), BoundControl::spin, Tail::smoothing, kWriteRecord));
    rows.push_back(ruleRow(d, d.advancedId(6), BoundControl::spin, Tail::xCalLow, kXCalibrationRule));
    rows.push_back(ruleRow(d, d.advancedId(7), BoundControl::spin, Tail::yCalLow, kYCalibrationRule));
    rows.push_back(ruleRow(d, d.advancedId(8), BoundControl::listChoice, Tail::currentPreset, kCurrentPresetRule));
    // A choice keeps what it shows when its byte is beyond its entries (a
    // pedal or a file of another firmware): the byte stays in the block and
    // goes back unchanged with the next record, until the user picks an entry.
    for (ControlBinding& row : rows) {
        row.keepsSelectionBeyondList = row.control == BoundControl::listChoice;
    }
    return rows;
}
