#pragma once
// The Oskaran editor's engine panel for the ModVerb engine's panel (tremolo depth, rate, stereo spread, shape and
// option).

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class Engine_Tremolo_Controls : public wxtyEngineControlsBase {
public:
    // For the toolkit's creation by class name only.
    Engine_Tremolo_Controls();
    Engine_Tremolo_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                            const wxArrayString& captions, const wxColour& colour, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxTAB_TRAVERSAL);
    ~Engine_Tremolo_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    void SetValues(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> GetValues() const override;

    wxDECLARE_DYNAMIC_CLASS(Engine_Tremolo_Controls);
};
