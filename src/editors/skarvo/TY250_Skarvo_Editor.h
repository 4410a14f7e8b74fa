#pragma once
// The editor of the two-channel multiband distortion pedal, model 250, and
// of its bass version, model 251: one class for both, connected directly by
// USB or offline without a device.
//
// Construction only builds: the header row and the scrolled groups of
// SkarvoLayout, and the control groups the shared handlers index by band or
// row. A constructed editor reads nothing, sends nothing and does not poll:
// the device is only stored.
//
// GUI thread, like the kit.

#include "editors/kit/wxtyKitEditor.h"
#include "editors/skarvo/SkarvoLayout.h"

#include <vector>

class TY250_Skarvo_Editor : public wxtyKitEditor, public orvel::skarvo::SkarvoControls {
public:
    // For the toolkit's creation by class name: no window until Create.
    TY250_Skarvo_Editor();
    // `device`: the connected model-250 or 251 pedal, or null offline.
    explicit TY250_Skarvo_Editor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                                 wxtyUsbDevice* device = nullptr);
    ~TY250_Skarvo_Editor() override;

    // The panel window, every control, the size hints of its sizer, centred;
    // then the control groups.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // Builds every control (SkarvoLayout); once, from Create.
    void CreateControls();

    wxWindow* GetScrolledWindow() override;

    // The "Link" toggle; the kit's device link of the same name is private to it.
    using orvel::skarvo::SkarvoControls::m_link;

    // The controls the shared handlers find by position, in band or row
    // order (external-control slot 0 first). The window tree owns them.
    std::vector<wxtyCustomDualSlider*> driveSliders;
    std::vector<wxtyCustomDualSlider*> levelSliders;
    std::vector<wxtyCustomToggle*> levelEnableToggles;
    std::vector<wxtyCustomDualSlider*> eqSliders;
    std::vector<wxtyCustomSpin*> phaseSpins;
    std::vector<wxtyCustomChoice*> extSourceChoices;
    std::vector<wxtyCustomChoice*> extTargetChoices;
    std::vector<wxtyCustomSpin*> extMinSpins;
    std::vector<wxtyCustomSpin*> extMaxSpins;

private:
    void FillControlGroups();

    wxDECLARE_DYNAMIC_CLASS(TY250_Skarvo_Editor);
};
