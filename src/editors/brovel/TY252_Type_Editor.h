#pragma once
// The compressor type dialog of the model-252 editor: the six settings
// behind a compressor's type (mode, detector, instant attack and the three
// attack and release shaping knobs). Modeless, one per compressor, a child
// of the editor, whose window id (one per compressor) every event carries.
//
// The dialog keeps no copy of the settings: each change the user makes is
// handed at once, synchronously, to the parent's event handler as one of
// the six events below; the editor writes its values back into the controls
// (the controls' setters raise nothing). The dialog blocks its controls' own
// events, so only these reach the editor. Closing it hides it; it goes with
// the editor.

#include <wx/dialog.h>
#include <wx/spinctrl.h>

#include <string>

class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomToggle;
class wxtyStatusLabel;

// int: the selection, 0 compressor, 1 expander.
wxDECLARE_EVENT(wxEVT_TYPE_EDITOR_MODE_CHANGED, wxCommandEvent);
// int: the selection, 0 peak, 1 RMS.
wxDECLARE_EVENT(wxEVT_TYPE_EDITOR_DETECT_CHANGED, wxCommandEvent);
// int: 0 or 1.
wxDECLARE_EVENT(wxEVT_TYPE_EDITOR_INSTANT_CHANGED, wxCommandEvent);
// GetValue: the knob's value.
wxDECLARE_EVENT(wxEVT_TYPE_EDITOR_ATTACK_SD_CHANGED, wxSpinDoubleEvent);
wxDECLARE_EVENT(wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED, wxSpinDoubleEvent);
wxDECLARE_EVENT(wxEVT_TYPE_EDITOR_SD_MIX_CHANGED, wxSpinDoubleEvent);

namespace orvel::brovel {

// The texts under the shaping knobs, from the knob's ratio (value / 254; the
// off state's 255 gives a little more than 1). Attack and release shaping
// read as a factor from 1.00 (none) down to 0.05; the mix as the ratio.
std::string shapingFactorText(double ratio);
std::string shapingMixText(double ratio);

}  // namespace orvel::brovel

class TY252_Type_Editor : public wxDialog {
public:
    enum : int {
        kModeId = 15211,
        kDetectId = 15212,
        kInstantId = 15213,
        kAttackSdId = 15214,
        kAttackSdValueId = 15215,
        kReleaseSdId = 15216,
        kReleaseSdValueId = 15217,
        kSdMixId = 15218,
        kSdMixValueId = 15219,
        kShapingPanelId = 25313,
    };

    // For the toolkit's creation by class name: no window.
    TY252_Type_Editor() = default;
    TY252_Type_Editor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                      long style);
    ~TY252_Type_Editor() override;

    // The dialog window (fitted to its layout, which is also its minimum
    // size, and centred) with every control.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Each value label from its knob.
    void UpdateAttackSdLabel();
    void UpdateReleaseSdLabel();
    void UpdateSdMixLabel();

    wxtyCustomChoice* m_ate_mode = nullptr;
    wxtyCustomChoice* m_ate_detect = nullptr;
    wxtyCustomToggle* m_ate_instant = nullptr;
    wxtyColorKnob* m_ate_attack_sd = nullptr;
    wxtyStatusLabel* m_ate_attack_sd_value = nullptr;
    wxtyColorKnob* m_ate_release_sd = nullptr;
    wxtyStatusLabel* m_ate_release_sd_value = nullptr;
    wxtyColorKnob* m_ate_sd_mix = nullptr;
    wxtyStatusLabel* m_ate_sd_mix_value = nullptr;

private:
    void OnModeChanged(wxCommandEvent& event);
    void OnDetectChanged(wxCommandEvent& event);
    void OnInstantChanged(wxCommandEvent& event);
    void OnAttackSdChanged(wxSpinDoubleEvent& event);
    void OnReleaseSdChanged(wxSpinDoubleEvent& event);
    void OnSdMixChanged(wxSpinDoubleEvent& event);
    void OnClose(wxCloseEvent& event);

    // The event, with this dialog's id, handled by the parent before this
    // returns.
    void RaiseOnParent(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(TY252_Type_Editor);
};
