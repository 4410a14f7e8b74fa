// Placeholder: the lists work fills the choices, pictures and start values.
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbTables.h"

void TY270_Zorb_Editor::FillLists() { m_assignableParams = orvel::zorb::makeAssignableParams(); }
