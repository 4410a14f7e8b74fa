// The extended parameter pages: the rows as data, one routine that builds a
// page from its description, and the handlers that send a row.

#include "engineering/TY261_Test_Editor.h"

#include <wx/spinctrl.h>

void TY261_Test_Editor::ApplySpringSettings() {}

void TY261_Test_Editor::BuildSpringPage() {}

void TY261_Test_Editor::OnSpringExParam(wxSpinDoubleEvent& /*event*/) {}

void TY261_Test_Editor::SendExParamPage(const std::vector<orvel::engineering::ExParamInfo>& /*infos*/,
                                        const std::vector<wxWindow*>& /*controls*/) {}

void TY261_Test_Editor::BuildExParamPage(const orvel::engineering::ExPageSpec& /*page*/) {}
