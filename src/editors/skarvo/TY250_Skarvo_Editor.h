#pragma once
// The editor of the two-channel multiband distortion pedal, model 250, and
// of its bass version, model 251: one class for both, connected directly by
// USB or offline without a device. What differs between the two models is a
// row of a small table, not a branch.
//
// The constructor builds the header row and the scrolled groups of
// SkarvoLayout, fills the choice lists, puts every control into its start
// state, binds the controls through the kit's binding table and takes the
// model's fast poll. It sends nothing and raises no change event: every start
// value is set through calls that raise none, and the bindings come last.
// The parameter block starts zero-filled until the first read or preset load.
//
// GUI thread, like the kit.

#include "documents/AssignableParam.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/skarvo/SkarvoChoiceTables.h"
#include "editors/skarvo/SkarvoLayout.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <cstdint>
#include <vector>

class TY250_Skarvo_Editor : public wxtyKitEditor, public orvel::skarvo::SkarvoControls {
public:
    // The tap-tempo timer's id.
    static constexpr int kTapTimerId = 25998;

    // For the toolkit's creation by class name: no window until Create, which
    // builds the controls alone.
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

    // The rows behind "Band Splitting" and behind the knob-assignment and
    // "Control Option" lists, by row index.
    std::vector<orvel::skarvo::BandSplitPreset> bandSplitPresets;
    std::vector<AssignableParam> assignableParams;

    // The pedal's edit counter as last read; 0xFFFF so the first poll reads
    // the whole block whatever the pedal's counter.
    std::uint16_t GetLastEditCounter() const { return m_lastEditCounter; }
    const wxTimer& GetTapTimer() const { return m_tapTimer; }

private:
    void FillControlGroups();
    // The lists and the start state every control shows until the first
    // refresh from the pedal or a preset.
    void SetStartStates();
    void OnTapTimer(wxTimerEvent& event);
    // Draws the LFO graph from the shown channel's waveform settings. Nothing
    // is drawn yet: the graph keeps its empty face until the waveform drawing
    // exists.
    void UpdateLfoGraph();

    // Tap tempo: a one-shot timer owned by the editor, the time since the
    // last tap and whether a tap sequence is running.
    wxTimer m_tapTimer;
    wxStopWatch m_tapWatch;
    bool m_tapping = false;
    std::uint16_t m_lastEditCounter = 0xFFFF;

    wxDECLARE_DYNAMIC_CLASS(TY250_Skarvo_Editor);
};
