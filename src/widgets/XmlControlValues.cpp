#include "widgets/XmlControlValues.h"

#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <optional>

namespace {

// The toolkit's run-time kind test; the cast follows only once it holds.
template <typename T>
T* kindOf(wxWindow* control) {
    return control->IsKindOf(wxCLASSINFO(T)) ? static_cast<T*>(control) : nullptr;
}

wxString boolText(bool value) { return value ? "true" : "false"; }

wxString intText(long long value) { return wxString::Format("%lld", value); }

// "%f" in the C locale, so that files read the same on every machine.
wxString realText(double value) { return wxString::FromCDouble(value, 6); }

// The text of a control's value. The classes are tested in this order and every
// class that matches sets the text, so a later match replaces an earlier one.
std::optional<wxString> controlText(wxWindow* control, int offset) {
    std::optional<wxString> text;
    if (auto* box = kindOf<wxCheckBox>(control)) {
        text = boolText(box->GetValue());
    }
    if (auto* choice = kindOf<wxChoice>(control)) {
        text = intText(choice->GetSelection());
    }
    if (auto* spin = kindOf<wxSpinCtrlDouble>(control)) {
        text = realText(spin->GetValue() + offset);
    }
    if (auto* spin = kindOf<wxSpinCtrl>(control)) {
        text = intText(static_cast<long long>(offset) + spin->GetValue());
    }
    if (auto* edit = kindOf<wxTextCtrl>(control)) {
        text = edit->GetValue();
    }
    if (auto* knob = kindOf<wxtyColorKnob>(control)) {
        text = realText(knob->GetValue() + offset);
    }
    if (auto* slider = kindOf<wxSlider>(control)) {
        text = intText(static_cast<long long>(offset) + slider->GetValue());
    }
    // The program's own controls follow in this order: EQ band (offset plus
    // value), custom choice (selection), toggle ("true"/"false"), custom spin
    // (value as a real, no offset), dual slider ("%d, %d"), single slider
    // (offset plus value), range knob (value, start and end as reals, no
    // offset).
    if (auto* eq = kindOf<wxtyCustomEQ>(control)) {
        text = intText(static_cast<long long>(offset) + eq->GetValue());
    }
    if (auto* choice = kindOf<wxtyCustomChoice>(control)) {
        text = intText(choice->GetSelection());
    }
    if (auto* toggle = kindOf<wxtyCustomToggle>(control)) {
        text = boolText(toggle->GetValue());
    }
    if (auto* spin = kindOf<wxtyCustomSpin>(control)) {
        text = realText(spin->GetValue());
    }
    if (auto* slider = kindOf<wxtyCustomDualSlider>(control)) {
        text = wxString::Format("%d, %d", slider->GetValue(0), slider->GetValue(1));
    }
    if (auto* slider = kindOf<wxtyCustomSingleSlider>(control)) {
        text = intText(static_cast<long long>(offset) + slider->GetValue());
    }
    // The value first, so that a reader that takes only the number a text
    // begins with still finds the value.
    if (auto* knob = kindOf<wxtyRangeKnob>(control)) {
        text =
            realText(knob->GetValue()) + ", " + realText(knob->GetRangeStart()) + ", " + realText(knob->GetRangeEnd());
    }
    // A panel is a setting only when it has an on/off switch.
    if (auto* panel = kindOf<wxtyCustomPanel>(control); panel != nullptr && panel->HasSwitch()) {
        text = boolText(panel->IsOn());
    }
    return text;
}

}  // namespace

void appendXmlControlValue(rapidxml::xml_document<char>& document, rapidxml::xml_node<char>* parent,
                           const wxString& name, wxWindow* control, int offset) {
    if (parent == nullptr || control == nullptr) {
        return;
    }
    const std::optional<wxString> text = controlText(control, offset);
    if (!text) {
        return;
    }
    const wxScopedCharBuffer name8 = name.utf8_str();
    const wxScopedCharBuffer text8 = text->utf8_str();
    // Copies with their terminators, so the pool strings also read as C strings.
    char* namePooled = document.allocate_string(name8.data(), name8.length() + 1);
    char* textPooled = document.allocate_string(text8.data(), text8.length() + 1);
    parent->append_node(
        document.allocate_node(rapidxml::node_element, namePooled, textPooled, name8.length(), text8.length()));
}

void collectChildNames(wxWindow* window, wxArrayString& names, wxClassInfo* classInfo, const wxString& pattern) {
    if (window == nullptr) {
        return;
    }
    for (wxWindow* child : window->GetChildren()) {
        if (wxMatchWild(pattern, child->GetName(), false) && child->IsKindOf(classInfo)) {
            names.Add(child->GetName());
        }
        if (!child->GetChildren().empty()) {
            collectChildNames(child, names, classInfo, pattern);
        }
    }
}
