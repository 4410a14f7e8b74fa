#pragma once
// The editor of the two-channel distortion pedals (models 244, 245 and 246):
// one panel, one 53-byte block and one parameter numbering for all three.
//
// The kit stores and sends every bound control from the binding table. What
// a table row cannot say is here: the link that repeats each left-channel
// change on the right channel, the copy buttons, the external-control
// source's defaults, the highlights of the minimum/maximum columns, the
// value labels, and the pedal's scene slot behind the hub, which takes one
// byte per change at that parameter's position (not the whole block).
//
// A pedal behind the hub: the change goes through the hub's pass-through
// when the pedal is on its port, then into the scene slot when the current
// scene holds the pedal. External-control changes go as the slot's whole
// record, and only with both port and slot (without a slot there is no
// record to send). The copy buttons change only the block and the controls
// there: nothing is sent and the slot stays as it is.
//
// GUI thread, like the kit.

#include "editors/distortion_spring/DistortionLayout.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"

#include <array>
#include <optional>
#include <span>

class TY24X_Distortion_Editor : public wxtyKitEditor {
public:
    // Window ids of the controls the editor binds.
    enum : wxWindowID {
        kLeftDrive = 24400,
        kLeftDriveBalance = 24401,
        kLeftOutput = 24402,
        kLeftDriveMaximum = 24403,
        kLeftVoice = 24404,
        kLeftVoiceFrequency = 24405,
        kLeftCleanMix = 24406,
        kLeftMidALevel = 24407,
        kLeftMidBLevel = 24408,
        kLeftBassLevel = 24409,
        kLeftTrebleLevel = 24410,
        kLeftEngine = 24411,
        kRightEngine = 24412,
        kRightDrive = 24413,
        kRightBassLevel = 24414,
        kRightMidALevel = 24415,
        kRightMidBLevel = 24416,
        kRightTrebleLevel = 24417,
        kRightDriveBalance = 24418,
        kRightOutput = 24419,
        kRightDriveMaximum = 24420,
        kRightVoice = 24421,
        kRightVoiceFrequency = 24422,
        kRightCleanMix = 24423,
        kBassShelfFrequency = 24424,
        kMidAFrequency = 24425,
        kMidAQ = 24426,
        kMidBFrequency = 24427,
        kMidBQ = 24428,
        kTrebleShelfFrequency = 24429,
        kBassCutFilterType = 24430,
        kBassShelfSlope = 24431,
        kBassBoostRolloff = 24432,
        kTrebleCutFilterType = 24433,
        kTrebleShelfSlope = 24434,
        kTrebleBoostRolloff = 24435,
        kTrebleBoostMaximum = 24436,
        kLowCutFilter = 24437,
        kCleanHighCut = 24438,
        kNoiseGate = 24439,
        kFilterGateMode = 24440,
        kNoiseGateThreshold = 24441,
        kIoRoutingOption = 24442,
        kExternalSwitchMode = 24443,
        kExternalSwitchControlOption = 24444,
        kBassCleanKnobAssign = 24445,
        kTrebleKnobAssign = 24446,
        kExtControlEnable = 24447,
        kExtControlSource = 24448,
        kExtControlDest = 24449,
        kExtMin0 = 24450,
        kExtMax0 = 24451,
        kExtMin1 = 24452,
        kExtMax1 = 24453,
        kExtMin2 = 24454,
        kExtMax2 = 24455,
        kExtMin3 = 24456,
        kExtMax3 = 24457,
        // The range spin control and the link toggle share this id; they
        // raise different event types, so each reaches only its handler.
        kControlRange = 24458,
        kLinkChannels = 24458,
        kControlMin = 24459,
        kCopy1To2 = 24460,
        kCopy2To1 = 24461,
    };

    static constexpr int kBlockSize = 53;
    static constexpr int kWindowId = 30244;

    // The bindings in the order they are bound: left engine, left knobs,
    // right engine, right knobs, equaliser knobs, bass and treble filter
    // controls, the two filter knobs, gate, routing and assign choices, the
    // external-control toggle and choices, the two spin controls, the eight
    // minimum and maximum knobs.
    static std::span<const orvel::ControlBinding> bindings();

    // Where a parameter's change lands in the scene slot's parameter bytes,
    // and whether the slot takes the editor's whole packed byte there rather
    // than the value sent. None for an id the pedal does not take.
    struct SlotByte {
        int position = 0;
        bool packed = false;
    };
    static std::optional<SlotByte> sceneSlotByteOf(int paramId);

    TY24X_Distortion_Editor();
    // `model` 244-246; 0 takes the device's model, or 244 when the device is
    // the hub or there is none (the three share every row of the kit).
    explicit TY24X_Distortion_Editor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                     const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                                     wxtyUsbDevice* device = nullptr, int model = 0);
    ~TY24X_Distortion_Editor() override;

    // The panel, its controls and their bindings for `model`.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, int model);

    void RefreshControls() override;
    wxWindow* GetScrolledWindow() override;
    // The preset documents' 60 keys, through the documents library's
    // distortion reader and writer (the scene files use the same). A load
    // pauses polling for the whole change and writes the block as the device
    // takes it: the edit buffer directly, the scene slot's record behind the
    // hub, nothing offline.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;

    // One parameter to the pedal (directly, or through the hub and into the
    // scene slot); offline nothing.
    void SendParameter(int paramId, int value);
    // Bytes 40-52, the external-control settings, as one write.
    void SendExternalControl();

    const orvel::DistortionControls& Controls() const { return m_controls; }

protected:
    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    void StoreParamInSceneSlot(HUB_PEDAL_DATA& slot, const orvel::ParamSend& send) override;

private:
    void OnCopyChannel1To2(wxCommandEvent& event);
    void OnCopyChannel2To1(wxCommandEvent& event);
    void OnLinkChannels(wxCommandEvent& event);
    void OnExtControlSourceChanged(wxCommandEvent& event);
    void CopyChannel(int fromByte, int toByte);
    // The right control of the same role repeats a left change while the
    // link is on.
    void RepeatOnRight(wxWindowID rightId, std::int64_t value);
    void UpdateExtHighlight(int column);

    // The value labels under the knobs.
    void UpdateBassLabels();
    void UpdateMidALabels();
    void UpdateMidAQLabel();
    void UpdateMidBLabels();
    void UpdateMidBQLabel();
    void UpdateTrebleLabels();
    void UpdateCleanHighCutLabel();
    void UpdateLowCutLabel();

    orvel::DistortionControls m_controls;

    wxDECLARE_DYNAMIC_CLASS(TY24X_Distortion_Editor);
    wxDECLARE_EVENT_TABLE();
};
