#pragma once
// The binding table of an editor: which control shows which field of the
// parameter block and which device parameter takes it. A binding names its
// field by the preset key's name, so a control, the XML key that carries its
// value in preset files and the parameter the pedal knows share one row.

#include "editors/kit/EditorDeviceLink.h"

#include <wx/defs.h>
#include <wx/event.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct PresetKey;
struct PresetKeyTable;

// The kinds of control the kit sets and reads.
enum class BoundControl : std::uint8_t {
    knob,    // wxtyColorKnob: the value
    choice,  // wxtyCustomChoice: the selection index
    toggle,  // wxtyCustomToggle: 1 on, 0 off
    // The toolkit's own kinds, as the 24X-family editors build them.
    listChoice,    // wxChoice (wxtyChoice), wxEVT_CHOICE: the selection index
    checkBox,      // wxCheckBox, wxEVT_CHECKBOX: 1 ticked, 0 not
    toggleButton,  // wxToggleButton (wxtyToggleButton), wxEVT_TOGGLEBUTTON: 1 pressed, 0 not
    spin,          // wxSpinCtrlDouble, wxEVT_SPINCTRLDOUBLE: the value cut toward zero
    slider,        // wxSlider (wxtySlider), wxEVT_SLIDER: the position
    // The program's own kinds of the two-channel pedals' editor.
    customSpin,    // wxtyCustomSpin, wxEVT_CUSTOM_SPIN_CHANGED: the value cut toward zero
    dualSlider,    // wxtyCustomDualSlider, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED: the first thumb
    panelSwitch,   // wxtyCustomPanel's ON/OFF switch, wxEVT_CUSTOM_PANEL_SWITCH: 1 on, 0 off
    singleSlider,  // wxtyCustomSingleSlider, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED: the value
    // wxtyCustomPanel's reset link, wxEVT_CUSTOM_PANEL_RESET: an action, not a
    // value. The kit stores and sends nothing for it and runs only the row's
    // follow-up; the row names no key.
    panelReset,
};

// How a control's value becomes the field's value and back, beyond the
// plain offset.
enum class ValueTransform : std::uint8_t {
    none,
    // A percentage 0-100 on the control, stored and sent as
    // trunc(v × 254 / 100); a stored byte b shows as ceil(b × 100 / 254), so
    // every whole percentage comes back unchanged.
    percentOf254,
    // The control's row picks a code from ControlBinding::codes, and the code
    // is stored and sent; a stored value shows as the first row holding it,
    // or no row when none does.
    codeTable,
    // The control's value less the offset, times ControlBinding::scale, cut
    // toward zero: a real-valued control keeps its decimals into the product
    // (0.25 ms × 48 is 12). A field value f shows as f / scale plus the
    // offset. With scale 1 it is the offset taken before the cut (-6.5 dB
    // stored from -36 is 29, not the 30 of -6).
    scaled,
};

struct ControlBinding {
    wxWindowID controlId = wxID_NONE;
    BoundControl control = BoundControl::knob;
    // The preset key as its table spells it; for a numbered key its pattern
    // (with "%d") and the ordinal of the index (0 for the first).
    std::string_view key;
    int keyIndex = 0;
    // The device parameter; -1 for a field that is stored in the block and
    // only ever reaches the device with the whole block.
    int paramId = -1;
    SendForm form = SendForm::param;
    int element = 0;
    // The control shows the field's value plus this (a field stored from 0
    // for a control that counts from 1, or a signed range stored shifted).
    int valueOffset = 0;
    // A part of the key's field: bitWidth bits from bitShift (width 0: the
    // whole field). A value goes into these bits only and the rest of the
    // field is kept; the control shows these bits alone.
    std::uint8_t bitShift = 0;
    std::uint8_t bitWidth = 0;
    // The value replaces the whole byte that holds the key's field, so bits
    // the key does not carry are cleared (a routing byte whose top bit the
    // pedal may set, where the control's change resets it).
    bool replacesByte = false;
    // After the send: the hub editor hears of the change (a change the hub
    // shows, such as the effect), and the poll waits this long.
    bool notifiesHubPedal = false;
    int pollDelayMs = 0;
    // The editor's own follow-up code, handed to OnBindingApplied after the
    // kit stored and sent the value (0: none). Labels, highlights and
    // linked controls are the editor's business.
    int followUp = 0;
    // The parameter takes the whole byte that holds the field (a packed byte
    // the pedal knows as one parameter), not the field's value alone.
    bool sendsWholeByte = false;
    // The control is bound, but what a change of it does is not built yet:
    // the kit takes the control's event and does nothing with it (no store,
    // no send, no follow-up), a refresh leaves the control as it is, and the
    // check asks only that the control is not bound twice. Such a row names
    // no key and no parameter.
    bool pending = false;
    // Non-zero: the editor applies the row itself, by a rule of its own that
    // this code names (a value that goes to one of two channels' fields and
    // parameter numbers as the editor's channel toggles say, an action on
    // several controls). The kit hands the control's event to the editor's
    // ApplyRuleBinding instead of storing and sending, and leaves the control
    // to the editor's own refresh; neither SetField nor ApplyControlValue
    // uses the row. The check asks that the control is not bound twice and,
    // where the row names a key, that the key and index exist; the parameter
    // and form are the editor's to send, so they are not checked against the
    // device's list. 0: the kit stores and sends as the other fields say.
    std::uint8_t rule = 0;
    ValueTransform transform = ValueTransform::none;
    // The codes of a codeTable row, by the control's row.
    std::span<const std::uint8_t> codes{};
    // The factor of a scaled row (1 or more).
    int scale = 1;
    // A choice whose field holds a value beyond its entries keeps the
    // selection it shows on a refresh (rather than showing none); the block
    // keeps the value either way.
    bool keepsSelectionBeyondList = false;
};

// The event a control of the kind raises when the user changes it.
wxEventType changeEventOf(BoundControl kind);

// The key of that name in the table; null when there is none. A numbered
// key that the table holds as one row per index (count 1) is found also by
// its spelled name ("voice2_level"), the binding's index then 0.
const PresetKey* findPresetKey(const PresetKeyTable& table, std::string_view name);

// What is wrong with a binding table for a model: keys missing from its key
// table or numbered beyond their count, parameters the device does not list,
// send forms its link cannot send, controls bound twice (one id may carry
// rows of different kinds: a panel's switch and its reset link). Pending rows
// and reset rows are checked for the last alone; a rule row for the last and
// for its key where it names one. Empty when sound.
// `paramIds` are the ids of the device's parameter rows; `link` may be null
// (offline), which skips the form check. A chunk row needs no parameter id,
// only a link that has the model's chunk write. A codeTable row must be a
// choice with codes that its field (its bits, for a sub-field) holds as they
// are and no offset; a percentOf254 row a control with a value whose field
// holds 254.
std::vector<std::string> checkBindings(std::span<const ControlBinding> bindings, const PresetKeyTable& table,
                                       std::span<const int> paramIds, const EditorDeviceLink* link);

// The ids of the device's parameter rows, for checkBindings.
std::vector<int> parameterIds(const wxtyUsbDevice& device);

// The control's value for a field value: the offset added, after the row's
// transform. A codeTable row's value is the row holding the code, -1 when
// none does (its offset is not used).
constexpr std::int64_t controlValueOf(const ControlBinding& binding, std::int64_t fieldValue) {
    switch (binding.transform) {
        case ValueTransform::none:
            break;
        case ValueTransform::percentOf254: {
            // Rounded up, so a whole percentage stored and read back is the same.
            const std::int64_t scaled = fieldValue * 100;
            const std::int64_t shown = scaled / 254 + (scaled % 254 > 0 ? 1 : 0);
            return shown + binding.valueOffset;
        }
        case ValueTransform::codeTable:
            for (std::size_t row = 0; row < binding.codes.size(); ++row) {
                if (binding.codes[row] == fieldValue) {
                    return static_cast<std::int64_t>(row);
                }
            }
            return -1;
        case ValueTransform::scaled:
            return fieldValue / (binding.scale > 0 ? binding.scale : 1) + binding.valueOffset;
    }
    return fieldValue + binding.valueOffset;
}
// The real-valued control's value for a field value: a scaled row's quotient
// keeps its decimals (12 shows as 0.25 with a scale of 48); any other row as
// controlValueOf says.
constexpr double controlRealValueOf(const ControlBinding& binding, std::int64_t fieldValue) {
    if (binding.transform == ValueTransform::scaled) {
        return static_cast<double>(fieldValue) / (binding.scale > 0 ? binding.scale : 1) + binding.valueOffset;
    }
    return static_cast<double>(controlValueOf(binding, fieldValue));
}
// The field value for a control's value; nothing for a codeTable row the
// table does not have (no selection included).
constexpr std::optional<std::int64_t> fieldValueOf(const ControlBinding& binding, std::int64_t controlValue) {
    switch (binding.transform) {
        case ValueTransform::none:
            break;
        case ValueTransform::percentOf254:
            return (controlValue - binding.valueOffset) * 254 / 100;  // cut toward zero
        case ValueTransform::codeTable:
            if (controlValue < 0 || static_cast<std::uint64_t>(controlValue) >= binding.codes.size()) {
                return std::nullopt;
            }
            return binding.codes[static_cast<std::size_t>(controlValue)];
        case ValueTransform::scaled:
            return (controlValue - binding.valueOffset) * binding.scale;
    }
    return controlValue - binding.valueOffset;
}

// The field value for a real-valued control's value (a spin): a percentage
// and a scaled row keep its decimals into the product (33.3 % is 84, 0.25 ×
// 48 is 12), any other row takes the value cut toward zero. A scaled
// product a rounding error short of a whole step is that step: a spin that
// showed 13/48 and moved by 0.25 stands for 25, not the 24 that cutting
// 24.999999999999996 gives.
constexpr std::optional<std::int64_t> fieldValueOfReal(const ControlBinding& binding, double controlValue) {
    if (binding.transform == ValueTransform::percentOf254) {
        return static_cast<std::int64_t>((controlValue - binding.valueOffset) * 254 / 100);  // cut toward zero
    }
    if (binding.transform == ValueTransform::scaled) {
        constexpr double kScaledRoundingSlack = 1e-9;
        const double scaledValue = (controlValue - binding.valueOffset) * binding.scale;
        auto wholeSteps = static_cast<std::int64_t>(scaledValue);  // toward zero
        const double stepFraction = scaledValue - static_cast<double>(wholeSteps);
        if (stepFraction > 1 - kScaledRoundingSlack) {
            ++wholeSteps;
        } else if (stepFraction < kScaledRoundingSlack - 1) {
            --wholeSteps;
        }
        return wholeSteps;
    }
    return fieldValueOf(binding, static_cast<std::int64_t>(controlValue));
}

}  // namespace orvel
