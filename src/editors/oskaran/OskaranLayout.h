#pragma once
// The Oskaran editor's controls (model 262) and the one pass that builds
// them: the scrolled content window; the top row with mode, routing and the
// copy and swap buttons; the two engine groups, built from one table whose
// A and B columns hold what differs between them; the dual-mode, spillover,
// on/off and external-control groups; last the content window's minimum size.
//
// The pass creates, names, colours and arranges windows and fills the lists
// the tables give. It binds no event and sends nothing. The engine panels,
// the Size lists and the assignment lists that depend on the engine are the
// editor's CreateEngineControls, run after the pass.

#include <array>

class wxCheckBox;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStaticText;
class wxtyStatusLabel;

namespace orvel::oskaran {

// Window ids the editor's handlers are bound by.
enum OskaranId : int {
    kScrolledWindowId = 10001,
    kEngineChoiceA = 26200,
    kSizeChoiceA = 26201,
    kTimeKnobA = 26202,  // the eleven knobs Time … Pre-Delay Feedback: 26202-26212
    kEngineChoiceB = 26213,
    kSizeChoiceB = 26214,
    kTimeKnobB = 26215,  // 26215-26225
    kModeChoice = 26226,
    kControl1ChoiceA = 26227,  // Control 1, Control 2, Option Tap, Press and Hold: 26227-26230
    kControl1ChoiceB = 26231,  // 26231-26234
    kDualControl1Knob = 26235,
    kDualControl2Knob = 26236,
    kDualDryKnob = 26237,
    kSpilloverChoice = 26238,
    kKillSendCheck = 26239,
    kRoutingChoice = 26240,
    kTargetChoice1 = 26241,
    kSourceChoice1 = 26242,
    kMinSpin1 = 26243,
    kMaxSpin1 = 26244,
    kSourceChoice2 = 26245,
    kTargetChoice2 = 26246,
    kMinSpin2 = 26247,  // shares its id with the "Enable External Control" check box
    kMaxSpin2 = 26248,
    kSourceChoice3 = 26249,
    kTargetChoice3 = 26250,
    kMinSpin3 = 26251,
    kMaxSpin3 = 26252,
    kInputLowCutKnobA = 26253,  // shares its id with the on/off choice
    kOnOffChoice = 26253,
    kInputLowCutKnobB = 26254,
    kDualTapChoice = 26255,
    kDualHoldChoice = 26256,
    kCopyAToBButton = 26257,
    kSwapABButton = 26258,
    kSubdivisionChoiceA = 26259,
    kSubdivisionChoiceB = 26260,
    kExternalEnableCheck = 26247,
    kMidiClockSyncCheck = 26261,
};

// The 24 windows and sizers of one engine group the editor reaches again.
struct EngineGroupControls {
    wxStaticBox* box = nullptr;
    wxStaticBoxSizer* boxSizer = nullptr;
    wxtyChoice* engine = nullptr;
    wxtyChoice* size = nullptr;
    wxtyStatusLabel* status = nullptr;
    wxtyColorKnob* time = nullptr;
    wxtyColorKnob* mix = nullptr;
    wxtyColorKnob* preDelay = nullptr;
    // Its text follows the engine (CreateEngineControls).
    wxtyStaticText* preDelayCaption = nullptr;
    wxtyColorKnob* treble = nullptr;
    wxtyColorKnob* bass = nullptr;
    wxtyColorKnob* output = nullptr;
    wxtyColorKnob* diffusion = nullptr;
    wxtyColorKnob* reverbModDepth = nullptr;
    wxtyColorKnob* preDelayModDepth = nullptr;
    wxtyColorKnob* modRate = nullptr;
    wxtyColorKnob* preDelayFeedback = nullptr;
    wxtyColorKnob* inputLowCut = nullptr;
    // Holds the engine panel, between the knob rows and the assignment row.
    wxSizer* panelSizer = nullptr;
    wxtyChoice* control1 = nullptr;
    wxtyChoice* control2 = nullptr;
    wxtyChoice* optionTap = nullptr;
    wxtyChoice* optionHold = nullptr;
    wxtyChoice* subdivision = nullptr;
};

// One external-control row (slot 0-2).
struct ExternalControlRow {
    wxtyChoice* source = nullptr;
    wxtyChoice* target = nullptr;
    wxtySpinCtrlDouble* minimum = nullptr;
    wxtySpinCtrlDouble* maximum = nullptr;
};

// Every control the editor reaches again after the pass. The window tree owns
// every window; the pointers are null until the pass has run.
struct OskaranControls {
    wxtyScrolledWindow* m_scrolledWindow = nullptr;

    wxtyStaticText* m_modeCaption = nullptr;
    wxtyChoice* m_mode = nullptr;
    wxtyStaticText* m_routingCaption = nullptr;
    wxtyChoice* m_routing = nullptr;

    // [kEngineA], [kEngineB].
    std::array<EngineGroupControls, 2> m_engines{};

    wxStaticBox* m_dualModeBox = nullptr;
    wxtyColorKnob* m_dualControl1 = nullptr;
    wxtyColorKnob* m_dualControl2 = nullptr;
    wxtyColorKnob* m_dualDry = nullptr;
    // Under the first two dual-mode knobs; retitled by the mode.
    wxtyStaticText* m_levelACaption = nullptr;
    wxtyStaticText* m_levelBCaption = nullptr;
    wxtyChoice* m_dualTap = nullptr;
    wxtyChoice* m_dualHold = nullptr;

    wxStaticBox* m_spilloverBox = nullptr;
    wxtyChoice* m_spilloverTime = nullptr;
    wxCheckBox* m_killSend = nullptr;

    wxtyChoice* m_onOffStatus = nullptr;

    wxStaticBox* m_externalBox = nullptr;
    wxCheckBox* m_externalEnable = nullptr;
    wxCheckBox* m_midiClockSync = nullptr;
    std::array<ExternalControlRow, 3> m_externalRows{};
};

// Builds every control of the editor on `editor` (whose window exists) into
// `controls`: the editor's sizer, the scrolled content window and all groups.
void buildOskaranLayout(wxWindow& editor, OskaranControls& controls);

}  // namespace orvel::oskaran
