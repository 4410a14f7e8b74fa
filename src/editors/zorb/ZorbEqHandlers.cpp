// Placeholder: the equaliser handlers.
#include "editors/zorb/TY270_Zorb_Editor.h"

#include <wx/spinctrl.h>

void TY270_Zorb_Editor::OnBandSliderChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnBandGainChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnBandFrequencyChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnBandQChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnBand1TypeChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnBand10TypeChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnFilterConfigurationChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnOutputGainSliderChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnOutputGainChanged(wxSpinDoubleEvent&) {}
void TY270_Zorb_Editor::OnSplitToggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnEditChannel1Toggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnEditChannel2Toggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnFlatClicked(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnEqualizerReset(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnInputHighPassChanged(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnScaleQWithGainToggled(wxCommandEvent&) {}
void TY270_Zorb_Editor::OnShowInGraphToggled(wxCommandEvent&) {}
