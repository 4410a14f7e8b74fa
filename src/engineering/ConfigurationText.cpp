// "Create Configuration": the configuration text of the selected program,
// for the device's build tools. Send all first, so the buffer the text dumps
// holds every control's current words; then the text replaces whatever the
// text control held.

#include "base/Prompts.h"
#include "engineering/ConfigurationComposer.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/intl.h>

#include <string>

namespace {

// A choice's selection index, or -1 without the choice.
int selectionOf(const wxChoice* choice) { return choice != nullptr ? choice->GetSelection() : -1; }

// The number the text reads of a group control: a knob's value, a check
// box's 1 or 0, a choice's selection.
double controlNumber(wxWindow* window) {
    if (const auto* knob = dynamic_cast<const wxtyColorKnob*>(window)) {
        return knob->GetValue();
    }
    if (const auto* box = dynamic_cast<const wxCheckBox*>(window)) {
        return box->GetValue() ? 1 : 0;
    }
    if (const auto* choice = dynamic_cast<const wxChoice*>(window)) {
        return choice->GetSelection();
    }
    return 0;
}

}  // namespace

void TY261_Test_Editor::CreateConfigurationText(wxCommandEvent&) {
    namespace eng = orvel::engineering;
    const int program = algorithm();
    SendAll();

    eng::ConfigurationInputs inputs;
    inputs.program = program;
    inputs.effectNumber = effectNumberSpin->GetValue();
    inputs.buffer = configBuffer.bytes();
    inputs.control1Assign = selectionOf(m_control1_assign);
    inputs.control2Assign = selectionOf(m_control2_assign);
    inputs.footswitchAssign = selectionOf(m_footswitch_assign);
    inputs.holdAssign = selectionOf(m_hold_assign);
    for (std::string_view name : eng::configurationControlNames(program)) {
        const std::string key(name);
        inputs.controls.emplace(key, controlNumber(FindNamed(wxString::FromUTF8(key))));
    }

    if (program == eng::kAlgorithmLofi) {
        // The Lo-Fi text writes the destructive group's custom parameters; a
        // swell or duck effect needs its own, which the engineer fills in.
        orvel::prompter().message(wxGetTranslation("Is this a swell/duck effect?  Check the values for Custom params!"),
                                  wxGetTranslation("Message"), wxOK | wxCENTRE);
    }
    const wxString text = eng::composeConfigurationText(inputs);
    configText->Clear();
    configText->SetValue(text);
}
