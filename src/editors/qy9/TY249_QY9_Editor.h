#pragma once
// The editor of the synth pedal, model 249: master controls, four voice
// strips, two processors (distortion, filter, mix), two envelopes, the LFO
// pair with tempo and tap, two step sequencers, the pitch detector, harmony,
// knob assignment, external control and routing, on one scrolled page.
// Connected directly by USB, behind the hub, or offline without a device.
//
// The parameter record is the pedal's 128-byte edit buffer (the kit's
// block). Every change is stored into it first, whatever the device; then
// it goes through the kit's 24X adapter: directly one parameter to an open
// pedal, the preset marked edited; behind the hub the pass-through while the
// hub's port holds the pedal, then the record into the scene slot that
// holds it, which marks the scene modified (and the preset edited when the
// scene holds a model 249); offline or closed the record alone.
//
// GUI thread, like the kit.

#include "editors/kit/wxtyKitEditor.h"
#include "editors/qy9/QY9Layout.h"

#include <wx/timer.h>

#include <cstdint>
#include <optional>
#include <span>

class wxSpinDoubleEvent;

class TY249_QY9_Editor : public wxtyKitEditor, public orvel::qy9::QY9Controls {
public:
    static constexpr int kModel = 249;
    // The poll period from firmware 1.20 on; older firmware keeps the base's.
    static constexpr int kFastPollFirmware = 120;  // hundredths
    static constexpr int kFastPollPeriodMs = 200;
    static constexpr int kPollTickMs = 50;
    // How long the tap button waits for the next press.
    static constexpr int kTapWindowMs = 3000;

    // For the toolkit's creation by class name: no window until Create.
    TY249_QY9_Editor();
    // The frame's: `device` is the model-249 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create, sets the poll period from its
    // firmware and adds the hub header when the device is the hub.
    TY249_QY9_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     wxtyUsbDevice* device);
    ~TY249_QY9_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, the kit on the zeroed record, the
    // tap timer, the choice lists and the handlers. Sends nothing.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // Builds every control (QY9Layout) once, on the panel window.
    void CreateControls();

    // The base's SetDevice, then the poll period rule: firmware 1.20 or later
    // 200 ms; older firmware leaves the period as it is.
    void SetDevice(wxtyUsbDevice* device) override;
    wxWindow* GetScrolledWindow() override;

    // ---- The record and the send path ----

    // Stores the value into the record (a long-form send and numbers above
    // 171 store nothing), then sends it: directly setParam (setParamLong for
    // the long form) to an open pedal, behind the hub as the kit's
    // port-then-slot form; offline or closed nothing more.
    using wxtyKitEditor::SendParam;
    void SendParam(int number, int value, bool longForm = false);
    // The parameter's field of the record, as an edit (nothing sent).
    void Store(int number, int value);
    std::span<const std::uint8_t> GetRecord() const { return GetBlock(); }
    // The device's firmware in hundredths; 0 without a device.
    int FirmwareHundredths() const;

    // ---- Tap tempo ----

    // The window passed since the last tap: the next tap starts a new
    // sequence.
    void OnTapTimer(wxTimerEvent& event);
    // One tap of the sequence: a first tap arms it, every tap (re)starts the
    // window's one-shot timer. The interval since the previous tap, in
    // milliseconds; none for a first tap, a tap after the window or 0 ms.
    std::optional<int> RegisterTap();
    bool IsTapArmed() const { return m_tapArmed; }
    wxTimer& GetTapTimer() { return m_tapTimer; }

    // ==== Control handlers (QY9Handlers.cpp) ====
    // Binds the handlers the binding table cannot describe (tap, tempo spin,
    // Hz/BPM, pattern choices, sequencer bars, Enter in spin texts, the
    // reset link).
    void BindHandlers();
    void OnTapTempo(wxCommandEvent& event);
    void OnTempoSpin(wxSpinDoubleEvent& event);
    void OnSpinTextEnter(wxCommandEvent& event);
    // Greys, enables and relabels the controls that follow voice `voice`'s
    // source (0-3), and the other voices' source items it takes.
    void UpdateVoiceControls(int voice);
    // The six Inputs monitors' lit bars for voice `voice` (0-3).
    void UpdateVoiceRouting(int voice);
    // ==== End of control handlers ====

    // ==== Read-back, documents and reset (QY9Refresh.cpp, QY9Documents.cpp, QY9Reset.cpp) ====
    void RefreshControls() override;
    void ShowHubSceneSettings() override;
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    // A model-248 preset into the record, sent as a whole.
    void ImportLorivanPreset(rapidxml::xml_node<>* node);
    // The default sound into the record, sent as a whole, every control set.
    void ResetToDefaults();
    // ==== End of read-back, documents and reset ====

protected:
    // ==== Control handlers (QY9Handlers.cpp) ====
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;
    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    // ==== End of control handlers ====

    // A pedal talked to directly takes a whole record only while it is open.
    bool BlockWritesNeedOpenDevice() const override { return true; }

private:
    // The poll period from the device's firmware; older firmware leaves it.
    void ApplyPollRule();
    // A whole record a preset gave (a load, an import), written as the kit
    // writes it; behind a closed hub, where only the record and the controls
    // take it, the user is told it was not written.
    void WritePresetRecord(std::span<const std::uint8_t> record);

    // ==== Control handlers (QY9Handlers.cpp) ====
    void OnHzToggle(wxCommandEvent& event);
    void OnBpmToggle(wxCommandEvent& event);
    void OnPatternChoice(wxCommandEvent& event);
    void OnSequencerBar(wxCommandEvent& event);
    // An oscillator needs an envelope: "Envelope OFF" becomes "Envelope 1".
    void ApplySourceInterlock(int voice);
    void ShowPanLevels(int voice);
    // The distortion control (or section switch) `controlId` changed: its
    // twin in the other processor shows the same.
    void MirrorDistortion(int controlId);
    // A free LFO speed cancels a set tempo.
    void ReleaseTempo();
    void ShowActiveSteps(int sequencer);
    // The phase step of a rate in Hz into the record (bytes 71-74), then sent.
    void SendPhaseStep(double rateHz);
    // The tempo the record holds, in the unit the Hz/BPM toggles choose.
    double TempoShownForRecord() const;
    bool TempoInBpm() const;
    // ==== End of control handlers ====

    wxTimer m_tapTimer;
    bool m_tapArmed = false;

    wxDECLARE_DYNAMIC_CLASS(TY249_QY9_Editor);
};
