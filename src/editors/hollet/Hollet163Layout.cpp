// The expression controller's page: one group, "Digital Output 1".

#include "editors/hollet/TY163_Hollet_Editor.h"

#include <wx/sizer.h>

void TY163_Hollet_Editor::CreateControls() { SetSizer(new wxBoxSizer(wxVERTICAL)); }
