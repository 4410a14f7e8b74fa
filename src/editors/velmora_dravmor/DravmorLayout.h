#pragma once
// The Dravmor delay+reverb editor's controls (model 263) and the one pass
// that builds them: the scrolled content window holding five group panels,
// in order engine A (the delay), engine B (the reverb), "Routing Options"
// and "Tap Tempo" side by side, and "External Control"; last the content
// window's minimum size.
//
// The pass creates, colours and arranges windows. It puts no item into any
// choice, binds no event and sends nothing; the editor's construction fills
// the lists, hides engine B's division and stereo rows and binds after it.

#include <array>

class wxStaticText;
class wxWindow;

class wxtyButton;
class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomPanel;
class wxtyCustomToggle;
class wxtyScrolledWindow;
class wxtySpinCtrlDouble;
class wxtyStaticText;

namespace orvel::dravmor {

// Window ids the editor's handlers are bound by.
enum DravmorId : int {
    kScrolledWindowId = 26301,
    kEngineAPanel = 26302,
    kEngineAChoice = 26303,
    kTimeKnobA = 26304,
    kFeedbackKnobA = 26305,
    kToneKnobA = 26306,
    // Shared by engine A's Control 1 knob and its "Unlock" toggle, told apart
    // by the kind of event each raises.
    kControl1KnobA = 26307,
    kUnlockAToggle = 26307,
    kControl2KnobA = 26308,
    kMixKnobA = 26309,
    kOutputKnobA = 26310,
    kEngineBPanel = 26311,
    kEngineBChoice = 26312,
    kTimeKnobB = 26313,
    kFeedbackKnobB = 26314,
    kToneKnobB = 26315,
    kControl1KnobB = 26316,
    kControl2KnobB = 26317,
    kMixKnobB = 26318,
    kOutputKnobB = 26319,
    kTapDivisionChoiceA = 26320,
    kStereoChoiceA = 26321,
    kUnlockBToggle = 26322,
    kTapDivisionChoiceB = 26323,
    kStereoChoiceB = 26324,
    kTapTempoPanel = 26325,
    kTapButton = 26326,
    kTempoSpin = 26327,
    kMinSpin1 = 26328,  // 26328-26330
    kMaxSpin1 = 26331,  // 26331-26333
    kExternalPanel = 26334,
    kSourceChoice1 = 26335,  // 26335-26337
    kBpmToggle = 26338,
    kOptionChoice1 = 26339,  // 26339-26341
    kMsToggle = 26342,
    kRoutingPanel = 26343,
    kRoutingModeChoice = 26344,
    kIoRoutingChoice = 26345,
    kSplitStereoToggle = 26346,
    kDryKnob = 26347,
    kTapTimerId = 26399,
    kMidiClockSyncToggle = 26698,
};

inline constexpr int kEngineA = 0;
inline constexpr int kEngineB = 1;
inline constexpr int kExternalRows = 3;

// The knob captions the engine's caption table sets, in this order.
enum EngineCaption : int { kTimeCaption, kFeedbackCaption, kToneCaption, kControl1Caption, kControl2Caption };
inline constexpr int kEngineCaptions = 5;

// One engine group's windows the editor reaches again.
struct DravmorEngineControls {
    wxtyCustomPanel* panel = nullptr;  // its header switch engages the engine
    wxtyCustomChoice* engine = nullptr;
    wxtyCustomToggle* unlock = nullptr;
    // The division and stereo rows: labels and choices, hidden for reverb engines.
    wxtyStaticText* tapDivisionLabel = nullptr;
    wxtyCustomChoice* tapDivision = nullptr;
    wxtyStaticText* stereoLabel = nullptr;
    wxtyCustomChoice* stereo = nullptr;
    wxtyColorKnob* time = nullptr;
    wxtyColorKnob* feedback = nullptr;
    wxtyColorKnob* tone = nullptr;
    wxtyColorKnob* control1 = nullptr;
    wxtyColorKnob* control2 = nullptr;
    wxtyColorKnob* mix = nullptr;
    wxtyColorKnob* output = nullptr;
    // Under the first five knobs, in EngineCaption order.
    std::array<wxtyStaticText*, kEngineCaptions> captions{};
};

// Every control the editor reaches again after the pass. The window tree owns
// every window; the pointers are null until the pass has run.
struct DravmorControls {
    wxtyScrolledWindow* m_scrolledWindow = nullptr;
    // [kEngineA], [kEngineB].
    std::array<DravmorEngineControls, 2> m_engines{};

    wxtyCustomPanel* m_routingPanel = nullptr;
    wxtyCustomChoice* m_routingMode = nullptr;
    wxtyCustomToggle* m_splitStereo = nullptr;
    wxtyCustomChoice* m_ioRouting = nullptr;
    wxtyColorKnob* m_dryKnob = nullptr;

    wxtyCustomPanel* m_tapPanel = nullptr;
    wxtyButton* m_tapButton = nullptr;
    wxtySpinCtrlDouble* m_tempo = nullptr;
    wxtyCustomToggle* m_bpm = nullptr;
    wxtyCustomToggle* m_ms = nullptr;
    wxtyCustomToggle* m_midiClockSync = nullptr;

    wxtyCustomPanel* m_externalPanel = nullptr;
    std::array<wxtyCustomChoice*, kExternalRows> m_sources{};
    std::array<wxtyCustomChoice*, kExternalRows> m_options{};
    std::array<wxtySpinCtrlDouble*, kExternalRows> m_mins{};
    std::array<wxtySpinCtrlDouble*, kExternalRows> m_maxes{};
};

// Builds every control of the editor on `editor` (whose window exists) into
// `controls`: the editor's sizer, the scrolled content window and all groups.
void buildDravmorLayout(wxWindow& editor, DravmorControls& controls);

// Puts a knob caption onto lines for its 60-pixel column: at its spaces, as
// many words on a line as fit, a word wider than the column on a line of its
// own (the toolkit's wrap would leave such a line whole and the caption cut
// off). A caption that fits stays as it is. For the pass and for every
// relabelling of a caption afterwards.
void wrapKnobCaption(wxStaticText& caption);

}  // namespace orvel::dravmor
