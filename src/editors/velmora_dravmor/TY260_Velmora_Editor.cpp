#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"

#include "editors/velmora_dravmor/VelmoraBindings.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(TY260_Velmora_Editor, wxtyKitEditor);

wxBEGIN_EVENT_TABLE(TY260_Velmora_Editor, wxtyKitEditor)
    EVT_BUTTON(orvel::velmora::kSendBlockButton, TY260_Velmora_Editor::OnSendBlockButton) wxEND_EVENT_TABLE()

        TY260_Velmora_Editor::TY260_Velmora_Editor() {
    Init();
}

TY260_Velmora_Editor::TY260_Velmora_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style) {
    Init();
    Create(parent, id, pos, size, style);
}

TY260_Velmora_Editor::TY260_Velmora_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
    ReadDevicePreset();
}

void TY260_Velmora_Editor::Init() {
    static_cast<orvel::velmora::VelmoraControls&>(*this) = {};
    m_tapArmed = false;
}

TY260_Velmora_Editor::~TY260_Velmora_Editor() { CloseKit(); }

bool TY260_Velmora_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    Centre(wxBOTH);
    InitKit(kModel, orvel::velmora::velmoraBindings(), HubForm::portThenSlot);
    return true;
}

void TY260_Velmora_Editor::CreateControls() { orvel::velmora::buildVelmoraLayout(*this, *this); }

void TY260_Velmora_Editor::SendParameter(int number, int value) {
    (void)number;
    (void)value;
}

void TY260_Velmora_Editor::SendExternalControl() {}

void TY260_Velmora_Editor::OnTapTempo(wxCommandEvent& event) { (void)event; }

void TY260_Velmora_Editor::OnTapTimer(wxTimerEvent& event) { (void)event; }

void TY260_Velmora_Editor::OnSendBlockButton(wxCommandEvent& event) { (void)event; }

void TY260_Velmora_Editor::OnSpinTextEnter(wxCommandEvent& event) { event.Skip(); }

bool TY260_Velmora_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    (void)row;
    (void)source;
    return false;
}

void TY260_Velmora_Editor::OnBindingApplied(const orvel::ControlBinding& binding) { (void)binding; }
