#include "editors/oskaran/Engine_Reverse_Controls.h"

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Reverse_Controls, wxtyEngineControlsBase);

Engine_Reverse_Controls::Engine_Reverse_Controls() = default;

Engine_Reverse_Controls::Engine_Reverse_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                                 int engineFlag, const wxArrayString& captions, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;

    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
}

Engine_Reverse_Controls::~Engine_Reverse_Controls() = default;

bool Engine_Reverse_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) {
        return false;
    }
    CreateControls();
    return true;
}

void Engine_Reverse_Controls::CreateControls() {}

void Engine_Reverse_Controls::SetValues(std::span<const std::uint8_t> bytes) { (void)bytes; }

std::vector<std::uint8_t> Engine_Reverse_Controls::GetValues() const { return {}; }
