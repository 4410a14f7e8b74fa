#pragma once
// The Oskaran editor's engine panel for the Reverse engine's panel (delay tap curve shape and curve filtering).

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class Engine_Reverse_Controls : public wxtyEngineControlsBase {
public:
    // For the toolkit's creation by class name only.
    Engine_Reverse_Controls();
    Engine_Reverse_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                            const wxArrayString& captions, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxTAB_TRAVERSAL);
    ~Engine_Reverse_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    void SetValues(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> GetValues() const override;

    wxDECLARE_DYNAMIC_CLASS(Engine_Reverse_Controls);
};
