#pragma once
// The Oskaran editor's engine panel for the Shimmer engine's panel (pitch interval, crossfade, pitch shift modulation,
// feedback).

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class Engine_Shimmer_Controls : public wxtyEngineControlsBase {
public:
    // For the toolkit's creation by class name only.
    Engine_Shimmer_Controls();
    Engine_Shimmer_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                            const wxArrayString& captions, const wxColour& colour, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxTAB_TRAVERSAL);
    ~Engine_Shimmer_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    void SetValues(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> GetValues() const override;

    wxDECLARE_DYNAMIC_CLASS(Engine_Shimmer_Controls);
};
