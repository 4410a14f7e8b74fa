// The compressor editor's transfer curves, meters and value readouts.

#include "editors/brovel/TY252_Brovel_Editor.h"

void TY252_Brovel_Editor::OnMetersUpdate(wxCommandEvent& event) { (void)event; }

void TY252_Brovel_Editor::UpdateCompressorCurve(wxtyCompressorGraph* graph, wxtyCustomLevel* meter,
                                                wxtyRangeKnob* threshold, wxtyRangeKnob* ratio, wxtyCustomChoice* knee,
                                                double level, int mode, int index) {
    (void)graph;
    (void)meter;
    (void)threshold;
    (void)ratio;
    (void)knee;
    (void)level;
    (void)mode;
    (void)index;
}

void TY252_Brovel_Editor::UpdateRatioLabelA() {}
void TY252_Brovel_Editor::UpdateRatioLabelB() {}
void TY252_Brovel_Editor::UpdateThresholdLabelA() {}
void TY252_Brovel_Editor::UpdateThresholdLabelB() {}
void TY252_Brovel_Editor::UpdateAttackLabelA() {}
void TY252_Brovel_Editor::UpdateAttackLabelB() {}
void TY252_Brovel_Editor::UpdateReleaseLabelA() {}
void TY252_Brovel_Editor::UpdateReleaseLabelB() {}
void TY252_Brovel_Editor::UpdateOutputLabelA() {}
void TY252_Brovel_Editor::UpdateOutputLabelB() {}
void TY252_Brovel_Editor::UpdateMixLabelA() {}
void TY252_Brovel_Editor::UpdateMixLabelB() {}
void TY252_Brovel_Editor::UpdateSideChainHpLabelA() {}
void TY252_Brovel_Editor::UpdateSideChainHpLabelB() {}
void TY252_Brovel_Editor::UpdateSideChainLpLabelA() {}
void TY252_Brovel_Editor::UpdateSideChainLpLabelB() {}
void TY252_Brovel_Editor::UpdateInputGainLabel1() {}
void TY252_Brovel_Editor::UpdateInputGainLabel2() {}
void TY252_Brovel_Editor::UpdateAllReadouts() {}
void TY252_Brovel_Editor::RedrawCurvesNow() {}

void TY252_Brovel_Editor::OnDeviceStatePolled(const orvel::DeviceState& state) { (void)state; }
