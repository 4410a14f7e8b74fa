#pragma once
// The editor of the flanger, phaser and chorus pedals (models 240-242): one
// class for the three, the model only changes the accent colour and three
// captions. Its 42-byte block, bindings and ids are the family editor's
// data; the layout is ModulationLayout's.

#include "editors/kit/ModulationFamilyEditor.h"
#include "editors/modulation/ModulationLayout.h"

class TY24X_Modulation_Editor : public wxtyModulationFamilyEditor {
public:
    static constexpr wxWindowID kWindowId = 30240;

    // For the toolkit's class factory.
    TY24X_Modulation_Editor() = default;
    TY24X_Modulation_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                            wxtyUsbDevice* device, int model);
    ~TY24X_Modulation_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The controls, as the layout built them.
    const orvel::ModulationControls& Controls() const { return m_layout; }

    // The editor's data: its block, bindings and ids.
    static const orvel::ModulationFamily& Family();

private:
    orvel::ModulationControls m_layout{};

    wxDECLARE_DYNAMIC_CLASS(TY24X_Modulation_Editor);
    wxDECLARE_EVENT_TABLE();
};
