// Placeholder: the master, dynamics, routing, switch and external-control handlers.
#include "editors/zorb/TY270_Zorb_Editor.h"

#include <wx/spinctrl.h>

void TY270_Zorb_Editor::UpdateOutputVolumeLabel(int) {}
void TY270_Zorb_Editor::UpdateInput1TrimLabel(int) {}
void TY270_Zorb_Editor::UpdateInput2TrimLabel(int) {}
void TY270_Zorb_Editor::OnOutputVolumeChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnInput1TrimChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnInput2TrimChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnLimiterEnableToggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnLimiterLookAheadToggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnLimiterLinkToggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnGateModeChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnGateThresholdChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnGateSourceChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnRoutingChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnSwitchAssignChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnSwitchActionChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnInvertPhase1Toggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnInvertPhase2Toggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnMute1Toggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnMute2Toggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnBypassToggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnExternalControlSwitched(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnControlSourceChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnControlOptionChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnControlMinChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnControlMaxChanged(wxSpinDoubleEvent&) {}
int TY270_Zorb_Editor::SlotOf(const std::vector<wxtyCustomChoice*>&, const wxObject*) const { return 0; }
int TY270_Zorb_Editor::SlotOf(const std::vector<wxtyCustomSpin*>&, const wxObject*) const { return 0; }
void TY270_Zorb_Editor::StoreControlMin(int) {}
void TY270_Zorb_Editor::StoreControlMax(int) {}
