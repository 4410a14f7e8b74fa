#include "editors/lorivan/TY248_Lorivan_Editor.h"

#include <wx/spinctrl.h>

// Being built: the handlers.
void TY248_Lorivan_Editor::BindHandlers() {}
void TY248_Lorivan_Editor::OnTapClicked(wxCommandEvent& event) { (void)event; }
void TY248_Lorivan_Editor::OnTempoChanged(wxSpinDoubleEvent& event) { (void)event; }
void TY248_Lorivan_Editor::OnTempoHzToggled(wxCommandEvent& event) { (void)event; }
void TY248_Lorivan_Editor::OnTempoBpmToggled(wxCommandEvent& event) { (void)event; }
void TY248_Lorivan_Editor::OnSpinTextEnter(wxCommandEvent& event) { event.Skip(); }
bool TY248_Lorivan_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    (void)row;
    (void)source;
    return false;
}
void TY248_Lorivan_Editor::OnBindingApplied(const orvel::ControlBinding& binding) { (void)binding; }
