#pragma once
// The equaliser editor's page (model 270): its window ids and the controls
// the editor reaches again, as CreateControls leaves them. The ids are fixed:
// the constructor connects each control's event type and id to its handler.
// External-control slots 3 and 4 share their ids; the handlers tell them
// apart by the control lists, never by id.

#include <array>
#include <vector>

class wxBoxSizer;
class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomEQ;
class wxtyCustomGraph;
class wxtyCustomPanel;
class wxtyCustomSpin;
class wxtyCustomToggle;
class wxtyFlatButton;
class wxtyInfo;
class wxtyScrolledWindow;
class wxtyStatusLabel;

namespace orvel::zorb {

enum ZorbId : int {
    kScrolledWindowId = 27001,
    kMasterPanelId = 27002,
    kOutputVolumeId = 27003,
    kInput1TrimId = 27004,
    kInput2TrimId = 27005,
    kLimiterPanelId = 27006,
    kLimiterEnableId = 27007,
    kLimiterLookAheadId = 27008,
    kLimiterLinkId = 27009,
    kNoiseGatePanelId = 27010,
    kGateModeId = 27011,
    kGateThresholdId = 27012,
    kGateSourceId = 27013,
    kInputHighPassId = 27014,
    kEqualizerPanelId = 27015,
    kSplitId = 27016,
    kEditChannel1Id = 27017,
    kEditChannel2Id = 27018,
    kFlatId = 27019,
    kFilterConfigId = 27020,
    kBand1TypeId = 27024,
    kBand10TypeId = 27052,
    kOutputGainSliderId = 27053,
    kOutputGainSpinId = 27054,
    kRoutingPanelId = 27055,
    kSwitchAssignId = 27056,
    kExternalSwitchPanelId = 27057,
    kRoutingId = 27058,
    kSwitchActionId = 27059,
    kShowInGraphId = 27060,
    kInvertPhase1Id = 27071,
    kInvertPhase2Id = 27072,
    kOnOffPanelId = 27073,
    kBypassId = 27074,
    kScaleQId = 27075,
    kMute1Id = 27079,
    kMute2Id = 27080,
    kExternalControlPanelId = 25063,
};

// Band n (0-9): level spin, slider, frequency spin and Q spin ids.
inline constexpr std::array<int, 10> kBandGainSpinIds{27061, 27062, 27063, 27064, 27065,
                                                      27066, 27067, 27068, 27069, 27070};
inline constexpr std::array<int, 10> kBandSliderIds{27021, 27025, 27028, 27031, 27034,
                                                    27037, 27040, 27043, 27046, 27049};
inline constexpr std::array<int, 10> kBandFrequencySpinIds{27022, 27026, 27029, 27032, 27035,
                                                           27038, 27041, 27044, 27047, 27050};
inline constexpr std::array<int, 10> kBandQSpinIds{27023, 27027, 27030, 27033, 27036,
                                                   27039, 27042, 27045, 27048, 27051};
// External-control slots 1-4 (3 and 4 share).
inline constexpr std::array<int, 4> kControlSourceIds{25064, 25065, 25066, 25066};
inline constexpr std::array<int, 4> kControlOptionIds{25067, 25068, 25069, 25069};
inline constexpr std::array<int, 4> kControlMinIds{25070, 25071, 25072, 25072};
inline constexpr std::array<int, 4> kControlMaxIds{25073, 25074, 25075, 25075};

// Every pointer is null until CreateControls; widgets belong to their parents.
struct ZorbControls {
    wxtyScrolledWindow* m_scrolledWindow = nullptr;

    // "Master Volume & Trim"
    wxtyCustomPanel* m_masterPanel = nullptr;
    wxtyColorKnob* m_outputVolumeKnob = nullptr;
    wxtyStatusLabel* m_outputVolumeValue = nullptr;
    wxtyColorKnob* m_input1TrimKnob = nullptr;
    wxtyStatusLabel* m_input1TrimValue = nullptr;
    wxtyColorKnob* m_input2TrimKnob = nullptr;
    wxtyStatusLabel* m_input2TrimValue = nullptr;

    // "Limter"
    wxtyCustomPanel* m_limiterPanel = nullptr;
    wxtyCustomToggle* m_limiterEnableToggle = nullptr;
    wxtyCustomToggle* m_limiterLookAheadToggle = nullptr;
    wxtyCustomToggle* m_limiterLinkToggle = nullptr;

    // "Noise Gate"
    wxtyCustomPanel* m_noiseGatePanel = nullptr;
    wxtyCustomChoice* m_gateModeChoice = nullptr;
    wxtyCustomSpin* m_gateThresholdSpin = nullptr;
    wxtyCustomChoice* m_gateSourceChoice = nullptr;

    // "I/O Routing"
    wxtyCustomPanel* m_routingPanel = nullptr;
    wxtyCustomChoice* m_routingChoice = nullptr;
    wxtyCustomToggle* m_invertPhase1Toggle = nullptr;
    wxtyCustomToggle* m_invertPhase2Toggle = nullptr;
    wxtyCustomToggle* m_mute1Toggle = nullptr;
    wxtyCustomToggle* m_mute2Toggle = nullptr;

    // "External Switch"
    wxtyCustomPanel* m_externalSwitchPanel = nullptr;
    wxBoxSizer* m_switchAssignRow = nullptr;
    wxtyInfo* m_switchInfo = nullptr;
    wxtyCustomChoice* m_switchAssignChoice = nullptr;
    wxtyCustomChoice* m_switchActionChoice = nullptr;

    // "Equalizer"
    wxtyCustomPanel* m_equalizerPanel = nullptr;
    wxtyCustomGraph* m_responseGraph = nullptr;
    wxtyCustomToggle* m_splitToggle = nullptr;
    wxtyCustomToggle* m_editChannel1Toggle = nullptr;
    wxtyCustomToggle* m_editChannel2Toggle = nullptr;
    wxtyFlatButton* m_flatButton = nullptr;
    wxtyCustomChoice* m_filterConfigChoice = nullptr;
    wxtyCustomToggle* m_scaleQToggle = nullptr;
    wxtyCustomChoice* m_inputHighPassChoice = nullptr;
    // Band n's controls, also reached through the lists below.
    std::array<wxtyStatusLabel*, 10> m_bandLabel{};
    std::array<wxtyCustomSpin*, 10> m_bandGainSpin{};
    std::array<wxtyCustomEQ*, 10> m_bandSlider{};
    std::array<wxtyCustomSpin*, 10> m_bandFrequencySpin{};
    std::array<wxtyCustomSpin*, 10> m_bandQSpin{};
    wxtyCustomChoice* m_band1TypeChoice = nullptr;
    wxtyCustomChoice* m_band10TypeChoice = nullptr;
    wxtyCustomSpin* m_outputGainSpin = nullptr;
    wxtyCustomEQ* m_outputGainSlider = nullptr;
    wxtyCustomToggle* m_showInGraphToggle = nullptr;

    // "External Control"
    wxtyCustomPanel* m_externalControlPanel = nullptr;
    std::array<wxtyCustomChoice*, 4> m_controlSource{};
    std::array<wxtyCustomChoice*, 4> m_controlOption{};
    std::array<wxtyCustomSpin*, 4> m_controlMin{};
    std::array<wxtyCustomSpin*, 4> m_controlMax{};

    // "On/Off State"
    wxtyCustomToggle* m_bypassToggle = nullptr;

    // The control lists, filled by the constructor after CreateControls and
    // never changed: a family's handler finds its band or slot by the
    // sender's position in them.
    std::vector<wxtyCustomEQ*> m_bandSliders;
    std::vector<wxtyCustomSpin*> m_bandFrequencySpins;
    std::vector<wxtyCustomSpin*> m_bandQSpins;
    std::vector<wxtyCustomSpin*> m_bandGainSpins;
    std::vector<wxtyStatusLabel*> m_bandLabels;
    std::vector<wxtyCustomChoice*> m_controlSourceChoices;
    std::vector<wxtyCustomChoice*> m_controlOptionChoices;
    std::vector<wxtyCustomSpin*> m_controlMinSpins;
    std::vector<wxtyCustomSpin*> m_controlMaxSpins;
};

}  // namespace orvel::zorb
