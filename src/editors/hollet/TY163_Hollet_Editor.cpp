#include "editors/hollet/TY163_Hollet_Editor.h"

#include "device/models/TY163_USB.h"

wxIMPLEMENT_DYNAMIC_CLASS(TY163_Hollet_Editor, wxtyEditorBase);

wxBEGIN_EVENT_TABLE(TY163_Hollet_Editor, wxtyEditorBase)
wxEND_EVENT_TABLE()

TY163_Hollet_Editor::TY163_Hollet_Editor() = default;

TY163_Hollet_Editor::TY163_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style) {
    Create(parent, id, pos, size, style);
}

TY163_Hollet_Editor::TY163_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, TY163_USB* device) {
    Create(parent, id, pos, size, style);
    m_settingsDevice = device;
}

TY163_Hollet_Editor::~TY163_Hollet_Editor() { StopPolling(); }

bool TY163_Hollet_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void TY163_Hollet_Editor::ReadDevicePreset() {}

void TY163_Hollet_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { (void)node; }

void TY163_Hollet_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    (void)document;
    (void)node;
}

void TY163_Hollet_Editor::RefreshControls() {}

bool TY163_Hollet_Editor::WriteOutputSettings(int output) {
    (void)output;
    return false;
}

TY163_Hollet_Editor::Record TY163_Hollet_Editor::GetOutputSettings(int output) const {
    std::lock_guard lock(m_settingsMutex);
    if (output < 0 || output >= kOutputCount) {
        return {};
    }
    return m_outputSettings[static_cast<std::size_t>(output)];
}
