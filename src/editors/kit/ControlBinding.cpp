#include "editors/kit/ControlBinding.h"

#include "device/StoredRecords.h"
#include "device/wxtyUsbDevice.h"
#include "documents/PresetKeyCodec.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>

namespace orvel {

wxEventType changeEventOf(BoundControl kind) {
    switch (kind) {
        case BoundControl::knob:
            return wxEVT_COLOR_KNOB_CHANGED;
        case BoundControl::choice:
            return wxEVT_CUSTOM_CHOICE_CHANGED;
        case BoundControl::toggle:
            return wxEVT_CUSTOM_TOGGLE_CHANGED;
        case BoundControl::listChoice:
            return wxEVT_CHOICE;
        case BoundControl::checkBox:
            return wxEVT_CHECKBOX;
        case BoundControl::toggleButton:
            return wxEVT_TOGGLEBUTTON;
        case BoundControl::spin:
            return wxEVT_SPINCTRLDOUBLE;
        case BoundControl::slider:
            return wxEVT_SLIDER;
        case BoundControl::customSpin:
            return wxEVT_CUSTOM_SPIN_CHANGED;
        case BoundControl::dualSlider:
            return wxEVT_CUSTOM_DUAL_SLIDER_CHANGED;
        case BoundControl::panelSwitch:
            return wxEVT_CUSTOM_PANEL_SWITCH;
        case BoundControl::panelReset:
            return wxEVT_CUSTOM_PANEL_RESET;
    }
    return wxEVT_NULL;
}

const PresetKey* findPresetKey(const PresetKeyTable& table, std::string_view name) {
    const auto found =
        std::find_if(table.keys.begin(), table.keys.end(), [&](const PresetKey& key) { return key.name == name; });
    return found == table.keys.end() ? nullptr : &*found;
}

std::vector<std::string> checkBindings(std::span<const ControlBinding> bindings, const PresetKeyTable& table,
                                       std::span<const int> paramIds, const EditorDeviceLink* link) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ControlBinding& binding = bindings[i];
        const std::string where =
            "control " + std::to_string(binding.controlId) + " (" + std::string(binding.key) + ")";
        for (std::size_t j = 0; j < i; ++j) {
            if (bindings[j].controlId == binding.controlId && bindings[j].control == binding.control) {
                problems.push_back(where + ": bound twice");
            }
        }
        if (binding.pending || binding.control == BoundControl::panelReset) {
            continue;  // no field and no parameter to check yet, or ever
        }
        if (binding.rule != 0 && binding.key.empty()) {
            continue;  // an action of the editor's that names no field
        }
        const PresetKey* key = findPresetKey(table, binding.key);
        if (key == nullptr) {
            problems.push_back(where + ": no such key in " + std::string(table.name));
        } else if (binding.keyIndex < 0 || binding.keyIndex >= key->count) {
            problems.push_back(where + ": index " + std::to_string(binding.keyIndex) + " beyond the key's " +
                               std::to_string(key->count));
        }
        if (binding.rule != 0) {
            continue;  // the editor sends it by its own rule
        }
        if (binding.form == SendForm::chunk) {
            // The chunk carries no parameter id: the link must know the
            // model's chunk (offline there is no link to ask).
            if (link != nullptr && !link->supports(SendForm::chunk)) {
                problems.push_back(where + ": the device has no chunk write for it");
            }
        } else if (binding.paramId >= 0) {
            if (std::find(paramIds.begin(), paramIds.end(), binding.paramId) == paramIds.end()) {
                problems.push_back(where + ": the device lists no parameter " + std::to_string(binding.paramId));
            }
            if (link != nullptr && !link->supports(binding.form)) {
                problems.push_back(where + ": the device cannot take its send form");
            }
        }
    }
    return problems;
}

std::vector<int> parameterIds(const wxtyUsbDevice& device) {
    std::vector<int> ids;
    for (const TYParamInfo* row : device.m_paramInfos) {
        if (row != nullptr) {
            ids.push_back(row->paramId);
        }
    }
    return ids;
}

}  // namespace orvel
