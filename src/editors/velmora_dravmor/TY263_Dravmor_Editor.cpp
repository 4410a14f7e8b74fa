#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(TY263_Dravmor_Editor, wxtyKitEditor);

wxBEGIN_EVENT_TABLE(TY263_Dravmor_Editor, wxtyKitEditor)
    EVT_BUTTON(orvel::dravmor::kTapButton, TY263_Dravmor_Editor::OnTapTempo) wxEND_EVENT_TABLE()

        TY263_Dravmor_Editor::TY263_Dravmor_Editor() {
    Init();
}

TY263_Dravmor_Editor::TY263_Dravmor_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Init();
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
}

void TY263_Dravmor_Editor::Init() {
    static_cast<orvel::dravmor::DravmorControls&>(*this) = {};
    m_hubDelegate = nullptr;
}

TY263_Dravmor_Editor::~TY263_Dravmor_Editor() { CloseKit(); }

bool TY263_Dravmor_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void TY263_Dravmor_Editor::CreateControls() { orvel::dravmor::buildDravmorLayout(*this, *this); }

wxWindow* TY263_Dravmor_Editor::GetScrolledWindow() { return m_scrolledWindow; }

void TY263_Dravmor_Editor::SetEngaged(bool engineA, bool engineB) {
    (void)engineA;
    (void)engineB;
}

void TY263_Dravmor_Editor::OnTapTempo(wxCommandEvent& event) { (void)event; }
