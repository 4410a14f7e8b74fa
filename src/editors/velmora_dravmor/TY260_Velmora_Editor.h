#pragma once
// The editor of the delay pedal, model 260: engine, delay time (knob, Max
// Delay Time, milliseconds, beats per minute and tap tempo), feedback, mix,
// modulation, knob assignments, the filters, wow and flutter, the sweep
// filter, the two taps, routing, pitch interval, on/off status and the
// external control with its expression-to-knob mapping. Connected directly
// by USB, behind the hub, or offline without a device.
//
// The parameter block is the pedal's 55-byte edit buffer. Sends go through
// the kit's 26X adapter: directly one parameter (or the external-control
// bytes 36-52 as one chunk) to an open pedal, then the preset marked edited;
// behind the hub the pass-through while the hub's port holds the pedal, then
// the block into the scene slot, which marks the scene modified (and the
// preset edited when the scene holds a model 260); offline the block alone.
//
// GUI thread, like the kit.

#include "editors/kit/wxtyKitEditor.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"

#include <wx/timer.h>

#include <cstddef>
#include <cstdint>

class TY260_Velmora_Editor : public wxtyKitEditor, public orvel::velmora::VelmoraControls {
public:
    static constexpr int kModel = 260;
    // How long the tap button waits for the next press.
    static constexpr int kTapWindowMs = 3000;
    // The external-control bytes that travel together.
    static constexpr std::size_t kExternalOffset = 36;
    static constexpr std::size_t kExternalLength = 17;

    // For the toolkit's creation by class name: no window until Create.
    TY260_Velmora_Editor();
    TY260_Velmora_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // The frame's: `device` is the model-260 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create, adds the hub header when the
    // device is the hub and reads the pedal once.
    TY260_Velmora_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY260_Velmora_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, the kit on the model's block, the
    // tap timer, the start values of the time spins and of the range and
    // minimum, Enter in the spin controls, the larger group captions and
    // the focus on the time knob. Sends nothing. True once the window exists.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    // Builds every control (VelmoraLayout) once, on the panel window.
    void CreateControls();

    // Sends one parameter the caller has stored in the block.
    void SendParameter(int number, int value);
    // Sends the external-control bytes 36-52 the caller has stored.
    void SendExternalControl();

    // The ms and BPM spins from the engine, the Max Delay Time and the time
    // knob shown; an engine outside the list leaves them as they are.
    void UpdateTimeReadouts();
    // The ms and BPM spins from a tap value (not 0).
    void ShowTapValue(std::int32_t tapValue);
    // The four filter labels from their knobs.
    void UpdateFilterLabels();
    // One filter label (index in FilterKnob order) from its knob.
    void UpdateFilterLabel(int filter);
    // The mapping row's label outlined while its minimum and maximum differ.
    void UpdateMappingOutline(int row);

    wxWindow* GetScrolledWindow() override;

    // ---- Read-back and the controls shown ----

    // Every control from the block: the bound ones as the kit sets them,
    // then the Max Delay Time, the time readouts (from the tap value, or
    // from the knob while there is none), the ratio preset that matches the
    // tap 2 time, the filter labels and the mapping outlines. Choices and
    // spin controls the user is operating keep what they show.
    void RefreshControls() override;

    // ---- Handlers ----

    // A press arms the tap; a second within the window sets the tap value
    // from the interval, shows it and sends it.
    void OnTapTempo(wxCommandEvent& event);
    // The window passed since the last press: the next press arms again.
    void OnTapTimer(wxTimerEvent& event);
    // The hidden button: the whole block to an open pedal talked to directly.
    void OnSendBlockButton(wxCommandEvent& event);
    // Enter in a spin control's text: a number commits it as a value change
    // of that control; anything else puts the previous value back.
    void OnSpinTextEnter(wxCommandEvent& event);

    // Test hooks.
    bool IsTapArmed() const { return m_tapArmed; }
    wxTimer& GetTapTimer() { return m_tapTimer; }

protected:
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;
    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    // A pedal talked to directly takes a whole block only while it is open.
    bool BlockWritesNeedOpenDevice() const override { return true; }

private:
    // The tap value T, bytes 3-6 of the block.
    std::int32_t StoredTapValue() const;
    // T into bytes 3-6, as an edit (nothing sent).
    void StoreTapValue(std::int32_t tapValue);
    // Behind the hub, the scene slot's tap value to 0 as well.
    void ZeroTapValueInSceneSlot();

    wxTimer m_tapTimer;
    bool m_tapArmed = false;

    wxDECLARE_DYNAMIC_CLASS(TY260_Velmora_Editor);
    wxDECLARE_EVENT_TABLE();
};
