#include "editors/oskaran/Engine_Basic_Controls.h"

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Basic_Controls, wxtyEngineControlsBase);

Engine_Basic_Controls::Engine_Basic_Controls() = default;
Engine_Basic_Controls::Engine_Basic_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                             int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                             wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
    ApplyCaptions(captions, colour);
}
Engine_Basic_Controls::~Engine_Basic_Controls() = default;
bool Engine_Basic_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style) {
    return wxPanel::Create(parent, id, pos, size, style, "panel");
}
void Engine_Basic_Controls::CreateControls() {}
void Engine_Basic_Controls::SetValues(std::span<const std::uint8_t> bytes) { (void)bytes; }
std::vector<std::uint8_t> Engine_Basic_Controls::GetValues() const { return {}; }
wxtyColorKnob* Engine_Basic_Controls::GetKnob(int k) const {
    return k >= 1 && k <= kKnobCount ? m_knobs[k - 1] : nullptr;
}
wxtyStaticText* Engine_Basic_Controls::GetLabel(int k) const {
    return k >= 1 && k <= kKnobCount ? m_labels[k - 1] : nullptr;
}
void Engine_Basic_Controls::ApplyCaptions(const wxArrayString& captions, const wxColour& colour) {
    (void)captions;
    (void)colour;
}
