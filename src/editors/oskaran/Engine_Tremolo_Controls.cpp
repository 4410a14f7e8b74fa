#include "editors/oskaran/Engine_Tremolo_Controls.h"

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Tremolo_Controls, wxtyEngineControlsBase);

Engine_Tremolo_Controls::Engine_Tremolo_Controls() = default;

Engine_Tremolo_Controls::Engine_Tremolo_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                                 int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                                 wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;
    (void)colour;
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
}

Engine_Tremolo_Controls::~Engine_Tremolo_Controls() = default;

bool Engine_Tremolo_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) {
        return false;
    }
    CreateControls();
    return true;
}

void Engine_Tremolo_Controls::CreateControls() {}

void Engine_Tremolo_Controls::SetValues(std::span<const std::uint8_t> bytes) { (void)bytes; }

std::vector<std::uint8_t> Engine_Tremolo_Controls::GetValues() const { return {}; }
