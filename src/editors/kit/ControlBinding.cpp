/*
 * Maps control kinds to their change events, finds preset keys by name and checks an editor's
 * binding rows against a key table and a device. checkBindings takes the rows in table order,
 * looks each key up with findPresetKey, passes rows without a rule on to the transform check, then
 * tests the send form or parameter. Findings are gathered as text, so one pass can report several
 * for the same row. Nothing here changes a row or keeps state between calls; parameterIds supplies
 * the id list the check compares with.
 */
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
#include <string>

namespace orvel {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a kind is added.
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
        case BoundControl::singleSlider:
            return wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED;
    }
    // Reached only by a kind without a case above; wxEVT_NULL stands for no event.
    return wxEVT_NULL;
}

namespace {

// Whether `name` is the key's one numbered name: a table that fixes some
// indexes of a numbered key and carries others holds one row per index, each
// with the pattern, and a binding names such a row as documents spell it.
bool spellsOnlyIndex(const PresetKey& key, std::string_view name) {
    // For a key "voice%d_level" with count 1 and firstIndex 2, the prefix is "voice", the index
    // "2" and the suffix "_level", so only "voice2_level" matches. A key with a larger count is
    // refused, since a spelled name would not tell the caller which keyIndex to use.
    const std::size_t at = key.name.find("%d");
    if (key.count != 1 || at == std::string_view::npos) {
        return false;
    }
    const std::string index = std::to_string(key.firstIndex);
    const std::string_view prefix = key.name.substr(0, at);
    const std::string_view suffix = key.name.substr(at + 2);
    // The length is compared first: it keeps the three parts from overlapping and keeps substr's
    // start within the name, which would otherwise throw for a name shorter than the prefix.
    return name.size() == prefix.size() + index.size() + suffix.size() && name.starts_with(prefix) &&
           name.substr(prefix.size(), index.size()) == index && name.ends_with(suffix);
}

}  // namespace

const PresetKey* findPresetKey(const PresetKeyTable& table, std::string_view name) {
    auto found =
        std::find_if(table.keys.begin(), table.keys.end(), [&](const PresetKey& key) { return key.name == name; });
    // The exact spelling has priority over the whole table; only when no row has it are the
    // numbered rows tried. Where several rows share one pattern, looking up the pattern itself
    // gives the first of them.
    if (found == table.keys.end()) {
        found = std::find_if(table.keys.begin(), table.keys.end(),
                             [&](const PresetKey& key) { return spellsOnlyIndex(key, name); });
    }
    // The result points at the table's own row, so it must not outlive the table's keys.
    return found == table.keys.end() ? nullptr : &*found;
}

namespace {

// The largest value the row's field (its bits, for a sub-field) stores and
// reads back as it was: a signed field reads a byte above 127 as negative.
std::int64_t largestFieldValue(const ControlBinding& binding, const PresetKey& key) {
    unsigned bits = key.encoding == FieldEncoding::bits ? key.bitCount : static_cast<unsigned>(key.width() * 8);
    // The sign takes one bit, which leaves 127 for a signed byte. This comes before the sub-field
    // limit, so a 4-bit part of such a field still holds 15.
    if (key.encoding == FieldEncoding::signedByte || key.encoding == FieldEncoding::s16le) {
        --bits;
    }
    if (binding.bitWidth > 0) {
        bits = std::min<unsigned>(bits, binding.bitWidth);
    }
    // Eight bits give 255 and three give 7. From 32 bits up the result stays at 0xFFFFFFFF, which
    // also keeps the shift below the width of the type.
    return bits >= 32 ? std::int64_t{0xFFFFFFFF} : (std::int64_t{1} << bits) - 1;
}

bool isChoice(BoundControl kind) { return kind == BoundControl::choice || kind == BoundControl::listChoice; }

// The kinds whose value is a number, not a selection or a state.
bool hasNumericValue(BoundControl kind) {
    // A new kind with a numeric value must be listed here, or its percentage and scaled rows are
    // reported as faulty.
    switch (kind) {
        case BoundControl::knob:
        case BoundControl::spin:
        case BoundControl::slider:
        case BoundControl::customSpin:
        case BoundControl::dualSlider:
        case BoundControl::singleSlider:
            return true;
        default:
            return false;
    }
}

// What is wrong with the row's transform for its field.
void checkTransform(const ControlBinding& binding, const PresetKey& key, const std::string& where,
                    std::vector<std::string>& problems) {
    const std::int64_t largest = largestFieldValue(binding, key);
    switch (binding.transform) {
        case ValueTransform::none:
            return;
        case ValueTransform::percentOf254:
            if (!hasNumericValue(binding.control)) {
                problems.push_back(where + ": a percentage on a control without a value");
            }
            // 100 % is stored as 100 × 254 / 100 = 254, so a signed byte, which ends at 127,
            // cannot carry the upper half of the range.
            if (largest < 254) {
                problems.push_back(where + ": a percentage in a field that cannot hold 254");
            }
            return;
        case ValueTransform::codeTable:
            if (!isChoice(binding.control)) {
                problems.push_back(where + ": a code table on a control that is not a choice");
            }
            // Both conversions of a code table return before they reach the offset, so one set
            // here would be ignored without notice.
            if (binding.valueOffset != 0) {
                problems.push_back(where + ": a code table with an offset");
            }
            if (binding.codes.empty()) {
                problems.push_back(where + ": a code table without codes");
            }
            for (std::size_t row = 0; row < binding.codes.size(); ++row) {
                // A code of 200 in a signed byte would read back as -56, match no row and show as
                // no selection.
                if (binding.codes[row] > largest) {
                    problems.push_back(where + ": code " + std::to_string(binding.codes[row]) + " of row " +
                                       std::to_string(row) + " does not fit the field");
                }
            }
            return;
        case ValueTransform::scaled:
            if (!hasNumericValue(binding.control)) {
                problems.push_back(where + ": a scale on a control without a value");
            }
            // Showing a value divides by 1 when the scale is below 1, while storing multiplies by
            // the scale as given, so the two directions would no longer agree.
            if (binding.scale < 1) {
                problems.push_back(where + ": a scale below 1");
            }
            return;
    }
}

}  // namespace

std::vector<std::string> checkBindings(std::span<const ControlBinding> bindings, const PresetKeyTable& table,
                                       std::span<const int> paramIds, const EditorDeviceLink* link) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ControlBinding& binding = bindings[i];
        const std::string where =
            "control " + std::to_string(binding.controlId) + " (" + std::string(binding.key) + ")";
        // Looks only at earlier rows, so a pair is reported once, at its later row. It runs before
        // the skips below because pending, reset and rule rows must be unique too.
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
        // A missing key does not end the row's checks; its parameter and form are still tested
        // below.
        if (key == nullptr) {
            problems.push_back(where + ": no such key in " + std::string(table.name));
        } else if (binding.keyIndex < 0 || binding.keyIndex >= key->count) {
            problems.push_back(where + ": index " + std::to_string(binding.keyIndex) + " beyond the key's " +
                               std::to_string(key->count));
        } else if (binding.rule == 0) {
            // Reached only with a key that exists and an index within it, as the field's size is
            // taken from that key.
            checkTransform(binding, *key, where, problems);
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
            // A negative paramId skips this test and the form test, as such a row is not sent by
            // itself.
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
        // Empty entries of the device's list are passed over; the other ids keep their order,
        // repeats included.
        if (row != nullptr) {
            ids.push_back(row->paramId);
        }
    }
    return ids;
}

}  // namespace orvel
