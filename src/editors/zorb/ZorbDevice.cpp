// Placeholder: the device work.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::SetDevice(wxtyUsbDevice* device) { wxtyKitEditor::SetDevice(device); }
int TY270_Zorb_Editor::RecallDevicePreset(int location) { return wxtyKitEditor::RecallDevicePreset(location); }
void TY270_Zorb_Editor::ShowHubSceneSettings() { wxtyKitEditor::ShowHubSceneSettings(); }
