#pragma once
// The editor of the two-channel ten-band equaliser, model 270: output volume
// and input trims, limiter, noise gate, routing, external switch, the
// equaliser with its response graph, four external-control slots and the
// engaged state, on one scrolled page. Connected directly by USB, behind the
// hub, or offline.
//
// The parameter block is the pedal's 120-byte edit buffer (the kit's block,
// read and written through ZorbParamBlock). Every change is stored into it
// first, whatever the device, so an offline editor keeps every edit; then it
// goes out as one numbered parameter through the kit: directly setParam to
// an open pedal with the preset marked edited; behind the hub the
// pass-through to port code 70 when the port holds the pedal, then the block
// into the scene slot that holds a model 270, which marks the scene modified
// and the preset edited; offline or closed the block alone.
//
// Reading: the kit's poll. From firmware 1.16 it is gated on the pedal's
// change counter and current preset; older firmware is read whole at every
// poll (as many bytes as the pedal reports, never more than 120); behind the
// hub the pedal's record through the hub (or the scene slot). The read block
// reaches the GUI thread through the kit's hand-over, never while an edit is
// on its way.
//
// GUI thread, like the kit.

#include "documents/AssignableParam.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/zorb/ZorbControls.h"
#include "editors/zorb/ZorbParamBlock.h"
#include "editors/zorb/ZorbResponseCurve.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class wxSpinDoubleEvent;

class TY270_Zorb_Editor : public wxtyKitEditor, public orvel::zorb::ZorbControls {
public:
    static constexpr int kModel = 270;
    static constexpr int kWindowId = 30270;
    static constexpr int kFastPollTickMs = 25;
    static constexpr int kFastPollPeriodMs = 50;
    // Firmware (hundredths) from which the pedal reports its change counter,
    // takes the longer lists and polls faster.
    static constexpr int kNewFirmware = 116;

    // For the toolkit's creation by class name: no window until Create.
    TY270_Zorb_Editor();
    // The frame's: `device` is the model-270 pedal, the hub in front of it,
    // or null offline. Builds the whole panel (construction steps in
    // TY270_Zorb_Editor.cpp); exchanges nothing with the device.
    TY270_Zorb_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                      wxtyUsbDevice* device);
    ~TY270_Zorb_Editor() override;

    // The panel window and its controls, fitted and centred.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // Builds every group and control and sets the editor's sizer (ZorbLayout.cpp).
    void CreateControls();
    wxWindow* GetScrolledWindow() override;

    // ---- The parameter block ----

    // Read-only view of the block.
    const orvel::zorb::ZorbParamBlock Params() const { return orvel::zorb::ZorbParamBlock::view(GetBlock()); }
    // The block for a handler's write: counts as an edit (a poll read begun
    // before is dropped).
    orvel::zorb::ZorbParamBlock EditParams() { return orvel::zorb::ZorbParamBlock(EditBlock()); }
    const std::vector<AssignableParam>& GetAssignableParams() const { return m_assignableParams; }
    const orvel::zorb::ZorbResponseCurve& GetResponseCurve() const { return m_response; }
    bool IsPresetChangePending() const { return m_presetChanged; }

    // ==== Sending (ZorbSend.cpp) ====
    // One parameter: offline or closed nothing; directly setParam (16 bits)
    // and the preset marked edited; behind the hub the pass-through (32 bits,
    // sign-extended) when the port holds the pedal, then the block into the
    // scene slot holding a 270, the scene marked modified and the preset edited.
    void SendParameter(int parameterId, int value);
    // ==== End of sending ====

    // ==== Construction pieces ====
    // Step 8 and 9: items, pictures and start values, the targets (ZorbLists.cpp).
    void FillLists();
    // Step 10: every (id, event type) of the connection table, bound once (ZorbConnections.cpp).
    void ConnectHandlers();
    // Step 12: the ten band handles on the graph (ZorbCurve.cpp).
    void AddBandHandles();
    // ==== End of construction pieces ====

    // ==== Response curve (ZorbCurve.cpp) ====
    // Row -1 for all rows or one filter row 0-21; `refresh` repaints the graph.
    void UpdateResponseCurve(int row, bool refresh);
    // The slot's min and max spins for a target: range, unit, step and, with
    // `apply`, the stored min and max converted by the target's kind.
    void ConfigureExtControlRange(int slot, const AssignableParam& target, bool apply, int min, int max);
    // ==== End of response curve ====

    // ==== Reading and refresh (ZorbRefresh.cpp, ZorbDevice.cpp, ZorbDocuments.cpp) ====
    void SetDevice(wxtyUsbDevice* device) override;
    // 25/50 ms for a device (pedal or hub) of firmware 1.16 or later, the
    // model's usual 50/250 otherwise. Before polling starts.
    void ApplyPollTiming(const wxtyUsbDevice* device);
    int RecallDevicePreset(int location) override;
    void RefreshControls() override;
    void ShowHubSceneSettings() override;
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    // A 270 of firmware 1.16 or later, or the hub with the pedal on a port
    // whose firmware byte is above 15. False offline and for a pedal only in
    // the scene.
    bool NewFirmware() const;
    // Loads a channel's values (0 or 1) into the band controls, the output
    // gain pair, the type and configuration choices, the high-pass choice and
    // the Scale Q toggle, with the handles; sends nothing and leaves the curve
    // to the caller. Step 3 of RefreshControls; the channel toggles' handlers
    // use it too. Returns the bands (bit n: band n) whose slider, frequency or
    // Q spin changed value.
    unsigned ShowChannel(int channel);
    // The shown channel: 1 while "Channel 2" is on, else 0.
    int ShownChannel() const;
    // ==== End of reading and refresh ====

    // ==== Labels (ZorbHandlers.cpp) ====
    void UpdateOutputVolumeLabel(int value);
    void UpdateInput1TrimLabel(int value);
    void UpdateInput2TrimLabel(int value);
    // ==== End of labels ====

    // ==== Handlers of the master, dynamics, routing, switch and external-control
    //      controls (ZorbHandlers.cpp) ====
    void OnOutputVolumeChanged(wxSpinDoubleEvent& event);
    void OnInput1TrimChanged(wxSpinDoubleEvent& event);
    void OnInput2TrimChanged(wxSpinDoubleEvent& event);
    void OnLimiterEnableToggled(wxCommandEvent& event);
    void OnLimiterLookAheadToggled(wxCommandEvent& event);
    void OnLimiterLinkToggled(wxCommandEvent& event);
    void OnGateModeChanged(wxCommandEvent& event);
    void OnGateThresholdChanged(wxSpinDoubleEvent& event);
    void OnGateSourceChanged(wxCommandEvent& event);
    void OnRoutingChanged(wxCommandEvent& event);
    void OnSwitchAssignChanged(wxCommandEvent& event);
    void OnSwitchActionChanged(wxCommandEvent& event);
    void OnInvertPhase1Toggled(wxCommandEvent& event);
    void OnInvertPhase2Toggled(wxCommandEvent& event);
    void OnMute1Toggled(wxCommandEvent& event);
    void OnMute2Toggled(wxCommandEvent& event);
    void OnBypassToggled(wxCommandEvent& event);
    void OnExternalControlSwitched(wxCommandEvent& event);
    void OnControlSourceChanged(wxCommandEvent& event);
    void OnControlOptionChanged(wxCommandEvent& event);
    void OnControlMinChanged(wxSpinDoubleEvent& event);
    void OnControlMaxChanged(wxSpinDoubleEvent& event);
    // The slot of an external-control event: the sender's position in the
    // slot's list, slot 0 for a sender in none.
    int SlotOf(const std::vector<wxtyCustomChoice*>& list, const wxObject* sender) const;
    int SlotOf(const std::vector<wxtyCustomSpin*>& list, const wxObject* sender) const;
    // The min or max of slot k from its spin, by the kind of the slot's target
    // (the choice's row, or the stored target's row with no selection).
    void StoreControlMin(int slot);
    void StoreControlMax(int slot);
    // ==== End of master ... external-control handlers ====

    // ==== Handlers of the equaliser (ZorbEqHandlers.cpp, ZorbGraphHandlers.cpp) ====
    void OnBandSliderChanged(wxCommandEvent& event);
    void OnBandGainChanged(wxSpinDoubleEvent& event);
    void OnBandFrequencyChanged(wxSpinDoubleEvent& event);
    void OnBandQChanged(wxSpinDoubleEvent& event);
    void OnBand1TypeChanged(wxCommandEvent& event);
    void OnBand10TypeChanged(wxCommandEvent& event);
    void OnFilterConfigurationChanged(wxCommandEvent& event);
    void OnOutputGainSliderChanged(wxCommandEvent& event);
    void OnOutputGainChanged(wxSpinDoubleEvent& event);
    void OnSplitToggled(wxCommandEvent& event);
    void OnEditChannel1Toggled(wxCommandEvent& event);
    void OnEditChannel2Toggled(wxCommandEvent& event);
    void OnFlatClicked(wxCommandEvent& event);
    void OnEqualizerReset(wxCommandEvent& event);
    void OnInputHighPassChanged(wxCommandEvent& event);
    void OnScaleQWithGainToggled(wxCommandEvent& event);
    void OnShowInGraphToggled(wxCommandEvent& event);
    void OnGraphPointMoved(wxCommandEvent& event);
    void OnGraphPointPressed(wxCommandEvent& event);
    void OnGraphPointReleased(wxCommandEvent& event);
    void OnGraphPointAltDrag(wxCommandEvent& event);
    // ==== End of equaliser handlers ====

    // Test hook: while set, every connected event is handed to the probe
    // (handler name, sender) instead of its handler.
    using ConnectionProbe = std::function<void(std::string_view handler, wxObject* sender)>;
    void SetConnectionProbe(ConnectionProbe probe) { m_connectionProbe = std::move(probe); }

protected:
    // The kit applied a read: a current preset other than the last one seen
    // makes the next refresh recompute the whole curve.
    void OnBlockApplied() override;
    // A direct whole-block write reaches only an open pedal and marks its
    // preset edited only once every report went out.
    bool BlockWritesNeedOpenDevice() const override { return true; }
    bool BlockWritesMarkEditedWhenWritten() const override { return true; }

    ConnectionProbe m_connectionProbe;

    // The whole curve is recomputed at the next refresh.
    bool m_presetChanged = true;
    // The block as the last refresh showed it: a read that moved what the
    // curves are computed from outside the shown channel's bands (the hidden
    // channel's bands among them, a type, topology, gain or high-pass)
    // redraws the whole curve; otherwise only the shown bands that moved.
    std::array<std::uint8_t, orvel::zorb::kBlockSize> m_refreshedBlock{};
    // The current preset the last applied read came with.
    int m_presetOfLastRead = -1;
    std::vector<AssignableParam> m_assignableParams;
    orvel::zorb::ZorbResponseCurve m_response;

private:
    wxDECLARE_DYNAMIC_CLASS(TY270_Zorb_Editor);
};
