#include "editors/qy9/TY249_QY9_Editor.h"

#include <wx/spinctrl.h>

void TY249_QY9_Editor::BindHandlers() {}

void TY249_QY9_Editor::OnTapTempo(wxCommandEvent& event) { (void)event; }

void TY249_QY9_Editor::OnTempoSpin(wxSpinDoubleEvent& event) { (void)event; }

void TY249_QY9_Editor::OnSpinTextEnter(wxCommandEvent& event) { event.Skip(); }

void TY249_QY9_Editor::UpdateVoiceControls(int voice) { (void)voice; }

void TY249_QY9_Editor::UpdateVoiceRouting(int voice) { (void)voice; }

bool TY249_QY9_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    (void)row;
    (void)source;
    return false;
}

void TY249_QY9_Editor::OnBindingApplied(const orvel::ControlBinding& binding) { (void)binding; }
