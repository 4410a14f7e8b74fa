#pragma once
// The editor of the tremolo pedal (model 243), the modulation editor's twin:
// its own 38-byte block, bindings, ids and layout over the same family code.

#include "editors/kit/ModulationFamilyEditor.h"
#include "editors/modulation/TremoloLayout.h"

class TY24X_Tremolo_Editor : public wxtyModulationFamilyEditor {
public:
    static constexpr wxWindowID kWindowId = 30243;
    static constexpr int kModel = 243;

    // For the toolkit's class factory.
    TY24X_Tremolo_Editor() = default;
    TY24X_Tremolo_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY24X_Tremolo_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    const orvel::TremoloControls& Controls() const { return m_layout; }

    static const orvel::ModulationFamily& Family();

private:
    orvel::TremoloControls m_layout{};

    wxDECLARE_DYNAMIC_CLASS(TY24X_Tremolo_Editor);
    wxDECLARE_EVENT_TABLE();
};
