#pragma once
// The editor of the dual compressor/expander pedal, model 252: compressors A
// and B with their routing, transfer-curve graphs and meters, the graphic
// and parametric EQ, knob assignment, external control, on/off and the
// automatic makeup gain, on one scrolled page. Connected directly by USB,
// behind the hub, or offline.
//
// The parameter record is the pedal's 112-byte edit buffer (the kit's
// block). Every change is stored into it first, whatever the device, so an
// offline editor keeps every edit for the preset it exports; then it goes
// through the kit: directly one parameter (with its element byte) to an open
// pedal, the preset marked edited; behind the hub the pass-through to the
// pedal's port when the frame knows it, then the record into the scene slot
// that holds a model 252, which marks the scene modified and the preset
// edited; offline or closed the record alone.
//
// GUI thread, like the kit; the poll hands the meter readings over through
// one slot (see OnDeviceStatePolled).

#include "editors/brovel/BrovelLayout.h"
#include "editors/kit/wxtyKitEditor.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

class TY252_Type_Editor;
class wxSpinDoubleEvent;

class TY252_Brovel_Editor : public wxtyKitEditor, public orvel::brovel::BrovelControls {
public:
    static constexpr int kModel = 252;
    static constexpr int kPollTickMs = 25;
    static constexpr int kPollPeriodMs = 50;

    // Which compressor: an index into the per-compressor arrays below.
    enum Compressor : int { kCompressorA = 0, kCompressorB = 1 };
    // The window ids of the two type dialogs.
    static constexpr int kTypeEditorAId = 15200;
    static constexpr int kTypeEditorBId = 15201;

    // The ten level readings of one identification, in the pedal's order
    // (0-3 the compressors' levels, 6-7 automatic makeup, 8-9 the outputs).
    using MeterReadings = std::array<double, 10>;

    // What a compressor's type dialog shows: mode (0 compressor, 1 expander),
    // detector (0 peak, 1 RMS), instant attack (0/1), and the three shaping
    // knobs. Kept while no dialog exists; the curves use the mode.
    struct TypeSettings {
        int mode = 0;
        int detect = 0;
        int instant = 0;
        double attackShaping = 0;
        double releaseShaping = 0;
        double shapingMix = 0;
    };

    // For the toolkit's creation by class name: no window until Create.
    TY252_Brovel_Editor();
    // The frame's: `device` is the model-252 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create, the construction steps, and
    // adds the hub header when the device is the hub.
    TY252_Brovel_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                        wxtyUsbDevice* device);
    ~TY252_Brovel_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, the kit on the zeroed record, the
    // lists and start state, the handlers. Sends nothing.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // Builds every control (BrovelLayout) once, on the panel window.
    void CreateControls();

    wxWindow* GetScrolledWindow() override;
    std::span<const std::uint8_t> GetRecord() const { return GetBlock(); }

    // The content scale the routing pictures are made for; the window's own
    // unless a test set one.
    double ContentScale() const;
    void SetContentScaleForTesting(double scale) { m_contentScale = scale; }

    // ---- The send path ----

    // One parameter to the pedal with its element byte (the graphic EQ's
    // band, 0 otherwise), as the kit sends it: directly, behind the hub, or
    // not at all offline. Writes no record: the caller stored the field.
    using wxtyKitEditor::SendParam;
    void SendParameter(int parameter, int value, int extra = 0);

    // ==== Curves, meters and readouts (BrovelMeters.cpp) ====
    // The meters event: the four curves and points, both graphs, the output
    // meters and the makeup readouts, from the latest poll's readings in the
    // hand-over slot, taken whole, or else the last applied. Only for a
    // model-252 pedal talked to directly.
    void OnMetersUpdate(wxCommandEvent& event);
    // One compressor's curve (index 1 for A, 0 for B) on one graph, its
    // point for `level` and its gain-reduction meter. The caller refreshes.
    void UpdateCompressorCurve(wxtyCompressorGraph* graph, wxtyCustomLevel* meter, wxtyRangeKnob* threshold,
                               wxtyRangeKnob* ratio, wxtyCustomChoice* knee, double level, int mode, int index);
    // The readouts under the knobs, each from its knob.
    void UpdateRatioLabelA();
    void UpdateRatioLabelB();
    void UpdateThresholdLabelA();
    void UpdateThresholdLabelB();
    void UpdateAttackLabelA();
    void UpdateAttackLabelB();
    void UpdateReleaseLabelA();
    void UpdateReleaseLabelB();
    void UpdateOutputLabelA();
    void UpdateOutputLabelB();
    void UpdateMixLabelA();
    void UpdateMixLabelB();
    void UpdateSideChainHpLabelA();
    void UpdateSideChainHpLabelB();
    void UpdateSideChainLpLabelA();
    void UpdateSideChainLpLabelB();
    void UpdateInputGainLabel1();
    void UpdateInputGainLabel2();
    // All eighteen in the order above (a refresh runs them after setting
    // every control, then the makeup readouts).
    void UpdateAllReadouts();
    // The makeup readouts from their "Auto" toggles and trims. With "Auto"
    // on the gain includes the pedal's automatic makeup, which only a pedal
    // talked to directly reports (the last applied readings): offline and
    // behind the hub such a readout shows nothing rather than a part of the
    // gain. With "Auto" off it is the trim alone, whatever the device.
    void UpdateMakeupReadouts();
    // The curves follow the knobs at once: a meters event processed now,
    // with the last applied readings.
    void RedrawCurvesNow();
    // The readings the last meters update applied (all 0 before the first).
    const MeterReadings& GetAppliedReadings() const { return m_appliedReadings; }
    // ==== End of curves, meters and readouts ====

    // ==== Type dialogs (BrovelTypeSettings.cpp) ====
    // The handlers of the two "Type" more buttons: the first click makes the
    // compressor's dialog and binds its events, later clicks only show it.
    void OpenTypeEditor(Compressor compressor);
    // The mirror of `compressor` into its dialog, when it exists, without
    // events, then the dialog's value labels.
    void WriteTypeSettingsToDialog(Compressor compressor);
    TY252_Type_Editor* GetTypeEditor(Compressor compressor) const { return m_typeEditors[compressor]; }
    const TypeSettings& GetTypeSettings(Compressor compressor) const { return m_typeSettings[compressor]; }
    // ==== End of type dialogs ====

    // ==== Edits (BrovelHandlers.cpp) ====
    // Enables, disables and shows what routing mode 0-5 asks for; nothing
    // for another mode.
    void UpdateRoutingView(int mode);
    void EnableCompressorB(bool enable);
    // The "Reset To Defaults" link: the reset image as a whole block, then
    // every control.
    void ResetToDefaults();
    // ==== End of edits ====

    // ==== Read-back and documents (BrovelRefresh.cpp, BrovelDocuments.cpp) ====
    void RefreshControls() override;
    void ShowHubSceneSettings() override;
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    // Without a pedal the page starts on the defaults of "Reset To Defaults"
    // (an all-zero record gives every range knob an empty range).
    void OnOpenedOffline() override;
    // ==== End of read-back and documents ====

protected:
    // ==== Curves, meters and readouts (BrovelMeters.cpp) ====
    // Polling thread, device mutex held: copies this poll's ten readings
    // into the hand-over slot and queues the meters event.
    void OnDeviceStatePolled(const orvel::DeviceState& state) override;
    // ==== End of curves, meters and readouts ====

    // ==== Edits (BrovelHandlers.cpp) ====
    // Binds what the binding table cannot describe.
    void BindHandlers();
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;
    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    // ==== End of edits ====

    // ==== Read-back (BrovelRefresh.cpp) ====
    // The row's spin set (without an event) to what its field now holds.
    void ShowStoredSpinValue(const orvel::ControlBinding& binding);
    // ==== End of read-back ====

    // A pedal talked to directly takes a whole record only while it is open,
    // and its preset is marked edited only once the pedal took it.
    bool BlockWritesNeedOpenDevice() const override { return true; }
    bool BlockWritesMarkEditedWhenWritten() const override { return true; }

private:
    double m_contentScale = 0;  // 0: the window's

    // ==== Curves, meters and readouts (BrovelMeters.cpp) ====
    // The hand-over slot: the latest poll's readings, taken whole by the
    // next meters event (never a mix of two polls).
    std::mutex m_readingsMutex;
    std::optional<MeterReadings> m_pendingReadings;
    // Polling thread, under the device mutex: the readings the last meters
    // event carried. Readings that did not move queue no event, unless a
    // refresh showed other values since (set by the GUI thread).
    std::optional<MeterReadings> m_postedReadings;
    std::atomic<bool> m_curvesFollowRefresh{false};
    MeterReadings m_appliedReadings{};
    // The knee width each compressor last drew with (a knee choice without
    // a selection keeps it); "OFF" is 1 dB.
    std::array<double, 2> m_kneeWidthInUse{1.0, 1.0};
    // ==== End of curves, meters and readouts ====

    // ==== Type dialogs (BrovelTypeSettings.cpp) ====
    std::array<TY252_Type_Editor*, 2> m_typeEditors{};
    std::array<TypeSettings, 2> m_typeSettings{};
    // The six events of either compressor's dialog; the event's id tells
    // which compressor (any other id changes nothing).
    void OnTypeModeChanged(wxCommandEvent& event);
    void OnTypeDetectChanged(wxCommandEvent& event);
    void OnTypeInstantChanged(wxCommandEvent& event);
    void OnTypeAttackShapingChanged(wxSpinDoubleEvent& event);
    void OnTypeReleaseShapingChanged(wxSpinDoubleEvent& event);
    void OnTypeShapingMixChanged(wxSpinDoubleEvent& event);
    // The six settings in their parameter order (101-106 for A, 107-112
    // for B).
    enum class TypeSetting : int { mode, detect, instant, attackShaping, releaseShaping, shapingMix };
    // A dialog's change: the control's state (the mirror's without a
    // dialog) into the mirror and the record, which also takes the custom
    // type 255; then the custom type and the setting are sent.
    void ApplyTypeSetting(wxWindowID dialogId, TypeSetting setting);
    // ==== End of type dialogs ====

    wxDECLARE_DYNAMIC_CLASS(TY252_Brovel_Editor);
    wxDECLARE_EVENT_TABLE();
};
