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
// The block (Skarvo block rows: channel 1 at 0-101, channel 2 at 102-203,
// common bytes after) is the GUI thread's: the kit's poll reads it into a copy
// only when the pedal's edit counter or preset changed and hands it over.
// Single changes go out as single parameters, and only to an open pedal;
// whole-block changes (the channel copies) rewrite the block, go to an open
// pedal as one write and refresh every control.
//
// Every control's change is a rule row of SkarvoBindings that the kit hands
// to ApplyRuleBinding. A channel field goes to the channel(s) the toggles
// choose: under channel 1's number while Link or Channel 1 is on, else under
// channel 2's; into channel 1's field while Link or Channel 1 is on and into
// channel 2's while Link is on or Channel 1 is off. The handlers change only
// their own fields and the controls that follow them, never reload the rest.
//
// GUI thread, like the kit, except ReadDevicePreset and the polled-state hook.

#include "documents/AssignableParam.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/skarvo/SkarvoChoiceTables.h"
#include "editors/skarvo/SkarvoLayout.h"

#include <wx/timer.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Queued to the editor on every poll that asked the pedal for its state: the
// compressor graph's level marker follows the levels the pedal reported.
wxDECLARE_EVENT(wxEVT_SKARVO_LEVELS_UPDATE, wxCommandEvent);

class TY250_USB;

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

    // ---- Sends ----

    // One parameter to an open pedal: the 32-bit command for `wide` (only the
    // tempo word), otherwise the 16-bit value with `extra` as its index byte.
    // Marks the preset edited when sent; offline or closed: nothing at all.
    void SendParameter(int number, int value, int extra, bool wide);
    // A DSP-level value to an open pedal, never marking the preset edited.
    // Per channel: under `id` for channel 1 and `id` + 133 for channel 2, as
    // Link and the channel toggles say (both with Link on).
    void SendDspValue(std::int16_t id, std::int32_t value, bool perChannel);

    // ---- The editor base's operations ----

    int RecallDevicePreset(int location) override;
    // Every control from the block, raising no event and sending nothing; the
    // compressor graph is left for the next levels event.
    void RefreshControls() override;
    // Never behind the hub: the hub variant edits such a pedal.
    void ShowHubSceneSettings() override;

    // ---- Graphs, band split and control states ----

    // The transfer curve and the level marker of the shown channel.
    void UpdateCompressorGraph(double level1, double level2);
    // Two periods of the shown LFO waveform.
    void UpdateLfoGraph();
    // Enables the band columns the row splits into (only while the
    // distortion section is on) and shows its split points. A row outside the
    // list changes nothing.
    void ApplyBandSplit(int row);
    void ApplyDistortionMorph(bool on);
    void ApplyEqMorph();
    // Without a waveform row only the channel-dependent states follow.
    void UpdateLfoControlStates(std::optional<int> waveformRow);
    void UpdateTremoloDepthState(int locationRow);

    // ---- Handlers of the static event table ----

    void OnCopyChannel2To1(wxCommandEvent& event);
    void OnCopyChannel1To2(wxCommandEvent& event);
    void OnTapTempo(wxCommandEvent& event);
    void OnTapTimer(wxTimerEvent& event);
    void OnLevelsUpdate(wxCommandEvent& event);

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

    const wxTimer& GetTapTimer() const { return m_tapTimer; }
    bool IsTapping() const { return m_tapping; }
    // The channel the controls show and edit: 0 for channel 1, 1 for channel 2
    // (bit 7 of the block's channel byte).
    int ShownChannel() const;

protected:
    // Polling thread: queues the levels event.
    void OnDeviceStatePolled(const orvel::DeviceState& state) override;
    // The copies and preset loads reach only an open pedal, and only then mark
    // the preset edited.
    bool BlockWritesNeedOpenDevice() const override { return true; }
    // Every row of the binding table: the change of its control by its rule.
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;

private:
    // Polling thread, under the device mutex: the levels the last levels
    // event carried word of. An unchanged pedal queues no event.
    std::optional<std::array<double, 2>> m_postedLevels;

    void FillControlGroups();
    // The lists and the start state every control shows until the first
    // refresh from the pedal or a preset.
    void SetStartStates();
    // The connected pedal when it is open; null offline or closed.
    TY250_USB* OpenPedal() const;
    void CopyChannel(int from, int to);
    void RefreshChannelControls(int channel);
    void RefreshCommonControls();

    // ---- Control handlers ----

    // Whether a change edits channel 0 (channel 1) or 1 (channel 2).
    bool EditsChannel(int channel) const;
    // The channel rule: one value of a channel field (channel-1 key, the
    // key's index) sent with its index byte and stored where the toggles say.
    void ApplyChannelValue(std::string_view key, int index, int value, int indexByte);
    // The common rule: sent under the row's number and index byte, then stored.
    void ApplyCommonValue(const orvel::ControlBinding& row, int value);
    // A band's two thumbs against each edited channel's fields: only a thumb
    // that differs from the field is sent and stored.
    void ApplyChangedThumbs(int band, const wxtyCustomDualSlider& slider, std::string_view lowKey,
                            std::string_view highKey);
    // An equaliser band's two thumbs by the channel rule, both always.
    void ApplyEqBand(int band);
    void RunFollowUp(int followUp, int value);
    // Link, Channel 1 or Channel 2 clicked.
    void ApplyChannelChoice(const orvel::ControlBinding& row);
    void ApplyDriveShape(wxtyCustomChoice& list, int thumb);
    void ResetBandLevels();
    void ResetEqualiser();
    // The distortion section of the channel edited alone (channel 2 while
    // Channel 2 is on, else channel 1) to its defaults, shown, then sent field
    // by field, with polling paused throughout.
    void ResetDistortion();

    // Tap tempo: the kit measures the interval on the device clock; the
    // one-shot timer ends a tap sequence 3 s after its last tap.
    static constexpr int kTapWindowMs = 3000;
    wxTimer m_tapTimer;
    bool m_tapping = false;

    wxDECLARE_DYNAMIC_CLASS(TY250_Skarvo_Editor);
    wxDECLARE_EVENT_TABLE();
};
