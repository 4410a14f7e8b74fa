#include "editors/qy9/QY9Bindings.h"

#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9ParamMap.h"

#include <cstddef>
#include <vector>

namespace orvel::qy9 {

namespace {

using K = BoundControl;

std::vector<ControlBinding> makeBindings() {
    std::vector<ControlBinding> rows;
    // The master knobs: knob i edits record byte i, parameter i.
    for (int i = 0; i < 10; ++i) {
        rows.push_back(parameterBinding(kMasterKnob + i, K::knob, i));
    }
    return rows;
}

}  // namespace

ControlBinding parameterBinding(int controlId, BoundControl kind, int number, int followUp) {
    ControlBinding binding;
    binding.controlId = controlId;
    binding.control = kind;
    if (const ParamMapRow* row = parameterRow(number)) {
        binding.key = row->key;
        binding.keyIndex = row->keyIndex;
    }
    binding.paramId = number;
    binding.form = SendForm::param;
    binding.followUp = followUp;
    return binding;
}

std::span<const ControlBinding> qy9Bindings() {
    static const std::vector<ControlBinding> rows = makeBindings();
    return rows;
}

}  // namespace orvel::qy9
