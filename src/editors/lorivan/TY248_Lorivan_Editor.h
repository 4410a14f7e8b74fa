#pragma once
// The editor of the filter pedal, model 248: master controls, two voices and
// two octave voices, two processor chains (one distortion shown in both,
// a filter and a mix each), two envelopes, the LFO pair with tempo and tap,
// the pitch detector, knob assignment, routing and external control, on one
// scrolled page. Connected directly by USB, behind the hub, or offline.
//
// The parameter record is the pedal's 128-byte edit buffer (the kit's
// block). Every change is stored into it first, whatever the device, so an
// offline editor keeps every edit for the preset it exports; then it goes
// through the kit's 24X adapter: directly one parameter to an open pedal,
// the preset marked edited; behind the hub the pass-through to the pedal's
// port code, then the record into the scene slot that holds a model 248,
// which marks the scene modified and the preset edited; offline or closed
// the record alone.
//
// GUI thread, like the kit.

#include "editors/kit/wxtyKitEditor.h"
#include "editors/lorivan/LorivanLayout.h"

#include <wx/timer.h>

#include <cstdint>
#include <optional>
#include <span>

class wxSpinDoubleEvent;

class TY248_Lorivan_Editor : public wxtyKitEditor, public orvel::lorivan::LorivanControls {
public:
    static constexpr int kModel = 248;
    // How long the tap button waits for the next press.
    static constexpr int kTapWindowMs = 3000;

    // For the toolkit's creation by class name: no window until Create.
    TY248_Lorivan_Editor();
    // The frame's: `device` is the model-248 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create and adds the hub header when
    // the device is the hub.
    TY248_Lorivan_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY248_Lorivan_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, the kit on the construction record,
    // the tap timer, the choice lists and the handlers. Sends nothing.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // Builds every control (LorivanLayout) once, on the panel window.
    void CreateControls();

    wxWindow* GetScrolledWindow() override;

    // ---- The record and the send path ----

    // Stores the value into the record (a long-form send and numbers without
    // a map row store nothing), then sends it: directly setParam (setParamLong
    // for the long form) to an open pedal, behind the hub the pass-through
    // to port code 48, then the scene slot; offline or closed nothing more.
    using wxtyKitEditor::SendParam;
    void SendParameter(int parameter, int value, bool longCommand = false);
    // The parameter's field of the record, as an edit (nothing sent).
    void Store(int parameter, int value);
    std::span<const std::uint8_t> GetRecord() const { return GetBlock(); }

    // ---- Tap tempo ----

    // The window passed since the last tap: the next tap starts a new
    // measurement.
    void OnTapTimeout(wxTimerEvent& event);
    // One tap: a first tap arms the measurement, every tap (re)starts the
    // window's one-shot timer. The interval since the previous tap in
    // milliseconds; none for a first tap, a tap after the window or 0 ms.
    std::optional<int> RegisterTap();
    bool IsTapArmed() const { return m_tapArmed; }
    wxTimer& GetTapTimer() { return m_tapTimer; }

    // ==== Control handlers (LorivanHandlers.cpp) ====
    // Binds what the binding table cannot describe: tap, tempo spin, Hz/BPM,
    // Enter in spin texts.
    void BindHandlers();
    void OnTapClicked(wxCommandEvent& event);
    void OnTempoChanged(wxSpinDoubleEvent& event);
    void OnTempoHzToggled(wxCommandEvent& event);
    void OnTempoBpmToggled(wxCommandEvent& event);
    void OnSpinTextEnter(wxCommandEvent& event);
    // ==== End of control handlers ====

    // ==== Read-back, documents and reset (LorivanRefresh.cpp, LorivanDocuments.cpp) ====
    void RefreshControls() override;
    void ShowHubSceneSettings() override;
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    // The reset image into the record, sent as a whole, every control set.
    void ResetToDefaults();
    // Which voices feed which block: each voice's bar on the six Inputs
    // monitors, from its switch and its destination.
    void UpdateVoice1Monitors();
    void UpdateVoice2Monitors();
    void UpdateOctave1Monitors();
    void UpdateOctave2Monitors();
    // ==== End of read-back, documents and reset ====

protected:
    // ==== Control handlers (LorivanHandlers.cpp) ====
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;
    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    // The other chain's distortion control shows what the user set on this one.
    void MirrorDistortion(int controlId);
    // A moved LFO speed: a tapped or typed tempo goes (255 = 0, spin and word 0).
    void CancelTappedTempo();
    // Whether m_tempo shows beats per minute (else Hz).
    bool TempoInBpm() const;
    // The tempo word of `hertz` into the record, then sent in the long form.
    void SendTempo(double hertz);
    // What m_tempo shows for the record's tempo word, in its unit.
    double TempoShownForRecord() const;
    // ==== End of control handlers ====

    // A pedal talked to directly takes a whole record only while it is open,
    // and its preset is marked edited only once the pedal took it.
    bool BlockWritesNeedOpenDevice() const override { return true; }
    bool BlockWritesMarkEditedWhenWritten() const override { return true; }
    // The pass-through addresses the pedal by its port code, so a change is
    // sent also when the frame knows no hub port for it.
    bool HubSendsWithoutPort() const override { return true; }

private:
    wxTimer m_tapTimer;
    bool m_tapArmed = false;

    wxDECLARE_DYNAMIC_CLASS(TY248_Lorivan_Editor);
};
