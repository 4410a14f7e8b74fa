// The compressor editor's control handlers.

#include "editors/brovel/TY252_Brovel_Editor.h"

void TY252_Brovel_Editor::UpdateRoutingView(int mode) { (void)mode; }
void TY252_Brovel_Editor::EnableCompressorB(bool enable) { (void)enable; }
void TY252_Brovel_Editor::ResetToDefaults() {}
void TY252_Brovel_Editor::BindHandlers() {}

bool TY252_Brovel_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    (void)row;
    (void)source;
    return false;
}

void TY252_Brovel_Editor::OnBindingApplied(const orvel::ControlBinding& binding) { (void)binding; }
