#include "editors/skarvo/TY250_Skarvo_Editor.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(TY250_Skarvo_Editor, wxtyEditorBase);

TY250_Skarvo_Editor::TY250_Skarvo_Editor() = default;

TY250_Skarvo_Editor::TY250_Skarvo_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, wxtyUsbDevice* device) {
    // Without the kit's model row the device is only stored: no link, no
    // sender, nothing that could reach the pedal.
    wxtyKitEditor::SetDevice(device);
    Create(parent, id, pos, size, style);
}

TY250_Skarvo_Editor::~TY250_Skarvo_Editor() { CloseKit(); }

bool TY250_Skarvo_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    FillControlGroups();
    return true;
}

void TY250_Skarvo_Editor::CreateControls() { orvel::skarvo::buildLayout(*this, *this); }

wxWindow* TY250_Skarvo_Editor::GetScrolledWindow() { return m_scrolled_window; }

void TY250_Skarvo_Editor::FillControlGroups() {
    driveSliders = {m_drive1, m_drive2, m_drive3, m_drive4, m_drive5,
                    m_drive6, m_drive7, m_drive8, m_drive9, m_drive10};
    levelSliders = {m_level1, m_level2, m_level3, m_level4, m_level5,
                    m_level6, m_level7, m_level8, m_level9, m_level10};
    levelEnableToggles = {m_level1_en, m_level2_en, m_level3_en, m_level4_en, m_level5_en,
                          m_level6_en, m_level7_en, m_level8_en, m_level9_en, m_level10_en};
    eqSliders = {m_eq1, m_eq2, m_eq3, m_eq4, m_eq5, m_eq6, m_eq7, m_eq8};
    phaseSpins = {m_multi_phase1, m_multi_phase2, m_multi_phase3, m_multi_phase4, m_multi_phase5,
                  m_multi_phase6, m_multi_phase7, m_multi_phase8, m_multi_phase9, m_multi_phase10};
    extSourceChoices = {m_ext_source1, m_ext_source2, m_ext_source3};
    extTargetChoices = {m_ext_option1, m_ext_option2, m_ext_option3};
    extMinSpins = {m_ext_min1, m_ext_min2, m_ext_min3};
    extMaxSpins = {m_ext_max1, m_ext_max2, m_ext_max3};
}
