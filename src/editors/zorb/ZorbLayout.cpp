// Placeholder page: every kept control with its class, id and range, in one
// plain column. The layout work replaces it with the real page.
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>

using namespace orvel::zorb;

void TY270_Zorb_Editor::CreateControls() {
    auto* frame = new wxFlexGridSizer(2, 1, 0, 0);
    SetSizer(frame);
    m_scrolledWindow = new wxtyScrolledWindow(this, kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                              wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    frame->Add(m_scrolledWindow, 0, wxEXPAND | wxALL, 5);
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_scrolledWindow->SetSizer(page);
    wxWindow* sw = m_scrolledWindow;
    auto panel = [&](int id, const char* title, bool hasSwitch, bool hasReset) {
        auto* p = new wxtyCustomPanel(sw, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                                      title, hasSwitch, hasReset);
        page->Add(p, 0, wxALL, 0);
        return p;
    };
    auto toggle = [](wxWindow* parent, int id, const char* label) {
        return new wxtyCustomToggle(parent, id, label, wxDefaultPosition, wxSize(85, 22), 0, 5);
    };
    auto choice = [](wxWindow* parent, int id, const char* label = "") {
        return new wxtyCustomChoice(parent, id, label, wxDefaultPosition, wxSize(85, 22), 0, 5, 0);
    };
    auto spin = [](wxWindow* parent, int id, double lo, double hi, double step, const char* unit) {
        return new wxtyCustomSpin(parent, id, wxDefaultPosition, wxSize(50, 21), wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                                  lo, hi, step, 1, 100, unit, false);
    };
    auto knob = [](wxWindow* parent, int id) {
        return new wxtyColorKnob(parent, id, wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0, 254, 127);
    };
    auto label = [](wxWindow* parent, const char* text) {
        return new wxtyStatusLabel(parent, wxID_STATIC, text, wxDefaultPosition, wxSize(60, 20), 0);
    };

    m_masterPanel = panel(kMasterPanelId, "Master Volume & Trim", false, false);
    m_outputVolumeKnob = knob(m_masterPanel, kOutputVolumeId);
    m_outputVolumeValue = label(m_masterPanel, "+0dB");
    m_input1TrimKnob = knob(m_masterPanel, kInput1TrimId);
    m_input1TrimValue = label(m_masterPanel, "0dB");
    m_input2TrimKnob = knob(m_masterPanel, kInput2TrimId);
    m_input2TrimValue = label(m_masterPanel, "+0dB");

    m_limiterPanel = panel(kLimiterPanelId, "Limter", false, false);
    m_limiterEnableToggle = toggle(m_limiterPanel, kLimiterEnableId, "Enable");
    m_limiterLookAheadToggle = toggle(m_limiterPanel, kLimiterLookAheadId, "Look-Ahead");
    m_limiterLinkToggle = toggle(m_limiterPanel, kLimiterLinkId, "Link Channels");

    m_noiseGatePanel = panel(kNoiseGatePanelId, "Noise Gate", false, false);
    m_gateModeChoice = choice(m_noiseGatePanel, kGateModeId);
    m_gateThresholdSpin = spin(m_noiseGatePanel, kGateThresholdId, -100, -25, 1, "dB");
    m_gateSourceChoice = choice(m_noiseGatePanel, kGateSourceId);

    m_routingPanel = panel(kRoutingPanelId, "I/O Routing", false, false);
    m_routingChoice = choice(m_routingPanel, kRoutingId);
    m_invertPhase1Toggle = toggle(m_routingPanel, kInvertPhase1Id, "Channel 1");
    m_invertPhase2Toggle = toggle(m_routingPanel, kInvertPhase2Id, "Channel 2");
    m_mute1Toggle = toggle(m_routingPanel, kMute1Id, "Ch 1 Mute");
    m_mute2Toggle = toggle(m_routingPanel, kMute2Id, "Ch 2 Mute");

    m_externalSwitchPanel = panel(kExternalSwitchPanelId, "External Switch", false, false);
    m_switchAssignRow = new wxBoxSizer(wxHORIZONTAL);
    m_externalSwitchPanel->GetSizer()->Add(m_switchAssignRow);
    m_switchInfo = new wxtyInfo(m_externalSwitchPanel, wxID_STATIC, wxDefaultPosition, wxSize(16, 16), 0, "");
    m_switchAssignRow->Add(m_switchInfo);
    m_switchInfo->Hide();
    m_switchAssignChoice = choice(m_externalSwitchPanel, kSwitchAssignId);
    m_switchActionChoice = choice(m_externalSwitchPanel, kSwitchActionId);

    m_equalizerPanel = panel(kEqualizerPanelId, "Equalizer", false, true);
    m_responseGraph = new wxtyCustomGraph(m_equalizerPanel, wxID_STATIC, "", wxDefaultPosition, wxSize(700, 300), 20,
                                          20000, -30, 30, 0, 1, 0, 5, 22);
    m_equalizerPanel->GetSizer()->Add(m_responseGraph);
    m_splitToggle = toggle(m_equalizerPanel, kSplitId, "Split");
    m_editChannel1Toggle = toggle(m_equalizerPanel, kEditChannel1Id, "Channel 1");
    m_editChannel2Toggle = toggle(m_equalizerPanel, kEditChannel2Id, "Channel 2");
    m_flatButton = new wxtyFlatButton(m_equalizerPanel, kFlatId, "Flat", wxDefaultPosition, wxSize(80, 22), 0);
    m_filterConfigChoice = choice(m_equalizerPanel, kFilterConfigId);
    m_scaleQToggle = toggle(m_equalizerPanel, kScaleQId, "Scale Q With Gain");
    m_inputHighPassChoice = choice(m_equalizerPanel, kInputHighPassId);
    for (std::size_t n = 0; n < 10; ++n) {
        m_bandLabel[n] = label(m_equalizerPanel, "");
        m_bandGainSpin[n] = spin(m_equalizerPanel, kBandGainSpinIds[n], -18, 18, 0.2, "dB");
        m_bandSlider[n] = new wxtyCustomEQ(m_equalizerPanel, kBandSliderIds[n], 0, -90, 90, wxDefaultPosition,
                                           wxSize(50, 100), wxSL_VERTICAL | wxSL_INVERSE, 2);
        m_bandFrequencySpin[n] = spin(m_equalizerPanel, kBandFrequencySpinIds[n], 20, 20000, 1, "Hz");
        m_bandQSpin[n] = spin(m_equalizerPanel, kBandQSpinIds[n], 0.5, 10, 0.1, "Q");
        if (n == 0) {
            m_band1TypeChoice = choice(m_equalizerPanel, kBand1TypeId);
        }
    }
    m_band10TypeChoice = choice(m_equalizerPanel, kBand10TypeId);
    m_outputGainSpin = spin(m_equalizerPanel, kOutputGainSpinId, -18, 18, 0.2, "dB");
    m_outputGainSlider = new wxtyCustomEQ(m_equalizerPanel, kOutputGainSliderId, 0, -90, 90, wxDefaultPosition,
                                          wxSize(50, 100), wxSL_VERTICAL | wxSL_INVERSE, 2);
    m_showInGraphToggle = toggle(m_equalizerPanel, kShowInGraphId, "Show In\nGraph");

    m_externalControlPanel = panel(kExternalControlPanelId, "External Control", true, false);
    for (std::size_t k = 0; k < 4; ++k) {
        m_controlSource[k] = choice(m_externalControlPanel, kControlSourceIds[k], "Pitch Detect Input 1");
        m_controlOption[k] = choice(m_externalControlPanel, kControlOptionIds[k], "Pitch Detect Input 1");
        m_controlMin[k] = spin(m_externalControlPanel, kControlMinIds[k], 0, 100, 1, "");
        m_controlMax[k] = spin(m_externalControlPanel, kControlMaxIds[k], 0, 100, 1, "");
    }
    wxtyCustomPanel* onOff = panel(kOnOffPanelId, "On/Off State", false, false);
    m_bypassToggle = toggle(onOff, kBypassId, "Bypassed");

    m_scrolledWindow->SetScrollRate(10, 10);
    m_scrolledWindow->SetMinSize(wxSize(800, 1200));
    frame->AddGrowableRow(0, 0);
    frame->AddGrowableCol(0, 0);
}
