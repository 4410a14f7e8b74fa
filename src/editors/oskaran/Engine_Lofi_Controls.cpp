#include "editors/oskaran/Engine_Lofi_Controls.h"

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Lofi_Controls, wxtyEngineControlsBase);

Engine_Lofi_Controls::Engine_Lofi_Controls() = default;

Engine_Lofi_Controls::Engine_Lofi_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                           int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                           wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;
    (void)colour;
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
}

Engine_Lofi_Controls::~Engine_Lofi_Controls() = default;

bool Engine_Lofi_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) {
        return false;
    }
    CreateControls();
    return true;
}

void Engine_Lofi_Controls::CreateControls() {}

void Engine_Lofi_Controls::SetValues(std::span<const std::uint8_t> bytes) { (void)bytes; }

std::vector<std::uint8_t> Engine_Lofi_Controls::GetValues() const { return {}; }
